/*
 * Holds one combination's edit session: the stored record is turned into input texts, typed inputs
 * come back with the events, and a store turns them into record fields again. show() loads a
 * combination and derives the display state from it, which the event handlers then adjust. Leaving
 * a changed combination by move() and closing by apply() both run validate() before store().
 * store() writes to the combination at the current index, so the index may change only afterwards.
 * Maintenance commands bypass the inputs and write straight into the family.
 */
#include "wizard/CombinationEditor.h"

#include "base/Message.h"
#include "base/NumberText.h"
#include "prices/PriceUnits.h"
#include "units/UnitTable.h"
#include "wizard/Maintenance.h"

#include <algorithm>
#include <utility>

namespace ponderix::wizard {

namespace {

using storage::Combination;

// The fields edited by inputs 5 to 11, in input order.
constexpr std::array<int, 7> kNumberFields = {
    Combination::kKgm,   Combination::kHgw,      Combination::kLlMin,   Combination::kZSchnitt,
    Combination::kZEnde, Combination::kTSchnitt, Combination::kPSchnitt};

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, because an empty text is found at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Remarks: a line break is stored as " | ".
std::string encodeRemarks(const std::string& lines) {
    // The two-character break goes first; replacing "\n" alone would leave a "\r" in the stored
    // text. "a\r\nb" and "a\nb" both become "a | b".
    return replaceAll(replaceAll(lines, "\r\n", "\n"), "\n", " | ");
}

double priceValue(std::string_view text) {
    std::string price(text);
    std::replace(price.begin(), price.end(), ',', '.');
    return base::readNumber(price);
}

std::string positionText(int index, int highest) {
    return " " + std::to_string(index) + " / " + std::to_string(highest);
}

// The longest delivery length chosen: a checked box or the user-defined length.
double longestDeliveryLength(const CombinationInputs& typed) {
    // The typed length is the starting value and counts even with no box checked: 4500 typed with
    // 3000 and 6000 checked gives 6000, with only 3000 checked 4500.
    double longest = base::readNumber(typed.userLength);
    for (std::size_t k = 0; k < kDeliveryLengths.size(); ++k)
        if (typed.deliveryLengths[k]) longest = std::max(longest, static_cast<double>(kDeliveryLengths[k]));
    return longest;
}

base::Message textMessage(std::string text) {
    return base::Message(0, base::MessageIcon::Information).text(std::move(text)).withoutTitle();
}

} // namespace

const std::vector<MaintenanceMenuItem>& maintenanceMenu() {
    static const std::vector<MaintenanceMenuItem> menu = [] {
        std::vector<MaintenanceMenuItem> items;
        for (int command = 1; command <= kMaintenanceCommandCount; ++command)
            items.push_back(
                {command, "Command" + std::to_string(command), kMaintenanceMenuHeadingEntry + command});
        return items;
    }();
    return menu;
}

std::string priceText(std::string_view stored) {
    std::string price(stored);
    std::replace(price.begin(), price.end(), ',', '.');
    if (price.empty()) return "0.00";
    const std::size_t point = price.find('.');
    // Counts the characters behind the first point: "1.234" has three and is returned unchanged,
    // so no typed precision is rounded away; "12.5" has one and becomes "12.50".
    if (point != std::string::npos && price.size() - point - 1 > 2) return price;
    return base::formatFixed(base::readNumber(price), 2);
}

CombinationEditor::CombinationEditor(storage::FamilyRecord& family, int category,
                                     const units::UnitTable& priceUnits, int index,
                                     CombinationEditorMemory& memory, std::string today)
    : family_(family), category_(category), priceTable_(priceUnits), memory_(memory),
      today_(std::move(today)) {
    state_.profile = isProfile();
    state_.massKind = state_.profile                   ? MassKind::PerMetre
                      : category == 3 || category == 6 ? MassKind::PerSquareMetre
                      : category == 7                  ? MassKind::PerPiece
                                                       : MassKind::PerMetre;
    for (int number : prices::offeredPriceUnits(priceUnits, category, 0)) {
        const units::UnitRow& row = priceUnits.row(number);
        state_.priceUnits.push_back({number, row.unit, row.descr});
    }
    // The inner max keeps the upper bound at 0 for an empty family; std::clamp needs a lower bound
    // that is not above the upper one.
    show(std::clamp(index, 0, std::max(0, static_cast<int>(family_.combinations.size()) - 1)));
}

bool CombinationEditor::isProfile() const {
    return category_ == 2 || category_ == 5;
}

// The index is used unchecked and must lie within the family, which the constructor's clamp and
// the target test in move() ensure. Writing through the reference changes the family itself.
storage::Combination& CombinationEditor::current() {
    // A family without combinations shows an empty one that belongs to nothing.
    if (family_.combinations.empty()) return none_;
    return family_.combinations[static_cast<std::size_t>(state_.index)];
}

const storage::Combination& CombinationEditor::current() const {
    if (family_.combinations.empty()) return none_;
    return family_.combinations[static_cast<std::size_t>(state_.index)];
}

// dirty() compares typed inputs with this result, so a conversion added here must give what the
// widgets hand back unedited, or an untouched combination would count as changed.
CombinationInputs CombinationEditor::inputsOf(const storage::Combination& c) const {
    CombinationInputs in;
    in.available = c[Combination::kKtrAktiv] == "1";
    in.favourite = c[Combination::kFav] == "1";
    in.text[1] = c[Combination::kBez];
    in.text[2] = c[Combination::kErp];
    in.text[3] = c[Combination::kLieferant];
    in.text[4] = priceText(c[Combination::kBasicprice]);
    // Field k belongs to input 5 + k: kKgm goes to input 5, kPSchnitt to input 11. store() uses
    // the same mapping in reverse.
    for (std::size_t k = 0; k < kNumberFields.size(); ++k)
        in.text[kInputKgm + k] = c[kNumberFields[k]];
    in.text[12] = replaceAll(std::string(c[Combination::kBem]), " | ", "\n");
    in.optimiser = c[Combination::kPcoAktiv] == "1";
    const std::string_view lengths = c[Combination::kLlCheck];
    // One character per check box in the order of kDeliveryLengths; "00010" checks only 6000 mm.
    // Boxes beyond the end of a shorter text stay unchecked.
    for (std::size_t k = 0; k < in.deliveryLengths.size(); ++k)
        in.deliveryLengths[k] = k < lengths.size() && lengths[k] == '1';
    in.userLength = c[Combination::kLlUser];
    in.date = c[Combination::kDatumGp];
    return in;
}

void CombinationEditor::show(int index) {
    state_.index = index;
    state_.highestIndex = std::max(0, static_cast<int>(family_.combinations.size()) - 1);
    state_.position = positionText(state_.index, state_.highestIndex);
    storage::Combination& c = current();
    // A combination without a price unit gets the default unit at once, whether it is stored or not.
    if (base::readInteger(c[Combination::kBasicpriceunitNr]) == 0)
        c.set(Combination::kBasicpriceunitNr, std::to_string(prices::kDefaultPriceUnit));
    // Follows the default above, so the chosen unit and the stored number agree and priceChanged()
    // sees no new unit in a combination the user has not touched.
    selectPriceUnit(base::readInteger(c[Combination::kBasicpriceunitNr]));
    state_.inputs = inputsOf(c);
    state_.inputsEnabled = state_.inputs.available;
    state_.optimiserShown = state_.profile && state_.inputs.available;
    state_.panelOpen = state_.profile && memory_.optimiserPanelOpen;
    state_.focus.reset();
    navigation();
}

void CombinationEditor::navigation() {
    state_.firstEnabled = state_.previousEnabled = state_.index > 0;
    state_.nextEnabled = state_.lastEnabled = state_.index < state_.highestIndex;
}

// Takes over what the widgets hold before a handler alters single inputs, so that copying the
// state back to the window loses nothing typed. Clearing the focus drops the request left by an
// earlier refused validation.
void CombinationEditor::absorb(const CombinationInputs& typed) {
    state_.inputs = typed;
    state_.focus.reset();
}

void CombinationEditor::selectPriceUnit(int number) {
    state_.priceUnit = number;
    const std::string& unit = priceTable_.unit(number);
    state_.priceUnitCaption = unit.empty() ? "-" : unit;
}

// The unit is compared through the state because the inputs do not carry it; a new unit with the
// same amount counts as a changed price.
bool CombinationEditor::priceChanged(const CombinationInputs& typed) const {
    const storage::Combination& c = current();
    return priceValue(typed.text[4]) != priceValue(c[Combination::kBasicprice]) ||
           state_.priceUnit != base::readInteger(c[Combination::kBasicpriceunitNr]);
}

bool CombinationEditor::dirty(const CombinationInputs& typed) const {
    const storage::Combination& c = current();
    const CombinationInputs stored = inputsOf(c);
    if (typed.available != stored.available || typed.favourite != stored.favourite ||
        typed.optimiser != stored.optimiser)
        return true;
    // Input 4 is left out because its shown text may differ from the stored one, as in "12.50" and
    // "12,5"; priceChanged() compares the values. Input 12 is compared in its stored form below.
    for (int k : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11})
        if (typed.text[static_cast<std::size_t>(k)] != stored.text[static_cast<std::size_t>(k)]) return true;
    if (priceChanged(typed)) return true;
    // Encoding first makes a widget's "\r\n" and the stored break compare equal.
    if (encodeRemarks(typed.text[12]) != c[Combination::kBem]) return true;
    return typed.deliveryLengths != stored.deliveryLengths || typed.userLength != stored.userLength;
}

