// The calculation view and parts-list entries: the entry mode with its status picture and take-over
// button, a new entry, the entry a take-over makes, and an entry loaded back for copying or editing (its
// material, ERP number and price compared with the tables as they are now).

#include "app/CalcView.h"

#include "app/Workspace.h"
#include "base/NumberText.h"
#include "partslist/PartsList.h"
#include "partslist/TakeOver.h"
#include "storage/DataSetFiles.h"
#include "storage/FamilyFile.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace ponderix;
using app::FieldTexts;
using partslist::PartsListEntry;
using partslist::PartsListEntryMode;
namespace field = partslist::field;
using storage::MaterialRecord;

namespace {

// Write-back is switched on for each test here, because the price and ERP buttons stay disabled in
// the view until a window for storing is announced.
struct Started : test::StartedCalcView {
    Started() { view->setWindows({.valueWriteBack = true}); }

    // Describes what a user types into the boxes of an entry.
    FieldTexts described(FieldTexts t) const {
        // Works on its own copy and fills just these four boxes, so quantity, price, ERP number
        // and dimensions stay as the caller passed them.
        t.position = "10";
        t.partNumber = "PN-4711";
        t.designation = "Base plate";
        t.remarks = "first line\nsecond line";
        return t;
    }
    // A new entry taken over from what `setUp` chose and typed.
    PartsListEntry takenOver(const std::function<void(Started&)>& setUp) {
        // newEntry has to come first: it sets the text boxes to "-" and the quantity to 1, so
        // called later it would wipe what setUp typed. It also leaves the Plain mode, in which
        // nothing can be taken over.
        view->newEntry(shown());
        setUp(*this);
        // The described texts reach the view as the fields of this event. The view keeps typed
        // texts in its state, so shown() on the next line already contains them.
        view->setSurfaceChecked(true, described(shown()));
        const auto entry = view->takeOverEntry(shown());
        EXPECT_TRUE(entry);
        // EXPECT_TRUE does not stop the test, so a failed take-over hands back an empty entry
        // instead of reading an empty optional.
        return entry.value_or(PartsListEntry{});
    }
    // at() throws when fewer messages were recorded, so a wrong index ends the test instead of
    // reading past the list.
    std::string message(std::size_t k) const { return asker.messages().at(k).body(&ws->texts); }
    // Takes the message number first and the line second, the reverse of msgLine.
    std::string line(int message, int j) const { return ws->texts.msgLine(j, message); }
};

// Compares two entries field by field and returns the key with both values, such as "a / b", for
// each field that differs. An empty result means equal entries; otherwise the failure output names
// the fields at fault.
std::vector<std::pair<std::string_view, std::string>> differences(const PartsListEntry& a,
                                                                  const PartsListEntry& b) {
    std::vector<std::pair<std::string_view, std::string>> out;
    for (int k = 0; k < partslist::kFieldCount; ++k)
        if (a[k] != b[k]) out.emplace_back(partslist::fieldKey(k), a[k] + " / " + b[k]);
    return out;
}

// With lengths in mm this is 100 × 50 × 1000, so 0.005 m³ a piece and 0.015 m³ for the three. The
// density is left as shown, so it comes from the current favourite material.
void cuboid(Started& s) {
    s.view->selectCategory(base::kPrismatic, s.shown());
    s.view->selectType(0, s.shown());
    FieldTexts t = s.shown();
    t.entries[0] = "100";
    t.entries[1] = "50";
    t.entries[2] = "1000";
    t.quantity = "3";
    s.view->calculate(t);
}

// The material is chosen before the size, because each material of a family brings its own sizes.
// The length and quantity go in together with the hg switch, so there is no separate calculate
// call.
void ipe200(Started& s) {
    s.view->selectCategory(base::kStandardProfiles, s.shown());
    s.view->materialChosen(1, s.shown()); // 1.0577 S355J2
    s.view->sizeTyped("IPE 200", s.shown());
    FieldTexts t = s.shown();
    t.entries[7] = "6000"; // mm
    t.quantity = "2";
    s.view->hgToggled(true, t);
}

// Leaves the first family, size and material chosen, which is why the ERP test below can change
// combination(0, 0) and meet this very entry.
void sheet(Started& s) {
    s.view->selectCategory(base::kStandardSheets, s.shown());
    FieldTexts t = s.shown();
    t.entries[7] = "2.5";
    s.view->calculate(t);
}

// The extra body given by its mass per area: area (box 4, in cm²), mass per area and thickness.
void extraType2(Started& s) {
    s.view->selectCategory(base::kExtra, s.shown());
    s.view->selectType(2, s.shown());
    FieldTexts t = s.shown();
    // Gives each visible box its own value above zero: box 0 gets 3, box 1 gets 5, box 4 gets 11.
    // Two boxes swapped on loading would therefore show up as differences. Hidden boxes keep their
    // text.
    for (std::size_t k = 0; k < t.entries.size(); ++k)
        if (s.state().entries[k].visible) t.entries[k] = std::to_string(2 * k + 3);
    s.view->calculate(t);
}

void customPart(Started& s) {
    s.view->selectCategory(base::kCustomParts, s.shown());
    s.view->calculate(s.shown());
}

} // namespace

