// The calculation view driven offscreen on a workspace started from a temporary copy of the installation:
// typing, clicking and reading the result fields as a user would.
//
// With PONDERIX_SCREENSHOT_DIR set, screenshotsOfEveryCategory also writes a picture of the panel per
// category into that folder, for looking at the layout.

#include "app/forms/CalcPanel.h"
#include "app/CalcView.h"
#include "app/Workspace.h"
#include "base/NumberText.h"
#include "base/Platform.h"
#include "engine/EntrySetup.h"
#include "partslist/TakeOver.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"
#include "widgets/EntryBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace ponderix;
using widgets::EntryBox;
namespace fs = std::filesystem;

namespace {

// Records every message and answers OK.
// A workspace on a copy of the installation tree and a fresh user folder, started as the program does.
struct Started {
    test::TempDir folder;
    base::FixedPlatform platform;
    test::ScriptedAsker asker;
    std::unique_ptr<app::Workspace> ws;

    Started() {
        const fs::path program = folder / "program";
        fs::copy(fs::path(PONDERIX_BINARY_DIR) / "data", program, fs::copy_options::recursive);
        platform.appData = folder / "appdata";
        platform.documents = folder / "documents";
        ws = std::make_unique<app::Workspace>(platform, program);
        if (ws->start(asker) != app::StartOutcome::Ready) qFatal("the workspace did not start");
        asker.clearMessages();
    }
};

double number(const QString& text) {
    return base::readNumber(text.toStdString());
}

} // namespace

class CalcPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void cuboidGivesVolumeMassAndSurface();
    void typedEntriesSurviveAChangeOfCategory();
    void impossibleTubeClearsAndFocusesTheOffendingEntry();
    void typingAfterAnImpossibleBodyReplacesTheZero();
    void materialButtonIsEnabledWhereTheBodyTakesAMaterial();
    void alternativeEntryGreysOutAndLeavesTheTabOrder();
    void lengthSelectorsAreOneSettingAndRelabelTheEntries();
    void resultUnitRelabelsAndRecalculates();
    void numericEntriesTakeCommaAsPoint();
    void pricePerKilogramGivesThePiecePrice();
    void favouriteChoiceMovesToTheFront();
    void extraBodyGivenByMassDisablesTheMaterial();
    void tableCategoriesShowTheirSizesAndMaterials();
    void decimalsShowInTheStatusText();
    void sixMetresOfIpe200();
    void favouriteMarkAndStoredPriceLast();
    void userCategoryWithoutFamiliesShowsTheWizardTip();
    void languageChangeKeepsTheEntries();
    void nothingIsCalculatedWhileLoading();
    void takeOverButtonAndEntryBoxes();
    void screenshotsOfEveryCategory();

private:
    template <typename T> T* find(const QString& name) {
        T* widget = panel->findChild<T*>(name);
        if (!widget) qWarning("no widget %s", qPrintable(name));
        return widget;
    }
    EntryBox* box(const QString& name) { return find<EntryBox>(name); }
    EntryBox* entry(int k) { return box(QStringLiteral("sevText_dInput_%1").arg(k)); }
    QLineEdit* line(EntryBox* b) { return qobject_cast<QLineEdit*>(b->field()); }
    void type(EntryBox* b, const QString& text) {
        line(b)->clear();
        QTest::keyClicks(b->field(), text);
    }
    void click(const QString& name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    void focus(EntryBox* b) {
        b->field()->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(b->field()->hasFocus());
    }
    // Types the cuboid of the worked example: 100 × 50 × 1000 mm, steel, three pieces.
    void typeCuboid();
    void calculateAndWait();

    std::unique_ptr<Started> started;
    std::unique_ptr<forms::CalcPanel> panel;
};

void CalcPanelTest::init() {
    started = std::make_unique<Started>();
    panel = std::make_unique<forms::CalcPanel>(*started->ws, started->asker);
    panel->applyTexts();
    panel->resetCatalogue();
    panel->setInitialView();
    panel->show();
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel.get()));
}

void CalcPanelTest::cleanup() {
    panel.reset();
    started.reset();
}

void CalcPanelTest::typeCuboid() {
    QVERIFY(find<QToolButton>("cmd_HAuswahl_0")->isChecked());
    QVERIFY(find<QToolButton>("cmd_Trans_0")->isChecked());
    type(entry(0), "100");
    type(entry(1), "50");
    type(entry(2), "1000");
    type(box("sevText_Rho"), "7.85");
    type(box("sevText_dAnzahl"), "3");
}

void CalcPanelTest::calculateAndWait() {
    auto* button = find<QPushButton>("cmd_Berechnung_0");
    QVERIFY(button->isEnabled());
    started->ws->calc.calculated = false;
    click("cmd_Berechnung_0");
    QVERIFY(button->isDown()); // shown pressed while the calculation is under way
    QTRY_VERIFY(!button->isDown());
}

