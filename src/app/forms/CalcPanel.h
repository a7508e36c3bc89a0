#pragma once
// The calculation view of the main window (`pic_Ponderix`): category and type buttons, entries with
// their unit selectors, the dimension drawing, material favourites and density, quantity, the calculate
// button, the volume/mass/surface results, the results grid and the description and price panels.
// It works on the Workspace of the main window (CalcState, tables, texts) and talks to the user through
// the Asker. What it shows and what an event does is computed by the core view app::CalcView; the panel
// forwards the events and copies the view's state onto its widgets.

#include "partslist/PartsList.h"

#include <QFrame>
#include <QString>

#include <optional>

namespace ponderix::base {
class Asker;
}
namespace ponderix::app {
struct CalcViewState;
struct CalcViewWindows;
class Workspace;
} // namespace ponderix::app
namespace ponderix::storage {
struct MaterialRecord;
} // namespace ponderix::storage
namespace ponderix::partslist {
enum class PartsListEntryMode;
} // namespace ponderix::partslist

namespace ponderix::forms {

class CalcPanel : public QFrame {
    Q_OBJECT
public:
    CalcPanel(app::Workspace& workspace, base::Asker& asker, QWidget* parent = nullptr);
    ~CalcPanel() override;

    // Captions and tool tips from the language texts (at start and after a language change); also the
    // type buttons' tool tips from the body descriptions and the unit selectors from the unit tables.
    void applyTexts();
    // Colour scheme 0..5 of the input areas ("imc_bgcol:,").
    void setColourScheme(int scheme);
    // Start-up: main category 0 with its first type, the initial panels (description view, volume
    // result, results grid), the catalogue buttons reset.
    void resetCatalogue();
    void setInitialView();
    // Builds the buttons of the table categories again from the families in the Workspace (after the
    // families were read or the wizard stored a change); resetCatalogue does it too.
    void rebuildFamilyButtons();

    void selectCategory(int category);
    void selectType(int type);
    // Runs a calculation of the current body (as the calculate button does, without the button effect).
    void calculate();
    // Shows the results again without calculating (after the decimals changed).
    void showResults();
    // The main window is loading: no calculation runs until loading ends.
    void setLoading(bool loading);

    // The material dialog handed back a material: favourite slot 1 and the calculation's density.
    void materialApplied(const storage::MaterialRecord& record);
    // The area calculator handed back a total area (m²) in the unit of area-table row `areaUnit`: a sheet
    // or an extra body given by area takes it, and the calculation runs.
    void areaApplied(double totalArea, int areaUnit);

    // The windows that exist to be opened from the view (their commands are disabled until then).
    void setWindows(const app::CalcViewWindows& windows);

    // Parts-list entries. The mode says what a calculation is for (the status picture img_KTR_Status)
    // and enables the take-over button cmd_Berechnung_1 in the entry modes while the parts list may be
    // changed.
    void setEntryMode(partslist::PartsListEntryMode mode);
    // A new entry: the entry mode New with the entry's boxes reset (quantity 1, the texts "-").
    void newEntry();
    // The entry of the current calculation, after calculating what is typed; nothing when the take-over
    // is not enabled or the calculation gave no result. The caller stores it in the parts list.
    std::optional<partslist::PartsListEntry> takeOverEntry();
    // Copy or edit of `entry`: the calculator shows it and calculates. Where the entry's material is gone
    // from the material table, the material editor offers to add it again. False when the entry's family
    // is gone from the data tables (nothing changed then).
    bool loadEntry(const partslist::PartsListEntry& entry, partslist::PartsListEntryMode mode);

    // What the view shows, as the core computed it.
    const app::CalcViewState& viewState() const;

signals:
    void decimalsText(const QString& text); // status bar field 3
    void wizardRequested();                 // the tip panel's wizard button
    void categoryShown(int category);       // another category is shown
    void exchangeRatesRequested();          // cmd_SetCashExchange: the settings on their rates page
    void materialSelectionRequested();      // cmd_MatAuswahl
    void areaCalculatorRequested();         // cmd_AreaCalc(0), cmd_AreaCalc(1)
    void takeOverRequested();               // cmd_Berechnung_1: take the calculation into the parts list
    void partsListRequested();              // cmd_Berechnung_2, cmd_Berechnung_3: show the parts list

protected:
    // Letters typed while the size drop-down has the keyboard find the size they name ("ipe 2").
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Impl;
    Impl* d_;
};

} // namespace ponderix::forms
