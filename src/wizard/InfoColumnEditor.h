#pragma once
// InfoColumnEditor: the information column editor of the wizard (frm_KTR_WizardInfoEdit) as the core sees
// it — one information column defined by choosing its type from the information type table; the free
// types (codes 1 and 2) take a typed name, symbol and unit, the predefined ones bring theirs.
//
// Flow: the wizard starts the editor with the mode and the four-field buffer of
// `WizardState::infoColumnEditorStart`; the window copies `state()` onto its widgets and forwards the
// type chosen and the texts of the three inputs; `apply` returns the buffer the wizard then inserts,
// appends or stores (`WizardState::insertInfoColumn` …).

#include "engine/ValueFinder.h" // InfoType
#include "storage/FamilyFile.h"
#include "wizard/WizardState.h"

#include <string>
#include <vector>

namespace ponderix::wizard {

class WizardTexts;

struct InfoTypeItem {
    int code = 0;
    std::string text; // name, " ", symbol
    std::string unit;
    bool operator==(const InfoTypeItem&) const = default;
};

struct InfoColumnEditorState {
    std::string title, heading; // heading: new or edit column
    std::string typeCaption, nameCaption, symbolCaption, unitCaption;
    std::vector<std::string> listCaptions; // the type list's two column captions
    std::vector<InfoTypeItem> types;       // every type whose name is not "."; code 0 never offered
    int selected = -1;                     // index into `types`
    std::string name, symbol, unit;
    bool inputsEnabled = false; // free types only
    std::string applyCaption, exitCaption;
};

// The texts of the three inputs as the window holds them.
struct InfoColumnTexts {
    std::string name, symbol, unit;
    bool operator==(const InfoColumnTexts&) const = default;
};

class InfoColumnEditor {
public:
    InfoColumnEditor(EditorMode mode, storage::InfoColumn buffer, const std::vector<engine::InfoType>& types,
                     const WizardTexts& texts);

    const InfoColumnEditorState& state() const { return state_; }

    // A type chosen in the list (index into state().types): the texts typed for a free type are kept, a
    // predefined type shows its own texts and disables the inputs.
    void typeChosen(int index, const InfoColumnTexts& typed);
    // cmd_Apply: the column as the wizard stores it (code as decimal text and the three texts).
    storage::InfoColumn apply(const InfoColumnTexts& typed);

private:
    // The inputs for the chosen type: the buffer's texts for a free type, the table's for a predefined one.
    void showType();

    storage::InfoColumn buffer_;          // the column, with the texts last typed for a free type
    int code_ = 1;                        // the type chosen
    std::vector<engine::InfoType> types_; // the rows offered, in list order
    InfoColumnEditorState state_;
};

} // namespace ponderix::wizard