TEST(CalcViewEntry, ModePictureAndTakeOverButton) {
    Started s;
    // Runs all eight pairs of mode_trz and entry mode. Only modes 1 to 3 with mode_trz 0 may
    // enable the button.
    for (int trz : {0, 1}) {
        s.ws->settings.mode_trz = trz;
        for (int mode = 0; mode <= 3; ++mode) {
            // The setting above is written straight into the workspace, without an event. This
            // call comes after it so that the state read below reflects both values.
            s.view->setEntryMode(static_cast<PartsListEntryMode>(mode), s.shown());
            const auto& st = s.state();
            // Pictures count from 1 and modes from 0, so modes 0 to 3 show pictures 1 to 4; their
            // tool tips are the texts 22 to 25.
            EXPECT_EQ(st.statusPicture, mode + 1);
            EXPECT_TRUE(std::filesystem::is_regular_file(st.statusIcon)) << st.statusIcon;
            EXPECT_EQ(st.statusToolTip, s.text(app::TextTable::txtMainField, 22 + mode));
            const bool enabled = mode > 0 && trz == 0;
            EXPECT_EQ(st.takeOverEnabled, enabled) << mode << " " << trz;
            // a disabled take-over makes no entry, however good the calculation
            cuboid(s);
            EXPECT_EQ(s.view->takeOverEntry(s.shown()).has_value(), enabled) << mode << " " << trz;
        }
    }
    // nothing to take over where nothing can be calculated: a user category without families
    s.ws->settings.mode_trz = 0;
    // The loop ended in mode 3, and mode_trz is 0 again, so the button would be enabled here. Only
    // the emptied category can turn it off.
    s.ws->data.families(base::kCustomParts).clear();
    s.view->rebuildFamilyButtons(s.shown());
    s.view->selectCategory(base::kCustomParts, s.shown());
    EXPECT_FALSE(s.state().takeOverEnabled);
    EXPECT_FALSE(s.view->takeOverEntry(s.shown()));
}

TEST(CalcViewEntry, NewEntryResetsTheBoxesAndTheFormulaBodysPrice) {
    Started s;
    FieldTexts t = s.described(s.shown());
    t.quantity = "7";
    t.erp = "E-1";
    t.price = "12.5";
    // Leaving the price box hands the typed 12.5 to the calculation of the formula body, so there
    // is a real price for newEntry to reset.
    s.view->priceLeft(t);
    s.view->newEntry(s.shown());
    const auto& st = s.state();
    EXPECT_EQ(st.entryMode, PartsListEntryMode::New);
    EXPECT_EQ(st.quantityText, "1");
    for (const std::string* text :
         {&st.positionText, &st.partNumberText, &st.designationText, &st.remarksText, &st.erpText})
        EXPECT_EQ(*text, "-");
    EXPECT_EQ(st.priceText, "0.00");
    EXPECT_EQ(s.ws->calc.at(s.ws->calc.typePriceUnit), 0);

    // a body of the family tables keeps the ERP number and price of its size
    s.view->selectCategory(base::kStandardSheets, s.shown());
    // A copy of the text, since the state changes with the next event and a reference would
    // compare the price with itself.
    const std::string price = s.state().priceText;
    t = s.shown();
    // This number is not in the table, so finding it again below shows that newEntry leaves the
    // box alone and does not merely reload it from the size.
    t.erp = "typed";
    s.view->newEntry(t);
    EXPECT_EQ(s.state().erpText, "typed");
    EXPECT_EQ(s.state().priceText, price);
    EXPECT_EQ(s.state().quantityText, "1");
}

