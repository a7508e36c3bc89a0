#include "widgets/GridModel.h"

#include <QBrush>
#include <QColor>

namespace ponderix::widgets {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::setIcons(std::vector<QIcon> icons) {
    icons_ = std::move(icons);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DecorationRole});
}

void GridModel::setColumns(const std::vector<app::GridColumn>& columns) {
    if (columns == columns_) return;
    beginResetModel();
    columns_ = columns;
    endResetModel();
}

void GridModel::setRows(const std::vector<app::GridRow>& rows) {
    if (!source_ && rows == rows_) return;
    beginResetModel();
    rows_ = rows;
    source_ = nullptr;
    sourceCount_ = 0;
    madeIndex_ = -1;
    endResetModel();
}

void GridModel::setRowSource(std::size_t count, std::function<app::GridRow(std::size_t)> rowAt) {
    beginResetModel();
    rows_.clear();
    source_ = std::move(rowAt);
    sourceCount_ = source_ ? count : 0;
    madeIndex_ = -1;
    endResetModel();
}

const app::GridRow& GridModel::shownRow(int row) const {
    if (!source_) return rows_[static_cast<std::size_t>(row)];
    if (row != madeIndex_) {
        made_ = source_(static_cast<std::size_t>(row));
        madeIndex_ = row;
    }
    return made_;
}

app::GridRow GridModel::rowAt(int row) const {
    return row >= 0 && row < rowCount() ? shownRow(row) : app::GridRow();
}

int GridModel::idAt(int row) const {
    return row >= 0 && row < rowCount() ? shownRow(row).id : 0;
}

int GridModel::rowOf(int id) const {
    for (int i = 0; i < rowCount(); ++i)
        if (shownRow(i).id == id) return i;
    return -1;
}

int GridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(source_ ? sourceCount_ : rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

Qt::Alignment cellAlignment(app::CellAlign align) {
    switch (align) {
    case app::CellAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case app::CellAlign::Centre:
        return Qt::AlignCenter;
    case app::CellAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto& row = shownRow(index.row());
    const auto& column = columns_[static_cast<std::size_t>(index.column())];
    const auto c = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        if (column.picture || c >= row.cells.size()) return {};
        return QString::fromStdString(row.cells[c]);
    case Qt::DecorationRole:
        if (column.picture && row.icon >= 1 && row.icon <= static_cast<int>(icons_.size()))
            return icons_[static_cast<std::size_t>(row.icon - 1)];
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(cellAlignment(column.align));
    case Qt::BackgroundRole:
        if (row.coloured) return QBrush(QColor(row.background.r, row.background.g, row.background.b));
        return {};
    case Qt::ForegroundRole:
        // A coloured row is light: its text stays dark whatever the desktop's colour scheme.
        if (row.coloured) return QBrush(Qt::black);
        return {};
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const auto& column = columns_[static_cast<std::size_t>(section)];
    // A picture column is too narrow for its caption: it shows it as its tool tip only, as every column
    // does for a caption cut by a narrow column.
    if (role == Qt::DisplayRole) return column.picture ? QString() : QString::fromStdString(column.caption);
    if (role == Qt::ToolTipRole) return QString::fromStdString(column.caption);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(cellAlignment(column.align));
    return {};
}

} // namespace ponderix::widgets