void CalcPanelTest::cuboidGivesVolumeMassAndSurface() {
    typeCuboid();
    calculateAndWait();
    QVERIFY(started->ws->calc.calculated);
    // volume in the unit the volume selector shows (m³), mass in kg, surface in m²
    QCOMPARE(box("sevText_Unit_VResults")->itemText(box("sevText_Unit_VResults")->currentIndex()),
             QStringLiteral("m³"));
    QCOMPARE(box("sevText_VResult_0")->unitText(), QStringLiteral("m³"));
    QCOMPARE(number(box("sevText_VResult_0")->text()), 0.005);
    QCOMPARE(number(box("sevText_VResult_1")->text()), 0.015);
    QCOMPARE(box("sevText_MResult_0")->unitText(), QStringLiteral("kg"));
    QCOMPARE(number(box("sevText_MResult_0")->text()), 39.25);
    QCOMPARE(number(box("sevText_MResult_1")->text()), 117.75);
    QCOMPARE(box("sevText_AResult_0")->unitText(), QStringLiteral("m²"));
    QCOMPARE(number(box("sevText_AResult_0")->text()), 0.31);
    QCOMPARE(number(box("sevText_AResult_1")->text()), 0.93);
    // three decimals as set, "." as separator whatever the locale
    QCOMPARE(box("sevText_MResult_0")->text(), QStringLiteral("39.250"));
    // the results grid: one row per result line of the cuboid, cross-section area first (in mm²)
    auto* grid = find<QTableWidget>("sevGrid_Results");
    const auto& lines = started->ws->trans.type(0).results;
    QCOMPARE(grid->rowCount(), static_cast<int>(lines.size()));
    QCOMPARE(number(grid->item(0, 1)->text()), 5000.0);
    QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("mm²"));
    QCOMPARE(grid->horizontalHeaderItem(1)->text(),
             QString::fromStdString(started->ws->texts.text(app::TextTable::txtResultHead, 1)));
    // 3500, 1350 and 600 twips; the unit column takes what "cm^4" needs from the description column
    const int dpi = grid->logicalDpiX();
    QCOMPARE(grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2), 5450 * dpi / 1440);
    QVERIFY(grid->columnWidth(1) >= 1350 * dpi / 1440);
    QVERIFY(grid->columnWidth(2) >= 600 * dpi / 1440);
}

void CalcPanelTest::typedEntriesSurviveAChangeOfCategory() {
    typeCuboid();
    // not calculated: leaving the type saves what was typed
    click("cmd_HAuswahl_1");
    click("cmd_Solid_2");
    QVERIFY(find<QToolButton>("cmd_Solid_2")->isChecked());
    QCOMPARE(started->ws->calc.hauswahl, 1);
    click("cmd_HAuswahl_0");
    QVERIFY(find<QToolButton>("cmd_Trans_0")->isChecked());
    QCOMPARE(entry(0)->text(), QStringLiteral("100"));
    QCOMPARE(entry(1)->text(), QStringLiteral("50"));
    QCOMPARE(entry(2)->text(), QStringLiteral("1000"));
    QVERIFY(entry(2)->isVisibleTo(panel.get()));
    QVERIFY(!entry(3)->isVisibleTo(panel.get())); // the cuboid has three entries
    // selecting the category calculates: the mass of the restored cuboid is shown
    QCOMPARE(number(box("sevText_MResult_0")->text()), 39.25);
}

void CalcPanelTest::impossibleTubeClearsAndFocusesTheOffendingEntry() {
    click("cmd_Trans_13");
    QCOMPARE(started->ws->calc.currentType(), 13);
    const QString volumeBefore = box("sevText_VResult_0")->text();
    focus(entry(1)); // the inner diameter is the typed one of the pair
    QCOMPARE(started->ws->calc.currentAltChoice(), 1);
    type(entry(0), "50");
    type(entry(1), "50");
    type(entry(3), "1000");
    type(box("sevText_Rho"), "7.85");
    calculateAndWait();
    QCOMPARE(started->asker.numbers(), std::vector<int>{105});
    QCOMPARE(entry(1)->text(), QStringLiteral("0"));
    QTRY_VERIFY(entry(1)->field()->hasFocus());
    QCOMPARE(started->ws->calc.currentEntries()[1], 0.0);
    QVERIFY(!started->ws->calc.calculated);
    QCOMPARE(box("sevText_VResult_0")->text(), volumeBefore);
    // corrected, the tube calculates and its wall thickness appears
    type(entry(1), "40");
    calculateAndWait();
    QCOMPARE(started->asker.numbers().size(), std::size_t{1});
    QCOMPARE(number(entry(2)->text()), 5.0);
    QVERIFY(number(box("sevText_MResult_0")->text()) > 0.0);
}

void CalcPanelTest::typingAfterAnImpossibleBodyReplacesTheZero() {
    click("cmd_Trans_13");
    focus(entry(1));
    type(entry(0), "50");
    type(entry(1), "60");
    type(entry(3), "1000");
    calculateAndWait();
    QCOMPARE(started->asker.numbers(), std::vector<int>{105});
    QTRY_VERIFY(entry(1)->field()->hasFocus());
    QCOMPARE(line(entry(1))->selectedText(), QStringLiteral("0"));
    QTest::keyClicks(entry(1)->field(), "40");
    QCOMPARE(entry(1)->text(), QStringLiteral("40"));
}

