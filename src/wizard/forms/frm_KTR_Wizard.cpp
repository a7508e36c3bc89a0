/*
 * Builds the wizard dialog and keeps it in step with a session object that makes the decisions.
 * Menu and tool bar keys, grid events, edited boxes and picture or delete buttons are passed to
 * the session, and applyState then reads the window and the current view back from it and writes
 * them onto the widgets. The session in turn gets the form itself as the provider of the
 * sub-dialogs, which are run by the methods at the end. View numbers tie everything together: they
 * are the page index in the stack and the index into the arrays of grids and models. The flag
 * applying_ keeps signals raised during a refresh from being taken for user input.
 */
#include "wizard/forms/frm_KTR_Wizard.h"

#include "app/MaterialSelection.h"
#include "app/Workspace.h"
#include "app/forms/FormText.h"
#include "app/forms/frm_KTR_MaterialAuswahl.h"
#include "base/Twips.h"
#include "engine/DrawingFile.h"
#include "widgets/Drawing.h"
#include "widgets/KeyedBars.h"
#include "wizard/forms/frm_KTR_WizardGeoEdit.h"
#include "wizard/forms/frm_KTR_WizardInfoEdit.h"
#include "wizard/forms/frm_KTR_WizardTypEdit.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace ponderix::forms {

