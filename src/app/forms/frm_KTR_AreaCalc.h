#pragma once
// The area calculator (modal): a menu and a tool bar (exit, apply, decimals, help), the 20 figure
// buttons, the figure's drawing and entries with the unit of the lengths, the number of pieces, and the
// area of one figure and of all pieces in the chosen area unit. What it shows and what an event does is
// computed by app::AreaCalc, which the main window keeps for the whole run; the dialog forwards the
// events with the texts of its boxes and copies the view back.

#include "app/AreaCalc.h"

#include <QDialog>

#include <array>
#include <filesystem>

class QButtonGroup;
class QLabel;
class QPushButton;
class QToolButton;

namespace ponderix::app {
class Help;
} // namespace ponderix::app
namespace ponderix::widgets {
class EntryBox;
class KeyedMenuBar;
class KeyedToolBar;
} // namespace ponderix::widgets

namespace ponderix::forms {

class frm_KTR_AreaCalc : public QDialog {
    Q_OBJECT
public:
    // Shows `calc` as it stands (already opened). `programFolder` holds the pictures; `help` opens the
    // help document (null: its commands are disabled).
    frm_KTR_AreaCalc(app::AreaCalc& calc, const std::filesystem::path& programFolder,
                     const app::Help* help = nullptr, QWidget* parent = nullptr);
    ~frm_KTR_AreaCalc() override;

private:
    void build(const std::filesystem::path& programFolder);
    app::AreaTexts typed() const;
    void command(const QString& key);
    void calculate();
    void apply();

    app::AreaCalc& calc_;
    const app::Help* help_;
    bool applying_ = false;
    std::filesystem::path shownDrawing_;
    widgets::KeyedMenuBar* menu_ = nullptr;                 // CoolbarACMenu
    widgets::KeyedToolBar* bar_ = nullptr;                  // CoolbarAC
    std::array<QToolButton*, app::kFigureCount> figures_{}; // cmd_AC
    QButtonGroup* figureGroup_ = nullptr;
    QLabel* caption_ = nullptr;                                        // lbl_AuswahlInfo
    QLabel* drawing_ = nullptr;                                        // pic_GFX
    QLabel* noDrawing_ = nullptr;                                      // lbl_GFX
    std::array<widgets::EntryBox*, app::kFigureEntryCount> entries_{}; // sevText_dInput
    widgets::EntryBox* pieces_ = nullptr;                              // sevText_dAnzahl
    widgets::EntryBox* lengthUnit_ = nullptr;                          // sevText_Unit_LInput
    widgets::EntryBox* areaUnit_ = nullptr;                            // sevText_Unit_AResults
    std::array<widgets::EntryBox*, 2> results_{};                      // sevText_AResult
    QLabel* decimals_ = nullptr;                                       // sevText_DS
    QPushButton* calculate_ = nullptr;                                 // cmd_Berechnung
    QPushButton* applyButton_ = nullptr;                               // cmd_Apply
    QPushButton* exit_ = nullptr;                                      // cmd_Exit
};

} // namespace ponderix::forms
