// The zone pie: one trip's time in training zones, filled by the evaluation of marked trips.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QPieSeries>
#include <vector>

#include "analysis/zone_shares.h"

namespace vx {

class TForm10 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm10(QWidget* parent = nullptr);

    // Empties the chart and its lines.
    void Clear();
    // Title lines above the pie, foot lines below it.
    void SetTitles(const QStringList& lines);
    void SetFoot(const QStringList& lines);
    // One slice per zone in the zone colours; a pie without time stays empty.
    void SetSlices(const std::vector<PieSlice>& slices);
    // Shows the window, or redraws it when it is shown already.
    void ShowOrRefresh();

    QChartView* C_Detail;
    QPieSeries* series;
    QLabel *L_TITLE, *L_FOOT;
    QPushButton *SB_MOVE, *SB_Close;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QPoint drag_start_;
    bool dragging_ = false;
};

// The colour of a zone bin.
QColor ZoneColor(int bin);

}  // namespace vx
