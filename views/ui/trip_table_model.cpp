#include "views/ui/trip_table_model.h"

#include <QCoreApplication>

#include "views/table_cells.h"

namespace vx {

void TripTableModel::setTrip(const Trip* trip, const DisplayFactors& factors) {
    beginResetModel();
    trip_ = trip;
    factors_ = factors;
    times_ = trip ? TableTimes(*trip) : std::vector<std::int64_t>{};
    rows_ = trip ? std::max(0, std::min(trip->count, kMaxTripCount) - 1) : 0;
    endResetModel();
}

void TripTableModel::tripChanged() {
    if (!trip_) return;
    const int rows = std::max(0, std::min(trip_->count, kMaxTripCount) - 1);
    times_ = TableTimes(*trip_);
    if (rows != rows_) {
        // rows went away (deletion, truncation) or came back: the view starts again
        beginResetModel();
        rows_ = rows;
        endResetModel();
        return;
    }
    if (rows_ > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, kTableColumns - 1));
}

int TripTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TripTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kTableColumns;
}

QVariant TripTableModel::data(const QModelIndex& index, int role) const {
    if (!trip_ || !index.isValid()) return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole) return {};
    return QString::fromStdString(
        TableCell(*trip_, times_, index.column(), sampleOfRow(index.row()), factors_));
}

QVariant TripTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    // the column names are translated with the window's texts
    return QCoreApplication::translate("vx::TForm40", TableColumnName(section)) +
           QLatin1Char('\n') + QString::fromUtf8(TableColumnUnit(section, factors_));
}

}  // namespace vx