namespace {

// The main tool bar and the view tool bar, in order; "" is a separator.
constexpr const char* kMainButtons[] = {"btnExit",    "btnApply",      "",           "btnViewBez",
                                        "btnViewMat", "btnViewGeoDef", "btnViewGeo", "btnViewTyp",
                                        "",           "btnHelp"};
// The buttons of all views share one bar. applyState shows or hides each of them from the
// session's command list, so a view change needs no rebuilding.
constexpr const char* kViewButtons[] = {"btnMatAdd",      "btnInfoAddHere",  "btnInfoAddEnd", "btnInfoEdit",
                                        "btnInfoDel",     "btnInfoUp",       "btnInfoDown",   "btnGeoAddHere",
                                        "btnGeoAddEnd",   "btnGeoEdit",      "btnGeoDel",     "btnTypEdit",
                                        "btnTypActivate", "btnTypDeactivate"};
// Kept out of the list above because this button is driven differently: its visibility comes from
// canPaste(), its tool tip from pasteCaption(), and command() handles it in the form, since the
// paste needs the clipboard and the current grid column.
constexpr const char* kPasteKey = "btnGeoPaste";

// A top-level menu and its entries in display order. An empty entry becomes a separator in
// build().
struct MenuSpec {
    const char* key;
    std::vector<const char*> entries;
};
const MenuSpec kMenus[] = {
    {"mnuDataWizard", {"mnuDWApply", "", "mnuDWExit"}},
    {"mnuView", {"mnuViewBez", "mnuViewMat", "mnuViewGeoDef", "mnuViewGeo", "mnuViewTyp"}},
    {"mnuHelp", {"mnuHelpContents"}},
};

// A twip is 1/1440 inch, so 15 twips make one pixel at 96 dots per inch. 186 * 15 = 2790 twips; on
// a screen with 144 dots per inch the same box is 279 pixels wide.
constexpr int kDrawingTwips = 186 * 15; // the drawing box: 186 pixels at 96 dots per inch
constexpr int kPreviewTwips = 40 * 15;

Qt::Alignment alignmentOf(wizard::Align align) {
    switch (align) {
    case wizard::Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case wizard::Align::Centre:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

// Presents a wizard grid as the core computed it: texts, alignment, check boxes, the favourite picture.
class WizardGridModel : public QAbstractTableModel {
public:
    WizardGridModel(QIcon favourite, QObject* parent)
        : QAbstractTableModel(parent), favourite_(std::move(favourite)) {}

    // Chooses the mildest notification that fits. New columns or another number of rows reset the
    // model, which costs the view its selection and current cell; applyGrid sets them again. With
    // the same shape but other texts, say a changed price in one of five rows, dataChanged covers
    // the whole grid and the view keeps its selection.
    void setGrid(const wizard::WizardGrid& grid) {
        if (grid.columns != grid_.columns || grid.rows.size() != grid_.rows.size()) {
            beginResetModel();
            grid_ = grid;
            endResetModel();
        } else if (grid.rows != grid_.rows) {
            grid_ = grid;
            if (!grid_.rows.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        } else {
            // Columns and rows are equal here, so only the selected row can differ. No cell is
            // drawn from it, hence no signal; applyGrid passes the selection to the view itself.
            grid_.selectedRow = grid.selectedRow;
        }
    }
    const wizard::WizardGrid& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(grid_.rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(grid_.columns.size());
    }
    // Relies on each row holding one text per column, as the row is indexed with the view's column
    // number. Check and picture cells give no display text, so their "1" does not appear as a
    // digit. Roles not answered by the switch drop through to the alignment, which applies to all
    // three kinds.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto& column = grid_.columns[static_cast<std::size_t>(index.column())];
        const std::string& cell =
            grid_.rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
        switch (column.kind) {
        case wizard::CellKind::Check:
            if (role == Qt::CheckStateRole) return cell == "1" ? Qt::Checked : Qt::Unchecked;
            break;
        case wizard::CellKind::Picture:
            if (role == Qt::DecorationRole && cell == "1") return favourite_;
            break;
        case wizard::CellKind::Text:
            if (role == Qt::DisplayRole) return qs(cell);
            break;
        }
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignmentOf(column.align));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        if (section < 0 || section >= columnCount()) return {};
        return qs(grid_.columns[static_cast<std::size_t>(section)].caption);
    }
    // Neither editable nor user-checkable: a click on a check box only selects the row. Changes
    // have to go through the session, which then delivers a new grid.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    QIcon favourite_;
    wizard::WizardGrid grid_;
};

// `scripted` may be null; then the real sub-dialogs run. The working copy is moved into the
// session, and the form keeps no second copy of it. build() has to run first because applyTexts
// and applyState write into the widgets it creates.
frm_KTR_Wizard::frm_KTR_Wizard(app::Workspace& ws, base::Asker& asker,
                               app::MaterialSelection& materialSelection, wizard::WizardState state,
                               const app::Help* help, app::WizardDialogs* scripted, QWidget* parent)
    : QDialog(parent), ws_(ws), asker_(asker), materialSelection_(materialSelection), scripted_(scripted),
      session_(ws, asker, *this, std::move(state), help) {
    setObjectName(QStringLiteral("frm_KTR_Wizard"));
    setModal(true);
    build();
    applyTexts();
    applyState();
}

frm_KTR_Wizard::~frm_KTR_Wizard() = default;

// Has a value only when the session reports a store, the same condition by which finish() chooses
// between Accepted and Rejected.
std::optional<int> frm_KTR_Wizard::storedFamily() const {
    if (!session_.stored()) return std::nullopt;
    return session_.familyIndex();
}

// Null for a number outside the array. buildGrid fills only the places of the information columns,
// sizes and combinations views; the designation and materials views are plain pages without a
// table.
QTableView* frm_KTR_Wizard::grid(int view) const {
    return view >= 0 && view < static_cast<int>(grids_.size()) ? grids_[static_cast<std::size_t>(view)]
                                                               : nullptr;
}

// Creates all widgets once, without captions or contents. The keys given to the bars here are the
// names under which applyTexts and applyState find the menu entries and buttons later, so a key
// changed here must match the session's.
void frm_KTR_Wizard::build() {
    const auto iconFolder = ws_.folders.programFolder / "gfx" / "icons";
    const auto icon = [&](const char* key) {
        return QIcon(qs((iconFolder / (std::string(key) + ".svg")).string()));
    };
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 6);

    menu_ = new widgets::KeyedMenuBar(this);
    for (const MenuSpec& spec : kMenus) {
        QMenu* menu = menu_->addKeyedMenu(QLatin1String(spec.key));
        for (const char* entry : spec.entries) {
            if (*entry == '\0') {
                menu_->addSeparatorEntry(menu);
            } else {
                QAction* action = menu_->addEntry(menu, QLatin1String(entry));
                // Only the view entries can carry a check mark. applyState calls setChecked on
                // every menu entry, which shows nothing on those that are not checkable.
                if (std::string_view(entry).starts_with("mnuView")) action->setCheckable(true);
            }
        }
    }
    if (QAction* help = menu_->entry(QStringLiteral("mnuHelpContents"))) help->setShortcut(Qt::Key_F1);
    connect(menu_, &widgets::KeyedMenuBar::command, this, &frm_KTR_Wizard::command);
    outer->setMenuBar(menu_);

    auto* bars = new QHBoxLayout;
    bars->setContentsMargins(6, 0, 6, 0);
    mainBar_ = new widgets::KeyedToolBar(QStringLiteral("tbrMain"), this);
    for (const char* key : kMainButtons) {
        if (*key == '\0')
            mainBar_->addSeparatorItem();
        else
            mainBar_->addButton(QLatin1String(key), icon(key), std::string_view(key).starts_with("btnView"));
    }
    connect(mainBar_, &widgets::KeyedToolBar::command, this, &frm_KTR_Wizard::command);
    bars->addWidget(mainBar_);
    viewBar_ = new widgets::KeyedToolBar(QStringLiteral("tbrView"), this);
    for (const char* key : kViewButtons)
        viewBar_->addButton(QLatin1String(key), icon(key));
    viewBar_->addButton(QLatin1String(kPasteKey), icon(kPasteKey));
    connect(viewBar_, &widgets::KeyedToolBar::command, this, &frm_KTR_Wizard::command);
    bars->addWidget(viewBar_, 1);
    outer->addLayout(bars);

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("lbl_Heading"));
    QFont bold = heading_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    heading_->setFont(bold);
    heading_->setContentsMargins(10, 4, 10, 4);
    outer->addWidget(heading_);

