#include "app/forms/frm_KTR_ValueFinder.h"

#include "app/forms/FormText.h"
#include "base/Twips.h"
#include "engine/DrawingFile.h"
#include "widgets/Drawing.h"
#include "widgets/EntryBox.h"
#include "widgets/GridModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace ponderix::forms {

namespace {

using widgets::EntryBox;

constexpr int kDrawingWidth = 4200; // twips
constexpr int kRowsAbove = 3;       // the hit brought into view has three rows above it

} // namespace

frm_KTR_ValueFinder::frm_KTR_ValueFinder(app::ValueFinderView& view,
                                         const std::filesystem::path& programFolder, QWidget* parent)
    : QDialog(parent), view_(view), programFolder_(programFolder) {
    setObjectName(QStringLiteral("frm_KTR_ValueFinder"));
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    const auto twips = [dpi](int value) { return base::twipsToPixels(value, dpi); };
    auto* outer = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("lbl_Heading"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    outer->addWidget(heading_);

    auto* inputs = new QHBoxLayout;
    const auto make = [this](EntryBox::Kind kind, const char* name) {
        auto* box = new EntryBox(kind, this);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    types_ = make(EntryBox::Kind::DropDown, "sevText_Type");
    value_ = make(EntryBox::Kind::Numeric, "sevText_dInput_0");
    percent_ = make(EntryBox::Kind::Numeric, "sevText_dInput_1");
    absolute_ = make(EntryBox::Kind::Numeric, "sevText_dInput_2");
    inputs->addWidget(types_, 3);
    inputs->addWidget(value_, 1);
    inputs->addWidget(percent_, 1);
    inputs->addWidget(absolute_, 1);
    find_ = new QPushButton(this);
    find_->setObjectName(QStringLiteral("cmd_Find"));
    find_->setDefault(true);
    exit_ = new QPushButton(this);
    exit_->setObjectName(QStringLiteral("cmd_Exit"));
    exit_->setAutoDefault(false);
    inputs->addWidget(find_, 0, Qt::AlignBottom);
    inputs->addWidget(exit_, 0, Qt::AlignBottom);
    outer->addLayout(inputs);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* hitsRow = new QHBoxLayout;
    hits_ = new QLabel(this);
    hits_->setObjectName(QStringLiteral("lbl_Hits"));
    lamp_ = new QLabel(this);
    lamp_->setObjectName(QStringLiteral("img_Ampel"));
    lamp_->setFixedSize(twips(180), twips(180));
    lamp_->setAutoFillBackground(true);
    hitsRow->addWidget(hits_);
    hitsRow->addStretch(1);
    hitsRow->addWidget(lamp_);
    left->addLayout(hitsRow);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("sevGrid_Hits"));
    model_ = new widgets::GridModel(grid_);
    std::vector<QIcon> icons;
    for (int c = 0; c < 8; ++c)
        icons.emplace_back(
            qs((programFolder / "gfx" / "icons" / ("cat_" + std::to_string(c) + ".svg")).string()));
    model_->setIcons(std::move(icons));
    grid_->setModel(model_);
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setWordWrap(false);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    // every shown column fits without scrolling sideways
    grid_->setMinimumSize(twips(10400), twips(3600));
    left->addWidget(grid_, 1);
    middle->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    drawing_ = new QLabel(this);
    drawing_->setObjectName(QStringLiteral("pic_GFX"));
    drawing_->setFixedSize(twips(kDrawingWidth), twips(kDrawingWidth * 3 / 4));
    drawing_->setFrameShape(QFrame::StyledPanel);
    auto* drawingLayout = new QVBoxLayout(drawing_);
    noDrawing_ = new QLabel(drawing_);
    noDrawing_->setObjectName(QStringLiteral("lbl_GFX"));
    noDrawing_->setAlignment(Qt::AlignCenter);
    noDrawing_->setWordWrap(true);
    drawingLayout->addWidget(noDrawing_);
    right->addWidget(drawing_);
    tip_ = new QLabel(this);
    tip_->setObjectName(QStringLiteral("lbl_Tipp"));
    tip_->setWordWrap(true);
    tip_->setMaximumWidth(twips(kDrawingWidth));
    right->addWidget(tip_);
    right->addStretch(1);
    middle->addLayout(right);
    outer->addLayout(middle, 1);

    connect(types_, &EntryBox::currentIndexChanged, this, [this](int index) {
        if (applying_ || index < 0) return;
        view_.chooseType(types_->currentValue(), typed());
        apply();
    });
    connect(percent_, &EntryBox::focused, this, [this] {
        if (applying_) return;
        view_.percentFocused(typed());
        apply();
    });
    connect(absolute_, &EntryBox::focused, this, [this] {
        if (applying_) return;
        view_.absoluteFocused(typed());
        apply();
    });
    for (EntryBox* box : {value_, percent_, absolute_}) {
        connect(box, &EntryBox::left, this, [this] {
            if (applying_) return;
            view_.inputLeft(typed());
            apply();
        });
        connect(box, &EntryBox::enterPressed, this, &frm_KTR_ValueFinder::find);
    }
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (applying_ || !current.isValid()) return;
                view_.hitSelected(model_->idAt(current.row()));
                showDrawing();
            });
    connect(find_, &QPushButton::clicked, this, &frm_KTR_ValueFinder::find);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    apply();
    scrollToFocus();
    value_->field()->setFocus();
}