// What a take-over makes is what loading the entry back restores: taking it over again gives the same
// entry, whatever the calculator showed in between.
TEST(CalcViewEntry, LoadingAnEntryRestoresWhatTheTakeOverStored) {
    const std::vector<std::pair<const char*, void (*)(Started&)>> bodies = {{"cuboid", cuboid},
                                                                            {"IPE 200", ipe200},
                                                                            {"sheet", sheet},
                                                                            {"extra 2", extraType2},
                                                                            {"part", customPart}};
    for (const auto& [name, setUp] : bodies) {
        SCOPED_TRACE(name);
        // A fresh workspace for each body keeps units, favourites and prices of one round out of
        // the next.
        Started s;
        const PartsListEntry taken = s.takenOver(setUp);
        // Stops at the empty entry that a failed take-over returns; comparing and loading it would
        // only add misleading failures.
        ASSERT_FALSE(taken[field::kHauswahl].empty());
        // The line break typed in the remarks is stored as " | ", and loading has to turn it back
        // into a line break, as checked below.
        EXPECT_EQ(taken[field::kBem], "first line | second line");
        // A value above zero proves that something was calculated, so the final comparison is not
        // between two empty results.
        EXPECT_GT(base::readNumber(taken[field::kMe]), 0.0);

        // another body with other boxes and units in between
        s.view->selectCategory(base::kSolid, s.shown());
        s.view->selectType(3, s.shown());
        s.view->unitChosen(units::UnitSelector::LInput, 3, s.shown());
        s.view->unitChosen(units::UnitSelector::LInput2, 1, s.shown());
        s.view->unitChosen(units::UnitSelector::AInput, 1, s.shown());
        s.view->hgToggled(false, s.shown());
        s.view->setSurfaceChecked(false, s.shown());
        s.view->newEntry(s.shown());
        // Drops what the steps so far may have asked, so that the check after loading sees only
        // messages of loadEntry.
        s.asker.clearMessages();

        ASSERT_TRUE(s.view->loadEntry(taken, PartsListEntryMode::Edit, s.shown()));
        // The streamed text is evaluated only when the check fails, so message(0) is not called on
        // an empty list.
        EXPECT_TRUE(s.asker.messages().empty()) << s.message(0);
        const auto& st = s.state();
        EXPECT_EQ(st.entryMode, PartsListEntryMode::Edit);
        EXPECT_EQ(st.positionText, "10");
        EXPECT_EQ(st.partNumberText, "PN-4711");
        EXPECT_EQ(st.designationText, "Base plate");
        EXPECT_EQ(st.remarksText, "first line\nsecond line");
        // Compared with the stored mark instead of a fixed true, because bodies of the extra
        // category have no surface switch.
        EXPECT_EQ(st.surfaceChecked, taken[field::kSurfaceIco] == "1");
        EXPECT_TRUE(s.ws->calc.calculated);
        const auto again = s.view->takeOverEntry(s.shown());
        ASSERT_TRUE(again);
        // Expecting an empty list instead of calling == on the entries makes a failure print each
        // differing field with both values.
        EXPECT_EQ(differences(taken, *again), (decltype(differences(taken, *again)){}));
    }
}

TEST(CalcViewEntry, LoadingRestoresTheUnitsTheEntryWasTypedIn) {
    Started s;
    s.view->unitChosen(units::UnitSelector::LInput, 3, s.shown()); // m
    const PartsListEntry taken = s.takenOver(cuboid);
    const std::string metres = s.ws->units.length.unit(3);
    EXPECT_EQ(taken[field::unit(1)], metres);
    // Moves the selector away from row 3, so that finding row 3 after loading can only come from
    // the entry.
    s.view->unitChosen(units::UnitSelector::LInput, 1, s.shown());
    ASSERT_TRUE(s.view->loadEntry(taken, PartsListEntryMode::Copy, s.shown()));
    EXPECT_EQ(s.ws->selection.row(units::UnitSelector::LInput), 3);
    EXPECT_EQ(s.state().entries[0].unitText, metres);
    // The number is restored as typed and not converted: 100 typed in metres comes back as 100
    // with the unit metres.
    EXPECT_EQ(s.state().entries[0].text, "100");

    // a symbol no unit has: the drop-down's second row
    PartsListEntry odd = taken;
    odd[field::unit(1)] = "furlong";
    ASSERT_TRUE(s.view->loadEntry(odd, PartsListEntryMode::Copy, s.shown()));
    // The selector stood on row 3 from the previous load, so row 2 is a real fallback and not a
    // leftover.
    EXPECT_EQ(s.ws->selection.row(units::UnitSelector::LInput), 2);
}