    views_ = new QStackedWidget(this);
    views_->setObjectName(QStringLiteral("stk_Views"));
    // The pages must be added in the order of the view numbers, because applyState uses the view
    // number directly as the page index. A page inserted in between would shift all later views.
    views_->addWidget(buildDesignationView());
    views_->addWidget(buildMaterialsView());
    for (int view : {wizard::kViewInfoColumns, wizard::kViewSizes, wizard::kViewCombinations})
        views_->addWidget(buildGrid(view));
    outer->addWidget(views_, 1);

    // Without a screen 96 dots per inch are assumed. There the dialog opens at about 933 by 600
    // pixels (14000 / 15 and 9000 / 15).
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    resize(base::twipsToPixels(14000, dpi), base::twipsToPixels(9000, dpi));
}

QWidget* frm_KTR_Wizard::buildDesignationView() {
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    const auto twips = [dpi](int value) { return base::twipsToPixels(value, dpi); };
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pic_View_0"));
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setColumnStretch(1, 1);
    designationCaption_ = new QLabel(page);
    shortCaption_ = new QLabel(page);
    designation_ = new QLineEdit(page);
    designation_->setObjectName(QStringLiteral("txt_Bez"));
    shortDesignation_ = new QLineEdit(page);
    shortDesignation_->setObjectName(QStringLiteral("txt_BezShort"));
    designationCaption_->setBuddy(designation_);
    shortCaption_->setBuddy(shortDesignation_);
    layout->addWidget(designationCaption_, 0, 0);
    layout->addWidget(designation_, 0, 1);
    layout->addWidget(shortCaption_, 1, 0);
    layout->addWidget(shortDesignation_, 1, 1);
    designation_->installEventFilter(this);
    shortDesignation_->installEventFilter(this);
    // Runs on Enter and when the box loses the focus. The second case also arises inside
    // applyState, when the view changes and the box is hidden; the guard keeps that from storing a
    // text and starting a nested refresh. The refresh afterwards shows the designation as the
    // session holds it.
    connect(designation_, &QLineEdit::editingFinished, this, [this] {
        if (applying_) return;
        session_.designationLeft(designation_->text().toStdString());
        applyState();
    });
    connect(shortDesignation_, &QLineEdit::editingFinished, this, [this] {
        if (applying_) return;
        session_.shortDesignationLeft(shortDesignation_->text().toStdString());
        applyState();
    });

    // The two pictures: path box, select and remove buttons; the button picture's preview, the drawing.
    pictures_ = new QWidget(page);
    auto* pictures = new QGridLayout(pictures_);
    pictures->setContentsMargins(0, 8, 0, 0);
    pictures->setColumnStretch(1, 1);
    // Creates one picture's row and stores the widgets in the members passed by reference. `which`
    // is 0 for the button picture and 1 for the drawing, and is both the index into the two button
    // arrays and the suffix of the object names. The rows used are 0 and 2, as row 1 holds the
    // preview.
    const auto pathRow = [&](int row, QLabel*& caption, QLineEdit*& path, int which, const char* name) {
        caption = new QLabel(pictures_);
        path = new QLineEdit(pictures_);
        path->setObjectName(QLatin1String(name));
        // The path changes only through the select and remove buttons, so that a picture always
        // passes through the session and nobody can type a path past it.
        path->setReadOnly(true);
        caption->setBuddy(path);
        // A reference to the array element, so that the assignment below fills the member array
        // that applyDesignation works on.
        auto*& select = selectPicture_[static_cast<std::size_t>(which)];
        auto*& remove = removePicture_[static_cast<std::size_t>(which)];
        select = new QPushButton(pictures_);
        select->setObjectName(QStringLiteral("cmd_PicSelect_%1").arg(which));
        remove = new QPushButton(pictures_);
        remove->setObjectName(QStringLiteral("cmd_PicDel_%1").arg(which));
        const auto picture = which == 0 ? app::WizardPicture::Button : app::WizardPicture::Drawing;
        // `picture` is captured by value: the click comes long after this function's locals are
        // gone.
        connect(select, &QPushButton::clicked, this, [this, picture] {
            session_.choosePicture(picture);
            applyState();
        });
        connect(remove, &QPushButton::clicked, this, [this, picture] {
            session_.removePicture(picture);
            applyState();
        });
        pictures->addWidget(caption, row, 0);
        pictures->addWidget(path, row, 1);
        pictures->addWidget(select, row, 2);
        pictures->addWidget(remove, row, 3);
    };
    pathRow(0, buttonCaption_, buttonPath_, 0, "txt_ButtonPath");
    auto* previewRow = new QHBoxLayout;
    previewCaption_ = new QLabel(pictures_);
    preview_ = new QToolButton(pictures_);
    preview_->setObjectName(QStringLiteral("cmd_Preview"));
    preview_->setFixedSize(twips(kPreviewTwips), twips(kPreviewTwips));
    preview_->setIconSize(QSize(twips(24 * 15), twips(24 * 15)));
    // The preview only imitates a button. No click is connected to it, and without a focus policy
    // it stays out of the tab order.
    preview_->setFocusPolicy(Qt::NoFocus);
    buttonHelp_ = new QLabel(pictures_);
    buttonHelp_->setWordWrap(true);
    previewRow->addWidget(previewCaption_);
    previewRow->addWidget(preview_);
    previewRow->addWidget(buttonHelp_, 1);
    pictures->addLayout(previewRow, 1, 1, 1, 3);
    pathRow(2, drawingCaption_, drawingPath_, 1, "txt_DrawingPath");
    layout->addWidget(pictures_, 2, 0, 1, 2);

    auto* drawingRow = new QHBoxLayout;
    auto* frame = new QWidget(page);
    // Two pixels larger than the drawing, which is placed at (1, 1) and so has one pixel free on
    // each side.
    frame->setFixedSize(twips(kDrawingTwips) + 2, twips(kDrawingTwips) + 2);
    drawing_ = new QLabel(frame);
    drawing_->setObjectName(QStringLiteral("pic_Drawing"));
    drawing_->setGeometry(1, 1, twips(kDrawingTwips), twips(kDrawingTwips));
    drawing_->setFrameShape(QFrame::Box);
    noDrawing_ = new QLabel(frame);
    noDrawing_->setObjectName(QStringLiteral("lbl_NoDrawing"));
    noDrawing_->setWordWrap(true);
    noDrawing_->setAlignment(Qt::AlignCenter);
    // Lies over the middle of the drawing box. With a box of 186 pixels the text starts at y = 93
    // - 30 = 63, is 60 high and 170 wide. It is created after the drawing label in the same parent
    // and is therefore painted above it.
    noDrawing_->setGeometry(8, twips(kDrawingTwips) / 2 - 30, twips(kDrawingTwips) - 16, 60);
    drawingHelp_ = new QLabel(page);
    drawingHelp_->setWordWrap(true);
    drawingHelp_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    drawingRow->addWidget(frame, 0, Qt::AlignTop);
    drawingRow->addWidget(drawingHelp_, 1);
    layout->addLayout(drawingRow, 3, 1);
    // The empty row below the contents takes the spare height, so the boxes stay at the top when
    // the dialog grows.
    layout->setRowStretch(4, 1);
    return page;
}

