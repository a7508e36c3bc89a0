#include "app/forms/frm_BASIC_Intro.h"

#include "app/forms/FormText.h"
#include "base/Twips.h"

#include <QBitmap>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QTimer>

namespace ponderix::forms {

namespace {

// The size of the installed picture, for a window whose picture cannot be read.
constexpr base::PixelSize kPictureSize{600, 300};

// An SVG or bitmap picture: its natural size and a rendering of it at any size.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        const QString path = QString::fromStdString(file.string());
        if (file.empty()) return;
        if (file.extension() == ".svg") {
            if (svg_.load(path)) natural_ = svg_.defaultSize();
        } else if (raster_.load(path)) {
            natural_ = raster_.size();
        }
    }
    bool valid() const { return !natural_.isEmpty(); }
    base::PixelSize natural() const { return {natural_.width(), natural_.height()}; }
    // `size` logical pixels at `ratio` device pixels each, the picture stretched over the whole image.
    QImage render(QSize size, qreal ratio) {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF target(QPointF(0, 0), QSizeF(image.size()));
        if (svg_.isValid())
            svg_.render(&painter, target);
        else if (!raster_.isNull())
            painter.drawImage(target, raster_);
        painter.end();
        image.setDevicePixelRatio(ratio);
        return image;
    }

private:
    QSvgRenderer svg_;
    QImage raster_;
    QSize natural_;
};

} // namespace

frm_BASIC_Intro::frm_BASIC_Intro(app::IntroView& view, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), view_(view) {
    setObjectName(QStringLiteral("frm_BASIC_Intro"));
    const app::IntroState& s = view_.state();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour(s.background));
    setPalette(palette);
    setAutoFillBackground(true);

    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    Picture picture(s.picture);
    const base::TwipsSize twips = view_.windowSize(picture.valid() ? picture.natural() : kPictureSize);
    const QSize size(base::twipsToPixels(twips.width, dpi), base::twipsToPixels(twips.height, dpi));
    setFixedSize(size);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("img_Intro"));
    picture_->setGeometry(rect());
    if (picture.valid()) {
        const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
        const QImage shown = picture.render(size, ratio);
        picture_->setPixmap(QPixmap::fromImage(shown));
        // The shape: the pixels of the top-left pixel's colour are cut out (a bitmap made from the image
        // mask of the matching pixels has those clear), from a rendering at the window's own size so that
        // it matches the window pixel for pixel (the shown one, unless the screen has more device pixels).
        const QImage shape = ratio == 1.0 ? shown : picture.render(size, 1.0);
        setMask(QBitmap::fromImage(shape.createMaskFromColor(shape.pixel(0, 0), Qt::MaskInColor)));
    }

    version_ = new QLabel(QString::fromStdString(s.versionText), this);
    version_->setObjectName(QStringLiteral("lbl_Version"));
    QPalette text = version_->palette();
    text.setColor(QPalette::WindowText, colour(s.labelColour));
    version_->setPalette(text);
    version_->adjustSize();
    version_->move(base::twipsToPixels(s.labelLeft, dpi), base::twipsToPixels(s.labelTop, dpi));
    // presses on the picture and the label reach the window
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    version_->setAttribute(Qt::WA_TransparentForMouseEvents);

    if (screen) move(screen->availableGeometry().center() - rect().center());

    timer_ = new QTimer(this);
    timer_->setInterval(s.tickIntervalMs);
    connect(timer_, &QTimer::timeout, this, &frm_BASIC_Intro::tick);
}

void frm_BASIC_Intro::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!timer_->isActive() && !view_.state().closed) timer_->start(); // the countdown runs while it shows
}

void frm_BASIC_Intro::run() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop wait;
    connect(this, &QDialog::finished, &wait, &QEventLoop::quit);
    show();
    if (isVisible()) wait.exec(QEventLoop::DialogExec);
}

void frm_BASIC_Intro::mousePressEvent(QMouseEvent* event) {
    view_.press();
    event->accept();
    closeWhenDone();
}

void frm_BASIC_Intro::tick() {
    view_.tick();
    closeWhenDone();
}

void frm_BASIC_Intro::closeWhenDone() {
    if (!view_.state().closed) return;
    timer_->stop();
    accept();
}

} // namespace ponderix::forms
