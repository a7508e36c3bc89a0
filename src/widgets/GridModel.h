#pragma once
// The table model of every grid that shows a core-computed app::GridRow list (materials, hits). It only
// presents: texts, alignment, the icon of the picture column, the background colour of a row. Rows come
// in display order; a header click is handed to the core, which sorts and gives the rows back.

#include "app/GridView.h"

#include <QAbstractTableModel>
#include <QIcon>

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

    const std::vector<app::GridColumn>& columns() const { return columns_; }
    const std::vector<app::GridRow>& rows() const { return rows_; }
    // The record number of the row at `row`, 0 when there is none.
    int idAt(int row) const;
    // The display row of record `id`, -1 when not shown.
    int rowOf(int id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<app::GridColumn> columns_;
    std::vector<app::GridRow> rows_;
    std::vector<QIcon> icons_;
};

} // namespace ponderix::widgets
