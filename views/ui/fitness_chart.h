// The fitness chart: the daily TSS as bars, fitness (CTL), fatigue (ATL) and form (TSB) as lines
// over the days, one axis for all four with the zero line; a click reads out the day.
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "analysis/fitness_series.h"

namespace vx {

class FitnessChart : public QWidget {
    Q_OBJECT
  public:
    explicit FitnessChart(QWidget* parent = nullptr);

    void setSeries(std::vector<FitnessDay> days, QStringList date_texts);
    void setTexts(const QString& title, const QStringList& legend);  // TSS, CTL, ATL, TSB
    void setColours(const QColor& background, const QColor& text);

    const std::vector<FitnessDay>& days() const { return days_; }
    QRect plotRect() const;
    // The day under x, or -1.
    int dayAt(int x) const;
    // The x of day i's centre.
    int dayX(int i) const;
    double axisMin() const { return min_; }
    double axisMax() const { return max_; }

  Q_SIGNALS:
    void dayClicked(int index);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    std::vector<FitnessDay> days_;
    QStringList dates_;
    double min_ = 0, max_ = 1;
    QString title_;
    QStringList legend_;
    QColor background_ = Qt::white, text_ = Qt::black;
    int marked_ = -1;
};

// The line colours: TSS bars grey, fitness blue, fatigue magenta, form orange.
QColor FitnessColour(int series);

}  // namespace vx
