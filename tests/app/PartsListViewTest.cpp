// The parts-list view: captions and widths of the columns, rows sorted by position with their pictures,
// tool tips and colours, and the marks that follow a change of the family table on the next build.

#include "app/PartsListView.h"
#include "app/LanguageTexts.h"
#include "app/Settings.h"
#include "engine/BodyDescription.h"
#include "engine/EntrySetup.h"
#include "storage/DataSetFiles.h"
#include "support/DataSetFixtures.h"
#include "support/UnitFixtures.h"

#include <gtest/gtest.h>

namespace ponderix::app {
namespace {

using partslist::field::kAuswahl;
using partslist::field::kErp;
using partslist::field::kHauswahl;
using partslist::field::kMatbez;
using partslist::field::kMatico;
using partslist::field::kPos;
using partslist::field::kRho;
using partslist::field::kSurfaceIco;

struct Fixture {
    LanguageTexts texts;
    Settings settings;
    test::Units units;
    storage::DataSet data;
    engine::BodyDescription trans, solid, extra;
    engine::Descriptions descriptions{&trans, &solid, &extra};
    partslist::PartsList list;
    PartsListView view;

    Fixture() {
        EXPECT_TRUE(texts.read(std::filesystem::path(PONDERIX_SOURCE_DIR) / "data" / "eng" / "ktr.txt"));
        data.families(2).push_back(test::makeFamily(7, 2, 3, 2));
        // A profile of family 7 in size "F7 2" and material 1 at position 30, a prismatic body at 25.
        partslist::PartsListEntry profile;
        for (auto& f : profile.fields)
            f = "0";
        profile[kPos] = "30";
        profile[kHauswahl] = "2";
        profile[kAuswahl] = "7";
        profile[kMatico] = "3";
        profile[kMatbez] = "Werkstoff 1";
        profile[kRho] = "7.81";
        profile[partslist::field::mass(4)] = "F7 2";
        profile[kErp] = "ERP-2/1";
        profile[partslist::field::kPrice] = "12.5";
        profile[partslist::field::kPriceunittyp] = "2";
        list.append(profile);
        partslist::PartsListEntry body = profile;
        body[kPos] = "25";
        body[kHauswahl] = "0";
        body[kAuswahl] = "0";
        body[kSurfaceIco] = "1";
        list.append(body);
    }
    PartsListViewState build(int accessMode = 0) {
        return view.build(list, {texts, settings, data, descriptions, units.tables}, {4, 5, 5, 1, 3},
                          accessMode);
    }
    storage::Combination& combination() { return *data.families(2)[0].combination(1, 0); }
};

std::size_t column(std::string_view key) {
    return static_cast<std::size_t>(partslist::gridColumnIndex(key));
}

TEST(PartsListView, ColumnsWithCaptionsUnitsAndWidths) {
    Fixture fx;
    fx.settings.trz_gcw[2] = 500; // "pos" remembered narrower than its minimum
    fx.settings.trz_gcwmin[2] = 800;
    fx.settings.trz_gcw[1] = 900;     // "id" is hidden
    fx.settings.trz_gcwmin[35] = 300; // "matico" picture column: never wider than its minimum
    fx.settings.trz_gcw[35] = 700;
    const PartsListViewState state = fx.build();
    ASSERT_EQ(state.columns.size(), 55u);
    EXPECT_EQ(state.columns[column("pos")].caption, "Pos.");
    EXPECT_EQ(state.columns[column("pos")].widthTwips, 800);
    EXPECT_EQ(state.columns[column("id")].widthTwips, 1);
    EXPECT_TRUE(state.columns[column("id")].hidden);
    EXPECT_EQ(state.columns[column("ico")].widthTwips, 350);
    EXPECT_EQ(state.columns[column("matico")].widthTwips, 300);
    EXPECT_EQ(state.columns[column("vg")].caption, "Total volume [m³]");
    EXPECT_EQ(state.columns[column("me")].caption, "Mass per piece [kg]");
    EXPECT_EQ(state.columns[column("ag")].caption, "Total surface [m²]");
    EXPECT_EQ(state.status, "Items: 2");
    EXPECT_EQ(state.currency, "EUR");
}

TEST(PartsListView, RowsByPositionWithPicturesAndToolTips) {
    Fixture fx;
    fx.list.current = 2;
    const PartsListViewState state = fx.build();
    ASSERT_EQ(state.rows.size(), 2u);
    EXPECT_EQ(state.rows[0].grid.id, 2); // position "25" before "30"
    EXPECT_EQ(state.rows[1].grid.id, 1);
    const PartsListRow& body = state.rows[0];
    EXPECT_EQ(body.pictures[column("ico")], 1);
    EXPECT_EQ(body.toolTips[column("ico")], "Prismatic bodies");
    EXPECT_EQ(body.pictures[column("matico")], 11);
    EXPECT_EQ(body.toolTips[column("matico")], "Cast iron and cast steel");
    EXPECT_EQ(body.pictures[column("surface_ico")], partslist::kSurfacePicture);
    EXPECT_EQ(body.toolTips[column("surface_ico")], "Surface is included in the total surface");
    EXPECT_EQ(state.rows[1].pictures[column("surface_ico")], 0);
    EXPECT_EQ(fx.list.current, 0); // a build clears the current entry
    EXPECT_FALSE(state.commands.edit);
    EXPECT_FALSE(state.warning);
}

TEST(PartsListView, ChangedTableMarksTheEntryOnTheNextBuild) {
    Fixture fx;
    PartsListViewState state = fx.build();
    const PartsListRow* profile = &state.rows[1];
    EXPECT_FALSE(profile->grid.coloured);
    EXPECT_FALSE(profile->cellColours[column("erp")]);

    fx.combination().set(storage::Combination::kErp, "ERP-neu");
    fx.combination().set(storage::Combination::kBasicprice, "13");
    state = fx.build();
    profile = &state.rows[1];
    EXPECT_EQ(profile->cellColours[column("erp")], kChangedColour);
    EXPECT_EQ(profile->cellColours[column("pricebase")], kChangedColour);
    EXPECT_FALSE(profile->grid.coloured);
    EXPECT_FALSE(state.rows[0].cellColours[column("erp")]);

    fx.combination().set(storage::Combination::kKtrAktiv, "0");
    state = fx.build();
    EXPECT_TRUE(state.rows[1].grid.coloured);
    EXPECT_EQ(state.rows[1].grid.background, kChangedColour);
    EXPECT_FALSE(state.warning); // inactive only: no message

    fx.data.families(2).clear();
    state = fx.build();
    EXPECT_EQ(state.rows[1].grid.background, kGoneColour);
    EXPECT_EQ(state.rows[1].grid.cells[column("auswahlbez")], "0"); // the stored caption
    ASSERT_TRUE(state.warning);
    EXPECT_EQ(state.warning->number(), 141);
    EXPECT_FALSE(state.rows[0].grid.coloured);
}

TEST(PartsListView, CopyTextOfTheChosenFields) {
    Fixture fx;
    fx.list.entries[1][partslist::field::kBem] = "Zeile 1\nZeile 2";
    const PartsListViewState state = fx.build();
    // pos, stck, rho, ve and bem, with the header line.
    EXPECT_EQ(partsListCopyText(state, "11000001010000000011"),
              "Pos.\tQuantity\tDensity [kg/dm³]\tVolume per piece [m³]\tRemarks\r\n"
              "25\t0\t7,81\t0,000\tZeile 1 | Zeile 2\r\n"
              "30\t0\t7,81\t0,000\t0");
    EXPECT_EQ(partsListCopyText(state, "11000001010000000010"),
              "25\t0\t7,81\t0,000\tZeile 1 | Zeile 2\r\n30\t0\t7,81\t0,000\t0");
    EXPECT_EQ(partsListCopyText(state, "10000000000000000000"), "25\r\n30");
    EXPECT_EQ(partsListCopyText(state, "0000000000000000000"), "\r\n");
    EXPECT_EQ(copiedMessage().number(), 118);
}

} // namespace
} // namespace ponderix::app