// Creates every possible material line up front; applyMaterials fills the ones in use and hides
// the others. The widgets and their connections therefore live as long as the dialog, whatever is
// added or removed.
QWidget* frm_KTR_Wizard::buildMaterialsView() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pic_View_1"));
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setColumnStretch(1, 1);
    for (std::size_t c = 0; c < materialCaptions_.size(); ++c) {
        materialCaptions_[c] = new QLabel(page);
        QFont bold = materialCaptions_[c]->font();
        bold.setBold(true);
        materialCaptions_[c]->setFont(bold);
        layout->addWidget(materialCaptions_[c], 0, static_cast<int>(c));
    }
    const QIcon remove(qs((ws_.folders.programFolder / "gfx" / "icons" / "btnRecDel.svg").string()));
    for (std::size_t m = 0; m < materialLines_.size(); ++m) {
        MaterialLine& line = materialLines_[m];
        // Row 0 holds the captions, so material 0 sits in layout row 1.
        const int row = static_cast<int>(m) + 1;
        line.number = new QLabel(page);
        line.name = new QLabel(page);
        line.name->setObjectName(QStringLiteral("lbl_MatName_%1").arg(m));
        line.density = new QLabel(page);
        line.density->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line.remove = new QToolButton(page);
        line.remove->setObjectName(QStringLiteral("cmd_MatDel_%1").arg(m));
        line.remove->setIcon(remove);
        // The line number can serve as the material index because applyMaterials always writes
        // material m into line m. If lines were ever sorted or skipped, this button would remove
        // the wrong material.
        connect(line.remove, &QToolButton::clicked, this, [this, m] {
            session_.removeMaterial(static_cast<int>(m));
            applyState();
        });
        layout->addWidget(line.number, row, 0);
        layout->addWidget(line.name, row, 1);
        layout->addWidget(line.density, row, 2);
        layout->addWidget(line.remove, row, 3);
    }
    layout->setRowStretch(static_cast<int>(materialLines_.size()) + 1, 1);
    return page;
}