void CombinationEditor::availabilityToggled(const CombinationInputs& typed) {
    absorb(typed);
    state_.inputsEnabled = typed.available;
    if (!typed.available) state_.inputs.optimiser = false;
    state_.optimiserShown = state_.profile && typed.available;
}

void CombinationEditor::priceUnitChosen(std::optional<int> number, const CombinationInputs& typed) {
    absorb(typed);
    if (number) {
        selectPriceUnit(*number);
    } else {
        // Set directly instead of through selectPriceUnit(1), which would show the unit text of
        // row 1.
        state_.priceUnit = 1;
        state_.priceUnitCaption = "-";
    }
}

void CombinationEditor::inputLeft(int input, const CombinationInputs& typed) {
    absorb(typed);
    if (input < 4 || input > 11) return;
    std::string& text = state_.inputs.text[static_cast<std::size_t>(input)];
    text = base::normaliseEntryText(text);
    if (input == 4) text = priceText(text);
}

void CombinationEditor::optimiserPanelToggled(bool open, const CombinationInputs& typed) {
    absorb(typed);
    if (!state_.profile) return;
    memory_.optimiserPanelOpen = open;
    state_.panelOpen = open;
}

void CombinationEditor::switchConfirmationOff(base::Asker& asker, std::string_view text) {
    memory_.confirm = false;
    asker.ask(textMessage(std::string(text)));
}

