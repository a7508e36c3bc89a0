#pragma once
// SizeEditor: the size editor of the wizard (frm_KTR_WizardGeoEdit) as the core sees it — one size of
// the family being edited, entered as its designation and one value per information column, inserted
// at the selected size, appended, or edited in place with navigation through all sizes.
//
// Flow: the wizard builds the editor on its working copy with the mode (insert at the selected size,
// append, edit the selected size). The editor computes a `SizeEditorState`: the heading, one input per
// information column with its caption, unit and text, which inputs take numbers only, whether the
// short-designation button and the navigation buttons are enabled. The window copies the state onto its
// widgets and forwards each event with the texts its inputs hold. Message 371 (no designation) and the
// question before storing on a move (352) go through the Asker. `applied()` tells the wizard that the
// working copy changed.

#include "wizard/CombinationEditor.h" // Move
#include "wizard/WizardState.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::wizard {

class WizardTexts;

struct SizeInput {
    std::string caption; // column name, " ", symbol, ":"
    std::string unit;    // "" when the unit is "-"
    std::string text;
    bool numeric = false; // accepts "0123456789,." only (codes other than 0 and 2)
    bool operator==(const SizeInput&) const = default;
};

struct SizeEditorState {
    std::string title, heading; // heading: new size or edit size
    std::string designationCaption;
    std::string designation;
    std::vector<SizeInput> inputs; // input k − 1 belongs to information column k (1..)
    bool addPreShortEnabled = false;
    std::string addPreShortCaption;
    bool navigationShown = false; // edit mode only
    bool firstEnabled = false, previousEnabled = false, nextEnabled = false, lastEnabled = false;
    std::vector<std::string> navigationTips; // first, previous, next, last
    std::string applyCaption, exitCaption;
    // The dimension drawing of the family (empty: the default picture with `noDrawingText`).
    std::filesystem::path drawingFile;
    std::string noDrawingText;
    int selectedSize = -1;    // edit mode: the size shown
    std::optional<int> focus; // 0 the designation, k the input of column k
};

// What the window's inputs hold: cell 0 the designation, cell k the value of column k.
using SizeTexts = std::vector<std::string>;

class SizeEditor {
public:
    // `drawingFile` is the wizard's current dimension drawing (empty: none).
    SizeEditor(WizardState& state, EditorMode mode, const WizardTexts& texts,
               std::filesystem::path drawingFile);

    const SizeEditorState& state() const { return state_; }
    bool applied() const { return applied_; }

    // A typed character for input k (1..): a "," becomes "."; a second "." and anything else but digits
    // and separators are refused in numeric inputs. Returns the text the input holds afterwards.
    std::string typed(int input, std::string_view before, std::string_view insertion) const;
    // Input k left: a numeric input is normalised to its value with "."; leaving the designation decides
    // again whether the short-designation button is enabled.
    void inputLeft(int input, const SizeTexts& texts);
    // cmd_AddPreShort: the short designation and a blank in front of the designation (the designation
    // "-" becomes the short designation and a blank); the button disables itself.
    void addPreShort(const SizeTexts& texts);

    // cmd_Apply: message 371 for an empty or "-" designation (false, focus on it); otherwise the size is
    // inserted, appended or replaced as the mode says, and the window closes.
    bool apply(const SizeTexts& texts, base::Asker& asker);
    // Navigation in edit mode: an unchanged size is left at once; a changed one is refused with 371 when
    // it has no designation, else message 352 (Yes stores, No discards, Cancel stays). True when moved.
    bool move(Move where, const SizeTexts& texts, base::Asker& asker);

private:
    void show(int size, const storage::SizeRow& row);
    void navigation();
    bool preShortOffered() const;
    void absorb(const SizeTexts& texts);
    storage::SizeRow row() const;
    // Whether the inputs differ from the size shown (edit mode).
    bool changed() const;
    // The inputs into the working copy as the mode says; false (focus on the designation) when refused.
    bool store(base::Asker& asker);

    WizardState& wizard_;
    EditorMode mode_;
    const WizardTexts& texts_;
    SizeEditorState state_;
    bool applied_ = false;
};

} // namespace ponderix::wizard