void CalcPanelTest::materialButtonIsEnabledWhereTheBodyTakesAMaterial() {
    QVERIFY(!find<QPushButton>("cmd_MatAuswahl")->isEnabled()); // no selection dialog yet
    panel->setWindows({.materialSelection = true});
    QVERIFY(find<QPushButton>("cmd_MatAuswahl")->isEnabled());
    click("cmd_HAuswahl_4");
    click("cmd_Extra_5");
    QVERIFY(!find<QPushButton>("cmd_MatAuswahl")->isEnabled());
    click("cmd_Extra_0");
    QVERIFY(find<QPushButton>("cmd_MatAuswahl")->isEnabled());
    click("cmd_HAuswahl_3");
    QVERIFY(!find<QPushButton>("cmd_MatAuswahl")->isEnabled());
}

void CalcPanelTest::alternativeEntryGreysOutAndLeavesTheTabOrder() {
    click("cmd_Trans_13");
    const QColor normal(240, 241, 245);
    const QColor grey(217, 219, 227);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(entry(k)->field()->palette().color(QPalette::Base), normal);
    type(entry(2), "5");
    focus(entry(1));
    QCOMPARE(entry(2)->text(), QStringLiteral("0"));
    QCOMPARE(entry(2)->field()->palette().color(QPalette::Base), grey);
    QCOMPARE(entry(1)->field()->palette().color(QPalette::Base), normal);
    // Tab from the inner diameter skips the greyed wall thickness
    QTest::keyClick(entry(1)->field(), Qt::Key_Tab);
    QTRY_VERIFY(entry(3)->field()->hasFocus());
    // focusing the wall makes it the typed one and greys the inner diameter
    type(entry(1), "40");
    focus(entry(2));
    QCOMPARE(started->ws->calc.currentAltChoice(), 2);
    QCOMPARE(entry(1)->text(), QStringLiteral("0"));
    QCOMPARE(entry(1)->field()->palette().color(QPalette::Base), grey);
    QCOMPARE(entry(2)->field()->palette().color(QPalette::Base), normal);
    focus(entry(0));
    QTest::keyClick(entry(0)->field(), Qt::Key_Tab);
    QTRY_VERIFY(entry(2)->field()->hasFocus());
}

void CalcPanelTest::lengthSelectorsAreOneSettingAndRelabelTheEntries() {
    typeCuboid();
    calculateAndWait();
    auto* lInput = box("sevText_Unit_LInput");
    auto* lInput1 = box("sevText_Unit_LInput1");
    QCOMPARE(lInput->currentValue(), 2); // mm
    QCOMPARE(entry(0)->unitText(), QStringLiteral("mm"));
    lInput1->setCurrentIndex(2); // cm
    QCOMPARE(lInput->currentIndex(), 2);
    QCOMPARE(started->ws->selection.row(units::UnitSelector::LInput), 3);
    QCOMPARE(entry(0)->unitText(), QStringLiteral("cm"));
    // the entries keep their numbers, now in cm: ten times each dimension, a thousand times the volume
    QCOMPARE(number(box("sevText_VResult_0")->text()), 5.0);
    lInput->setCurrentIndex(1);
    QCOMPARE(lInput1->currentIndex(), 1);
    QCOMPARE(number(box("sevText_VResult_0")->text()), 0.005);
}

void CalcPanelTest::resultUnitRelabelsAndRecalculates() {
    typeCuboid();
    calculateAndWait();
    auto* massUnit = box("sevText_Unit_MResults");
    massUnit->setCurrentIndex(1); // g
    QCOMPARE(box("sevText_MResult_0")->unitText(), QStringLiteral("g"));
    QCOMPARE(box("sevText_MResult_1")->unitText(), QStringLiteral("g"));
    QCOMPARE(number(box("sevText_MResult_0")->text()), 39250.0);
    QCOMPARE(number(box("sevText_MResult_1")->text()), 117750.0);
}

void CalcPanelTest::numericEntriesTakeCommaAsPoint() {
    struct Case {
        const char* keys;
        const char* text;
    } cases[] = {{"1,5", "1.5"}, {"1.5.", "1.5"}, {"1,5,2", "1.52"}, {"-2a", "2"}, {"12", "12"}};
    for (const auto& c : cases) {
        type(entry(0), QString::fromLatin1(c.keys));
        QCOMPARE(entry(0)->text(), QString::fromLatin1(c.text));
    }
    // the quantity also takes a sign
    type(box("sevText_dAnzahl"), "-2");
    QCOMPARE(box("sevText_dAnzahl")->text(), QStringLiteral("-2"));
    // leaving an entry only normalises its text: no calculation
    type(entry(0), "007.50");
    started->ws->calc.calculated = false;
    focus(entry(0));
    focus(entry(1));
    QCOMPARE(entry(0)->text(), QStringLiteral("7.5"));
    QVERIFY(!started->ws->calc.calculated);
}