TEST(CalcViewEntry, ADifferentErpNumberOfTheTableIsAskedAbout) {
    Started s;
    const PartsListEntry taken = s.takenOver(sheet);
    // A reference into the loaded tables: the change acts on the workspace in memory after the
    // entry was made, as if the table had been edited since.
    auto& combination = *s.ws->data.families(base::kStandardSheets)[0].combination(0, 0);
    combination.set(storage::Combination::kErp, "ERP-NEW");
    PartsListEntry entry = taken;
    entry[field::kErp] = "ERP-OLD";

    // No: the entry's number stays, marked as not stored in the table
    s.asker.clearMessages();
    // The answer has to be set before loadEntry, which asks its question while it runs.
    s.asker.answer(base::MessageAnswer::No);
    ASSERT_TRUE(s.view->loadEntry(entry, PartsListEntryMode::Edit, s.shown()));
    // ASSERT instead of EXPECT, because the next line reads messages()[0] and needs exactly one
    // question to exist.
    ASSERT_EQ(s.asker.numbers(), std::vector<int>{116});
    const base::Message& question = s.asker.messages()[0];
    EXPECT_EQ(question.icon(), base::MessageIcon::Question);
    EXPECT_EQ(question.buttons(), base::MessageButtons::YesNo);
    EXPECT_EQ(s.message(0), s.line(116, 1) + "ERP-OLD\n" + s.line(116, 2) + "ERP-NEW\n" + s.line(116, 3) +
                                "\n" + s.line(116, 4));
    EXPECT_EQ(s.state().erpText, "ERP-OLD");
    EXPECT_TRUE(s.state().erpAttention);
    EXPECT_TRUE(s.state().erpButtonEnabled);
    EXPECT_EQ(s.state().panel, app::ResultsPanel::Description);
    const auto kept = s.view->takeOverEntry(s.shown());
    ASSERT_TRUE(kept);
    // After No the entry's own number must also go into the next take-over, not just into the box.
    EXPECT_EQ((*kept)[field::kErp], "ERP-OLD");
    // showing the calculator again hides the mark
    s.view->setEntryMode(PartsListEntryMode::Plain, s.shown());
    EXPECT_FALSE(s.state().erpAttention);

    // Yes: the table's number
    s.asker.clearMessages();
    s.asker.answer(base::MessageAnswer::Yes);
    ASSERT_TRUE(s.view->loadEntry(entry, PartsListEntryMode::Edit, s.shown()));
    EXPECT_EQ(s.asker.numbers(), std::vector<int>{116});
    EXPECT_EQ(s.state().erpText, "ERP-NEW");
    EXPECT_FALSE(s.state().erpAttention);

    // a formula body shows its entry's number as it is
    PartsListEntry box = s.takenOver(cuboid);
    box[field::kErp] = "ERP-BOX";
    s.asker.clearMessages();
    ASSERT_TRUE(s.view->loadEntry(box, PartsListEntryMode::Copy, s.shown()));
    EXPECT_TRUE(s.asker.messages().empty());
    EXPECT_EQ(s.state().erpText, "ERP-BOX");
    EXPECT_FALSE(s.state().erpAttention);
}

