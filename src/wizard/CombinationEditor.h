#pragma once
// CombinationEditor: the combination editor of the wizard (frm_KTR_WizardTypEdit) as the core sees it —
// one combination of the family being edited shown, edited, validated and stored, stepping through all
// combinations of the family, and the maintenance commands that recompute masses and section values of
// every size.
//
// Flow: the wizard builds the editor on its working copy of the family with the category, the price unit
// table, the selected combination index, the date text of today (the system's short date) and the memory
// it keeps while it is open (the confirmation flag and whether the optimiser panel was open). The editor
// computes a `CombinationEditorState`: the position numbers of the heading, the inputs as texts, which
// inputs are enabled and shown, the price unit list and the navigation buttons. The window copies that
// state onto its widgets and forwards each event with the inputs its widgets hold
// (`CombinationInputs`). Validation messages (133, 381, 382) and the question before storing on a move
// (352) go through the Asker; the input to focus is in the state. `apply` stores and tells the window to
// close; leaving needs nothing of the editor. `changed()` tells the wizard to rebuild its grid.
//
// The maintenance commands (`maintenanceMenu`) are offered as a menu of the editor; running one writes
// into every size and combination of the family and closes the editor without storing its inputs.

#include "storage/FamilyFile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::units {
class UnitTable;
} // namespace ponderix::units

namespace ponderix::wizard {

// What the wizard keeps for the editor while it is open.
struct CombinationEditorMemory {
    bool confirm = true;             // ask (message 352) before a changed combination is stored on a move
    bool optimiserPanelOpen = false; // the right-hand panel with the cut optimiser data
};

// The input boxes by their numbers: 1 designation, 2 ERP number, 3 supplier, 4 base price, 5 mass,
// 6 HGW, 7 minimum stock length, 8 allowance per cut, 9 allowance per end, 10 cutting time, 11 cost per
// cut, 12 remarks.
inline constexpr int kInputKgm = 5;
inline constexpr int kInputHgw = 6;
inline constexpr int kInputLlMin = 7;
inline constexpr int kInputZSchnitt = 8;
inline constexpr int kInputZEnde = 9;

// The delivery lengths of the five check boxes, mm.
inline constexpr std::array<int, 5> kDeliveryLengths = {1000, 2000, 3000, 6000, 12000};

// What the widgets of the editor hold.
struct CombinationInputs {
    bool available = false; // ktr_aktiv
    bool favourite = false; // fav
    // Inputs 1 to 12 by number (index 0 unused); remarks with "\n" line breaks.
    std::array<std::string, 13> text;
    bool optimiser = false; // pco_aktiv
    std::array<bool, 5> deliveryLengths{};
    std::string userLength; // ll_user
    std::string date;       // datum_gp
    bool operator==(const CombinationInputs&) const = default;
};

struct PriceUnitItem {
    int number = 0; // row of the price unit table
    std::string unit;
    std::string description;
};

// Which caption and unit the mass input shows.
enum class MassKind { PerMetre, PerSquareMetre, PerPiece };

struct CombinationEditorState {
    int index = 0;        // the combination shown
    int highestIndex = 0; // number of sizes × number of materials − 1
    std::string position; // " 3 / 17": follows the heading prefix ("ID:")

    CombinationInputs inputs;
    bool profile = false; // HGW, optimiser check box, optimiser button and panel offered
    MassKind massKind = MassKind::PerMetre;
    bool inputsEnabled = false; // inputs 1 to 12 and the price unit list
    bool optimiserShown = false;
    bool panelOpen = false;

    std::vector<PriceUnitItem> priceUnits; // offered for the category
    int priceUnit = 0;                     // the current price unit number
    std::string priceUnitCaption;          // unit text beside the price ("-" when none chosen)

    bool firstEnabled = false, previousEnabled = false, nextEnabled = false, lastEnabled = false;

    std::optional<int> focus; // input to focus, set by a refused validation
};

enum class Move { First, Previous, Next, Last };

// A maintenance command as the editor's menu offers it.
struct MaintenanceMenuItem {
    int command = 0;      // 1..14
    std::string key;      // "Command1" … "Command14"
    int captionEntry = 0; // its caption: entry of the text table txtWizType
};

// The fourteen commands in menu order, and the entry of txtWizType that heads the menu.
const std::vector<MaintenanceMenuItem>& maintenanceMenu();
inline constexpr int kMaintenanceMenuHeadingEntry = 38;

class CombinationEditor {
public:
    // `family` is the working copy being edited, `category` its MainCategory (2, 3, 5, 6 or 7),
    // `priceUnits` the price unit table, `index` the selected combination (clamped into the family),
    // `today` the date text a changed price gets.
    CombinationEditor(storage::FamilyRecord& family, int category, const units::UnitTable& priceUnits,
                      int index, CombinationEditorMemory& memory, std::string today);

    const CombinationEditorState& state() const { return state_; }
    // Whether any combination was stored or a maintenance command ran.
    bool changed() const { return changed_; }
    // Whether a changed combination is stored only after message 352 (the status picture shows it).
    bool confirming() const { return memory_.confirm; }
    // Whether the inputs differ from the stored combination.
    bool dirty(const CombinationInputs& typed) const;

    // The availability check box: checked enables the inputs and shows the optimiser check box
    // (profiles); unchecked disables them and unchecks and hides the optimiser check box.
    void availabilityToggled(const CombinationInputs& typed);
    // A price unit chosen (nothing: number 1, caption "-").
    void priceUnitChosen(std::optional<int> number, const CombinationInputs& typed);
    // Input 1..12 left: the price is normalised and shown with two decimals (more when typed), inputs
    // 5 to 11 normalised.
    void inputLeft(int input, const CombinationInputs& typed);
    // The optimiser button (profiles only).
    void optimiserPanelToggled(bool open, const CombinationInputs& typed);
    // A double click on the status picture: no question before storing until the wizard opens again. The
    // window's text for it (`text`) is shown with an OK button.
    void switchConfirmationOff(base::Asker& asker, std::string_view text);

    // Apply: validates and stores. True when stored (the window closes); false with a message shown and
    // the focus set.
    bool apply(const CombinationInputs& typed, base::Asker& asker);
    // First, previous, next, last: an unchanged combination is left at once; a changed one is validated,
    // then stored (after message 352 when the confirmation flag is on: Yes stores, No discards, Cancel
    // stays). True when the editor moved.
    bool move(Move where, const CombinationInputs& typed, base::Asker& asker);

    // Runs maintenance command 1..14 on every size and combination of the family; the first size's
    // values are shown for the commands that show them. The inputs are not stored; the window closes.
    void runMaintenanceCommand(int command, base::Asker& asker);

private:
    bool isProfile() const;
    storage::Combination& current();
    const storage::Combination& current() const;
    CombinationInputs inputsOf(const storage::Combination& combination) const;
    void show(int index);
    void absorb(const CombinationInputs& typed);
    void navigation();
    bool validate(const CombinationInputs& typed, base::Asker& asker);
    bool priceChanged(const CombinationInputs& typed) const;
    void store(CombinationInputs typed);
    void selectPriceUnit(int number);

    storage::FamilyRecord& family_;
    int category_;
    const units::UnitTable& priceTable_;
    CombinationEditorMemory& memory_;
    std::string today_;
    CombinationEditorState state_;
    bool changed_ = false;
    storage::Combination none_;
};

// The base price as the editor shows it: "," read as ".", empty as "0.00"; more than two decimals as
// typed, otherwise with exactly two.
std::string priceText(std::string_view stored);

} // namespace ponderix::wizard
