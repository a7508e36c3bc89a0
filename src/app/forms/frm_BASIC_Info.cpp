#include "app/forms/frm_BASIC_Info.h"

#include "app/forms/FormText.h"
#include "base/Twips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace ponderix::forms {

namespace {

constexpr int kIconTwips = 1440; // the program icon, one inch

QLabel* centredLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

frm_BASIC_Info::frm_BASIC_Info(app::InfoView& view, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      view_(view) {
    setObjectName(QStringLiteral("frm_BASIC_Info"));
    const app::InfoState& s = view_.state();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour(s.background));
    setPalette(palette);
    setAutoFillBackground(true);
    const double dpi = dotsPerInch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // head, panel and OK: the window before the icon is clicked
    auto* upper = new QWidget(this);
    upper->setFixedHeight(app::InfoView::upperHeight(dpi));
    auto* column = new QVBoxLayout(upper);
    column->setContentsMargins(0, base::twipsToPixels(240, dpi), 0, base::twipsToPixels(150, dpi));
    column->setSpacing(base::twipsToPixels(60, dpi));

    icon_ = new QToolButton(upper);
    icon_->setObjectName(QStringLiteral("img_Icon"));
    icon_->setAutoRaise(true);
    icon_->setCursor(Qt::PointingHandCursor);
    icon_->setFocusPolicy(Qt::TabFocus);
    const int iconSize = base::twipsToPixels(kIconTwips, dpi);
    icon_->setIcon(QIcon(qs(s.icon.string())));
    icon_->setIconSize(QSize(iconSize, iconSize));
    column->addWidget(icon_, 0, Qt::AlignHCenter);

    name_ = centredLabel("lbl_ProgramName", upper);
    QFont nameFont = name_->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    name_->setFont(nameFont);
    column->addWidget(name_);
    version_ = centredLabel("lbl_Version", upper);
    column->addWidget(version_);
    column->addStretch(1);

    panel_ = new QWidget(upper);
    panel_->setObjectName(QStringLiteral("pic_Info"));
    QPalette panelColours = panel_->palette();
    panelColours.setColor(QPalette::Window, colour(s.panel));
    panel_->setPalette(panelColours);
    panel_->setAutoFillBackground(true);
    auto* panelLayout = new QVBoxLayout(panel_);
    const int pad = base::twipsToPixels(150, dpi);
    panelLayout->setContentsMargins(pad, pad, pad, pad);
    runs_ = centredLabel("lbl_Runs", panel_);
    panelLayout->addWidget(runs_);
    column->addWidget(panel_);
    column->addStretch(1);

    auto* buttons = new QHBoxLayout;
    const int side = base::twipsToPixels(180, dpi);
    buttons->setContentsMargins(side, 0, side, 0);
    buttons->addStretch(1);
    ok_ = new QPushButton(upper);
    ok_->setObjectName(QStringLiteral("cmd_OK"));
    ok_->setDefault(true);
    buttons->addWidget(ok_);
    column->addLayout(buttons);
    outer->addWidget(upper);

    // the version of the user-interface library
    lower_ = new QWidget(this);
    lower_->setObjectName(QStringLiteral("pic_Library"));
    auto* lowerLayout = new QVBoxLayout(lower_);
    lowerLayout->setContentsMargins(side, 0, side, pad);
    auto* rule = new QFrame(lower_);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    lowerLayout->addWidget(rule);
    lowerLayout->addStretch(1);
    libraryHeading_ = centredLabel("lbl_LibraryHeading", lower_);
    QFont bold = libraryHeading_->font();
    bold.setBold(true);
    libraryHeading_->setFont(bold);
    lowerLayout->addWidget(libraryHeading_);
    library_ = centredLabel("lbl_Library", lower_);
    library_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lowerLayout->addWidget(library_);
    lowerLayout->addStretch(1);
    outer->addWidget(lower_, 1);

    connect(icon_, &QToolButton::clicked, this, [this] {
        view_.iconClicked();
        apply();
    });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    apply();
}

double frm_BASIC_Info::dotsPerInch() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

void frm_BASIC_Info::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    apply(); // the frame is known once the window is on the screen
}

void frm_BASIC_Info::apply() {
    const app::InfoState& s = view_.state();
    setWindowTitle(qs(s.caption));
    icon_->setToolTip(qs(s.iconTip));
    name_->setText(qs(s.programName));
    version_->setText(qs(s.versionLine));
    runs_->setText(qs(s.runsLine));
    ok_->setText(qs(s.okCaption));
    libraryHeading_->setText(qs(s.libraryHeading));
    library_->setText(qs(s.libraryLine));
    lower_->setVisible(s.enlarged);
    base::FrameMargins frame;
    if (const QWindow* window = windowHandle()) {
        const QMargins m = window->frameMargins();
        frame = {m.left(), m.top(), m.right(), m.bottom()};
    }
    const base::PixelSize inner = view_.innerSize(frame, dotsPerInch());
    setFixedSize(inner.width, inner.height);
}

} // namespace ponderix::forms
