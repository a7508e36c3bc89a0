#pragma once
// The settings dialog: six pages chosen with the page buttons on the left (general, copy, print, wizard,
// exchange rates, user). app::SettingsDialog decides everything; this form builds the pages, copies the
// state onto them and forwards every event. A language chosen in the list renews the texts of the dialog
// and, through `languageChanged`, those of the main window at once.

#include "app/SettingsDialog.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

namespace ponderix::app {
class Workspace;
} // namespace ponderix::app

namespace ponderix::widgets {
class EntryBox;
} // namespace ponderix::widgets

namespace ponderix::forms {

class frm_KTR_Settings : public QDialog {
    Q_OBJECT
public:
    // `languageChanged` renews the main window's texts after a language was chosen; `downloadRates`
    // fetches and applies the reference rates (empty: the download button stays disabled).
    frm_KTR_Settings(app::Workspace& ws, app::SettingsDialog& dialog, std::function<void()> languageChanged,
                     std::function<void()> downloadRates, QWidget* parent = nullptr);

    // The rate rows shown again from the table (after a download applied the reference rates).
    void ratesReloaded();
    // Replaces the folder dialog (tests): title and start folder in, the chosen folder out ("" none).
    using FolderChooser = std::function<QString(const QString& title, const QString& start)>;
    void setFolderChooser(FolderChooser chooser) { chooser_ = std::move(chooser); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildGeneral();
    QWidget* buildBoxes(int page);
    QWidget* buildWizard();
    QWidget* buildRates();
    QWidget* buildUser();
    void applyTexts();
    void applyState();
    app::SettingsInputs inputs() const;
    void chooseFolder(bool dataFolder);
    void apply();

    app::Workspace& ws_;
    app::SettingsDialog& dialog_;
    std::function<void()> languageChanged_;
    std::function<void()> downloadRates_;
    bool applying_ = false;
    bool populated_ = false; // the widgets hold the state once
    FolderChooser chooser_;

    std::array<QPushButton*, app::kSettingsPages> pageButtons_{};
    QStackedWidget* pages_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* exit_ = nullptr;
    // page 1
    QLabel* languageCaption_ = nullptr;
    QComboBox* language_ = nullptr;
    QCheckBox* loadlast_ = nullptr;
    QCheckBox* updateCheck_ = nullptr;
    QLabel* dataCaption_ = nullptr;
    QLineEdit* dataFolder_ = nullptr;
    QToolButton* dataSelect_ = nullptr;
    QPushButton* default_ = nullptr;
    QLabel* listCaption_ = nullptr;
    QLineEdit* listFolder_ = nullptr;
    QToolButton* listSelect_ = nullptr;
    QPushButton* unlock_ = nullptr;
    // pages 2 and 3
    QLabel* copyHeading_ = nullptr;
    QLabel* printHeading_ = nullptr;
    std::array<QCheckBox*, app::kCopyBoxes> copy_{};
    std::array<QCheckBox*, app::kPrintBoxes> print_{};
    // page 4
    QLabel* wizardHeading_ = nullptr;
    std::array<QCheckBox*, 3> wizard_{};
    // page 5
    QLabel* ratesHeading_ = nullptr;
    QLabel* rateCaption_ = nullptr;
    QLabel* dateCaption_ = nullptr;
    struct RateLine {
        QLabel* caption = nullptr;
        widgets::EntryBox* rate = nullptr;
        QLabel* date = nullptr;
        QToolButton* store = nullptr;
    };
    std::array<RateLine, app::kRateRows> rates_{};
    QPushButton* download_ = nullptr;
    QCheckBox* autoCurrency_ = nullptr;
    QLabel* ratesSource_ = nullptr;
    // page 6
    QLabel* userHeading_ = nullptr;
    QLabel* passwordCaption_ = nullptr;
    QLineEdit* password_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* change_ = nullptr;
    QLabel* newCaption_ = nullptr;
    QLabel* repeatCaption_ = nullptr;
    QLineEdit* newPassword_ = nullptr;
    QLineEdit* repeatPassword_ = nullptr;
    QPushButton* storePassword_ = nullptr;
    QLabel* modeDbCaption_ = nullptr;
    QLabel* modeTrzCaption_ = nullptr;
    std::array<QRadioButton*, 2> modeDb_{};
    std::array<QRadioButton*, 2> modeTrz_{};
};

} // namespace ponderix::forms