// Creates the table for one of the three grid views and enters table and model under the view
// number. The table owns its model. The event filter lets the form handle Delete, Enter and paste
// before the table does.
QTableView* frm_KTR_Wizard::buildGrid(int view) {
    const QIcon favourite(qs((ws_.folders.programFolder / "gfx" / "icons" / "favourite.svg").string()));
    auto* grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("grd_View_%1").arg(view));
    auto* model = new WizardGridModel(favourite, grid);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setAlternatingRowColors(true);
    grid->installEventFilter(this);
    grids_[static_cast<std::size_t>(view)] = grid;
    models_[static_cast<std::size_t>(view)] = model;
    // Connected after setModel, since setting a model gives the table a new selection model and a
    // connection to the earlier one would be lost. applyGrid also moves the current row; the guard
    // keeps that from being reported back as a choice by the user.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, view](const QModelIndex& current) {
                if (applying_) return;
                // -1 tells the session that no row is current. The refresh afterwards brings the
                // commands in line with the new selection.
                session_.rowSelected(view, current.isValid() ? current.row() : -1);
                applyState();
            });
    connect(grid, &QTableView::doubleClicked, this, [this, view](const QModelIndex& index) {
        if (!index.isValid()) return;
        session_.rowActivated(view, index.row());
        applyState();
    });
    return grid;
}

// Sets the texts that stay the same while the dialog is open, and so runs once from the
// constructor. The heading changes with the view and is set in applyState instead.
void frm_KTR_Wizard::applyTexts() {
    const wizard::WizardWindowState window = session_.window();
    for (const auto& [key, caption] : window.captions) {
        // The captions of menus and of their entries come in one map, so each key is tried as a
        // menu first and then as an entry. A key that fits neither is passed over.
        if (QMenu* menu = menu_->menu(qs(key)))
            menu->setTitle(qs(caption));
        else if (QAction* entry = menu_->entry(qs(key)))
            entry->setText(qs(caption));
    }
    for (const auto& [key, tip] : window.tips) {
        if (QAction* button = mainBar_->button(qs(key))) button->setToolTip(qs(tip));
        if (QAction* button = viewBar_->button(qs(key))) button->setToolTip(qs(tip));
    }
    if (QAction* paste = viewBar_->button(QLatin1String(kPasteKey)))
        paste->setToolTip(qs(session_.pasteCaption()));
    setWindowTitle(qs(window.title));
}

// The single refresh after every event. It reads everything anew from the session instead of
// tracking what changed, so a handler only has to call the session and then this method.
void frm_KTR_Wizard::applyState() {
    // Set for the whole refresh: setting the current row and hiding a focused box both raise
    // signals whose handlers would otherwise call the session and this method again.
    applying_ = true;
    const wizard::WizardWindowState window = session_.window();
    heading_->setText(qs(window.heading));
    for (const auto& [key, command] : window.commands) {
        const QString k = qs(key);
        if (QAction* entry = menu_->entry(k)) {
            entry->setEnabled(command.enabled);
            entry->setChecked(command.checked);
            entry->setVisible(command.visible);
        }
        for (widgets::KeyedToolBar* bar : {mainBar_, viewBar_}) {
            if (QAction* button = bar->button(k)) {
                button->setEnabled(command.enabled);
                button->setVisible(command.visible);
                if (button->isCheckable()) button->setChecked(command.checked);
            }
        }
    }
    // After the loop over the commands, so that canPaste() has the last word on this button.
    if (QAction* paste = viewBar_->button(QLatin1String(kPasteKey))) paste->setVisible(session_.canPaste());
    views_->setCurrentIndex(window.view);
    // Only the visible view is filled. The others may hold old contents meanwhile, which does no
    // harm because showing one of them goes through this method too.
    switch (window.view) {
    case wizard::kViewDesignation:
        applyDesignation();
        break;
    case wizard::kViewMaterials:
        applyMaterials();
        break;
    default:
        applyGrid(window.view);
        break;
    }
    applying_ = false;
}

