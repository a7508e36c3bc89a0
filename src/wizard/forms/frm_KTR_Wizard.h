#pragma once
// The wizard: the dialog in which a family of profiles, sheets or parts is defined — its designation and
// pictures, materials, information columns, sizes, and the combination of every size with every
// material. app::WizardSession decides everything; this form builds the menu bar, the main tool bar, the
// view tool bar and the five views, copies the session's states onto them after every event and opens the
// sub-dialogs the session asks for.

#include "app/WizardSession.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace ponderix::app {
class Help;
class MaterialSelection;
class Workspace;
} // namespace ponderix::app

namespace ponderix::widgets {
class KeyedMenuBar;
class KeyedToolBar;
} // namespace ponderix::widgets

namespace ponderix::forms {

class WizardGridModel;

class frm_KTR_Wizard : public QDialog, private app::WizardDialogs {
    Q_OBJECT
public:
    // `help` opens the help document (null: its commands are disabled); `scripted` replaces the
    // sub-dialogs (tests), null opens the dialogs.
    frm_KTR_Wizard(app::Workspace& ws, base::Asker& asker, app::MaterialSelection& materialSelection,
                   wizard::WizardState state, const app::Help* help, app::WizardDialogs* scripted = nullptr,
                   QWidget* parent = nullptr);
    ~frm_KTR_Wizard() override;

    app::WizardSession& session() { return session_; }
    // After the dialog closed: the family index stored into the category, or nothing when nothing was
    // stored.
    std::optional<int> storedFamily() const;

    widgets::KeyedMenuBar* menus() const { return menu_; }
    widgets::KeyedToolBar* mainBar() const { return mainBar_; }
    widgets::KeyedToolBar* viewBar() const { return viewBar_; }
    // The grid of view 2, 3 or 4.
    QTableView* grid(int view) const;

    // Everything shown again from the session.
    void applyState();

protected:
    void reject() override; // Escape and the window's close button: leave without applying
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildDesignationView();
    QWidget* buildMaterialsView();
    QTableView* buildGrid(int view);
    void applyTexts();
    void applyDesignation();
    void applyMaterials();
    void applyGrid(int view);
    void command(const QString& key);
    void finish(app::WizardOutcome outcome);
    void pasteClipboard();

    // app::WizardDialogs: the real sub-dialogs, or the scripted ones of a test.
    std::optional<storage::MaterialRecord> chooseMaterial() override;
    std::optional<storage::InfoColumn> editInfoColumn(wizard::InfoColumnEditor& editor) override;
    bool editSize(wizard::SizeEditor& editor) override;
    bool editCombination(wizard::CombinationEditor& editor) override;
    std::optional<std::string> choosePicture(const app::PictureDialogSpec& spec) override;
    bool confirmPaste(const app::PastePreviewView& preview) override;

    app::Workspace& ws_;
    base::Asker& asker_;
    app::MaterialSelection& materialSelection_;
    app::WizardDialogs* scripted_;
    app::WizardSession session_;
    bool applying_ = false;

    widgets::KeyedMenuBar* menu_ = nullptr;
    widgets::KeyedToolBar* mainBar_ = nullptr;
    widgets::KeyedToolBar* viewBar_ = nullptr;
    QLabel* heading_ = nullptr;
    QStackedWidget* views_ = nullptr;
    // designation view
    QLabel* designationCaption_ = nullptr;
    QLabel* shortCaption_ = nullptr;
    QLineEdit* designation_ = nullptr;
    QLineEdit* shortDesignation_ = nullptr;
    QWidget* pictures_ = nullptr;
    QLabel* buttonCaption_ = nullptr;
    QLabel* drawingCaption_ = nullptr;
    QLineEdit* buttonPath_ = nullptr;
    QLineEdit* drawingPath_ = nullptr;
    std::array<QPushButton*, 2> selectPicture_{};
    std::array<QPushButton*, 2> removePicture_{};
    QLabel* previewCaption_ = nullptr;
    QToolButton* preview_ = nullptr;
    QLabel* buttonHelp_ = nullptr;
    QLabel* drawing_ = nullptr;
    QLabel* noDrawing_ = nullptr;
    QLabel* drawingHelp_ = nullptr;
    // materials view
    std::array<QLabel*, 3> materialCaptions_{};
    struct MaterialLine {
        QLabel* number = nullptr;
        QLabel* name = nullptr;
        QLabel* density = nullptr;
        QToolButton* remove = nullptr;
    };
    std::array<MaterialLine, storage::kMaxFamilyMaterials> materialLines_{};
    // grids of views 2, 3, 4
    std::array<QTableView*, 5> grids_{};
    std::array<WizardGridModel*, 5> models_{};
};

} // namespace ponderix::forms
