#include "app/CalcView.h"

#include "app/Workspace.h"
#include "base/Message.h"
#include "base/NumberText.h"
#include "engine/DrawingFile.h"
#include "engine/ExtraBodies.h"
#include "engine/SizeList.h"
#include "engine/TableBodies.h"
#include "materials/MaterialStore.h"
#include "partslist/PartsListGrid.h"
#include "partslist/WriteBack.h"
#include "prices/PriceUnits.h"
#include "storage/FamilyFile.h"
#include "storage/MaterialFile.h"

#include <algorithm>

namespace ponderix::app {

namespace {

using units::UnitSelector;

// The text of a list's current row ("" for none).
std::string currentText(const ListView& list) {
    if (list.current < 0 || static_cast<std::size_t>(list.current) >= list.items.size()) return {};
    const auto& cells = list.items[static_cast<std::size_t>(list.current)].cells;
    return cells.empty() ? std::string() : cells.front();
}

std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

// The class picture of a material record (classes 1..7), "" for another class.
std::filesystem::path classIcon(const std::filesystem::path& gfx, const storage::MaterialRecord& record) {
    return materialClassIcon(gfx, base::readInteger(record[storage::MaterialRecord::kIcoId]));
}

} // namespace

ListView unitList(const units::UnitTable& table, int selected) {
    ListView list;
    const bool currency = table.kind() == units::UnitKind::Currency;
    for (int row = 1; row <= table.rowCount(); ++row) {
        const units::UnitRow& r = table.row(row);
        ListItem item{{r.unit, r.descr}, row, {}};
        if (currency) item.cells.push_back(r.date);
        list.items.push_back(std::move(item));
    }
    list.current = selected >= 1 && selected <= table.rowCount() ? selected - 1 : -1;
    return list;
}

std::filesystem::path materialClassIcon(const std::filesystem::path& gfx, int cls) {
    if (cls < 1 || cls > 7) return {};
    return gfx / "icons" / ("class_" + std::to_string(cls) + ".svg");
}

CalcView::CalcView(Workspace& workspace, base::Asker& asker) : ws_(workspace), asker_(asker) {
    // A new calculation is for one piece until the user says otherwise.
    if (ws_.calc.stck == 0.0) ws_.calc.stck = 1.0;
    ws_.calc.hauswahl = std::clamp(ws_.calc.hauswahl, 0, base::kCategoryCount - 1);
    setUpEntries();
    refresh();
}

void CalcView::setLoading(bool loading) {
    state_.focusEntry.reset();
    loading_ = loading;
}

void CalcView::setWindows(const CalcViewWindows& windows) {
    state_.focusEntry.reset();
    windows_ = windows;
    refresh();
}

const storage::FamilyRecord* CalcView::currentFamily() const {
    if (base::traitsOf(ws_.calc.hauswahl).formula) return nullptr;
    const auto& families = ws_.data.families(ws_.calc.hauswahl);
    const int t = ws_.calc.currentType();
    return t >= 0 && t < static_cast<int>(families.size()) ? &families[static_cast<std::size_t>(t)] : nullptr;
}

void CalcView::absorb(const FieldTexts& typed) {
    state_.focusEntry.reset();
    // the boxes of a parts-list entry belong to no body type
    positionText_ = typed.position;
    partNumberText_ = typed.partNumber;
    designationText_ = typed.designation;
    remarksText_ = typed.remarks;
    // Only boxes that show the current type hold its entries: before the first set-up, or after the
    // selection changed behind the boxes' back, they hold nothing that belongs to it.
    if (shownCategory_ != ws_.calc.hauswahl || shownType_ != ws_.calc.currentType()) return;
    engine::EntryTexts texts;
    for (std::size_t k = 0; k < texts.entries.size(); ++k)
        texts.entries[k] = state_.entries[k].visible ? typed.entries[k] : std::string();
    texts.price = typed.price;
    texts.priceUnit = priceUnit_.value_or(1);
    engine::saveEntries(ws_.calc, texts);
    rhoText_ = typed.rho;
    quantityText_ = typed.quantity;
    priceText_ = typed.price;
    erpText_ = typed.erp;
    ws_.calc.stck = base::readNumber(typed.quantity);
}

void CalcView::setUpEntries() {
    auto& calc = ws_.calc;
    const base::CategoryTraits& traits = base::traitsOf(calc.hauswahl);
    derivedEntry_.reset();
    derivedCleared_ = false;
    shownCategory_ = calc.hauswahl;
    shownType_ = calc.currentType();
    quantityText_ = base::formatNumber(calc.stck);
    takeCombination();
    takePriceUnit();

    // the density of the material the body starts with
    if (traits.familyMaterials) {
        rhoText_ = "0";
        if (const storage::FamilyRecord* family = currentFamily()) {
            int& chosen = calc.at(calc.selectedMaterial);
            if (chosen < 0 || chosen >= static_cast<int>(family->materials.size())) chosen = 0;
            if (!family->materials.empty())
                rhoText_ = base::normaliseEntryText(
                    family->materials[static_cast<std::size_t>(chosen)][storage::MaterialRecord::kRho]);
        }
    } else {
        rhoText_ = base::normaliseEntryText(ws_.favourites.current()[storage::MaterialRecord::kRho]);
    }

    // a body without a surface shows the volume and leaves the surface out of the parts list's total
    if (!traits.surfaceView) {
        surfaceView_ = false;
        surfaceChecked_ = false;
    }
}

void CalcView::takePriceUnit() {
    auto& calc = ws_.calc;
    // the type's price unit, when the body offers it; otherwise none is shown
    const int stored = prices::priceUnitOrDefault(calc.at(calc.typePriceUnit));
    const auto offered = prices::offeredPriceUnits(ws_.units.price, calc.hauswahl, calc.currentType());
    priceUnit_.reset();
    if (std::find(offered.begin(), offered.end(), stored) != offered.end()) priceUnit_ = stored;
    priceText_ = engine::formatPriceEntry(calc.at(calc.typePrice));
}

void CalcView::normaliseChoice() {
    auto& calc = ws_.calc;
    const storage::FamilyRecord* family =
        base::traitsOf(calc.hauswahl).hasSizeList ? currentFamily() : nullptr;
    if (!family) return;
    int& material = calc.at(calc.selectedMaterial);
    if (material < 0 || material >= static_cast<int>(family->materials.size())) material = 0;
    int& size = calc.at(calc.selectedSize);
    const auto offered = engine::sizeListEntries(*family, material, favouritesOnly_);
    if (!offered.empty())
        size = offered[static_cast<std::size_t>(engine::sizeListPosition(offered, size))].size;
}

void CalcView::takeCombination() {
    auto& calc = ws_.calc;
    erpOffered_ = false;
    priceOffered_ = false;
    const storage::FamilyRecord* family =
        base::traitsOf(calc.hauswahl).hasSizeList ? currentFamily() : nullptr;
    if (!family) {
        priceDate_.clear();
        return;
    }
    normaliseChoice();
    const storage::Combination* combination = engine::chosenCombination(calc, family);
    if (!combination ||
        engine::sizeListEntries(*family, calc.at(calc.selectedMaterial), favouritesOnly_).empty()) {
        priceDate_.clear();
        erpText_.clear();
        return;
    }
    using storage::Combination;
    calc.at(calc.typePrice) = base::readNumber((*combination)[Combination::kBasicprice]);
    calc.at(calc.typePriceUnit) = base::readInteger((*combination)[Combination::kBasicpriceunitNr]);
    priceDate_ = std::string((*combination)[Combination::kDatumGp]);
    const std::string_view erp = (*combination)[Combination::kErp];
    erpText_ = erp == "-" ? std::string() : std::string(erp); // "-" stands for an empty cell
}

bool CalcView::writeBackOffered() const {
    return windows_.valueWriteBack && ws_.settings.mode_db == 0 &&
           base::traitsOf(ws_.calc.hauswahl).hasSizeList && currentFamily() != nullptr;
}

void CalcView::runCalculation() {
    state_.focusEntry.reset();
    if (!loading_) {
        auto& calc = ws_.calc;
        calc.calculated = false;
        derivedCleared_ = false;
        const units::UnitConverter converter(ws_.units, ws_.selection);
        const engine::Outcome outcome =
            engine::calculate(calc, converter, rhoText_, quantityText_, currentFamily());
        if (outcome.kind == engine::OutcomeKind::Impossible) {
            // the results keep what they showed; the offending entry was cleared for the user to correct
            asker_.ask(engine::impossibleGeometryMessage());
            if (outcome.entry >= 0 && outcome.entry < engine::kEntryCount) state_.focusEntry = outcome.entry;
        }
    }
    refresh();
}

void CalcView::resetCatalogue(const FieldTexts& typed) {
    absorb(typed);
    ws_.calc.hauswahl = base::kPrismatic;
    ws_.calc.auswahl.fill(0);
    setUpEntries();
    runCalculation();
}

void CalcView::rebuildFamilyButtons(const FieldTexts& typed) {
    absorb(typed);
    for (int category : base::kTableCategories) {
        auto& selected = ws_.calc.auswahl[static_cast<std::size_t>(category)];
        if (selected >= static_cast<int>(ws_.data.families(category).size())) selected = 0;
    }
    // the wizard may just have stored the current category's first family
    if (!base::traitsOf(ws_.calc.hauswahl).formula) setUpEntries();
    refresh();
}

void CalcView::textsChanged(const FieldTexts& typed) {
    absorb(typed);
    setUpEntries();
    refresh();
}

void CalcView::selectCategory(int category, const FieldTexts& typed) {
    if (!base::traitsOf(category).valid) return;
    absorb(typed);
    ws_.calc.hauswahl = category;
    setUpEntries();
    runCalculation();
}

void CalcView::selectType(int type, const FieldTexts& typed) {
    if (type < 0 || type >= engine::kTypesPerCategory) return;
    absorb(typed);
    ws_.calc.auswahl[static_cast<std::size_t>(ws_.calc.hauswahl)] = type;
    favouritesOnly_ = false; // a family is shown with all its sizes first
    setUpEntries();
    runCalculation();
}

void CalcView::entryFocused(int entry, const FieldTexts& typed) {
    if (shownCategory_ != ws_.calc.hauswahl || shownType_ != ws_.calc.currentType()) return;
    const std::optional<int> other = engine::onEntryFocus(ws_.calc, entry);
    FieldTexts texts = typed;
    if (other && *other >= 0 && *other < engine::kEntryCount) {
        // the other member of the pair is derived from this one: it reads 0 until calculated
        texts.entries[static_cast<std::size_t>(*other)] = "0";
        derivedEntry_ = *other;
        derivedCleared_ = true;
    }
    absorb(texts);
    refresh();
}

void CalcView::entryLeft(int /*entry*/, const FieldTexts& typed) {
    absorb(typed);
    // Profiles and sheets recalculate on leaving an entry; the other bodies wait for the calculate button.
    if (base::traitsOf(ws_.calc.hauswahl).recalculatesOnLeave)
        runCalculation();
    else
        refresh();
}

void CalcView::unitChosen(UnitSelector selector, int row, const FieldTexts& typed) {
    absorb(typed);
    ws_.selection.setRow(selector, row);
    runCalculation();
}

void CalcView::materialChosen(int value, const FieldTexts& typed) {
    absorb(typed);
    auto& calc = ws_.calc;
    const base::CategoryTraits& traits = base::traitsOf(calc.hauswahl);
    if (traits.familyMaterials) {
        // a material of the family: its density, and its size list from the first line
        calc.at(calc.selectedMaterial) = value;
        calc.at(calc.selectedSize) = -1;
        if (const storage::FamilyRecord* family = currentFamily();
            family && value >= 0 && value < static_cast<int>(family->materials.size()))
            rhoText_ = base::normaliseEntryText(
                family->materials[static_cast<std::size_t>(value)][storage::MaterialRecord::kRho]);
        else
            rhoText_ = "0";
        takeCombination();
        takePriceUnit();
    } else if (traits.formula) {
        if (value > 0) ws_.favourites.chooseSlot(value);
        rhoText_ = base::normaliseEntryText(ws_.favourites.current()[storage::MaterialRecord::kRho]);
    }
    runCalculation();
}

void CalcView::materialApplied(const storage::MaterialRecord& record, const FieldTexts& typed) {
    absorb(typed);
    ws_.favourites.choose(record);
    if (!base::traitsOf(ws_.calc.hauswahl).familyMaterials)
        rhoText_ = base::normaliseEntryText(ws_.favourites.current()[storage::MaterialRecord::kRho]);
    runCalculation();
}

void CalcView::areaApplied(double totalArea, int areaUnit, const FieldTexts& typed) {
    auto& calc = ws_.calc;
    const bool sheet = base::traitsOf(calc.hauswahl).tableEntry == base::TableEntry::Area;
    const engine::ExtraEntry* extraArea = nullptr;
    if (calc.hauswahl == base::kExtra)
        for (const engine::ExtraEntry& e : engine::extraEntryMap(calc.currentType()))
            if (e.selector == UnitSelector::AInput) extraArea = &e;
    if (!sheet && !extraArea) return;
    FieldTexts texts = typed;
    if (sheet) {
        // the area becomes the typed member of its pair, as if its entry had been focused
        if (const std::optional<int> other = engine::onEntryFocus(calc, 7);
            other && *other >= 0 && *other < engine::kEntryCount)
            texts.entries[static_cast<std::size_t>(*other)] = "0";
    }
    absorb(texts);
    calc.bodyArea = totalArea;
    if (sheet) {
        ws_.selection.setRow(UnitSelector::AInput2, areaUnit);
        calc.tableArea = ws_.units.area.fromBase(totalArea, areaUnit);
    } else {
        ws_.selection.setRow(UnitSelector::AInput, areaUnit);
        calc.currentEntries()[static_cast<std::size_t>(extraArea->value)] =
            ws_.units.area.fromBase(totalArea, areaUnit);
    }
    setUpEntries();
    runCalculation();
}

void CalcView::sizeChosen(int value, const FieldTexts& typed) {
    absorb(typed);
    ws_.calc.at(ws_.calc.selectedSize) = value;
    takeCombination();
    takePriceUnit();
    runCalculation();
}

void CalcView::hgToggled(bool pressed, const FieldTexts& typed) {
    absorb(typed);
    ws_.calc.hgPressed = pressed;
    runCalculation();
}

void CalcView::favouritesOnlyToggled(bool on, const FieldTexts& typed) {
    absorb(typed);
    favouritesOnly_ = on;
    // the first line of the list as it is now
    ws_.calc.at(ws_.calc.selectedSize) = -1;
    takeCombination();
    takePriceUnit();
    runCalculation();
}

void CalcView::sizeTyped(std::string_view text, const FieldTexts& typed) {
    absorb(typed);
    auto& calc = ws_.calc;
    const storage::FamilyRecord* family =
        base::traitsOf(calc.hauswahl).hasSizeList ? currentFamily() : nullptr;
    if (family) {
        const auto offered =
            engine::sizeListEntries(*family, calc.at(calc.selectedMaterial), favouritesOnly_);
        const int position = engine::sizeListMatch(offered, text);
        if (position >= 0 && offered[static_cast<std::size_t>(position)].size != calc.at(calc.selectedSize)) {
            calc.at(calc.selectedSize) = offered[static_cast<std::size_t>(position)].size;
            takeCombination();
            takePriceUnit();
            runCalculation();
            return;
        }
    }
    refresh();
}

void CalcView::toggleFavourite(const FieldTexts& typed) {
    absorb(typed);
    if (!writeBackOffered() || favouritesOnly_) {
        refresh();
        return;
    }
    const partslist::WriteBackContext context{ws_.data, ws_.platform(), asker_, ws_.settings.mode_db};
    partslist::toggleFavourite(context, partslist::currentChoice(ws_.calc));
    // the family file was read again: the marks as stored, the choice kept where it still exists
    normaliseChoice();
    runCalculation();
}

void CalcView::storeErp(const FieldTexts& typed) {
    absorb(typed);
    if (!writeBackOffered()) {
        refresh();
        return;
    }
    const int category = ws_.calc.hauswahl;
    if (asker_.ask(partslist::erpConfirmation(category, erpText_, currentText(state_.sizes),
                                              currentText(state_.materials))) != base::MessageAnswer::Yes) {
        refresh();
        return;
    }
    const partslist::WriteBackContext context{ws_.data, ws_.platform(), asker_, ws_.settings.mode_db};
    if (partslist::storeErpNumber(context, partslist::currentChoice(ws_.calc), erpText_).written())
        erpOffered_ = false;
    normaliseChoice();
    refresh();
}

void CalcView::storePrice(const FieldTexts& typed) {
    absorb(typed);
    if (!writeBackOffered()) {
        refresh();
        return;
    }
    auto& calc = ws_.calc;
    const int unit = priceUnit_.value_or(1);
    const std::string price = engine::formatPriceEntry(calc.at(calc.typePrice));
    if (asker_.ask(partslist::priceConfirmation(calc.hauswahl, price, ws_.units.price.unit(unit),
                                                currentText(state_.sizes), currentText(state_.materials))) !=
        base::MessageAnswer::Yes) {
        refresh();
        return;
    }
    const partslist::WriteBackContext context{ws_.data, ws_.platform(), asker_, ws_.settings.mode_db};
    if (partslist::storePrice(context, partslist::currentChoice(calc), price, unit).written()) {
        priceOffered_ = false;
        priceDate_ = partslist::priceDateText(ws_.platform().today());
    }
    normaliseChoice();
    runCalculation();
}

void CalcView::erpEdited(const FieldTexts& typed) {
    absorb(typed);
    erpOffered_ = writeBackOffered();
    refresh();
}

void CalcView::priceEdited(const FieldTexts& typed) {
    absorb(typed);
    priceOffered_ = writeBackOffered() && !loading_;
    refresh();
}

void CalcView::priceUnitChosen(std::optional<int> unit, const FieldTexts& typed) {
    absorb(typed);
    priceUnit_ = unit;
    // a unit other than the table's offers storing the price back
    priceOffered_ = writeBackOffered() && !loading_;
    runCalculation();
}

void CalcView::priceLeft(const FieldTexts& typed) {
    absorb(typed);
    priceText_ = engine::formatPriceEntry(ws_.calc.at(ws_.calc.typePrice));
    runCalculation();
}

void CalcView::calculate(const FieldTexts& typed) {
    absorb(typed);
    runCalculation();
}

void CalcView::showResults(const FieldTexts& typed) {
    absorb(typed);
    refresh();
}

void CalcView::showPanel(ResultsPanel panel, const FieldTexts& typed) {
    absorb(typed);
    panel_ = panel;
    refresh();
}

void CalcView::showSurfaceView(bool surface, const FieldTexts& typed) {
    absorb(typed);
    surfaceView_ = surface && base::traitsOf(ws_.calc.hauswahl).surfaceView;
    refresh();
}

void CalcView::setSurfaceChecked(bool checked, const FieldTexts& typed) {
    absorb(typed);
    surfaceChecked_ = checked && base::traitsOf(ws_.calc.hauswahl).surfaceView;
    refresh();
}

// ---------------------------------------------------------------------------------------------------
// Parts-list entries

void CalcView::setEntryMode(partslist::PartsListEntryMode mode, const FieldTexts& typed) {
    absorb(typed);
    entryMode_ = mode;
    // the calculator is shown anew: no typed value is marked as differing from the family table
    erpOffered_ = priceOffered_ = false;
    refresh();
}

void CalcView::newEntry(const FieldTexts& typed) {
    absorb(typed);
    entryMode_ = partslist::PartsListEntryMode::New;
    erpOffered_ = priceOffered_ = false;
    auto& calc = ws_.calc;
    calc.stck = 1.0;
    quantityText_ = "1";
    positionText_ = partNumberText_ = designationText_ = remarksText_ = "-";
    if (base::traitsOf(calc.hauswahl).formula) {
        // the family tables keep their own ERP numbers and prices
        erpText_ = "-";
        calc.at(calc.typePrice) = 0.0;
        calc.at(calc.typePriceUnit) = 0;
        takePriceUnit();
    }
    runCalculation();
}

std::optional<partslist::PartsListEntry> CalcView::takeOverEntry(const FieldTexts& typed) {
    absorb(typed);
    refresh();
    if (!state_.takeOverEnabled) return std::nullopt;
    runCalculation();
    const auto& calc = ws_.calc;
    if (!calc.calculated) return std::nullopt;

    partslist::CalculatorEntryFields boxes;
    boxes.position = positionText_;
    boxes.quantity = calc.stck;
    boxes.partNumber = partNumberText_;
    boxes.designation = designationText_;
    boxes.erp = erpText_;
    boxes.remarks = remarksText_;
    boxes.surface = surfaceChecked_;
    boxes.typeCaption = state_.typeCaption;
    partslist::TakeOverSources sources;
    for (std::size_t b = 0; b < sources.unitLabels.size(); ++b)
        sources.unitLabels[b] = state_.entries[b].unitText;
    if (const engine::BodyDescription* description = ws_.descriptions().of(calc.hauswahl))
        sources.type = &description->type(calc.currentType());
    sources.family = currentFamily();
    sources.favourite = ws_.favourites.current();
    return partslist::entryFromCalculation(calc, boxes, sources);
}

namespace {

using partslist::PartsListEntry;
namespace field = partslist::field;

// Remarks as the boxes show them: every " | " of the stored line is a line break again.
std::string remarksLines(std::string_view stored) {
    std::string out;
    for (std::size_t i = 0; i < stored.size();) {
        if (stored.compare(i, 3, " | ") == 0) {
            out += '\n';
            i += 3;
        } else {
            out += stored[i++];
        }
    }
    return out;
}

// Whether the entry's material becomes favourite slot 1: every body with a material of its own except
// the extra body given by its mass.
bool takesFavourite(const PartsListEntry& entry) {
    const int category = entry.category();
    if (category == base::kCustomParts || !base::traitsOf(category).valid) return false;
    return category != base::kExtra || base::readInteger(entry[field::kAuswahl]) <= 4;
}

// A unit drop-down set as a loaded entry says: first the row `fallback` (when the table has it), then
// the first row whose symbol is `symbol`, if any.
void restoreUnit(const units::UnitTables& tables, units::UnitSelection& selection, UnitSelector selector,
                 int fallback, std::string_view symbol) {
    const units::UnitTable& table = tables.table(units::kindOf(selector));
    if (fallback <= table.rowCount()) selection.setRow(selector, fallback);
    for (int row = 1; row <= table.rowCount(); ++row) {
        if (table.unit(row) == symbol) {
            selection.setRow(selector, row);
            return;
        }
    }
}

// A price as the parts list shows it: at least two decimals.
std::string priceText(std::string_view stored) {
    return engine::formatPriceEntry(base::readNumber(stored));
}

// A price unit as stored; none (0) counts as the first unit.
int priceUnitOf(std::string_view stored) {
    const int unit = base::readInteger(stored);
    return unit == 0 ? 1 : unit;
}

} // namespace

bool CalcView::loadEntry(const partslist::PartsListEntry& entry, partslist::PartsListEntryMode mode,
                         const FieldTexts& typed, const MaterialRecreation& recreate) {
    absorb(typed);
    // the type position and, for a table body, its size's position and material as the tables hold them
    PartsListEntry e = entry;
    partslist::checkConsistency(e, ws_.data);
    const int category = e.category();
    if (!base::traitsOf(category).valid || e.typePosition < 0 ||
        e.typePosition >= engine::kTypesPerCategory) {
        refresh();
        return false;
    }
    auto& calc = ws_.calc;
    entryMode_ = mode;

    // the body, as if its category and type had been chosen
    calc.hauswahl = category;
    calc.auswahl[static_cast<std::size_t>(category)] = e.typePosition;
    favouritesOnly_ = false;

    // the boxes of the entry
    calc.stck = base::readNumber(e[field::kStck]);
    positionText_ = e[field::kPos];
    partNumberText_ = e[field::kSachnr];
    designationText_ = e[field::kBenennung];
    remarksText_ = remarksLines(e[field::kBem]);
    calc.hgPressed = e[field::kHgIco] == "1";
    surfaceChecked_ = base::readNumber(e[field::kSurfaceIco]) > 0.0;

    loadMaterial(e, recreate);
    loadInputs(e);
    if (base::traitsOf(category).formula) {
        // the entry's price is the body type's price
        calc.at(calc.typePrice) = base::readNumber(e[field::kPrice]);
        calc.at(calc.typePriceUnit) = base::readInteger(e[field::kPriceunittyp]);
    }
    setUpEntries();
    loadErpAndPrice(e);
    runCalculation();
    return true;
}

void CalcView::loadMaterial(const partslist::PartsListEntry& entry, const MaterialRecreation& recreate) {
    using storage::MaterialRecord;
    if (entry[field::kMatbez] == "-") return; // no material
    // the table as it is now: another workstation may have changed it
    ws_.readMaterials(asker_);
    const auto found = std::find_if(ws_.materials.begin(), ws_.materials.end(), [&](const MaterialRecord& r) {
        return r[MaterialRecord::kRho] == entry[field::kRho] &&
               r[MaterialRecord::kIcoId] == entry[field::kMatico] &&
               r[MaterialRecord::kBez1] == entry[field::kMatbez];
    });
    if (found != ws_.materials.end()) {
        if (takesFavourite(entry)) ws_.favourites.choose(*found);
        return;
    }
    const bool readOnly = ws_.settings.mode_db != 0;
    base::Message missing(readOnly ? 139 : 138, base::MessageIcon::Information);
    missing.line(1).lineBreak().line(2).lineBreak().line(3).lineBreak().line(4);
    asker_.ask(missing);
    if (readOnly || !recreate) return;
    MaterialRecord record;
    record[MaterialRecord::kBez1] = entry[field::kMatbez];
    record[MaterialRecord::kRho] = entry[field::kRho];
    record[MaterialRecord::kIcoId] = entry[field::kMatico];
    if (recreate(record)) storeRecreatedMaterial(record, takesFavourite(entry));
}

void CalcView::storeRecreatedMaterial(const storage::MaterialRecord& record, bool favourite) {
    const auto result =
        materials::storeMaterialChange(ws_.dataFolder(), ws_.platform(), asker_, ws_.materials,
                                       {materials::MaterialChange::Kind::Append, 0, record});
    // (a full table takes nothing: the calculation keeps its material)
    if (favourite && result.outcome != materials::MaterialStoreOutcome::Refused)
        ws_.favourites.choose(record);
}

void CalcView::loadInputs(const partslist::PartsListEntry& entry) {
    auto& calc = ws_.calc;
    auto& selection = ws_.selection;
    const auto& tables = ws_.units;
    const int category = calc.hauswahl;
    const base::CategoryTraits& traits = base::traitsOf(category);
    const auto unit = [&](int k) { return std::string_view(entry[field::unit(k)]); };

    if (traits.formula) {
        engine::EntryValues& values = calc.currentEntries();
        for (int k = 1; k <= partslist::kDimensionCount; ++k)
            values[static_cast<std::size_t>(k - 1)] = base::readNumber(entry[field::mass(k)]);
        if (category == base::kPrismatic) {
            const int code = base::readInteger(entry[field::unittyp(1)]);
            restoreUnit(tables, selection, UnitSelector::LInput, 2,
                        code > 0 && code < 10 ? unit(1) : unit(2));
        } else if (category == base::kSolid) {
            restoreUnit(tables, selection, UnitSelector::LInput, 2, unit(1));
        } else {
            switch (calc.currentType()) {
            case 0:
                restoreUnit(tables, selection, UnitSelector::VInput, 2, unit(1));
                break;
            case 1:
            case 2:
                restoreUnit(tables, selection, UnitSelector::LInput1, 2, unit(2));
                break;
            case 3:
                restoreUnit(tables, selection, UnitSelector::AInput, 5, unit(2));
                break;
            case 4:
                restoreUnit(tables, selection, UnitSelector::AInput, 5, unit(1));
                restoreUnit(tables, selection, UnitSelector::LInput1, 2, unit(2));
                break;
            case 5:
                restoreUnit(tables, selection, UnitSelector::MInput2, 7, unit(1));
                break;
            default:
                break;
            }
        }
        return;
    }

    const storage::FamilyRecord* family = currentFamily();
    if (!family) return;
    if (traits.tableEntry != base::TableEntry::None) {
        // the length (area) was typed, the mass follows from it
        calc.currentAltChoice() = 0;
        const double value = base::readNumber(entry[field::mass(1)]);
        if (traits.tableEntry == base::TableEntry::Length) {
            calc.tableLength = value;
            restoreUnit(tables, selection, UnitSelector::LInput2, 2, unit(1));
        } else {
            calc.tableArea = value;
            restoreUnit(tables, selection, UnitSelector::AInput2, 2, unit(1));
        }
    }
    const int material = traits.familyMaterials ? base::readInteger(entry[field::mass(3)]) : 0;
    calc.at(calc.selectedMaterial) = material;
    const auto offered = engine::sizeListEntries(*family, material);
    const int position = base::readInteger(entry[field::mass(2)]);
    calc.at(calc.selectedSize) = position >= 0 && position < static_cast<int>(offered.size())
                                     ? offered[static_cast<std::size_t>(position)].size
                                     : -1;
}

void CalcView::loadErpAndPrice(const partslist::PartsListEntry& entry) {
    auto& calc = ws_.calc;
    const storage::FamilyRecord* family = currentFamily();
    if (base::traitsOf(calc.hauswahl).formula || !family) {
        erpText_ = entry[field::kErp];
        return;
    }
    const storage::Combination* combination = engine::chosenCombination(calc, family);
    if (!combination) return;
    using storage::Combination;

    const std::string tableErp((*combination)[Combination::kErp]);
    if (tableErp != entry[field::kErp]) {
        panel_ = ResultsPanel::Description;
        base::Message question(116, base::MessageIcon::Question, base::MessageButtons::YesNo);
        question.line(1)
            .text(entry[field::kErp])
            .lineBreak()
            .line(2)
            .text(tableErp)
            .lineBreak()
            .line(3)
            .lineBreak()
            .line(4);
        if (asker_.ask(question) != base::MessageAnswer::Yes) {
            // the entry's number stays, offered for storing into the table
            erpText_ = entry[field::kErp];
            erpOffered_ = writeBackOffered();
        }
    }

    const std::string_view tablePrice = (*combination)[Combination::kBasicprice];
    const int tableUnit = priceUnitOf((*combination)[Combination::kBasicpriceunitNr]);
    const int entryUnit = priceUnitOf(entry[field::kPriceunittyp]);
    if (base::readNumber(tablePrice) == base::readNumber(entry[field::kPrice]) && tableUnit == entryUnit)
        return;
    panel_ = ResultsPanel::Price;
    const units::UnitTable& priceUnits = ws_.units.price;
    base::Message question(117, base::MessageIcon::Question, base::MessageButtons::YesNo);
    question.line(1)
        .text(priceText(entry[field::kPrice]) + " " + priceUnits.unit(entryUnit))
        .lineBreak()
        .line(2)
        .text(priceText(tablePrice) + " " + priceUnits.unit(tableUnit))
        .lineBreak()
        .line(3)
        .lineBreak()
        .line(4);
    if (asker_.ask(question) == base::MessageAnswer::Yes) return;
    // the entry's price becomes the body's, offered for storing into the table
    calc.at(calc.typePrice) = base::readNumber(entry[field::kPrice]);
    calc.at(calc.typePriceUnit) = entryUnit;
    takePriceUnit();
    priceOffered_ = writeBackOffered();
}

// ---------------------------------------------------------------------------------------------------
// The state

void CalcView::refresh() {
    auto& calc = ws_.calc;
    const int category = calc.hauswahl;
    const base::CategoryTraits& traits = base::traitsOf(category);
    const units::UnitConverter converter(ws_.units, ws_.selection);
    const storage::FamilyRecord* family = currentFamily();
    auto& s = state_;

    s.category = category;
    s.type = calc.currentType();
    s.types = calc.auswahl;
    fillTypeButtons();
    const bool noFamily = traits.userDefined && ws_.data.families(category).empty();
    s.tipShown = ws_.settings.mode_db == 0 && noFamily;
    s.wizardEnabled = windows_.wizard && ws_.settings.mode_db == 0;

    const engine::TableEntryCaptions captions{ws_.texts.text(TextTable::txtMainField, 19),
                                              ws_.texts.text(TextTable::txtMainField, 20),
                                              ws_.texts.text(TextTable::txtMainField, 21)};
    const engine::EntrySetup setup = engine::setUpEntries(calc, ws_.descriptions(), converter, captions,
                                                          family ? family->designation : std::string());
    s.typeCaption = setup.typeCaption;

    // the drawing of the type, or the placeholder with its label
    const std::filesystem::path program = ws_.folders.programFolder;
    std::optional<std::filesystem::path> drawing;
    if (!traits.userDefined)
        drawing = engine::findDrawing(engine::drawingFolder(program), setup.drawingName);
    else if (family)
        drawing = engine::findFamilyDrawing(program, family->drawingPath);
    s.drawing = drawing ? *drawing : engine::placeholderDrawing(program);
    s.noDrawing = !drawing;

    for (std::size_t k = 0; k < s.entries.size(); ++k) {
        const engine::EntryView& view = setup.entries[k];
        const bool derived = derivedEntry_ && *derivedEntry_ == static_cast<int>(k);
        s.entries[k] = EntryBoxView{view.visible, !derived, view.caption, view.unitText,
                                    derived && derivedCleared_ ? std::string("0") : view.text};
    }
    fillUnitSelectors();
    const auto shown = [&](UnitSelector selector, bool on) {
        s.selectors[static_cast<std::size_t>(selector)].shown = on;
    };
    shown(UnitSelector::LInput, setup.unitLInput);
    shown(UnitSelector::LInput1, setup.unitLInput1);
    shown(UnitSelector::LInput2, setup.unitLInput2);
    shown(UnitSelector::AInput, setup.unitAInput);
    shown(UnitSelector::AInput2, setup.unitAInput2);
    shown(UnitSelector::VInput, setup.unitVInput);
    shown(UnitSelector::MInput, setup.unitMInput);
    shown(UnitSelector::MInput2, setup.unitMInput2);
    s.areaCalc0 = setup.areaCalc0;
    s.areaCalc1 = setup.areaCalc1;
    s.areaCalcEnabled = windows_.areaCalculator;

    s.sizeListShown = setup.sizeList;
    fillSizes();
    s.headPanelShown = traits.hasSizeList;
    s.favouritesOnlyChecked = favouritesOnly_;
    s.setFavouriteEnabled = writeBackOffered() && !favouritesOnly_ && !s.sizes.items.empty();
    s.hgShown = traits.commercialWeight;
    s.hgEnabled = !noFamily;
    s.hgChecked = calc.hgPressed;
    s.hgMarkShown = s.hgShown && calc.hgPressed;
    fillMaterials();
    s.materialsEnabled = setup.favourites;
    s.rhoEnabled = setup.favourites;
    s.rhoText = rhoText_;
    s.rhoUnit = ws_.texts.text(TextTable::txtMainField, 36);
    s.materialButtonEnabled = setup.materialButton && windows_.materialSelection;
    s.quantityText = quantityText_;
    // a user category without any family has nothing to calculate
    s.calculateEnabled = !noFamily;

    s.surfaceSwitchShown = traits.surfaceView;
    s.surfaceView = surfaceView_;
    s.surfaceChecked = surfaceChecked_;
    s.surfaceMarkShown = traits.surfaceView && surfaceChecked_;
    s.panel = panel_;
    fillResults();
    fillPrices();

    const int d = calc.decimals;
    s.decimalsText = ws_.texts.text(TextTable::txtDecimals, 2) +
                     (d >= 7 ? ws_.texts.text(TextTable::txtDecimals, 3) : std::to_string(d));
    fillEntryMode();
}

void CalcView::fillEntryMode() {
    auto& s = state_;
    const int mode = static_cast<int>(entryMode_);
    s.entryMode = entryMode_;
    s.statusPicture = mode + 1;
    s.statusIcon = engine::drawingFolder(ws_.folders.programFolder) / "icons" /
                   ("status_" + std::to_string(s.statusPicture) + ".svg");
    s.statusToolTip = ws_.texts.text(TextTable::txtMainField, 22 + mode);
    s.takeOverEnabled = entryMode_ != partslist::PartsListEntryMode::Plain && ws_.settings.mode_trz == 0 &&
                        s.calculateEnabled;
    s.positionText = positionText_;
    s.partNumberText = partNumberText_;
    s.designationText = designationText_;
    s.remarksText = remarksText_;
}

void CalcView::fillTypeButtons() {
    const std::filesystem::path gfx = engine::drawingFolder(ws_.folders.programFolder);
    const engine::Descriptions descriptions = ws_.descriptions();
    for (int category = 0; category < base::kCategoryCount; ++category) {
        const base::CategoryTraits& traits = base::traitsOf(category);
        auto& buttons = state_.typeButtons[static_cast<std::size_t>(category)];
        buttons.clear();
        if (traits.formula) {
            const engine::BodyDescription* description = descriptions.of(category);
            for (int t = 0; t < engine::formulaTypeCount(category); ++t)
                buttons.push_back({{},
                                   description ? description->type(t).typeName : std::string(),
                                   gfx / "buttons" / (twoDigits(category) + "_" + twoDigits(t) + ".svg"),
                                   true});
            continue;
        }
        const auto& families = ws_.data.families(category);
        if (!traits.userDefined) {
            // one button per standard family: its own picture (the installation's "cc_ff" in gfx/buttons),
            // or its short designation where the installation has none
            const auto count =
                std::min<std::size_t>(families.size(), static_cast<std::size_t>(traits.familyCapacity));
            for (std::size_t f = 0; f < count; ++f) {
                const auto picture = engine::findDrawing(gfx / "buttons", twoDigits(category) + "_" +
                                                                              twoDigits(static_cast<int>(f)));
                buttons.push_back({picture ? std::string() : families[f].shortDesignation,
                                   families[f].designation, picture ? *picture : std::filesystem::path(),
                                   true});
            }
            continue;
        }
        // user-defined families: numbered buttons with the default picture, or the family's own picture
        // alone; the buttons beyond the number of families are hidden
        for (int i = 0; i < traits.familyCapacity; ++i) {
            TypeButtonView button{twoDigits(i + 1), {}, gfx / "icons" / "user.svg", false};
            if (i < static_cast<int>(families.size())) {
                const auto& f = families[static_cast<std::size_t>(i)];
                button.visible = true;
                button.toolTip = f.designation;
                if (const auto picture = engine::findFamilyDrawing(ws_.folders.programFolder, f.buttonPath)) {
                    button.icon = *picture;
                    button.text.clear();
                }
            }
            buttons.push_back(std::move(button));
        }
    }
}

void CalcView::fillUnitSelectors() {
    for (int i = 0; i < kViewSelectorCount; ++i) {
        const auto selector = static_cast<UnitSelector>(i);
        state_.selectors[static_cast<std::size_t>(i)].list =
            unitList(ws_.units.table(units::kindOf(selector)), ws_.selection.row(selector));
        state_.selectors[static_cast<std::size_t>(i)].shown = true; // entry selectors: set by the caller
    }
}

void CalcView::fillMaterials() {
    auto& calc = ws_.calc;
    const std::filesystem::path gfx = engine::drawingFolder(ws_.folders.programFolder);
    ListView& list = state_.materials;
    list = ListView{};
    if (base::traitsOf(calc.hauswahl).familyMaterials) {
        if (const storage::FamilyRecord* family = currentFamily()) {
            for (std::size_t m = 0; m < family->materials.size(); ++m) {
                const auto& material = family->materials[m];
                list.items.push_back({{material[storage::MaterialRecord::kBez1]},
                                      static_cast<int>(m),
                                      classIcon(gfx, material)});
            }
            int& chosen = calc.at(calc.selectedMaterial);
            if (chosen < 0 || chosen >= static_cast<int>(family->materials.size())) chosen = 0;
            if (!family->materials.empty()) list.current = chosen;
        }
        return;
    }
    const auto& slots = ws_.favourites.slotList();
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const auto& record = slots[k];
        if (record[storage::MaterialRecord::kBez1].empty()) continue; // an unused slot
        list.items.push_back(
            {{record[storage::MaterialRecord::kBez1]}, static_cast<int>(k), classIcon(gfx, record)});
    }
    list.current = list.items.empty() ? -1 : 0;
}