void CalcPanelTest::pricePerKilogramGivesThePiecePrice() {
    typeCuboid();
    click("cmd_Ansicht_1");
    QVERIFY(find<QFrame>("pic_Price")->isVisible());
    QVERIFY(!find<QFrame>("pic_Description")->isVisible());
    auto* unit = box("sevText_Unit_Price");
    auto* price = box("sevText_dPriceInput");
    QCOMPARE(price->text(), QStringLiteral("0.00"));
    QCOMPARE(unit->currentValue(), 6); // per piece until the type has a unit of its own
    unit->setCurrentIndex(0);          // unit 1: per kilogram in the base currency
    QCOMPARE(unit->currentValue(), 1);
    QCOMPARE(price->unitText(), QString::fromStdString(started->ws->units.price.unit(1)));
    type(price, "2,5");
    focus(price);
    focus(entry(0));
    QCOMPARE(price->text(), QStringLiteral("2.50")); // at most two decimals: exactly two
    type(price, "2.125");
    focus(price);
    focus(entry(0));
    QCOMPARE(price->text(), QStringLiteral("2.125")); // more decimals: as typed
    type(price, "2");
    focus(price);
    focus(entry(0));
    QCOMPARE(price->text(), QStringLiteral("2.00"));
    calculateAndWait();
    QCOMPARE(box("sevText_PResult_0")->text(), QStringLiteral("78.50")); // 39.25 kg × 2.00
    QCOMPARE(box("sevText_PResult_1")->text(), QStringLiteral("235.50"));
    QCOMPARE(box("sevText_PResult_0")->unitText(),
             QString::fromStdString(started->ws->units.currency.unit(1)));
    // another result currency: its code, its rate's date, the price converted by its rate
    const auto& rates = started->ws->units.currency;
    QVERIFY(rates.rowCount() >= 2);
    box("sevText_Unit_PResults")->setCurrentIndex(1);
    QCOMPARE(box("sevText_PResult_1")->unitText(), QString::fromStdString(rates.unit(2)));
    QCOMPARE(box("sevText_dDateCashExchange")->text(), QString::fromStdString(rates.row(2).date));
    QCOMPARE(box("sevText_PResult_0")->text(),
             QString::fromStdString(base::formatFixed(78.5 * rates.factor(2), 2)));
    box("sevText_Unit_PResults")->setCurrentIndex(0);
    // extra bodies given by mass can only be priced per piece
    click("cmd_HAuswahl_4");
    click("cmd_Extra_5");
    QCOMPARE(unit->count(), 3);
    // the type's price comes back with the type
    click("cmd_HAuswahl_0");
    QCOMPARE(price->text(), QStringLiteral("2.00"));
    QCOMPARE(unit->currentValue(), 1);
}

void CalcPanelTest::favouriteChoiceMovesToTheFront() {
    typeCuboid();
    calculateAndWait();
    auto* fav = box("sevText_MatFav");
    const auto favourites = started->ws->favourites.slotList();
    QCOMPARE(fav->count(), 5);
    QCOMPARE(fav->itemText(0), QString::fromStdString(favourites[0][storage::MaterialRecord::kBez1]));
    QVERIFY(!find<QPushButton>("cmd_MatAuswahl")->isEnabled()); // the selection dialog comes later
    fav->setCurrentIndex(3);
    QCOMPARE(fav->currentIndex(), 0);
    QCOMPARE(fav->itemText(0), QString::fromStdString(favourites[3][storage::MaterialRecord::kBez1]));
    QCOMPARE(fav->itemText(1), QString::fromStdString(favourites[0][storage::MaterialRecord::kBez1]));
    QCOMPARE(started->ws->favourites.current(), favourites[3]);
    // its density is shown and calculated with
    const double rho = base::readNumber(favourites[3][storage::MaterialRecord::kRho]);
    QCOMPARE(number(box("sevText_Rho")->text()), rho);
    QCOMPARE(number(box("sevText_MResult_0")->text()), rho * 5.0);
}

void CalcPanelTest::extraBodyGivenByMassDisablesTheMaterial() {
    click("cmd_HAuswahl_4");
    click("cmd_Extra_5");
    QVERIFY(!box("sevText_MatFav")->isEnabled());
    QVERIFY(!box("sevText_Rho")->isEnabled());
    QVERIFY(!find<QPushButton>("cmd_MatAuswahl")->isEnabled());
    QVERIFY(box("sevText_Unit_MInput2")->isVisibleTo(panel.get()));
    // extra bodies have no surface: volume view only, no switch, no surface check box
    QVERIFY(find<QFrame>("pic_Volumen")->isVisible());
    QVERIFY(!find<QToolButton>("cmd_Ansicht_AV_0")->isVisible());
    QVERIFY(!box("sevText_Check_Surface")->isVisible());
    type(entry(0), "2");
    calculateAndWait();
    QCOMPARE(number(box("sevText_MResult_0")->text()), 2.0);
    click("cmd_Extra_4");
    QVERIFY(box("sevText_MatFav")->isEnabled());
    QVERIFY(box("sevText_Rho")->isEnabled());
    QVERIFY(box("sevText_Unit_LInput1")->isVisibleTo(panel.get()));
    QVERIFY(box("sevText_Unit_AInput")->isVisibleTo(panel.get()));
    QVERIFY(entry(4)->isVisibleTo(panel.get()));
    click("cmd_HAuswahl_0");
    QVERIFY(find<QToolButton>("cmd_Ansicht_AV_0")->isVisible());
    QVERIFY(box("sevText_Check_Surface")->isVisible());
}