bool CombinationEditor::validate(const CombinationInputs& typed, base::Asker& asker) {
    const auto refuse = [&](int input) {
        state_.focus = input;
        return false;
    };
    if (typed.available && base::readNumber(typed.text[kInputKgm]) == 0.0) {
        // The standard tables need a mass as well but have no words for it: the focus says it.
        if (category_ >= 5 && category_ <= 7)
            asker.ask(base::Message(133, base::MessageIcon::Error).line(category_ - 4));
        return refuse(kInputKgm);
    }
    if (!state_.profile || !typed.optimiser) return true;
    const double hgw = base::readNumber(typed.text[kInputHgw]);
    if (hgw == 0.0) {
        asker.ask(base::Message(381, base::MessageIcon::Error).line(1));
        return refuse(kInputHgw);
    }
    // The optimiser cuts pieces from the stock lengths: the longest delivery length must exceed the
    // minimum stock length, the allowance per cut and both end allowances.
    const double stock = longestDeliveryLength(typed);
    if (stock <= 0.0) return true;
    // The order decides which input is focused when several limits fail. Each limit is tested
    // alone, not as a sum, and a tie fails: an end allowance of 3000 counts twice, and 6000
    // against a longest length of 6000 is refused at input 9.
    const std::pair<int, double> limits[] = {
        {kInputLlMin, base::readNumber(typed.text[kInputLlMin])},
        {kInputZSchnitt, base::readNumber(typed.text[kInputZSchnitt])},
        {kInputZEnde, 2 * base::readNumber(typed.text[kInputZEnde])},
    };
    for (const auto& [input, limit] : limits)
        if (!(stock > limit)) {
            asker.ask(base::Message(382, base::MessageIcon::Error).line(1));
            return refuse(input);
        }
    return true;
}

