#pragma once
// The parts-list view of the main window (`pic_Main_TRZ`): the grid `sevGrid_PartsList` and the four
// totals with their unit drop-downs. It shows what app::PartsListSession computed (rows sorted by
// position with their pictures, tool tips and colours; captions and widths; totals) and forwards what
// the user does — selecting rows, editing a cell, double-clicking one, choosing a unit, resizing a
// column, pressing Delete — to the session or, for commands, to the main window.

#include "app/PartsListView.h"

#include <QAbstractTableModel>
#include <QFrame>
#include <QIcon>

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace ponderix::app {
class PartsListSession;
class Workspace;
} // namespace ponderix::app

namespace ponderix::forms {

// The grid's model: the rows of the view state with their pictures (one per picture column), tool tips
// and colours. A cell is editable when the session says so; an edited text goes to the session.
class PartsListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PartsListModel(app::PartsListSession& session, QObject* parent = nullptr);

    // The 17 pictures of the grid: category icons 1..8, material classes 9..15, commercial weight,
    // surface.
    void setPictures(std::vector<QIcon> pictures);
    // Takes the session's rows: changed cells only when the rows are the same entries in the same order
    // (selection and editing stay), else a reset.
    void refresh();

    int idAt(int row) const;
    int rowOf(int id) const;
    std::vector<int> rowOrder() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void edited(); // a cell was stored into its entry

private:
    app::PartsListSession& session_;
    std::vector<app::GridColumn> columns_;
    std::vector<app::PartsListRow> rows_;
    std::vector<QIcon> pictures_;
};

class PartsListPanel : public QFrame {
    Q_OBJECT
public:
    PartsListPanel(app::Workspace& workspace, app::PartsListSession& session, QWidget* parent = nullptr);

    // Captions from the language texts (at start and after a language change).
    void applyTexts();
    // Copies the session's view state onto the grid and the totals.
    void apply();

    QTableView* grid() const { return grid_; }
    PartsListModel* model() const { return model_; }
    // The entry numbers in the grid's row order.
    std::vector<int> rowOrder() const { return model_->rowOrder(); }

signals:
    void changed();            // the selection or an entry changed: the commands follow
    void editEntryRequested(); // a cell that cannot be edited in place: the entry is loaded instead
    void deleteRequested();    // the Delete key
    void statusText(const QString& text); // the entry count of the status bar

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTotals();
    void selectionChanged();
    void cellActivated(const QModelIndex& index);
    void columnResized(int column, int oldSize, int newSize);
    int twips(int value) const;

    app::Workspace& ws_;
    app::PartsListSession& session_;
    QTableView* grid_ = nullptr;
    PartsListModel* model_ = nullptr;
    std::array<QLabel*, 4> totalCaptions_{};
    std::array<QLineEdit*, 4> totals_{};
    std::array<QComboBox*, 4> units_{};
    bool applying_ = false;
    std::vector<app::GridColumn> appliedColumns_;
};

} // namespace ponderix::forms
