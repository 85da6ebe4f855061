#include "diary/ui/diary_table_model.h"

#include <QBrush>
#include <QFont>

namespace vx {

int DiaryTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_rows_;
}

int DiaryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kDiaryGridColumns;
}

QVariant DiaryTableModel::data(const QModelIndex& index, int role) const {
    const DiaryGrid& g = diary_.grid();
    if (!index.isValid() || index.row() >= g.rows || index.row() >= shown_rows_) return {};
    const int row = index.row(), col = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(g.cell(row, col));
        case Qt::FontRole:
            if (row < kDiaryFirstEntryRow || g.kind(row) == DiaryRowKind::Sum) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::BackgroundRole:
            if (row < kDiaryFirstEntryRow) return QBrush(QColor(220, 220, 220));
            if (col == 0 && diary_.IsMarked(row)) return QBrush(Qt::yellow);
            return {};
        case Qt::ForegroundRole:
            if (col == 0 && diary_.IsMarked(row)) return QBrush(Qt::black);
            return {};
        default:
            return {};
    }
}

// The cells change in place and rows come and go at the end, as in a grid whose row count is
// set: the current cell, the selection and a press in progress (a double click) survive.
void DiaryTableModel::refresh() {
    const int rows = diary_.grid().rows;
    if (rows > shown_rows_) {
        beginInsertRows({}, shown_rows_, rows - 1);
        shown_rows_ = rows;
        endInsertRows();
    } else if (rows < shown_rows_) {
        beginRemoveRows({}, rows, shown_rows_ - 1);
        shown_rows_ = rows;
        endRemoveRows();
    }
    if (rows > 0) Q_EMIT dataChanged(index(0, 0), index(rows - 1, kDiaryGridColumns - 1));
}

}  // namespace vx