void CombinationEditor::store(CombinationInputs typed) {
    // Decided before the first set(), since the comparison needs the price and unit still stored.
    const bool newPrice = priceChanged(typed);
    storage::Combination& c = current();
    c.set(Combination::kKtrAktiv, typed.available ? "1" : "0");
    c.set(Combination::kBez, typed.text[1]);
    c.set(Combination::kErp, typed.text[2]);
    c.set(Combination::kLieferant, typed.text[3]);
    // An unchanged price keeps its stored text, unit and date, so "12,5" is not rewritten as
    // "12.50" just because another field was edited.
    if (newPrice) {
        c.set(Combination::kBasicprice, typed.text[4]);
        c.set(Combination::kBasicpriceunitNr, std::to_string(state_.priceUnit));
        typed.date = today_;
    }
    for (std::size_t k = 0; k < kNumberFields.size(); ++k)
        c.set(static_cast<std::size_t>(kNumberFields[k]), typed.text[kInputKgm + k]);
    c.set(Combination::kBem, encodeRemarks(typed.text[12]));
    c.set(Combination::kPcoAktiv, typed.optimiser ? "1" : "0");
    c.set(Combination::kFav, typed.favourite ? "1" : "0");
    c.set(Combination::kDatumGp, typed.date);
    // For a profile with 3000 and 12000 checked the flags become "00101"; other categories keep
    // whatever is stored.
    if (state_.profile) {
        std::string flags;
        for (bool checked : typed.deliveryLengths)
            flags += checked ? '1' : '0';
        c.set(Combination::kLlCheck, flags);
        c.set(Combination::kLlUser, typed.userLength);
    }
    state_.inputs = std::move(typed);
    changed_ = true;
}

bool CombinationEditor::apply(const CombinationInputs& typed, base::Asker& asker) {
    absorb(typed);
    // Runs without a dirty() test, so an unchanged combination is validated and stored too.
    if (!validate(typed, asker)) return false;
    store(typed);
    return true;
}

bool CombinationEditor::move(Move where, const CombinationInputs& typed, base::Asker& asker) {
    const int target = where == Move::First      ? 0
                       : where == Move::Previous ? state_.index - 1
                       : where == Move::Next     ? state_.index + 1
                                                 : state_.highestIndex;
    absorb(typed);
    if (target < 0 || target > state_.highestIndex || target == state_.index) return false;
    if (dirty(typed)) {
        // Dated before validation so that a refusal or Cancel leaves the window showing the new
        // date beside the new price.
        if (priceChanged(typed)) state_.inputs.date = today_;
        if (!validate(state_.inputs, asker)) return false;
        if (memory_.confirm) {
            const base::MessageAnswer answer = asker.ask(
                base::Message(352, base::MessageIcon::Warning, base::MessageButtons::YesNoCancel).line(1));
            if (answer == base::MessageAnswer::Cancel) return false;
            if (answer == base::MessageAnswer::Yes) store(state_.inputs);
        } else {
            store(state_.inputs);
        }
    }
    // Comes after store(), which writes to the combination at the old index. After the answer No,
    // this load is what drops the typed inputs.
    show(target);
    return true;
}

void CombinationEditor::runMaintenanceCommand(int command, base::Asker& asker) {
    const std::size_t materials = family_.materials.size();
    const std::size_t columns = family_.infoColumns.size();
    std::string summary;
    for (std::size_t s = 0; s < family_.sizes.size(); ++s) {
        storage::SizeRow& size = family_.sizes[s];
        MaintenanceRow row;
        // Read once per size, before any material writes, so all materials work from the same
        // numbers. Column 0 gets a plain 0 so that positions equal column numbers.
        for (std::size_t k = 0; k < columns; ++k)
            row.values.push_back(k == 0 ? 0.0 : base::readNumber(size[k]));
        for (std::size_t m = 0; m < materials; ++m) {
            storage::Combination* combination = family_.combination(s, m);
            if (!combination) continue;
            row.kgm = (*combination)[Combination::kKgm];
            row.hgw = (*combination)[Combination::kHgw];
            // Each material's combination gets the mass of its own density (steel where none is given).
            const double density = base::readNumber(family_.materials[m][storage::MaterialRecord::kRho]);
            row.density = density > 0.0 ? density : kSteelDensity;
            const MaintenanceResult result = runMaintenance(command, row);
            if (result.kgm) combination->set(Combination::kKgm, *result.kgm);
            if (result.hgw) combination->set(Combination::kHgw, *result.hgw);
            if (result.llCheck) combination->set(Combination::kLlCheck, *result.llCheck);
            // Columns belong to the size, so the first material's result alone writes them. A size
            // without a combination for that material keeps its columns.
            if (m == 0) {
                // A column the family does not have is not created.
                for (const ColumnText& written : result.columns)
                    if (static_cast<std::size_t>(written.column) < columns)
                        size.set(static_cast<std::size_t>(written.column), written.text);
                if (s == 0 && maintenanceShowsSummary(command)) summary = result.summary;
            }
        }
    }
    changed_ = true;
    if (!summary.empty()) asker.ask(textMessage(summary));
}

} // namespace ponderix::wizard
