#include "app/WizardSession.h"

#include "app/Help.h"
#include "app/WizardLanguageTexts.h"
#include "app/Workspace.h"
#include "base/MainCategory.h"
#include "partslist/WriteBack.h" // priceDateText

#include <algorithm>

namespace ponderix::app {

namespace {

using wizard::EditorMode;
using wizard::WizardTextTable;

// The tool bar buttons that have a menu entry doing the same.
struct Alias {
    std::string_view menu, button;
};
constexpr Alias kAliases[] = {
    {"mnuDWExit", "btnExit"}, {"mnuDWApply", "btnApply"}, {"mnuHelpContents", "btnHelp"}};

std::string_view buttonOf(std::string_view key) {
    for (const Alias& alias : kAliases)
        if (alias.menu == key) return alias.button;
    return key;
}

} // namespace

wizard::StartDialogState WizardSession::startState(const Workspace& ws, int category) {
    const WizardLanguageTexts texts(ws.texts);
    return wizard::startDialogState(category, static_cast<int>(ws.data.families(category).size()), texts);
}

std::optional<wizard::WizardState> WizardSession::open(Workspace& ws, base::Asker& asker, int category,
                                                       wizard::StartAction action, int familyIndex) {
    // the wizard offers the material table as it is now on the shared data folder
    ws.readMaterials(asker);
    const wizard::StoreContext context{ws.data, ws.platform(), asker, ws.settings.mode_db};
    return wizard::openWizard(context, category, action, familyIndex);
}

wizard::RemoveOutcome WizardSession::remove(Workspace& ws, base::Asker& asker, int category, int familyIndex,
                                            std::string_view caption) {
    const wizard::StoreContext context{ws.data, ws.platform(), asker, ws.settings.mode_db};
    return wizard::removeFamily(context, category, familyIndex, caption);
}

WizardSession::WizardSession(Workspace& ws, base::Asker& asker, WizardDialogs& dialogs,
                             wizard::WizardState state, const Help* help)
    : ws_(ws), asker_(asker), dialogs_(dialogs), texts_(std::make_unique<WizardLanguageTexts>(ws.texts)),
      state_(std::move(state)), help_(help) {
    // the combination editor asks before storing a changed combination at every opening of the wizard
    state_.setConfirmation(true);
    memory_.confirm = true;
    state_.dropMissingPictures(ws_.folders.programFolder);
}

WizardSession::~WizardSession() = default;

void WizardSession::setMainPictures(std::filesystem::path button, std::filesystem::path drawing) {
    mainButton_ = std::move(button);
    mainDrawing_ = std::move(drawing);
}

wizard::StoreContext WizardSession::context() {
    return {ws_.data, ws_.platform(), asker_, ws_.settings.mode_db};
}

wizard::WizardWindowState WizardSession::window() const {
    wizard::WizardWindowState window = wizard::wizardWindowState(state_, *texts_);
    window.commands["btnHelp"].enabled = help_ != nullptr;
    window.commands["mnuHelpContents"].enabled = help_ != nullptr;
    return window;
}

wizard::DesignationViewState WizardSession::designation() const {
    wizard::DesignationViewState view =
        wizard::designationViewState(state_, *texts_, ws_.folders.programFolder);
    if (!state_.hasPictures()) {
        // a standard family shows the pictures the main window shows for it
        view.buttonFile = mainButton_;
        view.defaultButtonPicture = mainButton_.empty();
        view.drawingFile = mainDrawing_;
        view.defaultDrawing = mainDrawing_.empty();
    }
    return view;
}

wizard::MaterialsViewState WizardSession::materials() const {
    return wizard::materialsViewState(state_, *texts_);
}

wizard::WizardGrid WizardSession::infoColumns() const {
    return wizard::infoColumnsGrid(state_, *texts_);
}

wizard::WizardGrid WizardSession::sizes() const {
    return wizard::sizesGrid(state_, *texts_);
}

wizard::WizardGrid WizardSession::combinations() const {
    return wizard::combinationsGrid(state_, *texts_, ws_.units.price);
}

wizard::WizardGrid WizardSession::grid(int view) const {
    switch (view) {
    case wizard::kViewInfoColumns:
        return infoColumns();
    case wizard::kViewSizes:
        return sizes();
    case wizard::kViewCombinations:
        return combinations();
    default:
        return {};
    }
}

std::string WizardSession::pasteCaption() const {
    return texts_->text(WizardTextTable::txtWiz3, 25);
}

bool WizardSession::canPaste() const {
    return state_.view() == wizard::kViewSizes;
}

WizardOutcome WizardSession::command(std::string_view key) {
    const wizard::WizardWindowState window = this->window();
    const auto it = window.commands.find(key);
    if (it == window.commands.end() || !it->second.enabled || !it->second.visible) return WizardOutcome::Stay;
    if (const int view = wizard::viewOfCommand(key); view >= 0) {
        state_.showView(view);
        return WizardOutcome::Stay;
    }
    const std::string_view button = buttonOf(key);
    if (button == "btnApply")
        return wizard::applyWizard(context(), state_) == wizard::ApplyOutcome::Close ? WizardOutcome::Close
                                                                                     : WizardOutcome::Stay;
    if (button == "btnExit") return closeRequested();
    if (button == "btnHelp") {
        help_->openDocument();
        return WizardOutcome::Stay;
    }
    if (button == "btnMatAdd") {
        if (const auto material = dialogs_.chooseMaterial()) {
            const wizard::AutoFill fill{ws_.settings.bWizSetAutokgm, ws_.settings.bWizSetAutoAktiv,
                                        ws_.settings.bWizSetAutoPriceUnit};
            state_.addMaterial(*material, fill, asker_);
        }
    } else if (button == "btnInfoAddHere") {
        editInfoColumn(EditorMode::Insert);
    } else if (button == "btnInfoAddEnd") {
        editInfoColumn(EditorMode::Append);
    } else if (button == "btnInfoEdit") {
        editInfoColumn(EditorMode::Edit);
    } else if (button == "btnInfoDel") {
        state_.deleteInfoColumn(asker_);
    } else if (button == "btnInfoUp") {
        state_.moveInfoColumnUp();
    } else if (button == "btnInfoDown") {
        state_.moveInfoColumnDown();
    } else if (button == "btnGeoAddHere") {
        editSize(EditorMode::Insert);
    } else if (button == "btnGeoAddEnd") {
        editSize(EditorMode::Append);
    } else if (button == "btnGeoEdit") {
        editSize(EditorMode::Edit);
    } else if (button == "btnGeoDel") {
        state_.deleteSize(asker_);
    } else if (button == "btnTypEdit") {
        editCombination();
    } else if (button == "btnTypActivate") {
        state_.activateCombination();
    } else if (button == "btnTypDeactivate") {
        state_.deactivateCombination();
    }
    return WizardOutcome::Stay;
}

WizardOutcome WizardSession::closeRequested() {
    return wizard::leaveWizard(state_, asker_) ? WizardOutcome::Close : WizardOutcome::Stay;
}

void WizardSession::designationLeft(std::string_view text) {
    state_.setDesignation(text);
}

void WizardSession::shortDesignationLeft(std::string_view text) {
    state_.setShortDesignation(text);
}

void WizardSession::choosePicture(WizardPicture which) {
    if (!state_.hasPictures()) return;
    const wizard::DesignationViewState view = designation();
    const std::string& current = which == WizardPicture::Button ? view.buttonPath : view.drawingPath;
    const PictureDialogSpec spec{view.fileDialogTitle, view.filters, current == "-" ? "" : current};
    const auto chosen = dialogs_.choosePicture(spec);
    if (!chosen) return;
    if (which == WizardPicture::Button)
        state_.setButtonPicture(*chosen);
    else
        state_.setDrawingPicture(*chosen);
    state_.dropMissingPictures(ws_.folders.programFolder);
}

void WizardSession::removePicture(WizardPicture which) {
    if (which == WizardPicture::Button)
        state_.setButtonPicture("-");
    else
        state_.setDrawingPicture("-");
}

void WizardSession::removeMaterial(int row) {
    if (state_.view() == wizard::kViewMaterials) state_.removeMaterial(row, asker_);
}

void WizardSession::rowSelected(int view, int row) {
    if (view != state_.view()) return;
    switch (view) {
    case wizard::kViewInfoColumns:
        state_.selectInfoColumn(row >= 0 ? row + 1 : -1);
        break;
    case wizard::kViewSizes:
        state_.selectSize(row);
        break;
    case wizard::kViewCombinations:
        state_.selectCombination(row);
        break;
    default:
        break;
    }
}

void WizardSession::rowActivated(int view, int row) {
    rowSelected(view, row);
    if (row < 0 || view != state_.view()) return;
    if (view == wizard::kViewInfoColumns)
        command("btnInfoEdit");
    else if (view == wizard::kViewSizes)
        command("btnGeoEdit");
    else if (view == wizard::kViewCombinations)
        command("btnTypEdit");
}

void WizardSession::deletePressed(int view) {
    if (view != state_.view()) return;
    if (view == wizard::kViewInfoColumns)
        command("btnInfoDel");
    else if (view == wizard::kViewSizes)
        command("btnGeoDel");
}

void WizardSession::editInfoColumn(EditorMode mode) {
    wizard::InfoColumnEditor editor(mode, state_.infoColumnEditorStart(mode), ws_.infoTypes, *texts_);
    const auto column = dialogs_.editInfoColumn(editor);
    if (!column) return;
    if (mode == EditorMode::Insert)
        state_.insertInfoColumn(*column);
    else if (mode == EditorMode::Append)
        state_.appendInfoColumn(*column);
    else
        state_.editInfoColumn(*column);
}

void WizardSession::editSize(EditorMode mode) {
    wizard::SizeEditor editor(state_, mode, *texts_, designation().drawingFile);
    dialogs_.editSize(editor);
    // the size list is shown again without a selection, whether or not the editor applied
    state_.selectSize(-1);
}

void WizardSession::editCombination() {
    const int selected = state_.selectedCombination();
    wizard::CombinationEditor editor(state_.familyForEditors(), state_.category(), ws_.units.price, selected,
                                     memory_, partslist::priceDateText(ws_.platform().today()));
    dialogs_.editCombination(editor);
    state_.setConfirmation(memory_.confirm);
    // the grid is shown again with the selection it had
    state_.selectCombination(selected);
}

PastePreviewView WizardSession::previewView(const wizard::PastePreview& preview) const {
    using T = WizardTextTable;
    PastePreviewView view;
    view.title = texts_->text(T::txtWiz8, 11);
    const int fitting = preview.fitting();
    view.heading = std::to_string(fitting) + texts_->text(T::txtWiz8, 12) +
                   std::to_string(preview.rows.size()) + texts_->text(T::txtWiz8, 13);
    const auto& columns = state_.family().infoColumns;
    if (preview.target == wizard::PastePreview::Target::Sizes) {
        view.columnCaptions.push_back(texts_->text(T::txtWiz8, 2));
        for (std::size_t k = 1; k < columns.size(); ++k)
            view.columnCaptions.push_back(wizard::sizeColumnCaption(columns[k]));
    } else {
        view.columnCaptions.push_back(texts_->text(T::txtWiz8, 2));
        view.columnCaptions.push_back(
            wizard::sizeColumnCaption(columns[static_cast<std::size_t>(preview.column)]));
    }
    for (const wizard::PasteRow& row : preview.rows) {
        PastePreviewView::Row line;
        line.line = row.line;
        if (row.fits()) {
            if (preview.target == wizard::PastePreview::Target::Sizes) {
                line.cells = row.cells;
            } else {
                line.cells.emplace_back(state_.family().sizes[static_cast<std::size_t>(row.size)][0]);
                line.cells.push_back(row.cells.empty() ? std::string() : row.cells.front());
            }
        } else {
            line.problem = wizard::pasteProblemMessage(row, state_).body(&ws_.texts);
        }
        view.rows.push_back(std::move(line));
    }
    view.insertCaption = texts_->text(T::txtWiz8, 14);
    view.cancelCaption = texts_->text(T::txtWiz8, 15);
    view.insertEnabled = fitting > 0;
    return view;
}

bool WizardSession::paste(std::string_view text, int column) {
    if (!canPaste()) return false;
    const int infoColumn = column - 1; // grid columns: "#", the size, then information columns 1, 2, …
    wizard::PastePreview preview;
    if (infoColumn >= 1 && infoColumn < state_.infoColumnCount()) {
        if (state_.sizeCount() == 0) return false;
        preview = wizard::previewValuePaste(state_, infoColumn, std::max(state_.selectedSize(), 0), text);
    } else {
        const int position = state_.selectedSize() >= 0 ? state_.selectedSize() : state_.sizeCount();
        preview = wizard::previewSizePaste(state_, position, text);
    }
    if (preview.rows.empty()) return false;
    if (!dialogs_.confirmPaste(previewView(preview))) return false;
    const int inserted = preview.target == wizard::PastePreview::Target::Sizes
                             ? wizard::insertPastedSizes(state_, preview)
                             : wizard::insertPastedValues(state_, preview);
    state_.selectSize(-1);
    return inserted > 0;
}

} // namespace ponderix::app
