#pragma once
// The material selection dialog: the material table in a grid with class icons, views by class and of
// the last search, search by text or density range, and the record commands (new, copy, edit, delete).
// app::MaterialSelection computes everything it shows; this form copies that state and forwards events.

#include "app/MaterialSelection.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;

namespace ponderix::app {
class Workspace;
} // namespace ponderix::app
namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::widgets {
class EntryBox;
class GridModel;
class KeyedMenuBar;
class KeyedToolBar;
} // namespace ponderix::widgets

namespace ponderix::forms {

class frm_KTR_MaterialAuswahl : public QDialog {
    Q_OBJECT
public:
    frm_KTR_MaterialAuswahl(app::Workspace& ws, app::MaterialSelection& selection, base::Asker& asker,
                            QWidget* parent = nullptr);

    // Opens the dialog modally. The number of the applied material, 0 when the user did not apply.
    static int run(QWidget* parent, app::Workspace& ws, app::MaterialSelection& selection,
                   base::Asker& asker);

    QTableView* grid() const { return grid_; }
    widgets::KeyedMenuBar* menus() const { return menu_; }
    widgets::KeyedToolBar* toolBar() const { return bar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void applyTexts();
    void applyState();
    void applyColumns();
    void command(const QString& key);
    void perform(app::SelectionAction action);
    void runEditor(app::SelectionAction action);
    void rowChosen();
    void rememberWidths();
    app::SearchTexts typed() const;
    int px(int twips) const;
    int twipsOf(int pixels) const;

    app::Workspace& ws_;
    app::MaterialSelection& view_;
    base::Asker& asker_;
    bool applying_ = false;
    bool sized_ = false; // the remembered size has been applied: later resizes are the user's

    widgets::KeyedMenuBar* menu_ = nullptr;
    widgets::KeyedToolBar* bar_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* viewText_ = nullptr;
    QRadioButton* textMode_ = nullptr;
    QRadioButton* densityMode_ = nullptr;
    widgets::EntryBox* searchText_ = nullptr;
    widgets::EntryBox* from_ = nullptr;
    widgets::EntryBox* to_ = nullptr;
    QPushButton* search_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* exit_ = nullptr;
    QTableView* grid_ = nullptr;
    widgets::GridModel* model_ = nullptr;
    QLabel* status_[4] = {}; // selection, count, date, time
    QTimer* clock_ = nullptr;
};

} // namespace ponderix::forms
