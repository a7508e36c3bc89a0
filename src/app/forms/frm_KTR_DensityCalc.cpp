// The density calculator's widgets, the forwarding of their events to app::DensityCalc and the copying
// of its state. Sizes follow the font's line height; the grid's column widths are given in twips.

#include "app/forms/frm_KTR_DensityCalc.h"

#include "app/forms/FormText.h"
#include "app/forms/ListFill.h"
#include "base/Twips.h"
#include "widgets/EntryBox.h"
#include "widgets/GridModel.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ponderix::forms {

namespace {

using app::DensityBox;
using app::DensityUnit;
using widgets::EntryBox;

// The busy light: a lamp of `diameter` pixels, red while busy, green otherwise.
QPixmap lamp(int diameter, bool busy, qreal ratio) {
    QPixmap pixmap(QSize(diameter, diameter) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor light = busy ? QColor(220, 30, 30) : QColor(40, 190, 40);
    QRadialGradient shine(QPointF(diameter * 0.35, diameter * 0.35), diameter * 0.6);
    shine.setColorAt(0, light.lighter(160));
    shine.setColorAt(1, light);
    painter.setBrush(shine);
    painter.setPen(QPen(light.darker(160), 1));
    painter.drawEllipse(QRectF(1, 1, diameter - 2, diameter - 2));
    return pixmap;
}

} // namespace

frm_KTR_DensityCalc::frm_KTR_DensityCalc(app::DensityCalc& calc, QWidget* parent)
    : QDialog(parent), calc_(calc) {
    setObjectName(QStringLiteral("frm_KTR_DensityCalc"));
    build();
    setBusy(true);
    calc_.open();
    apply();
    setBusy(false);
    // wide enough for the grid's columns and high enough for about sixteen hits, within the screen
    int width = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!grid_->isColumnHidden(c)) width += grid_->columnWidth(c);
    const QMargins margins = layout()->contentsMargins();
    width = std::max(width + margins.left() + margins.right(), sizeHint().width());
    int height = sizeHint().height() + grid_->verticalHeader()->defaultSectionSize() * 8;
    if (const QScreen* shown = parent ? parent->screen() : screen()) {
        width = std::min(width, shown->availableGeometry().width() * 9 / 10);
        height = std::min(height, shown->availableGeometry().height() * 9 / 10);
    }
    resize(width, height);
}