TEST(CalcViewEntry, ADifferentPriceOfTheTableIsAskedAbout) {
    Started s;
    const PartsListEntry taken = s.takenOver(sheet);
    PartsListEntry entry = taken;
    // Picks a price unit that differs from the current one: 2 becomes 3, anything else becomes 2.
    // The entry thus differs in its unit whatever the table holds.
    const int unit = s.ws->calc.at(s.ws->calc.typePriceUnit) == 2 ? 3 : 2;
    entry[field::kPrice] = "12.5";
    entry[field::kPriceunittyp] = std::to_string(unit);
    const auto& combination = *s.ws->data.families(base::kStandardSheets)[0].combination(
        s.ws->calc.at(s.ws->calc.selectedSize), s.ws->calc.at(s.ws->calc.selectedMaterial));
    int tableUnit = base::readInteger(combination[storage::Combination::kBasicpriceunitNr]);
    // A table unit of 0 counts as unit 1, so the question is expected to name unit 1 in that case.
    tableUnit = tableUnit == 0 ? 1 : tableUnit;
    const std::string tablePrice =
        engine::formatPriceEntry(base::readNumber(combination[storage::Combination::kBasicprice]));

    s.asker.clearMessages();
    s.asker.answer(base::MessageAnswer::No);
    ASSERT_TRUE(s.view->loadEntry(entry, PartsListEntryMode::Edit, s.shown()));
    ASSERT_EQ(s.asker.numbers(), std::vector<int>{117});
    // Both prices appear as the price box would format them, so the entry's 12.5 reads "12.50",
    // each followed by its own unit.
    EXPECT_EQ(s.message(0), s.line(117, 1) + "12.50 " + s.ws->units.price.unit(unit) + "\n" + s.line(117, 2) +
                                tablePrice + " " + s.ws->units.price.unit(tableUnit) + "\n" + s.line(117, 3) +
                                "\n" + s.line(117, 4));
    EXPECT_EQ(s.state().panel, app::ResultsPanel::Price);
    EXPECT_EQ(s.state().priceText, "12.50");
    EXPECT_TRUE(s.state().priceAttention);
    const auto kept = s.view->takeOverEntry(s.shown());
    ASSERT_TRUE(kept);
    // The box shows "12.50" but the entry gets "12.5": the padding with zeros is for display and
    // must not leak into stored entries.
    EXPECT_EQ((*kept)[field::kPrice], "12.5");
    EXPECT_EQ((*kept)[field::kPriceunittyp], std::to_string(unit));

    s.asker.clearMessages();
    s.asker.answer(base::MessageAnswer::Yes);
    ASSERT_TRUE(s.view->loadEntry(entry, PartsListEntryMode::Edit, s.shown()));
    EXPECT_EQ(s.asker.numbers(), std::vector<int>{117});
    EXPECT_EQ(s.state().priceText, tablePrice);
    EXPECT_FALSE(s.state().priceAttention);

    // a formula body takes its entry's price without a question
    PartsListEntry box = s.takenOver(cuboid);
    box[field::kPrice] = "3.125";
    box[field::kPriceunittyp] = "1";
    s.asker.clearMessages();
    ASSERT_TRUE(s.view->loadEntry(box, PartsListEntryMode::Copy, s.shown()));
    EXPECT_TRUE(s.asker.messages().empty());
    // Three decimals stay as they are: the format fills up to two decimals but does not round to
    // them.
    EXPECT_EQ(s.state().priceText, "3.125");
}

TEST(CalcViewEntry, AMaterialOfTheTableBecomesFavouriteSlotOne) {
    Started s;
    PartsListEntry entry = s.takenOver(cuboid);
    // a material of the table that is no favourite now, written differently than the favourites' texts
    const MaterialRecord material = s.ws->materials.back();
    entry[field::kMatbez] = material[MaterialRecord::kBez1];
    entry[field::kRho] = material[MaterialRecord::kRho];
    entry[field::kMatico] = material[MaterialRecord::kIcoId];
    s.asker.clearMessages();
    ASSERT_TRUE(s.view->loadEntry(entry, PartsListEntryMode::Copy, s.shown()));
    EXPECT_TRUE(s.asker.messages().empty());
    // The whole record is compared, so the values the entry does not carry must have come from the
    // table.
    EXPECT_EQ(s.ws->favourites.current(), material);
    // Compared as numbers, since the box may write the same density with other decimals than the
    // table.
    EXPECT_EQ(base::readNumber(s.state().rhoText), base::readNumber(material[MaterialRecord::kRho]));
}

