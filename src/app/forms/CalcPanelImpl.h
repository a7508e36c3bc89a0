#pragma once
// Private parts of the calculation view: its widgets and the handlers that move texts between them and
// the Workspace. CalcPanelLayout.cpp builds the widgets and applies texts and colours; CalcPanel.cpp
// holds the behaviour (selection, entries, calculation, results, units, materials, prices).

#include "app/forms/CalcPanel.h"

#include "app/LanguageTexts.h"
#include "units/UnitTable.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>
#include <filesystem>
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
namespace ponderix::storage {
struct FamilyRecord;
}

namespace ponderix::forms {

using widgets::EntryBox;

struct CalcPanel::Impl {
    Impl(CalcPanel* panel, app::Workspace& workspace, base::Asker& messageAsker);

    CalcPanel* q;
    app::Workspace& ws;
    base::Asker& asker;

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
        bool entry; // entry selector (relabels entries) or result selector (relabels result fields)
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
    EntryBox* matFav = nullptr;
    QPushButton* matButton = nullptr;
    EntryBox* rho = nullptr;
    EntryBox* quantity = nullptr;
    QPushButton* calcButton = nullptr;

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

    // ---- state of the view ----
    bool loading = false;
    bool filling = false; // drop-downs are being filled by the program: no change handling
    bool calculating = false;
    int shownCategory = -1; // the category and type whose entries the entry boxes show
    int shownType = -1;
    std::array<bool, 9> entryShown{};
    int priceUnit = 6; // the current price unit
    int colourScheme = 0;
    int gridColumnsWidth = 0; // room for the three columns of the results grid

    // ---- construction and texts (CalcPanelLayout.cpp) ----
    void build();
    QWidget* buildHeader();
    QWidget* buildDrawingColumn();
    QWidget* buildEntryColumn();
    QWidget* buildResultColumn();
    QFrame* buildDescriptionPanel();
    QFrame* buildPricePanel();
    QFrame* buildResultsPanel();
    QFrame* inputArea(const QString& name);
    EntryBox* unitSelector(const QString& name, units::UnitSelector selector, bool entry);
    void buildTypeButtons(int category);
    void setTabOrder();
    void applyTexts();
    void applyColours();
    void fillUnitSelectors();
    void fixSize();
    double em() const;
    QString text(app::TextTable table, int index) const;
    std::filesystem::path gfx() const;
    QIcon icon(const std::filesystem::path& file) const;

    // ---- behaviour (CalcPanel.cpp) ----
    void selectCategory(int category);
    void selectType(int type);
    void showTip();
    void prepareView();
    void setUpEntries();
    void showUnitTexts();
    void showDrawing(const std::string& drawingName);
    void fillFavourites();
    void fillFamilyMaterials();
    void fillSizeList();
    void fillPriceUnits();
    void saveEntriesIfShown();
    void calculate();
    void calculateWithButton();
    void showResults();
    void showNoResults();
    void showResultsGrid();
    void showResultUnitTexts();
    void emitDecimals();
    void onEntryFocus(int entry);
    void onEntryLeft(int entry);
    void onUnitChanged(units::UnitSelector selector, int index);
    void onFavouriteChosen(int index);
    void onSizeChosen(int index);
    void onPriceUnitChosen(int index);
    void onPriceLeft();
    void showAreaView(bool surface);
    void showView(int view);
    bool isFormulaCategory() const;
    const storage::FamilyRecord* currentFamily() const;
    QColor entryColour() const { return QColor(240, 241, 245); }
    QColor inactiveEntryColour() const { return QColor(217, 219, 227); }
};

} // namespace ponderix::forms