void CalcPanelTest::tableCategoriesShowTheirSizesAndMaterials() {
    typeCuboid();
    calculateAndWait();
    QVERIFY(!find<QLabel>("lbl_GFX")->isVisible());
    // a family without a button picture of its own
    const fs::path gfx = started->ws->folders.programFolder / "gfx";
    fs::remove(gfx / "buttons" / "02_01.svg");
    click("cmd_HAuswahl_2");
    const auto& families = started->ws->data.families(2);
    QVERIFY(families.size() >= 2);
    auto* first = find<QToolButton>("cmd_Profile_0");
    QVERIFY(first->text().isEmpty()); // its picture alone
    QVERIFY(!first->icon().isNull());
    QCOMPARE(first->toolTip(), QString::fromStdString(families[0].designation));
    QCOMPARE(find<QToolButton>("cmd_Profile_1")->text(),
             QString::fromStdString(families[1].shortDesignation));
    QCOMPARE(find<QLabel>("lbl_AuswahlInfo_0")->text(), QString::fromStdString(families[0].designation));
    // the drawing of the first family
    QVERIFY(!find<QLabel>("lbl_GFX")->isVisible());
    QVERIFY(find<QLabel>("pic_GFX")->property("drawingFile").toString().endsWith("02_00.svg"));
    // a family without a drawing: the placeholder and its label
    fs::remove(gfx / "02_01.svg");
    click("cmd_Profile_1");
    QVERIFY(find<QLabel>("lbl_GFX")->isVisible());
    QVERIFY(find<QLabel>("pic_GFX")->property("drawingFile").toString().endsWith("placeholder.svg"));
    click("cmd_Profile_0");
    // the size list of the family's first material, the length and mass entries, no result
    auto* sizes = box("sevText_GeoAuswahl");
    QVERIFY(sizes->isVisible());
    QVERIFY(sizes->count() > 0);
    QCOMPARE(sizes->itemText(0), QString::fromStdString(std::string(families[0].sizes[0][0])));
    QVERIFY(!entry(0)->isVisibleTo(panel.get()));
    QVERIFY(entry(7)->isVisibleTo(panel.get()));
    QVERIFY(entry(8)->isVisibleTo(panel.get()));
    QVERIFY(box("sevText_Unit_LInput2")->isVisibleTo(panel.get()));
    // calculated from the family table: no length yet, no mass; the grid shows the size's values
    QVERIFY(find<QPushButton>("cmd_Berechnung_0")->isEnabled());
    QVERIFY(started->ws->calc.calculated);
    QCOMPARE(number(box("sevText_MResult_0")->text()), 0.0);
    QVERIFY(find<QTableWidget>("sevGrid_Results")->rowCount() > 2);
    QVERIFY(!find<QPushButton>("cmd_SetPrice")->isEnabled());
    // the material list offers the family's materials with their density
    auto* fav = box("sevText_MatFav");
    QCOMPARE(fav->count(), static_cast<int>(families[0].materials.size()));
    QCOMPARE(number(box("sevText_Rho")->text()),
             base::readNumber(families[0].materials[0][storage::MaterialRecord::kRho]));
    // the alternative pair of length and mass
    focus(entry(8));
    QCOMPARE(entry(7)->text(), QStringLiteral("0"));
    QCOMPARE(entry(7)->field()->palette().color(QPalette::Base), QColor(217, 219, 227));
    // a drawing again for the prismatic bodies
    click("cmd_HAuswahl_0");
    QVERIFY(!find<QLabel>("lbl_GFX")->isVisible());
    QVERIFY(find<QLabel>("pic_GFX")->property("drawingFile").toString().endsWith("00_00.svg"));
}

// The question most users open the program for: what do 6 m of IPE 200 weigh, and what is their surface?
void CalcPanelTest::sixMetresOfIpe200() {
    click("cmd_HAuswahl_2");
    click("cmd_Profile_0");
    auto* sizes = box("sevText_GeoAuswahl");
    int position = -1;
    for (int k = 0; k < sizes->count(); ++k)
        if (sizes->itemText(k) == QStringLiteral("IPE 200")) position = k;
    QVERIFY(position >= 0);
    sizes->setCurrentIndex(position);
    const auto& family = started->ws->data.families(2)[0];
    const int size = started->ws->calc.at(started->ws->calc.selectedSize);
    QCOMPARE(QString::fromStdString(std::string(family.sizes[static_cast<std::size_t>(size)][0])),
             QStringLiteral("IPE 200"));
    const double kgm = base::readNumber(
        (*family.combination(static_cast<std::size_t>(size), 0))[storage::Combination::kKgm]);
    // 6000 mm typed; leaving the entry calculates
    focus(entry(7));
    type(entry(7), "6000");
    focus(entry(8));
    QCOMPARE(number(box("sevText_MResult_0")->text()), base::roundDisplay(kgm * 6, 3));
    QVERIFY(number(box("sevText_AResult_0")->text()) > 4.0); // about 0.77 m²/m × 6 m and both ends
    // the mass typed instead: the length of that piece appears in the greyed length entry
    QCOMPARE(entry(7)->text(), QStringLiteral("0"));
    type(entry(8), "100");
    focus(box("sevText_dAnzahl")); // leaving the mass entry calculates
    QCOMPARE(number(entry(7)->text()), base::roundDisplay(100 / kgm * 1000, 3));
    QCOMPARE(number(box("sevText_MResult_0")->text()), 100.0);
}