void CalcView::fillSizes() {
    auto& calc = ws_.calc;
    auto& s = state_;
    s.sizes = ListView{};
    s.favouritesOnlyEnabled = favouritesOnly_;
    const storage::FamilyRecord* family = s.sizeListShown ? currentFamily() : nullptr;
    if (family) {
        const int material = calc.at(calc.selectedMaterial);
        const auto offered = engine::sizeListEntries(*family, material, favouritesOnly_);
        const std::filesystem::path favourite =
            engine::drawingFolder(ws_.folders.programFolder) / "icons" / "favourite.svg";
        for (const auto& entry : offered)
            s.sizes.items.push_back(
                {{entry.designation}, entry.size, entry.favourite ? favourite : std::filesystem::path()});
        if (!offered.empty()) s.sizes.current = engine::sizeListPosition(offered, calc.at(calc.selectedSize));
        for (const auto& entry : favouritesOnly_ ? offered : engine::sizeListEntries(*family, material))
            s.favouritesOnlyEnabled = s.favouritesOnlyEnabled || entry.favourite;
    }
    const bool sizes = !s.sizes.items.empty();
    const bool offered = writeBackOffered() && sizes;
    s.erpButtonShown = sizes;
    s.priceButtonShown = sizes;
    s.priceDateShown = sizes;
    s.erpButtonEnabled = offered && erpOffered_;
    s.priceButtonEnabled = offered && priceOffered_;
    s.erpAttention = offered && erpOffered_;
    s.priceAttention = offered && priceOffered_;
    s.priceDateEnabled = !s.priceAttention;
    s.priceDate = sizes ? priceDate_ : std::string();
    s.erpText = erpText_;
}

