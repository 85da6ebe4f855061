// The data table's model: every sample of a trip as a row, each cell formatted only when the
// view asks for it, so a trip of 199999 samples opens at once.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "trip/trip.h"
#include "trip/units.h"

namespace vx {

class TripTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TripTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows trip (kept by the caller) in these units; rebuilt after every edit.
    void setTrip(const Trip* trip, const DisplayFactors& factors);
    // The trip changed: the times are summed again and every cell asked anew.
    void tripChanged();

    static std::int32_t sampleOfRow(int row) { return row + 1; }
    static int rowOfSample(std::int32_t sample) { return sample - 1; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const Trip* trip_ = nullptr;
    DisplayFactors factors_;
    std::vector<std::int64_t> times_;
    int rows_ = 0;
};

}  // namespace vx