// A favourite marked and a price stored are in the family table: the next start shows them.
void CalcPanelTest::favouriteMarkAndStoredPriceLast() {
    click("cmd_HAuswahl_3");
    auto* sizes = box("sevText_GeoAuswahl");
    auto* combo = qobject_cast<QComboBox*>(sizes->field());
    QVERIFY(combo->itemIcon(0).isNull());
    QVERIFY(!find<QToolButton>("cmd_ShowFavsOnly")->isEnabled());
    click("cmd_SetFav");
    QVERIFY(!combo->itemIcon(0).isNull());
    QVERIFY(find<QToolButton>("cmd_ShowFavsOnly")->isEnabled());

    click("cmd_Ansicht_1");
    auto* price = box("sevText_dPriceInput");
    QVERIFY(!find<QPushButton>("cmd_SetPrice")->isEnabled());
    type(price, "9.9");
    QVERIFY(find<QPushButton>("cmd_SetPrice")->isEnabled());
    QVERIFY(find<QLabel>("img_Price_Attention")->isVisible());
    started->asker.answer(base::MessageAnswer::Yes);
    click("cmd_SetPrice");
    QCOMPARE(started->asker.numbers(), std::vector<int>{115});
    QVERIFY(!find<QLabel>("img_Price_Attention")->isVisible());
    QCOMPARE(box("sevText_dDateGP")->text(), QStringLiteral("14.12.2026"));

    // the next start
    panel.reset();
    auto again = std::make_unique<app::Workspace>(started->platform, started->ws->folders.programFolder);
    QVERIFY(again->start(started->asker) == app::StartOutcome::Ready);
    started->ws = std::move(again);
    panel = std::make_unique<forms::CalcPanel>(*started->ws, started->asker);
    panel->show();
    click("cmd_HAuswahl_3");
    combo = qobject_cast<QComboBox*>(box("sevText_GeoAuswahl")->field());
    QVERIFY(!combo->itemIcon(0).isNull());
    QCOMPARE(box("sevText_dPriceInput")->text(), QStringLiteral("9.90"));
    QCOMPARE(box("sevText_dDateGP")->text(), QStringLiteral("14.12.2026"));
}

void CalcPanelTest::decimalsShowInTheStatusText() {
    QSignalSpy decimals(panel.get(), &forms::CalcPanel::decimalsText);
    typeCuboid();
    calculateAndWait();
    const auto caption = QString::fromStdString(started->ws->texts.text(app::TextTable::txtDecimals, 2));
    QVERIFY(!decimals.isEmpty());
    QCOMPARE(decimals.last().at(0).toString(), caption + "3");
    started->ws->calc.decimals = 7;
    panel->showResults();
    QCOMPARE(decimals.last().at(0).toString(),
             caption + QString::fromStdString(started->ws->texts.text(app::TextTable::txtDecimals, 3)));
    QCOMPARE(box("sevText_MResult_0")->text(), QStringLiteral("39.25"));
    started->ws->calc.decimals = 0;
    panel->showResults();
    QCOMPARE(box("sevText_MResult_0")->text(), QStringLiteral("39"));
}

void CalcPanelTest::userCategoryWithoutFamiliesShowsTheWizardTip() {
    started->ws->data.families(7).clear();
    started->ws->data.families(6)[0].buttonPath = "-"; // the numbered default button
    panel->rebuildFamilyButtons();
    click("cmd_HAuswahl_6");
    QVERIFY(!find<QFrame>("pic_Tipp")->isVisible());
    QVERIFY(find<QToolButton>("cmd_CSheets_0")->isVisible());
    QVERIFY(!find<QToolButton>(QStringLiteral("cmd_CSheets_%1").arg(started->ws->data.families(6).size()))
                 ->isVisible()); // buttons only up to the number of families
    QCOMPARE(find<QToolButton>("cmd_CSheets_0")->text(), QStringLiteral("01"));
    // a family with a button picture of its own shows the picture alone
    QVERIFY(find<QToolButton>("cmd_CSheets_1")->text().isEmpty());
    QVERIFY(!find<QToolButton>("cmd_CSheets_1")->icon().isNull());
    click("cmd_HAuswahl_7");
    QVERIFY(find<QFrame>("pic_Tipp")->isVisible());
    QVERIFY(!find<QToolButton>("cmd_CParts_0")->isVisible());
    QVERIFY(!find<QPushButton>("cmd_Berechnung_0")->isEnabled());
    QSignalSpy wizard(panel.get(), &forms::CalcPanel::wizardRequested);
    QVERIFY(!find<QPushButton>("cmd_Wiz")->isEnabled()); // no wizard yet: no dead click
    panel->setWindows({.wizard = true});
    click("cmd_Wiz");
    QCOMPARE(wizard.count(), 1);
    // the wizard stored a first part: its button appears and the tip goes
    started->ws->data.families(7).push_back(started->ws->data.families(5).front());
    panel->rebuildFamilyButtons();
    QVERIFY(!find<QFrame>("pic_Tipp")->isVisible());
    QVERIFY(find<QToolButton>("cmd_CParts_0")->isVisible());
    QVERIFY(!find<QToolButton>("cmd_CParts_1")->isVisible());
    started->ws->data.families(7).clear();
    panel->rebuildFamilyButtons();
    QVERIFY(find<QFrame>("pic_Tipp")->isVisible());
    // leaving the category hides the tip; a read-only database never shows it
    click("cmd_HAuswahl_0");
    QVERIFY(!find<QFrame>("pic_Tipp")->isVisible());
    started->ws->settings.mode_db = 1;
    click("cmd_HAuswahl_7");
    QVERIFY(!find<QFrame>("pic_Tipp")->isVisible());
}

