/*
 * Fills the displayed state of a thermal expansion calculator and recomputes it on each
 * calculating event. Opening loads the unit, length, material and temperature difference from the
 * workspace into members. Later events first take the typed texts into those members and then
 * compute from them, so the results follow the members, not the boxes. The unit is only a label:
 * it never enters the calculation.
 */
#include "app/DeltaLCalc.h"

#include "app/LanguageTexts.h"
#include "app/Workspace.h"
#include "base/MainCategory.h"
#include "base/Message.h"
#include "base/NumberText.h"
#include "engine/ThermalExpansion.h"

#include <algorithm>

namespace ponderix::app {

namespace {

constexpr double kDefaultDeltaT = 20.0; // K
constexpr int kFallbackUnit = 2;        // of the length table

std::string text(const Workspace& ws, int index) {
    return ws.texts.text(TextTable::txtDeltaL, index);
}

// Decides both which unit selector and which length `open` reads, so the number and its unit stay
// matched.
bool isProfile(int category) {
    return category == base::kStandardProfiles || category == base::kCustomProfiles;
}

} // namespace

// Both references are kept, so the workspace and the asker must outlive this object.
DeltaLCalc::DeltaLCalc(Workspace& workspace, base::Asker& asker) : ws_(workspace), asker_(asker) {}

void DeltaLCalc::open() {
    DeltaLCalcState& s = state_;
    // Captions are fetched at each opening, so changed language tables show the next time.
    s.title = text(ws_, 1);
    s.heading = text(ws_, 2);
    s.materialCaption = text(ws_, 3);
    s.densityCaption = text(ws_, 4);
    s.coefficientCaption = text(ws_, 5);
    s.lengthCaption = text(ws_, 6);
    s.unitCaption = text(ws_, 7);
    s.deltaTCaption = text(ws_, 8);
    s.deltaLCaption = text(ws_, 9);
    s.plusCaption = text(ws_, 10);
    s.minusCaption = text(ws_, 11);
    s.materialButton = text(ws_, 12);
    s.calculateCaption = text(ws_, 13);
    s.infoCaption = text(ws_, 14);
    s.exitCaption = text(ws_, 15);
    s.densityUnit = text(ws_, 16);
    s.coefficientUnit = text(ws_, 17);
    s.deltaTUnit = text(ws_, 18);

    const engine::CalcState& calc = ws_.calc;
    const int category = calc.hauswahl;
    // the unit of the length the main window shows for this body
    using units::UnitSelector;
    unit_ = ws_.selection.row(isProfile(category) ? UnitSelector::LInput2 : UnitSelector::LInput);
    // Rows count from 1; a row outside the length table would have no unit to show.
    if (unit_ < 1 || unit_ > ws_.units.length.rowCount()) unit_ = kFallbackUnit;
    // the body's length: a prismatic body's last entry, a profile's length; none for the others
    length_ = 0.0;
    if (category == base::kPrismatic) {
        const engine::TypeDescription& type = ws_.trans.type(calc.currentType());
        // The length is the last input: with three inputs it is entry 2. The empty check keeps the
        // unsigned `size() - 1` from wrapping around.
        if (!type.inputs.empty()) length_ = calc.currentEntries()[type.inputs.size() - 1];
    } else if (isProfile(category)) {
        length_ = calc.tableLength;
    }
    // Zero counts as "not set": a difference left at 0 reopens as 20, while 35 stays 35.
    if (deltaT_ == 0) deltaT_ = kDefaultDeltaT;
    // the material of the body: a table body's family material, else the current material
    const storage::MaterialRecord* material = &ws_.favourites.current();
    // If the family or the chosen material is out of range, the current favourite set above stays
    // in use.
    if (!base::traitsOf(category).formula && category != base::kCustomParts) {
        const auto& families = ws_.data.families(category);
        const int family = calc.currentType();
        if (family >= 0 && family < static_cast<int>(families.size())) {
            const auto& materials = families[static_cast<std::size_t>(family)].materials;
            const int chosen = calc.at(calc.selectedMaterial);
            if (chosen >= 0 && chosen < static_cast<int>(materials.size()))
                material = &materials[static_cast<std::size_t>(chosen)];
        }
    }
    setMaterial(*material);
    s.units = unitList(ws_.units.length, unit_);
    s.lengthUnit = ws_.units.length.unit(unit_);
    s.lengthText = base::formatNumber(length_);
    s.deltaTText = base::formatNumber(deltaT_);
    compute();
}

void DeltaLCalc::setMaterial(const storage::MaterialRecord& record) {
    state_.materialText = record[storage::MaterialRecord::kBez1];
    state_.densityText = record[storage::MaterialRecord::kRho];
    // The number is used for calculating, while the box shows the stored text unformatted.
    alpha_ = base::readNumber(record[storage::MaterialRecord::kWKoeff]);
    state_.coefficientText = record[storage::MaterialRecord::kWKoeff]; // as stored
}

// Must run before `compute`, which reads only the members. The boxes are rewritten with the
// numbers as understood.
void DeltaLCalc::absorb(const DeltaLTexts& typed) {
    length_ = base::readEntryNumber(typed.length);
    deltaT_ = base::readEntryNumber(typed.deltaT);
    state_.lengthText = base::formatNumber(length_);
    state_.deltaTText = base::formatNumber(deltaT_);
}

void DeltaLCalc::compute() {
    const engine::ThermalExpansion r = engine::thermalExpansion(length_, alpha_, deltaT_);
    state_.deltaLText = base::formatNumber(r.deltaL);
    state_.plusText = base::formatNumber(r.plus);
    state_.minusText = base::formatNumber(r.minus);
}

void DeltaLCalc::calculate(const DeltaLTexts& typed) {
    absorb(typed);
    compute();
}

void DeltaLCalc::unitChosen(int row, const DeltaLTexts& typed) {
    absorb(typed);
    // A row outside the table keeps the previous unit, and the rebuilt list shows that one again.
    // The length is not converted: 1000 stays 1000 under the new unit.
    if (row >= 1 && row <= ws_.units.length.rowCount()) unit_ = row;
    state_.units = unitList(ws_.units.length, unit_);
    state_.lengthUnit = ws_.units.length.unit(unit_);
    compute();
}

void DeltaLCalc::materialApplied(const storage::MaterialRecord& record, const DeltaLTexts& typed) {
    absorb(typed);
    setMaterial(record);
    // The message does not reject the material; it stays set and the results are computed with a
    // coefficient of 0.
    if (alpha_ == 0) asker_.ask(base::Message(172, base::MessageIcon::Warning).line(1).lineBreak().line(2));
    compute();
}

void DeltaLCalc::info() {
    asker_.ask(base::Message(171, base::MessageIcon::Information)
                   .line(1)
                   .lineBreak()
                   .line(2)
                   .lineBreak()
                   .line(3)
                   .lineBreak()
                   .line(4));
}

// Only tidies the box texts. The members and the results shown stay as they were until an event
// that absorbs the texts.
void DeltaLCalc::inputLeft(const DeltaLTexts& typed) {
    state_.lengthText = base::formatNumber(base::readEntryNumber(typed.length));
    state_.deltaTText = base::formatNumber(base::readEntryNumber(typed.deltaT));
}

} // namespace ponderix::app