app::ValueFinderTexts frm_KTR_ValueFinder::typed() const {
    return {value_->text().toStdString(), percent_->text().toStdString(), absolute_->text().toStdString()};
}

void frm_KTR_ValueFinder::find() {
    if (applying_) return;
    const app::ValueFinderTexts texts = typed();
    find_->setDown(true);
    // the lamp shows the search running
    QPalette busy = lamp_->palette();
    busy.setColor(QPalette::Window, Qt::red);
    lamp_->setPalette(busy);
    QTimer::singleShot(50, this, [this, texts] {
        view_.find(texts);
        apply();
        scrollToFocus();
        find_->setDown(false);
        QPalette idle = lamp_->palette();
        idle.setColor(QPalette::Window, QColor(0, 170, 0));
        lamp_->setPalette(idle);
    });
}

void frm_KTR_ValueFinder::scrollToFocus() {
    const app::ValueFinderState& s = view_.state();
    if (s.rowCount == 0) return;
    const int top = std::max(0, s.scrollRow - kRowsAbove);
    grid_->scrollTo(model_->index(top, 5), QAbstractItemView::PositionAtTop);
}

void frm_KTR_ValueFinder::showDrawing() {
    const app::ValueFinderState& s = view_.state();
    const std::filesystem::path file =
        s.drawing.empty() ? engine::placeholderDrawing(programFolder_) : s.drawing;
    drawing_->setPixmap(widgets::renderDrawing(file, drawing_->size(), drawing_->devicePixelRatioF()));
    drawing_->setProperty("drawingFile", qs(s.drawing.string()));
    noDrawing_->setText(qs(s.noDrawingText));
    noDrawing_->setVisible(s.noDrawing);
}

void frm_KTR_ValueFinder::apply() {
    applying_ = true;
    const app::ValueFinderState& s = view_.state();
    setWindowTitle(qs(s.title));
    heading_->setText(qs(s.heading));
    types_->setCaption(qs(s.typeCaption));
    if (types_->count() != static_cast<int>(s.types.items.size())) {
        types_->clearItems();
        for (const app::ListItem& item : s.types.items)
            types_->addItem(qs(item.cells.empty() ? std::string() : item.cells[0]), item.value);
    }
    types_->setCurrentIndex(s.types.current);
    const std::pair<EntryBox*, const app::ValueBoxView*> boxes[] = {
        {value_, &s.value}, {percent_, &s.percent}, {absolute_, &s.absolute}};
    for (const auto& [box, shown] : boxes) {
        box->setCaption(qs(shown->caption));
        box->setUnitText(qs(shown->unit));
        box->setText(qs(shown->text));
        box->setBackColour(colour(shown->background));
        box->setTabStop(shown->tabStop);
    }
    find_->setText(qs(s.findCaption));
    exit_->setText(qs(s.exitCaption));
    hits_->setText(qs(s.hitsCaption + " " + s.hitsText));
    tip_->setText(qs(s.tip));
    tip_->setVisible(s.tipShown);
    lamp_->setToolTip(qs(s.lampTip));
    model_->setColumns(s.columns);
    if (s.search != shownSearch_) { // a new search: the grid asks the view for the rows it shows
        shownSearch_ = s.search;
        model_->setRowSource(s.rowCount, [this](std::size_t k) { return view_.row(k); });
    }
    for (std::size_t c = 0; c < s.columns.size(); ++c) {
        grid_->setColumnHidden(static_cast<int>(c), s.columns[c].hidden);
        const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
        if (!s.columns[c].hidden)
            grid_->setColumnWidth(static_cast<int>(c), base::twipsToPixels(s.columns[c].widthTwips, dpi));
    }
    showDrawing();
    applying_ = false;
}

} // namespace ponderix::forms
