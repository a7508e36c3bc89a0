#pragma once
// The table model of every grid that shows a core-computed app::GridRow list (materials, hits). It only
// presents: texts, alignment, the icon of the picture column, the background colour of a row. Rows come
// in display order; a header click is handed to the core, which sorts and gives the rows back. A grid of
// very many rows gets them from a row source instead: the model asks it for the rows the view shows.

#include "app/GridView.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <functional>
#include <vector>

namespace ponderix::widgets {

// The alignment of a cell of a core-computed column.
Qt::Alignment cellAlignment(app::CellAlign align);

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    // The icons of the picture column: icon k of a row is icons[k - 1].
    void setIcons(std::vector<QIcon> icons);
    // Replaces the columns (a full reset when they changed).
    void setColumns(const std::vector<app::GridColumn>& columns);
    // Replaces the rows; nothing happens when they are the same.
    void setRows(const std::vector<app::GridRow>& rows);
    // Replaces the rows by `count` rows made when they are shown: row k is `rowAt(k)`.
    void setRowSource(std::size_t count, std::function<app::GridRow(std::size_t)> rowAt);

    const std::vector<app::GridColumn>& columns() const { return columns_; }
    // The rows given by setRows (none with a row source).
    const std::vector<app::GridRow>& rows() const { return rows_; }
    // Row `row` however the rows were given; an empty row outside the grid.
    app::GridRow rowAt(int row) const;
    // The record number of the row at `row`, 0 when there is none.
    int idAt(int row) const;
    // The display row of record `id`, -1 when not shown.
    int rowOf(int id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const app::GridRow& shownRow(int row) const;

    std::vector<app::GridColumn> columns_;
    std::vector<app::GridRow> rows_;
    // A row source: the number of its rows, how to make one, and the row made last (a view asks for
    // each cell and role of a row in turn).
    std::size_t sourceCount_ = 0;
    std::function<app::GridRow(std::size_t)> source_;
    mutable int madeIndex_ = -1;
    mutable app::GridRow made_;
    std::vector<QIcon> icons_;
};

} // namespace ponderix::widgets
