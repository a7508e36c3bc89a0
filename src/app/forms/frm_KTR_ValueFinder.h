#pragma once
// The value finder (modal): the value type, the search value, the two tolerances, the hit grid coloured
// by closeness, the number of hits with the busy lamp, a tip, and the dimension drawing of the selected
// hit's family. What it shows and what an event does is computed by app::ValueFinderView, which the main
// window keeps for the whole run; the dialog forwards the events with the texts of its boxes and copies
// the state back.

#include "app/ValueFinder.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace ponderix::widgets {
class EntryBox;
class GridModel;
} // namespace ponderix::widgets

namespace ponderix::forms {

class frm_KTR_ValueFinder : public QDialog {
    Q_OBJECT
public:
    frm_KTR_ValueFinder(app::ValueFinderView& view, const std::filesystem::path& programFolder,
                        QWidget* parent = nullptr);

    QTableView* grid() const { return grid_; }

private:
    app::ValueFinderTexts typed() const;
    void apply();
    void find();
    void showDrawing();
    void scrollToFocus();

    app::ValueFinderView& view_;
    std::filesystem::path programFolder_;
    bool applying_ = false;
    int shownSearch_ = -1; // the search whose hits the grid shows
    QLabel* heading_ = nullptr;
    widgets::EntryBox* types_ = nullptr;
    widgets::EntryBox* value_ = nullptr;
    widgets::EntryBox* percent_ = nullptr;
    widgets::EntryBox* absolute_ = nullptr;
    QPushButton* find_ = nullptr;
    QPushButton* exit_ = nullptr;
    QLabel* hits_ = nullptr;
    QLabel* lamp_ = nullptr;
    QLabel* tip_ = nullptr;
    QLabel* drawing_ = nullptr;
    QLabel* noDrawing_ = nullptr;
    QTableView* grid_ = nullptr;
    widgets::GridModel* model_ = nullptr;
};

} // namespace ponderix::forms
