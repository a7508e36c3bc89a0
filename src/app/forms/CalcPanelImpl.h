#pragma once
// Private parts of the calculation view: its widgets, the core view (app::CalcView) whose state they show,
// and the copying between the two. CalcPanelLayout.cpp builds the widgets and applies the static texts
// and colours; CalcPanel.cpp forwards the widgets' events to the core view and copies its state back.

#include "app/forms/CalcPanel.h"

#include "app/CalcView.h"
#include "app/LanguageTexts.h"
#include "units/UnitTable.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <array>
#include <filesystem>
#include <map>
#include <vector>

class QButtonGroup;
class QIcon;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QWidget;

namespace ponderix::widgets {
class EntryBox;
}

namespace ponderix::forms {

using widgets::EntryBox;

struct CalcPanel::Impl {
    Impl(CalcPanel* panel, app::Workspace& workspace, base::Asker& messageAsker);

    CalcPanel* q;
    app::Workspace& ws;
    base::Asker& asker;
    app::CalcView view;

    // ---- widgets (owned by the panel through their parents) ----
    std::array<QToolButton*, 8> categoryButtons{};
    QButtonGroup* categoryGroup = nullptr;
    QStackedWidget* typeStack = nullptr;
    std::array<QFrame*, 8> typePanels{};
    std::array<QButtonGroup*, 8> typeGroups{};
    std::array<std::vector<QToolButton*>, 8> typeButtons{};
    QFrame* tipPanel = nullptr;
    QLabel* tipLabel = nullptr;
    QPushButton* wizardButton = nullptr;
    QLabel* typeCaption = nullptr;
    QLabel* drawing = nullptr;
    QLabel* noDrawing = nullptr;

    struct UnitBox {
        units::UnitSelector selector;
        EntryBox* box;
    };
    std::vector<UnitBox> unitBoxes;
    EntryBox* unitLInput = nullptr;
    EntryBox* unitLInput1 = nullptr;
    EntryBox* unitLInput2 = nullptr;
    EntryBox* unitAInput = nullptr;
    EntryBox* unitAInput2 = nullptr;
    EntryBox* unitVInput = nullptr;
    EntryBox* unitMInput = nullptr;
    EntryBox* unitMInput2 = nullptr;
    EntryBox* unitVResults = nullptr;
    EntryBox* unitAResults = nullptr;
    EntryBox* unitMResults = nullptr;
    EntryBox* unitPResults = nullptr;

    std::array<EntryBox*, 9> entries{};
    EntryBox* sizeList = nullptr;
    QObject* sizeField = nullptr; // its drop-down, whose keys the panel watches
    QFrame* headPanel = nullptr;  // pic_Head_Input
    std::array<QToolButton*, 2> areaCalcButtons{};
    QToolButton* favouritesOnlyButton = nullptr;
    QToolButton* setFavouriteButton = nullptr;
    QToolButton* hgButton = nullptr;
    QLabel* hgMark = nullptr;
    QLabel* erpAttention = nullptr;
    QLabel* priceAttention = nullptr;
    EntryBox* matFav = nullptr;
    QPushButton* matButton = nullptr;
    EntryBox* rho = nullptr;
    EntryBox* quantity = nullptr;
    QPushButton* calcButton = nullptr;
    QPushButton* takeOverButton = nullptr;  // cmd_Berechnung_1
    QPushButton* partsListButton = nullptr; // cmd_Berechnung_2
    QToolButton* partsListIcon = nullptr;   // cmd_Berechnung_3
    QLabel* statusImage = nullptr;          // img_KTR_Status

    std::array<QToolButton*, 2> avButtons{};
    QStackedWidget* avStack = nullptr;
    QFrame* picArea = nullptr;
    QFrame* picVolumen = nullptr;
    QFrame* picMasse = nullptr;
    std::array<EntryBox*, 2> vResult{};
    std::array<EntryBox*, 2> aResult{};
    std::array<EntryBox*, 2> mResult{};
    EntryBox* checkSurface = nullptr;
    QLabel* picSurface = nullptr;

    std::array<QToolButton*, 3> viewButtons{};
    QStackedWidget* viewStack = nullptr;
    QFrame* picDescription = nullptr;
    QFrame* picPrice = nullptr;
    QFrame* picResults = nullptr;
    EntryBox* position = nullptr;
    std::array<EntryBox*, 4> sInput{};
    QPushButton* setErpButton = nullptr;
    EntryBox* priceInput = nullptr;
    EntryBox* unitPrice = nullptr;
    std::array<EntryBox*, 2> pResult{};
    EntryBox* dateGP = nullptr;
    EntryBox* dateCashExchange = nullptr;
    QPushButton* setPriceButton = nullptr;
    QPushButton* setCashExchangeButton = nullptr;
    QTableWidget* grid = nullptr;

    QList<QFrame*> inputAreas; // panels drawn in the colour scheme's input colour

    // ---- copying ----
    bool applying = false; // the state is being copied: the widgets' change signals are not events
    mutable std::map<std::filesystem::path, QIcon> icons; // read by icon()
    app::CalcViewState applied;                           // what the widgets show, to touch only what changed
    bool appliedOnce = false;
    QString sizeSearch;            // the letters typed into the size drop-down so far
    QElapsedTimer sizeSearchTyped; // since the last of them: a pause starts a new search
    int colourScheme = 0;
    int gridColumnsWidth = 0; // room for the three columns of the results grid

    // ---- construction and texts (CalcPanelLayout.cpp) ----
    void build();
    QWidget* buildHeader();
    QWidget* buildDrawingColumn();
    QWidget* buildEntryColumn();
    QFrame* buildHeadPanel(QWidget* parent);
    QWidget* buildResultColumn();
    QFrame* buildDescriptionPanel();
    QFrame* buildPricePanel();
    QFrame* buildResultsPanel();
    QFrame* inputArea(const QString& name);
    EntryBox* unitSelector(const QString& name, units::UnitSelector selector);
    void buildTypeButtons(int category, const std::vector<app::TypeButtonView>& views);
    void styleTypeButton(QToolButton* button, const app::TypeButtonView& view);
    // Gives the buttons of a category the pictures styleTypeButton left for later.
    void loadTypeButtonPictures(int category);
    void setTabOrder();
    void applyTexts();
    void applyColours();
    void fillList(EntryBox* box, const app::ListView& list);
    void fixSize();
    double em() const;
    QString text(app::TextTable table, int index) const;
    std::filesystem::path gfx() const;
    // The picture of a file, read once: every further use shares it, with the sizes drawn so far.
    QIcon icon(const std::filesystem::path& file) const;

    // ---- events and copying (CalcPanel.cpp) ----
    app::FieldTexts typed() const;
    // A slot that forwards an event of the core view with the typed texts and copies the new state
    // (nothing while the state is being copied).
    auto forward(void (app::CalcView::*event)(const app::FieldTexts&)) {
        return [this, event] {
            if (applying) return;
            (view.*event)(typed());
            apply();
        };
    }
    void apply();
    void applyTypeButtons(const app::CalcViewState& s);
    void applyEntries(const app::CalcViewState& s);
    void applyLists(const app::CalcViewState& s);
    void applyResults(const app::CalcViewState& s);
    void applyEntryBoxes(const app::CalcViewState& s);
    void showDrawing(const std::filesystem::path& file, bool missing);
    void calculateWithButton();
    QColor entryColour() const { return QColor(240, 241, 245); }
    QColor inactiveEntryColour() const { return QColor(217, 219, 227); }
};

} // namespace ponderix::forms
