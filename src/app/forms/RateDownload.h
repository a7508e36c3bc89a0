#pragma once
// The download of the central bank's reference rates in the window layer: the transfer runs while the
// window goes on working, with the busy pointer and, after a second, a progress window with a Cancel
// button. finished() hands the rates read from the file to the caller, which applies them
// (app::applyReferenceRates) and reports a failure (message 914) as its place requires: the main window
// at start once it is ready, the settings dialog at once.

#include "net/Transfer.h"
#include "prices/ReferenceRates.h"

#include <QObject>
#include <QPointer>

class QProgressDialog;
class QTimer;
class QWidget;

namespace ponderix::app {
class LanguageTexts;
} // namespace ponderix::app

namespace ponderix::forms {

enum class RateDownloadOutcome {
    Downloaded, // the file was transferred (it may hold no rates)
    Failed,     // no connection, a refused request, no answer in time or an answer beyond the size cap
    Cancelled,  // the user cancelled the progress window (or cancel() was called)
};

class RateDownload : public QObject {
    Q_OBJECT
public:
    // The progress window shows after this long.
    static constexpr int kProgressDelayMs = 1000;

    // `window` gets the busy pointer and owns the progress window; `texts` word the progress window.
    RateDownload(const app::LanguageTexts& texts, QWidget* window);
    ~RateDownload() override;

    // The time limit and the size cap of the transfer (tests shorten the time limit).
    void setLimits(net::TransferLimits limits) { limits_ = limits; }
    // Downloads the rates from net::referenceRatesUrl(). Nothing while a download runs.
    void start();
    void cancel();
    bool running() const;
    // The progress window, while it is shown.
    QProgressDialog* progress() const;

signals:
    void finished(ponderix::forms::RateDownloadOutcome outcome,
                  const ponderix::prices::ReferenceRates& rates);

private:
    void showProgress();
    void transferred(const net::TransferResult& result);
    void endBusy();

    const app::LanguageTexts& texts_;
    QWidget* window_;
    net::Transfer* transfer_;
    QTimer* progressDelay_;
    QPointer<QProgressDialog> progress_;
    net::TransferLimits limits_;
    bool busy_ = false;
};

} // namespace ponderix::forms