TEST(CalcViewEntry, AMissingMaterialIsOfferedToTheEditorAndStored) {
    Started s;
    PartsListEntry entry = s.takenOver(cuboid);
    entry[field::kMatbez] = "Unobtainium";
    entry[field::kRho] = "9.99";
    entry[field::kMatico] = "3";
    const auto count = s.ws->materials.size();
    // A copy of the slots, taken before loading, so the cancelled run can be compared with what
    // was there.
    const auto favourites = s.ws->favourites.slotList();

    // cancelled: nothing is stored
    s.asker.clearMessages();
    int offered = 0;
    // The callback stands in for the editor. It receives a record already filled from the entry,
    // and returning false means cancelled; the entry is loaded all the same.
    ASSERT_TRUE(s.view->loadEntry(entry, PartsListEntryMode::Edit, s.shown(), [&](MaterialRecord& record) {
        ++offered;
        EXPECT_EQ(record[MaterialRecord::kBez1], "Unobtainium");
        EXPECT_EQ(record[MaterialRecord::kRho], "9.99");
        EXPECT_EQ(record[MaterialRecord::kIcoId], "3");
        return false;
    }));
    EXPECT_EQ(offered, 1);
    ASSERT_EQ(s.asker.numbers(), std::vector<int>{138});
    EXPECT_EQ(s.asker.messages()[0].icon(), base::MessageIcon::Information);
    EXPECT_EQ(s.message(0),
              s.line(138, 1) + "\n" + s.line(138, 2) + "\n" + s.line(138, 3) + "\n" + s.line(138, 4));
    EXPECT_EQ(s.ws->materials.size(), count);
    EXPECT_EQ(s.ws->favourites.slotList(), favourites);

    // applied: appended to the table file and made the calculation's material
    MaterialRecord applied;
    // The callback changes the record in place, and returning true applies it. The copy in
    // `applied` lets the checks below compare the stored record with exactly what the editor left.
    ASSERT_TRUE(s.view->loadEntry(entry, PartsListEntryMode::Edit, s.shown(), [&](MaterialRecord& record) {
        record[MaterialRecord::kBez2] = "re-created";
        record[MaterialRecord::kEmodul] = record[MaterialRecord::kGmodul] = record[MaterialRecord::kWKoeff] =
            "0";
        record[MaterialRecord::kBem] = "-";
        applied = record;
        return true;
    }));
    ASSERT_EQ(s.ws->materials.size(), count + 1);
    EXPECT_EQ(s.ws->materials.back(), applied);
    EXPECT_EQ(s.ws->favourites.current(), applied);
    EXPECT_EQ(s.state().rhoText, "9.99");
    std::vector<MaterialRecord> file;
    test::ScriptedAsker quiet;
    // Reads the table back from the data folder, because the checks above only prove the change in
    // memory. A separate asker keeps messages of this reading out of the view's list.
    ASSERT_TRUE(storage::readMaterialTable(s.ws->dataFolder() / storage::kMaterialFileName, file, quiet));
    ASSERT_EQ(file.size(), count + 1);
    EXPECT_EQ(file.back()[MaterialRecord::kBez2], "re-created");

    // found now: no more questions
    s.asker.clearMessages();
    ASSERT_TRUE(s.view->loadEntry(entry, PartsListEntryMode::Edit, s.shown(), [](MaterialRecord&) {
        ADD_FAILURE() << "the material is in the table";
        return false;
    }));
    EXPECT_TRUE(s.asker.messages().empty());
}

TEST(CalcViewEntry, AMissingMaterialWithAReadOnlyDatabaseIsOnlyTold) {
    Started s;
    PartsListEntry entry = s.takenOver(cuboid);
    // Changing the name alone is enough to make the material count as missing, though density and
    // icon still match.
    entry[field::kMatbez] = "Unobtainium";
    const MaterialRecord favourite = s.ws->favourites.current();
    s.ws->settings.mode_db = 1;
    s.asker.clearMessages();
    // The callback would apply the record if it were called, so a wrong call would also show in
    // the favourite compared below.
    ASSERT_TRUE(s.view->loadEntry(entry, PartsListEntryMode::Copy, s.shown(), [](MaterialRecord&) {
        ADD_FAILURE() << "no editor with a read-only database";
        return true;
    }));
    ASSERT_EQ(s.asker.numbers(), std::vector<int>{139});
    EXPECT_EQ(s.asker.messages()[0].icon(), base::MessageIcon::Information);
    EXPECT_EQ(s.message(0),
              s.line(139, 1) + "\n" + s.line(139, 2) + "\n" + s.line(139, 3) + "\n" + s.line(139, 4));
    // nothing was added: the calculation keeps its material
    EXPECT_EQ(s.ws->favourites.current(), favourite);
    EXPECT_EQ(s.state().entryMode, PartsListEntryMode::Copy);
}

TEST(CalcViewEntry, AnEntryWhoseFamilyIsGoneIsNotLoaded) {
    Started s;
    PartsListEntry entry = s.takenOver(ipe200);
    entry[field::kAuswahl] = "99999";
    // Moves to a category other than the entry's own, so that a partly loaded entry would show as
    // a changed category.
    s.view->selectCategory(base::kSolid, s.shown());
    s.asker.clearMessages();
    EXPECT_FALSE(s.view->loadEntry(entry, PartsListEntryMode::Edit, s.shown()));
    EXPECT_EQ(s.state().category, base::kSolid);
    // New is left from the take-over; a refused entry must not switch the view to Edit.
    EXPECT_EQ(s.state().entryMode, PartsListEntryMode::New);
    EXPECT_TRUE(s.asker.messages().empty());
}
