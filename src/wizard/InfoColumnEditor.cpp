#include "wizard/InfoColumnEditor.h"

#include "base/NumberText.h"
#include "wizard/WizardViews.h"

#include <utility>

namespace ponderix::wizard {

namespace {

using T = WizardTextTable;

// The free types take the name, symbol and unit the user types; every other type brings its own.
bool isFreeType(int code) {
    return code == 1 || code == 2;
}

} // namespace

InfoColumnEditor::InfoColumnEditor(EditorMode mode, storage::InfoColumn buffer,
                                   const std::vector<engine::InfoType>& types, const WizardTexts& texts)
    : buffer_(std::move(buffer)) {
    state_.title = texts.text(T::txtWizInfo, 1);
    state_.heading = texts.text(T::txtWizInfo, mode == EditorMode::Edit ? 3 : 2);
    state_.typeCaption = texts.text(T::txtWizInfo, 4);
    state_.nameCaption = texts.text(T::txtWizInfo, 5);
    state_.symbolCaption = texts.text(T::txtWizInfo, 6);
    state_.unitCaption = texts.text(T::txtWizInfo, 7);
    state_.applyCaption = texts.text(T::txtWizInfo, 8);
    state_.exitCaption = texts.text(T::txtWizInfo, 9);
    state_.listCaptions = {texts.text(T::txtWizInfo, 10), texts.text(T::txtWizInfo, 11)};
    for (const engine::InfoType& type : types) {
        if (type.code == 0 || type.name == ".") continue;
        state_.types.push_back({type.code, type.name + " " + type.symbol, type.unit});
        types_.push_back(type);
    }
    code_ = base::readInteger(buffer_.code);
    state_.selected = -1;
    for (std::size_t k = 0; k < state_.types.size(); ++k)
        if (state_.types[k].code == code_) state_.selected = static_cast<int>(k);
    showType();
}

void InfoColumnEditor::showType() {
    const bool predefined = state_.selected >= 0 && !isFreeType(code_);
    if (predefined) {
        const engine::InfoType& type = types_[static_cast<std::size_t>(state_.selected)];
        state_.name = type.name;
        state_.symbol = type.symbol;
        state_.unit = type.unit;
    } else {
        // A free type, or a code the table does not offer: the column's own texts.
        state_.name = buffer_.name;
        state_.symbol = buffer_.symbol;
        state_.unit = buffer_.unit;
    }
    state_.inputsEnabled = isFreeType(code_);
}

void InfoColumnEditor::typeChosen(int index, const InfoColumnTexts& typed) {
    if (index < 0 || index >= static_cast<int>(state_.types.size())) return;
    // What was typed for a free type is kept for when the user comes back to one.
    if (isFreeType(code_)) {
        buffer_.name = typed.name;
        buffer_.symbol = typed.symbol;
        buffer_.unit = typed.unit;
    }
    state_.selected = index;
    code_ = state_.types[static_cast<std::size_t>(index)].code;
    showType();
}

storage::InfoColumn InfoColumnEditor::apply(const InfoColumnTexts& typed) {
    buffer_.code = std::to_string(code_);
    if (state_.inputsEnabled) {
        buffer_.name = typed.name;
        buffer_.symbol = typed.symbol;
        buffer_.unit = typed.unit;
    } else {
        // Disabled inputs show the texts the column gets, whatever a window passes along.
        buffer_.name = state_.name;
        buffer_.symbol = state_.symbol;
        buffer_.unit = state_.unit;
    }
    return buffer_;
}

} // namespace ponderix::wizard