void CalcPanelTest::languageChangeKeepsTheEntries() {
    typeCuboid();
    const QString germanCaption = entry(0)->caption();
    auto& ws = *started->ws;
    ws.settings.language = "eng";
    QVERIFY(ws.readLanguageTexts());
    ws.loadLanguageTables(started->asker);
    panel->applyTexts();
    QVERIFY(entry(0)->caption() != germanCaption);
    QCOMPARE(entry(0)->caption(), QString::fromStdString(engine::entryCaption(ws.trans.type(0).inputs[0])));
    QCOMPARE(find<QPushButton>("cmd_Berechnung_0")->text(),
             QString::fromStdString(ws.texts.text(app::TextTable::txtMainButton, 1)));
    QCOMPARE(entry(0)->text(), QStringLiteral("100"));
    QCOMPARE(entry(2)->text(), QStringLiteral("1000"));
    QCOMPARE(box("sevText_Unit_LInput")->currentValue(), 2);
    calculateAndWait();
    QCOMPARE(number(box("sevText_MResult_1")->text()), 117.75);
}

void CalcPanelTest::nothingIsCalculatedWhileLoading() {
    typeCuboid();
    started->ws->calc.calculated = false;
    panel->setLoading(true);
    panel->calculate();
    QVERIFY(!started->ws->calc.calculated);
    QVERIFY(box("sevText_MResult_0")->text() != QStringLiteral("39.250"));
    panel->setLoading(false);
    panel->calculate(); // as the button does, without the button
    QVERIFY(started->ws->calc.calculated);
    QCOMPARE(box("sevText_MResult_0")->text(), QStringLiteral("39.250"));
}

// The take-over button asks the main window to take the calculation; an entry loaded back fills the boxes
// it was taken from.
void CalcPanelTest::takeOverButtonAndEntryBoxes() {
    using partslist::PartsListEntryMode;
    namespace field = partslist::field;
    auto* takeOver = find<QPushButton>("cmd_Berechnung_1");
    auto* status = find<QLabel>("img_KTR_Status");
    const auto modeTip = [&](int mode) {
        return QString::fromStdString(started->ws->texts.text(app::TextTable::txtMainField, 22 + mode));
    };
    QCOMPARE(takeOver->text(),
             QString::fromStdString(started->ws->texts.text(app::TextTable::txtMainButton, 2)));
    QVERIFY(!takeOver->isEnabled()); // a plain calculation
    QCOMPARE(status->toolTip(), modeTip(0));
    QVERIFY(!status->pixmap().isNull());

    panel->newEntry();
    QVERIFY(takeOver->isEnabled());
    QCOMPARE(status->toolTip(), modeTip(1));
    QCOMPARE(box("sevText_Pos")->text(), QStringLiteral("-"));
    QCOMPARE(box("sevText_dAnzahl")->text(), QStringLiteral("1"));
    typeCuboid();
    type(box("sevText_Pos"), "20");
    type(box("sevText_sInput_1"), "Cover");
    auto* remarks = qobject_cast<QPlainTextEdit*>(box("sevText_sInput_3")->field());
    QVERIFY(remarks);
    remarks->clear();
    QTest::keyClicks(remarks, "one");
    QTest::keyClick(remarks, Qt::Key_Return);
    QTest::keyClicks(remarks, "two");

    QSignalSpy takeOverRequested(panel.get(), &forms::CalcPanel::takeOverRequested);
    QSignalSpy partsListRequested(panel.get(), &forms::CalcPanel::partsListRequested);
    click("cmd_Berechnung_1");
    QCOMPARE(takeOverRequested.count(), 1);
    QCOMPARE(partsListRequested.count(), 0);
    const auto taken = panel->takeOverEntry();
    QVERIFY(taken);
    QCOMPARE((*taken)[field::kPos], std::string("20"));
    QCOMPARE((*taken)[field::kBenennung], std::string("Cover"));
    QCOMPARE((*taken)[field::kBem], std::string("one | two"));
    QCOMPARE((*taken)[field::kStck], std::string("3"));
    QCOMPARE(number(QString::fromStdString((*taken)[field::kMe])), 39250.0);
    click("cmd_Berechnung_2");
    click("cmd_Berechnung_3");
    QCOMPARE(partsListRequested.count(), 2);
    QCOMPARE(takeOverRequested.count(), 1);

    // another body, then the entry loaded for editing
    click("cmd_HAuswahl_1");
    panel->newEntry();
    QVERIFY(panel->loadEntry(*taken, PartsListEntryMode::Edit));
    QCOMPARE(status->toolTip(), modeTip(3));
    QVERIFY(find<QToolButton>("cmd_HAuswahl_0")->isChecked());
    QVERIFY(find<QToolButton>("cmd_Trans_0")->isChecked());
    QCOMPARE(entry(0)->text(), QStringLiteral("100"));
    QCOMPARE(box("sevText_Pos")->text(), QStringLiteral("20"));
    QCOMPARE(box("sevText_sInput_1")->text(), QStringLiteral("Cover"));
    QCOMPARE(remarks->toPlainText(), QStringLiteral("one\ntwo"));
    QCOMPARE(box("sevText_dAnzahl")->text(), QStringLiteral("3"));
    QCOMPARE(box("sevText_MResult_0")->text(), QStringLiteral("39.250"));
    QVERIFY(started->asker.messages().empty());

    // a parts list that may only be read takes nothing
    started->ws->settings.mode_trz = 1;
    panel->setEntryMode(PartsListEntryMode::Copy);
    QVERIFY(!takeOver->isEnabled());
    QVERIFY(!panel->takeOverEntry());
}

