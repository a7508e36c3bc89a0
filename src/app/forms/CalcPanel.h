#pragma once
// The calculation view of the main window (`pic_Ponderix`): category and type buttons, entries with
// their unit selectors, the dimension drawing, material favourites and density, quantity, the calculate
// button, the volume/mass/surface results, the results grid and the description and price panels.
// It works on the Workspace of the main window (CalcState, tables, texts) and talks to the user through
// the Asker. What it shows and what an event does is computed by the core view app::CalcView; the panel
// forwards the events and copies the view's state onto its widgets.

#include <QFrame>
#include <QString>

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

    // The windows that exist to be opened from the view (their commands are disabled until then).
    void setWindows(const app::CalcViewWindows& windows);

    // What the view shows, as the core computed it.
    const app::CalcViewState& viewState() const;

signals:
    void decimalsText(const QString& text); // status bar field 3
    void wizardRequested();                 // the tip panel's wizard button
    void materialSelectionRequested();      // cmd_MatAuswahl

protected:
    // Letters typed while the size drop-down has the keyboard find the size they name ("ipe 2").
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Impl;
    Impl* d_;
};

} // namespace ponderix::forms