frm_KTR_DensityCalc::~frm_KTR_DensityCalc() {
    // The widgets go first: while they are destroyed they may still report a focus change, and their
    // handlers need this dialog.
    applying_ = true;
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

void frm_KTR_DensityCalc::build() {
    const double em = QFontMetricsF(font()).height();
    auto* outer = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("lbl_Heading"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    outer->addWidget(heading_);

    auto* top = new QHBoxLayout;
    top->setSpacing(static_cast<int>(std::lround(em)));
    outer->addLayout(top);

    // mass, volume and the density found, each with its unit drop-down beside it
    auto* measured = new QGridLayout;
    measured->setHorizontalSpacing(static_cast<int>(std::lround(em * 0.4)));
    top->addLayout(measured);
    const auto numberBox = [&](const QString& name, EntryBox::Kind kind) {
        auto* box = new EntryBox(kind, this);
        box->setObjectName(name);
        box->field()->setMinimumWidth(static_cast<int>(std::lround(em * 7)));
        return box;
    };
    for (int k = 0; k < app::kDensityBoxCount; ++k)
        boxes_[static_cast<std::size_t>(k)] =
            numberBox(QStringLiteral("sevText_dInput_%1").arg(k), EntryBox::Kind::Numeric);
    result_ = numberBox(QStringLiteral("sevText_dResult"), EntryBox::Kind::Display);
    hits_ = numberBox(QStringLiteral("sevText_Hits"), EntryBox::Kind::Display);
    hits_->field()->setMinimumWidth(static_cast<int>(std::lround(em * 4)));
    for (int u = 0; u < app::kDensityUnitCount; ++u) {
        auto* box = new EntryBox(EntryBox::Kind::DropDown, this);
        box->setObjectName(QStringLiteral("sevText_Unit_Input_%1").arg(u));
        // symbol and description, 750 and 1600 twips; five rows visible
        box->setColumns({750, 1600});
        if (auto* combo = qobject_cast<QComboBox*>(box->field())) {
            combo->setMaxVisibleItems(5);
            combo->setMinimumWidth(static_cast<int>(std::lround(em * 5)));
        }
        box->findChild<QLabel*>(QStringLiteral("unit"))->hide();
        units_[static_cast<std::size_t>(u)] = box;
        connect(box, &EntryBox::currentIndexChanged, this, [this, u, box](int index) {
            if (applying_ || index < 0) return;
            setBusy(true);
            calc_.unitChosen(static_cast<DensityUnit>(u), box->currentValue(), typed());
            apply();
            setBusy(false);
        });
    }
    EntryBox* const rowBoxes[] = {boxes_[0], boxes_[1], result_};
    for (int r = 0; r < 3; ++r) {
        measured->addWidget(rowBoxes[r], r, 0);
        measured->addWidget(units_[static_cast<std::size_t>(r)], r, 1, Qt::AlignBottom);
    }

    // the tolerance, entered in percent or as a density, and the number of hits
    auto* tolerance = new QVBoxLayout;
    tolerance->addWidget(boxes_[2]);
    tolerance->addWidget(boxes_[3]);
    tolerance->addWidget(hits_);
    top->addLayout(tolerance);
    top->addStretch(1);

    auto* buttons = new QVBoxLayout;
    calculate_ = new QPushButton(this);
    calculate_->setObjectName(QStringLiteral("cmd_Berechnung"));
    calculate_->setDefault(true);
    calculate_->setAutoDefault(true);
    exit_ = new QPushButton(this);
    exit_->setObjectName(QStringLiteral("cmd_Exit"));
    exit_->setAutoDefault(false);
    light_ = new QLabel(this);
    light_->setObjectName(QStringLiteral("img_Ampel"));
    light_->setAlignment(Qt::AlignCenter);
    buttons->addWidget(calculate_);
    buttons->addWidget(exit_);
    buttons->addStretch(1);
    buttons->addWidget(light_, 0, Qt::AlignRight | Qt::AlignBottom);
    top->addLayout(buttons);

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("sevGrid_Material"));
    model_ = new widgets::GridModel(grid_);
    grid_->setModel(model_);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(static_cast<int>(std::lround(em * 1.3)));
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setWordWrap(false);
    grid_->setMinimumHeight(static_cast<int>(std::lround(em * 1.3 * 8)));
    outer->addWidget(grid_, 1);

    for (int k = 0; k < app::kDensityBoxCount; ++k) {
        EntryBox* box = boxes_[static_cast<std::size_t>(k)];
        const auto which = static_cast<DensityBox>(k);
        connect(box, &EntryBox::focused, this,
                forward([this, which](const app::DensityTexts& t) { calc_.boxFocused(which, t); }));
        connect(box, &EntryBox::left, this,
                forward([this, which](const app::DensityTexts& t) { calc_.boxLeft(which, t); }));
    }
    connect(calculate_, &QPushButton::clicked, this, &frm_KTR_DensityCalc::calculate);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder();
}

void frm_KTR_DensityCalc::setTabOrder() {
    // down the measured values and their units, then the tolerances, the buttons and the hit list
    QWidget* order[] = {boxes_[0]->field(),
                        units_[0]->field(),
                        boxes_[1]->field(),
                        units_[1]->field(),
                        units_[2]->field(),
                        boxes_[2]->field(),
                        boxes_[3]->field(),
                        calculate_,
                        exit_,
                        grid_};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

app::DensityTexts frm_KTR_DensityCalc::typed() const {
    app::DensityTexts texts;
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        texts.boxes[k] = boxes_[k]->text().toStdString();
    return texts;
}

void frm_KTR_DensityCalc::calculate() {
    if (applying_) return;
    setBusy(true);
    calc_.calculate(typed());
    apply();
    setBusy(false);
}

void frm_KTR_DensityCalc::setBusy(bool busy) {
    busy_ = busy;
    const int diameter = static_cast<int>(std::lround(QFontMetricsF(font()).height() * 1.2));
    light_->setPixmap(lamp(diameter, busy, devicePixelRatioF()));
    // shown at once: the list may take a moment
    if (busy && light_->isVisible()) light_->repaint();
}

void frm_KTR_DensityCalc::apply() {
    const app::DensityCalcState& s = calc_.state();
    applying_ = true;
    setWindowTitle(qs(s.title));
    heading_->setText(qs(s.heading));
    calculate_->setText(qs(s.calculateCaption));
    exit_->setText(qs(s.exitCaption));
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        const app::DensityBoxView& view = s.boxes[k];
        EntryBox* box = boxes_[k];
        box->setCaption(qs(view.caption));
        box->setUnitText(qs(view.unitText));
        if (box->text() != qs(view.text)) box->setText(qs(view.text));
        box->setBackColour(colour(view.background));
        box->setTabStop(view.tabStop);
    }
    for (std::size_t u = 0; u < units_.size(); ++u)
        showList(units_[u], s.units[u]);
    result_->setCaption(qs(s.densityCaption));
    result_->setText(qs(s.densityText));
    result_->setUnitText(qs(s.densityUnit));
    result_->setBackColour(colour(s.densityBackground));
    hits_->setCaption(qs(s.hitsCaption));
    hits_->setText(qs(s.hitsText));
    hits_->setBackColour(colour(s.densityBackground));

    if (!iconsSet_) {
        std::vector<QIcon> icons;
        for (const auto& file : s.classIcons)
            icons.emplace_back(qs(file.string()));
        model_->setIcons(std::move(icons));
        iconsSet_ = true;
    }
    // A new list resets the grid's header: the widths the user gave the columns are kept, new columns
    // start at their widths in twips, or wider where the caption needs it.
    std::vector<int> widths;
    if (model_->columns() == s.columns)
        for (int c = 0; c < model_->columnCount(); ++c)
            widths.push_back(grid_->columnWidth(c));
    model_->setColumns(s.columns);
    model_->setRows(s.rows);
    const int dpi = logicalDpiX();
    for (int c = 0; c < static_cast<int>(s.columns.size()); ++c) {
        const app::GridColumn& column = s.columns[static_cast<std::size_t>(c)];
        const auto i = static_cast<std::size_t>(c);
        grid_->setColumnHidden(c, column.hidden);
        if (column.hidden) continue;
        const int initial = std::max(base::twipsToPixels(column.widthTwips, dpi),
                                     grid_->horizontalHeader()->sectionSizeHint(c));
        grid_->setColumnWidth(c, i < widths.size() && widths[i] > 0 ? widths[i] : initial);
    }
    applying_ = false;
    scrollToBestMatch();
}

void frm_KTR_DensityCalc::scrollToBestMatch() {
    const app::DensityCalcState& s = calc_.state();
    if (s.rows.empty()) return;
    // the best match as the fourth visible row: the row three above it at the top (laid out first, so
    // that the scroll range knows the new rows)
    grid_->doItemsLayout();
    grid_->scrollTo(model_->index(s.topRow, 1), QAbstractItemView::PositionAtTop);
}

void frm_KTR_DensityCalc::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    scrollToBestMatch(); // the grid has its height only now
}

} // namespace ponderix::forms
