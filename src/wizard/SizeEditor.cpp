/*
 * Holds one size as captions, texts and enabled flags, and writes it into the wizard's working
 * copy only on apply or on a confirmed move. Events that change the state first absorb the texts
 * of all inputs, so each decision rests on what the window holds at that moment. Applying and
 * moving share one store step, which turns numeric texts into plain numbers before handing the row
 * over. Cell 0 is the designation and input k − 1 belongs to column k, an offset that every loop
 * here has to keep.
 */
#include "wizard/SizeEditor.h"

#include "base/Message.h"
#include "base/NumberText.h"
#include "wizard/WizardViews.h"

#include <algorithm>
#include <utility>

namespace ponderix::wizard {

namespace {

using T = WizardTextTable;

// The caption of a value input: the column's name, its symbol (unless it has none) and ":", as the main
// window's result lines show the columns.
std::string inputCaption(const storage::InfoColumn& column) {
    std::string caption = column.name;
    if (!column.symbol.empty() && column.symbol != "-") caption += " " + column.symbol;
    return caption + ":";
}

bool noDesignation(std::string_view designation) {
    return designation.empty() || designation == "-";
}

// A numeric input holds its number as its value: "1.50" read from a file and the "1.5" its input shows
// once left are the same, and so are an empty input and the "0" it becomes.
std::string normalised(std::string_view text) {
    return base::normaliseEntryText(text);
}

} // namespace

SizeEditor::SizeEditor(WizardState& state, EditorMode mode, const WizardTexts& texts,
                       std::filesystem::path drawingFile)
    : wizard_(state), mode_(mode), texts_(texts) {
    state_.title = texts.text(T::txtWizGeo, 1);
    state_.heading = texts.text(T::txtWizGeo, mode == EditorMode::Edit ? 3 : 2);
    state_.designationCaption = texts.text(T::txtWizGeo, 4);
    state_.applyCaption = texts.text(T::txtWizGeo, 5);
    state_.exitCaption = texts.text(T::txtWizGeo, 6);
    state_.addPreShortCaption = texts.text(T::txtWizGeo, 7);
    for (int k = 8; k <= 11; ++k)
        state_.navigationTips.push_back(texts.text(T::txtWizGeo, k));
    state_.noDrawingText = texts.text(T::txtWizGeo, 12);
    state_.drawingFile = std::move(drawingFile);
    // Has to be set before the first show(), because navigation() reads it to enable the four
    // buttons.
    state_.navigationShown = mode == EditorMode::Edit;
    // Insert and append start from the columns' defaults (and set column 0 right); edit from the size.
    show(mode == EditorMode::Edit ? state.selectedSize() : -1, state.sizeEditorStart(mode));
}

// Rebuilds everything that depends on the size, dropping the texts held before. The designation is
// set before preShortOffered() and the size index before navigation(), since both read them from
// the state.
void SizeEditor::show(int size, const storage::SizeRow& row) {
    const auto& columns = wizard_.family().infoColumns;
    state_.selectedSize = size;
    state_.designation = std::string(row[0]);
    state_.inputs.clear();
    for (std::size_t k = 1; k < columns.size(); ++k) {
        SizeInput input;
        input.caption = inputCaption(columns[k]);
        input.unit = columns[k].unit == "-" ? std::string() : columns[k].unit;
        input.text = std::string(row[k]);
        input.numeric = !isTextColumn(columns[k].code);
        state_.inputs.push_back(std::move(input));
    }
    state_.addPreShortEnabled = preShortOffered();
    state_.focus = 0;
    navigation();
}

void SizeEditor::navigation() {
    const int count = wizard_.sizeCount();
    const int s = state_.selectedSize;
    // With no size shown (−1) or only one size, all four buttons stay off. With three sizes and
    // the last one shown (s = 2), first and previous are on, while next and last are off because 2
    // < 2 fails.
    const bool several = state_.navigationShown && s >= 0 && count > 1;
    state_.firstEnabled = state_.previousEnabled = several && s > 0;
    state_.nextEnabled = state_.lastEnabled = several && s < count - 1;
}

bool SizeEditor::preShortOffered() const {
    // Without a short designation there is nothing to put in front.
    const std::string& prefix = wizard_.family().shortDesignation;
    if (noDesignation(prefix)) return false;
    // The prefix is compared without a blank, so for a short designation "IPE" both "IPE 100" and
    // "IPE100" count as already having it.
    return !state_.designation.starts_with(prefix);
}

// Cells missing from a short list leave their inputs as they were, and surplus cells are ignored.
// The focus request is cleared here, so callers must set a new one after this call, not before.
void SizeEditor::absorb(const SizeTexts& texts) {
    if (!texts.empty()) state_.designation = texts[0];
    for (std::size_t k = 0; k < state_.inputs.size(); ++k)
        if (k + 1 < texts.size()) state_.inputs[k].text = texts[k + 1];
    state_.focus.reset();
}

storage::SizeRow SizeEditor::row() const {
    storage::SizeRow row;
    row.resize(state_.inputs.size() + 1);
    row.set(0, state_.designation);
    for (std::size_t k = 0; k < state_.inputs.size(); ++k)
        row.set(k + 1, state_.inputs[k].text);
    return row;
}

// Input 0 and numbers outside the inputs are treated as text and take the insertion unfiltered.
// The state is not changed; the result reaches it with the texts of a later event.
std::string SizeEditor::typed(int input, std::string_view before, std::string_view insertion) const {
    std::string text(before);
    const bool numeric = input >= 1 && input <= static_cast<int>(state_.inputs.size()) &&
                         state_.inputs[static_cast<std::size_t>(input - 1)].numeric;
    text += numeric ? base::filterEntryInsertion(before, insertion) : std::string(insertion);
    return text;
}

void SizeEditor::inputLeft(int input, const SizeTexts& texts) {
    absorb(texts);
    if (input == 0) {
        state_.addPreShortEnabled = preShortOffered();
        return;
    }
    if (input < 1 || input > static_cast<int>(state_.inputs.size())) return;
    SizeInput& left = state_.inputs[static_cast<std::size_t>(input - 1)];
    // Only the input just left is rewritten; the other numeric inputs keep their typed form until
    // they are left or stored.
    if (left.numeric) left.text = normalised(left.text);
}

void SizeEditor::addPreShort(const SizeTexts& texts) {
    absorb(texts);
    if (!state_.addPreShortEnabled) return;
    const std::string prefix = wizard_.family().shortDesignation + " ";
    // With the short designation "IPE", "100" becomes "IPE 100", while "-" or an empty text
    // becomes "IPE " ready for the rest to be typed.
    state_.designation = noDesignation(state_.designation) ? prefix : prefix + state_.designation;
    state_.addPreShortEnabled = false;
    state_.focus = 0;
}

// Shared by apply() and move(); expects the texts to be absorbed already. The normalised numbers
// stay in the inputs even when the size is refused.
bool SizeEditor::store(base::Asker& asker) {
    // A numeric value is stored as its number, also when the input was not left before (Enter applies,
    // a pasted text never went through the typing filter).
    for (SizeInput& input : state_.inputs) {
        if (!input.numeric) continue;
        std::replace(input.text.begin(), input.text.end(), ',', '.'); // as the typing filter does
        input.text = normalised(input.text);
    }
    // The wizard's operations work on its selected size; navigation moves it.
    if (mode_ == EditorMode::Edit) wizard_.selectSize(state_.selectedSize);
    if (!wizard_.applySize(mode_, row(), asker)) {
        state_.focus = 0;
        return false;
    }
    // Not reset afterwards, so it still reports a change when later edits are discarded on a move.
    applied_ = true;
    return true;
}

bool SizeEditor::apply(const SizeTexts& texts, base::Asker& asker) {
    absorb(texts);
    return store(asker);
}

bool SizeEditor::changed() const {
    const int s = state_.selectedSize;
    // An index without a stored size counts as changed, which also keeps the access to the size
    // list below in range.
    if (s < 0 || s >= wizard_.sizeCount()) return true;
    const storage::SizeRow& stored = wizard_.family().sizes[static_cast<std::size_t>(s)];
    if (state_.designation != stored[0]) return true;
    for (std::size_t k = 0; k < state_.inputs.size(); ++k) {
        const SizeInput& input = state_.inputs[k];
        const std::string_view before = stored[k + 1];
        if (input.numeric ? normalised(input.text) != normalised(before) : input.text != before) return true;
    }
    return false;
}

bool SizeEditor::move(Move where, const SizeTexts& texts, base::Asker& asker) {
    absorb(texts);
    if (mode_ != EditorMode::Edit || state_.selectedSize < 0) return false;
    const int last = wizard_.sizeCount() - 1;
    // Previous from size 0 gives −1 and Next from the last size gives the size count; both fall
    // outside 0..last and are refused below, as is a jump to the size already shown.
    const int target = where == Move::First      ? 0
                       : where == Move::Previous ? state_.selectedSize - 1
                       : where == Move::Next     ? state_.selectedSize + 1
                                                 : last;
    if (target < 0 || target > last || target == state_.selectedSize) return false;
    if (changed()) {
        // Comes before the question, so a changed size without a designation stops the move and
        // the user is not asked about storing or discarding.
        if (noDesignation(state_.designation)) {
            asker.ask(base::Message(371, base::MessageIcon::Error).line(1));
            state_.focus = 0;
            return false;
        }
        const base::MessageAnswer answer = asker.ask(
            base::Message(352, base::MessageIcon::Warning, base::MessageButtons::YesNoCancel).line(1));
        if (answer == base::MessageAnswer::Cancel) return false;
        // Storing must happen while the old size is still the one shown, because store() writes to
        // that index. The answer No needs no step of its own: show() below replaces the texts with
        // those of the target.
        if (answer == base::MessageAnswer::Yes && !store(asker)) return false;
    }
    wizard_.selectSize(target);
    show(target, wizard_.family().sizes[static_cast<std::size_t>(target)]);
    return true;
}

} // namespace ponderix::wizard
