#include "app/forms/RateDownload.h"

#include "app/LanguageTexts.h"
#include "app/forms/FormText.h"

#include <QGuiApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

namespace ponderix::forms {

RateDownload::RateDownload(const app::LanguageTexts& texts, QWidget* window)
    : QObject(window), texts_(texts), window_(window), transfer_(new net::Transfer(this)),
      progressDelay_(new QTimer(this)) {
    progressDelay_->setSingleShot(true);
    connect(progressDelay_, &QTimer::timeout, this, &RateDownload::showProgress);
    connect(transfer_, &net::Transfer::finished, this, &RateDownload::transferred);
}

RateDownload::~RateDownload() {
    endBusy();
}

bool RateDownload::running() const {
    return transfer_->running();
}

QProgressDialog* RateDownload::progress() const {
    return progress_;
}

void RateDownload::start() {
    if (running()) return;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    busy_ = true;
    transfer_->start(net::referenceRatesUrl(), limits_);
    progressDelay_->start(kProgressDelayMs);
}

void RateDownload::cancel() {
    transfer_->cancel();
}

void RateDownload::showProgress() {
    if (!running() || progress_) return;
    // A busy bar (no known length) with the standard Cancel button; the window stays usable meanwhile.
    progress_ = new QProgressDialog(window_);
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    progress_->setWindowTitle(qs(texts_.msgTitle(914)));
    progress_->setLabelText(qs(texts_.text(app::TextTable::txtSettings, 29)));
    progress_->setRange(0, 0);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, &RateDownload::cancel);
    progress_->show();
}

void RateDownload::endBusy() {
    progressDelay_->stop();
    if (progress_) {
        progress_->disconnect(this);
        progress_->close();
    }
    if (busy_) QGuiApplication::restoreOverrideCursor();
    busy_ = false;
}

void RateDownload::transferred(const net::TransferResult& result) {
    endBusy();
    prices::ReferenceRates rates;
    RateDownloadOutcome outcome = RateDownloadOutcome::Failed;
    if (result.status == net::TransferStatus::Cancelled) {
        outcome = RateDownloadOutcome::Cancelled;
    } else if (result.ok()) {
        outcome = RateDownloadOutcome::Downloaded;
        rates = prices::parseReferenceRates(
            std::string_view(result.bytes.constData(), static_cast<std::size_t>(result.bytes.size())));
    }
    emit finished(outcome, rates);
}

} // namespace ponderix::forms