void CalcPanelTest::screenshotsOfEveryCategory() {
    const QByteArray folder = qgetenv("PONDERIX_SCREENSHOT_DIR");
    if (folder.isEmpty()) QSKIP("PONDERIX_SCREENSHOT_DIR not set");
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const QString prefix = QString::fromLocal8Bit(qgetenv("PONDERIX_SCREENSHOT_PREFIX"));
    // PONDERIX_SCREENSHOT_FONT_SCALE=1.5 shows the panel as a 144 dpi screen's fonts make it
    const double scale = qEnvironmentVariable("PONDERIX_SCREENSHOT_FONT_SCALE", "1").toDouble();
    if (scale != 1.0) {
        panel.reset();
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * scale);
        QApplication::setFont(font);
        panel = std::make_unique<forms::CalcPanel>(*started->ws, started->asker);
        panel->applyTexts();
        panel->resetCatalogue();
        panel->setInitialView();
        panel->show();
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
    }
    // PONDERIX_SCREENSHOT_LANGUAGE=eng shows the English texts
    const QByteArray language = qgetenv("PONDERIX_SCREENSHOT_LANGUAGE");
    if (!language.isEmpty()) {
        started->ws->settings.language = language.toStdString();
        QVERIFY(started->ws->readLanguageTexts());
        started->ws->loadLanguageTables(started->asker);
        panel->applyTexts();
    }
    typeCuboid();
    calculateAndWait();
    auto saveWidget = [&](QWidget* widget, const QString& name) {
        const QString file = QString::fromLocal8Bit(folder) + "/" + prefix + name + ".png";
        QCoreApplication::processEvents(); // the layouts settle as they do before a paint
        QVERIFY(widget->grab().save(file));
    };
    auto save = [&](const QString& name) { saveWidget(panel.get(), name); };
    save("cat0_cuboid");
    // the open lists of a unit selector and of the result currency
    for (const char* name : {"sevText_Unit_LInput", "sevText_Unit_PResults"}) {
        auto* combo = qobject_cast<QComboBox*>(box(name)->field());
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        saveWidget(combo->view()->window(), QString::fromLatin1(name) + "_popup");
        combo->hidePopup();
    }
    click("cmd_Ansicht_2");
    save("cat0_grid");
    click("cmd_Trans_13");
    focus(entry(1));
    save("cat0_tube");
    click("cmd_Ansicht_1");
    click("cmd_Ansicht_AV_0");
    box("sevText_Check_Surface")->setChecked(true);
    for (int category = 1; category < 8; ++category) {
        click(QStringLiteral("cmd_HAuswahl_%1").arg(category));
        save(QStringLiteral("cat%1").arg(category));
    }
    click("cmd_HAuswahl_4");
    click("cmd_Extra_4");
    save("cat4_type4");
    click("cmd_HAuswahl_1");
    click("cmd_Solid_23");
    click("cmd_Ansicht_0");
    save("cat1_type23");
    started->ws->data.families(7).clear();
    panel->rebuildFamilyButtons();
    click("cmd_HAuswahl_7");
    save("cat7_tip");
    std::string widths = std::to_string(panel->width()) + " x " + std::to_string(panel->height());
    qInfo("panel size %s", widths.c_str());
}

QTEST_MAIN(CalcPanelTest)
#include "CalcPanelTest.moc"