void CalcView::fillPrices() {
    auto& calc = ws_.calc;
    auto& s = state_;
    const units::UnitTable& table = ws_.units.price;
    s.priceText = priceText_;
    s.priceUnits = ListView{};
    for (int unit : prices::offeredPriceUnits(table, calc.hauswahl, calc.currentType())) {
        if (priceUnit_ && unit == *priceUnit_)
            s.priceUnits.current = static_cast<int>(s.priceUnits.items.size());
        s.priceUnits.items.push_back({{table.unit(unit), table.row(unit).descr}, unit, {}});
    }
    // without a price unit the price counts per kilogram (unit 1) and the unit shows as a dash
    s.priceUnitText = priceUnit_ ? table.unit(*priceUnit_) : ws_.texts.text(TextTable::txtMainField, 37);

    const int currency = ws_.selection.row(UnitSelector::PResults);
    s.currencyUnit = ws_.units.currency.unit(currency);
    s.rateDate = ws_.units.currency.row(currency).date;
    s.exchangeButtonEnabled = windows_.settings;
    const engine::ResultPrices price =
        engine::resultPrices(calc, units::UnitConverter(ws_.units, ws_.selection));
    s.price = {base::formatFixed(price.piece, 2), base::formatFixed(price.total, 2)};
}

void CalcView::fillResults() {
    const auto& calc = ws_.calc;
    auto& s = state_;
    const units::UnitConverter converter(ws_.units, ws_.selection);
    s.volumeUnit = converter.unitName(UnitSelector::VResults);
    s.massUnit = converter.unitName(UnitSelector::MResults);
    s.surfaceUnit = converter.unitName(UnitSelector::AResults);
    s.rows.clear();
    const int d = calc.decimals;
    const auto shown = [&](UnitSelector selector, double value) {
        return base::formatDisplay(converter.fromBase(selector, value), d);
    };
    s.volume = {shown(UnitSelector::VResults, calc.volumePiece),
                shown(UnitSelector::VResults, calc.volumeTotal)};
    s.mass = {shown(UnitSelector::MResults, calc.massPiece), shown(UnitSelector::MResults, calc.massTotal)};
    s.surface = {shown(UnitSelector::AResults, calc.surfacePiece),
                 shown(UnitSelector::AResults, calc.surfaceTotal)};
    if (const engine::BodyDescription* description = ws_.descriptions().of(calc.hauswahl)) {
        s.rows = engine::resultRows(calc, *description, converter);
    } else {
        const auto text = [&](int index) { return ws_.texts.text(TextTable::txtWizType, index); };
        s.rows = engine::tableResultRows(calc, currentFamily(),
                                         {text(13), text(14), text(19), text(15), text(16)});
    }
}

} // namespace ponderix::app