void frm_KTR_Wizard::applyDesignation() {
    const wizard::DesignationViewState view = session_.designation();
    designationCaption_->setText(qs(view.designationCaption));
    shortCaption_->setText(qs(view.shortDesignationCaption));
    // setText moves the cursor to the end and drops the selection and the undo steps. A box that
    // has the focus and already shows the right text is therefore left alone; in every other case
    // the session's text is written.
    if (!designation_->hasFocus() || designation_->text().toStdString() != view.designation)
        designation_->setText(qs(view.designation));
    if (!shortDesignation_->hasFocus() || shortDesignation_->text().toStdString() != view.shortDesignation)
        shortDesignation_->setText(qs(view.shortDesignation));
    pictures_->setVisible(view.picturesShown);
    buttonCaption_->setText(qs(view.buttonCaption));
    drawingCaption_->setText(qs(view.drawingCaption));
    previewCaption_->setText(qs(view.previewCaption));
    buttonPath_->setText(qs(view.buttonPath));
    drawingPath_->setText(qs(view.drawingPath));
    for (QPushButton* button : selectPicture_)
        button->setText(qs(view.selectCaption));
    for (QPushButton* button : removePicture_)
        button->setText(qs(view.removeCaption));
    buttonHelp_->setText(qs(view.buttonHelp));
    drawingHelp_->setText(view.picturesShown ? qs(view.drawingHelp) : QString());
    // "-" is how the view state writes "no picture", so there is nothing to remove then.
    removePicture_[0]->setEnabled(view.buttonPath != "-");
    removePicture_[1]->setEnabled(view.drawingPath != "-");
    if (view.defaultButtonPicture) {
        // the built-in picture of a user family without its own, numbered like the main window's button
        preview_->setIcon(QIcon(qs((ws_.folders.programFolder / "gfx" / "icons" / "user.svg").string())));
        preview_->setText(qs(view.defaultButtonText));
        preview_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    } else {
        preview_->setIcon(QIcon(qs(view.buttonFile.string())));
        preview_->setText({});
        preview_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    const std::filesystem::path drawing =
        view.defaultDrawing ? engine::placeholderDrawing(ws_.folders.programFolder) : view.drawingFile;
    // Rendered for the label's size and the screen's pixel ratio, so that the drawing is not
    // scaled up from a smaller image on a high-resolution screen.
    drawing_->setPixmap(widgets::renderDrawing(drawing, drawing_->size(), devicePixelRatioF()));
    drawing_->setProperty("drawingFile", qs(drawing.string()));
    noDrawing_->setText(qs(view.noDrawingText));
    noDrawing_->setVisible(view.defaultDrawing);
}

void frm_KTR_Wizard::applyMaterials() {
    const wizard::MaterialsViewState view = session_.materials();
    materialCaptions_[0]->setText(qs(view.numberCaption));
    materialCaptions_[1]->setText(qs(view.nameCaption));
    materialCaptions_[2]->setText(qs(view.densityCaption));
    for (std::size_t m = 0; m < materialLines_.size(); ++m) {
        MaterialLine& line = materialLines_[m];
        const bool shown = m < view.rows.size();
        for (QWidget* widget :
             std::initializer_list<QWidget*>{line.number, line.name, line.density, line.remove})
            widget->setVisible(shown);
        if (!shown) continue;
        const wizard::MaterialRow& row = view.rows[m];
        line.number->setText(qs(row.number));
        line.name->setText(qs(row.name));
        line.density->setText(qs(row.density));
        line.remove->setEnabled(row.removeEnabled);
        line.remove->setToolTip(qs(view.removeTip));
    }
}

// Brings new data into a table without losing the user's place. The old columns and the first
// visible row must be read before setGrid, which replaces the first and may reset the second.
void frm_KTR_Wizard::applyGrid(int view) {
    QTableView* grid = grids_[static_cast<std::size_t>(view)];
    WizardGridModel* model = models_[static_cast<std::size_t>(view)];
    const wizard::WizardGrid data = session_.grid(view);
    const bool columnsChanged = data.columns != model->grid().columns;
    const int firstVisible = grid->rowAt(0);
    model->setGrid(data);
    // Widths are set only when the columns changed, so a width the user has dragged survives
    // ordinary refreshes.
    if (columnsChanged) {
        const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
        for (std::size_t c = 0; c < data.columns.size(); ++c) {
            // Three cases: 0 fits the column to its contents, 1 hides it, and anything larger is a
            // width in twips. 1100 twips are about 73 pixels at 96 dots per inch; if the caption
            // needs 90, the column gets 90.
            const int width = data.columns[c].widthTwips;
            const int column = static_cast<int>(c);
            if (width == 0)
                grid->resizeColumnToContents(column);
            else if (width > 1)
                // the stated width, wide enough for its caption
                grid->setColumnWidth(column, std::max(base::twipsToPixels(width, dpi),
                                                      grid->horizontalHeader()->sectionSizeHint(column)));
            grid->setColumnHidden(static_cast<int>(c), width == 1);
        }
        grid->horizontalHeader()->setStretchLastSection(false);
    }
    // the selection and the first visible row as before the refresh
    if (data.selectedRow >= 0 && data.selectedRow < model->rowCount()) {
        // Keeps the current column, because pasteClipboard takes its column from the current cell.
        // After a model reset there is no current cell and column() gives -1, which becomes column
        // 0.
        const QModelIndex index = model->index(data.selectedRow, std::max(grid->currentIndex().column(), 0));
        grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
    } else {
        // The current cell is cleared along with the selection: Enter in eventFilter acts on the
        // current cell, and would otherwise open a row that no longer looks selected.
        grid->selectionModel()->clearSelection();
        grid->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    // Comes after the selection, because setting the current cell can itself scroll the table.
    // Rows 0 and -1 (an empty table) need no restoring.
    if (firstVisible > 0 && firstVisible < model->rowCount())
        grid->scrollTo(model->index(firstVisible, 0), QAbstractItemView::PositionAtTop);
}

// Receives the keys of the menu and of both tool bars, so a menu entry and a button for the same
// action take the same path.
void frm_KTR_Wizard::command(const QString& key) {
    if (key == QLatin1String(kPasteKey)) {
        pasteClipboard();
        return;
    }
    // a designation typed and not yet left counts as left
    if (views_->currentIndex() == wizard::kViewDesignation) {
        // A command need not take the focus from the box, so editingFinished may not have fired
        // yet. Without these two calls, an apply could work on the designation as it was before
        // the last typing.
        session_.designationLeft(designation_->text().toStdString());
        session_.shortDesignationLeft(shortDesignation_->text().toStdString());
    }
    finish(session_.command(key.toStdString()));
}

// The common end of commands and close requests. The result is Accepted as soon as the session
// reports a store, even if the dialog is finally left by another way than apply. It calls done()
// directly, as reject() is overridden to ask the session and would lead back here.
void frm_KTR_Wizard::finish(app::WizardOutcome outcome) {
    if (outcome == app::WizardOutcome::Close) {
        done(session_.stored() ? QDialog::Accepted : QDialog::Rejected);
        return;
    }
    applyState();
}

// Escape and the window's close button both arrive here, the latter through QDialog's close
// handling. The session decides; if it does not answer Close, the dialog stays visible and is
// refreshed.
void frm_KTR_Wizard::reject() {
    finish(session_.closeRequested());
}

// Used by the paste button and by the paste shortcut in the sizes grid. The column of the current
// cell goes along with the text; without a current cell it is column 0.
void frm_KTR_Wizard::pasteClipboard() {
    QTableView* grid = grids_[wizard::kViewSizes];
    const int column = grid && grid->currentIndex().isValid() ? grid->currentIndex().column() : 0;
    session_.paste(QApplication::clipboard()->text().toStdString(), column);
    applyState();
}

// A line edit handles Enter first and emits editingFinished before the key reaches the dialog, so
// the typed text is still taken over. Only the dialog's own reaction, pressing a default button,
// is suppressed.
void frm_KTR_Wizard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Enter in a box of the designation view does not apply the wizard
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

// Gives the three grids their keys; true means the key is used up and the table does not see it.
// Events of other watched widgets and all other keys go on unchanged.
bool frm_KTR_Wizard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (int view : {wizard::kViewInfoColumns, wizard::kViewSizes, wizard::kViewCombinations}) {
            if (watched != grids_[static_cast<std::size_t>(view)]) continue;
            // Only the bare key deletes; Delete together with Shift or Ctrl is passed on.
            if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
                session_.deletePressed(view);
                applyState();
                return true;
            }
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                grids_[static_cast<std::size_t>(view)]->currentIndex().isValid()) {
                // Enter does the same as a double click on the current row.
                session_.rowActivated(view, grids_[static_cast<std::size_t>(view)]->currentIndex().row());
                applyState();
                return true;
            }
            if (key->matches(QKeySequence::Paste) && view == wizard::kViewSizes) {
                pasteClipboard();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------------
// The sub-dialogs

std::optional<storage::MaterialRecord> frm_KTR_Wizard::chooseMaterial() {
    // When scripted answers are present they replace the dialog, so no window opens. The other
    // sub-dialog methods below begin in the same way.
    if (scripted_) return scripted_->chooseMaterial();
    const int number = frm_KTR_MaterialAuswahl::run(this, ws_, materialSelection_, asker_);
    // The dialog's number counts from 1: 3 means ws_.materials[2]. Anything below 1 or beyond the
    // list counts as no choice.
    if (number < 1 || number > static_cast<int>(ws_.materials.size())) return std::nullopt;
    return ws_.materials[static_cast<std::size_t>(number - 1)];
}

std::optional<storage::InfoColumn> frm_KTR_Wizard::editInfoColumn(wizard::InfoColumnEditor& editor) {
    if (scripted_) return scripted_->editInfoColumn(editor);
    return frm_KTR_WizardInfoEdit::run(this, editor);
}

bool frm_KTR_Wizard::editSize(wizard::SizeEditor& editor) {
    if (scripted_) return scripted_->editSize(editor);
    return frm_KTR_WizardGeoEdit::run(this, editor, asker_);
}

bool frm_KTR_Wizard::editCombination(wizard::CombinationEditor& editor) {
    if (scripted_) return scripted_->editCombination(editor);
    return frm_KTR_WizardTypEdit::run(this, editor, ws_.texts, asker_);
}

std::optional<std::string> frm_KTR_Wizard::choosePicture(const app::PictureDialogSpec& spec) {
    if (scripted_) return scripted_->choosePicture(spec);
    QStringList filters;
    // Qt separates the patterns of one filter by spaces and the filters by ";;", so "*.bmp;*.gif"
    // becomes "text (*.bmp *.gif)". Both values go into one arg() call, which keeps a "%2" within
    // the text from being replaced.
    for (const wizard::PictureFilter& filter : spec.filters)
        filters << QStringLiteral("%1 (%2)").arg(
            qs(filter.text), qs(filter.patterns).replace(QLatin1Char(';'), QLatin1Char(' ')));
    const QString chosen = QFileDialog::getOpenFileName(this, qs(spec.title), qs(spec.current),
                                                        filters.join(QStringLiteral(";;")));
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

// Shows what a paste would insert and returns true only when the insert button was pressed. The
// dialog lives on the stack and, as their parent, frees all widgets created here.
bool frm_KTR_Wizard::confirmPaste(const app::PastePreviewView& preview) {
    if (scripted_) return scripted_->confirmPaste(preview);
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("frm_KTR_WizardPaste"));
    dialog.setWindowTitle(qs(preview.title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* heading = new QLabel(qs(preview.heading), &dialog);
    layout->addWidget(heading);
    // One column more than the captions given: column 0 holds the line number, so cell c of a row
    // belongs in column c + 1.
    auto* table = new QTableWidget(static_cast<int>(preview.rows.size()),
                                   static_cast<int>(preview.columnCaptions.size()) + 1, &dialog);
    table->setObjectName(QStringLiteral("grd_Paste"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    QStringList captions{qs(ws_.texts.text(app::TextTable::txtWiz8, 16))};
    for (const std::string& caption : preview.columnCaptions)
        captions << qs(caption);
    table->setHorizontalHeaderLabels(captions);
    for (int r = 0; r < static_cast<int>(preview.rows.size()); ++r) {
        const app::PastePreviewView::Row& row = preview.rows[static_cast<std::size_t>(r)];
        // The number comes from the preview row and not from the table position r, so the two may
        // differ.
        auto* line = new QTableWidgetItem(QString::number(row.line));
        line->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(r, 0, line);
        if (!row.problem.empty()) {
            // a row that does not fit says why, across the row, in the colour of an error
            auto* problem = new QTableWidgetItem(qs(row.problem));
            problem->setForeground(QColor(0xb0, 0x1c, 0x1c));
            table->setItem(r, 1, problem);
            // With 5 captions the table has 6 columns and the text spans columns 1 to 5. With only
            // 2 columns there is nothing to join, and Qt does not accept a span of a single cell.
            if (table->columnCount() > 2) table->setSpan(r, 1, 1, table->columnCount() - 1);
            continue;
        }
        // Stops at whichever ends first, the row's cells or the table's columns; a short row
        // leaves its last columns empty.
        for (std::size_t c = 0; c < row.cells.size() && static_cast<int>(c) + 1 < table->columnCount(); ++c)
            table->setItem(r, static_cast<int>(c) + 1, new QTableWidgetItem(qs(row.cells[c])));
    }
    table->resizeColumnsToContents();
    layout->addWidget(table, 1);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* insert = buttons->addButton(qs(preview.insertCaption), QDialogButtonBox::AcceptRole);
    insert->setObjectName(QStringLiteral("cmd_Insert"));
    insert->setEnabled(preview.insertEnabled);
    QPushButton* cancel = buttons->addButton(qs(preview.cancelCaption), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmd_Exit"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Enter inserts only when there is something to insert.
    if (preview.insertEnabled) insert->setDefault(true);
    // Not larger than the wizard itself, and at most 900 by 500 pixels.
    dialog.resize(std::min(width(), 900), std::min(height(), 500));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace ponderix::forms
