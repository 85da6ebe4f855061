// The chart every analysis window paints on (the scans, the scatter, the power/heart-rate
// regression through LineChart): QPainter, series of up to 200000 points; lines are thinned to
// their pixel columns, point clouds are set pixel by pixel into an image. Axes with automatic or
// given labels and optional grid lines, an optional right-hand scale, a legend, and the mapping
// between pixels and values for readouts.
#pragma once

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QPen>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "analysis/gradient_distribution.h"

namespace vx {

struct PlotTick {
    double at = 0;
    QString label;
};

struct PlotAxis {
    double lo = 0;
    double hi = 1;
    QString title;
    std::vector<PlotTick> ticks;  // given labels; when empty, labels every step (or chosen)
    double step = 0;              // 0: a step of 1, 2 or 5 times a power of ten
    QString format;               // printf format of the automatic labels ("%6.0f"); empty: %g
    bool grid = true;             // grid lines across the plot at the labels
};

enum class PlotKind { Line, Points, Marker };

struct PlotSeries {
    QString name;
    QColor colour = Qt::black;
    PlotKind kind = PlotKind::Line;
    std::vector<ChartPoint> points;
    std::vector<QRgb> colours;  // per point (a line: of the segment ending there); empty: colour
    int size = 1;               // pen width or dot size in pixels
    Qt::PenStyle style = Qt::SolidLine;  // of a line
    bool legend = true;
};

class PlotCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit PlotCanvas(QWidget* parent = nullptr);

    void clear();
    QString title;
    PlotAxis x, y;
    std::vector<PlotTick> right_ticks;  // labels on the right edge at heights of the y axis
    QString right_title;
    bool right_grid = false;          // grid lines at the right labels
    int title_point_size = 0;         // 0: the widget's font in bold
    int label_point_size = 0;         // axis labels, titles and legend; 0: the widget's font
    std::optional<QMargins> margins;  // plot to widget edges; none: room for the labels
    std::optional<QPen> grid_pen;     // none: a shade off the background
    std::vector<PlotSeries> series;
    QColor background = Qt::white, text_colour = Qt::black;
    // Painted after the chart, inside the widget (labels of a window's own).
    std::function<void(QPainter&)> afterDraw;

    QRectF plotRect() const;
    // The value (x, y) under a pixel of the widget, and the pixel of a value.
    ChartPoint valueAt(QPointF pixel) const;
    QPointF pixelOf(double vx, double vy) const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void drawAxes(QPainter& p, const QRectF& plot);
    void drawSeries(QPainter& p, const QRectF& plot, const PlotSeries& s);
    void drawColouredLine(QPainter& p, const PlotSeries& s);
    void drawLegend(QPainter& p, const QRectF& plot);
    QImage dots_;
};

// Labels from lo to hi every step (a step of 0 or less, or one that would give more than 2000
// labels, is replaced by a step of 1, 2 or 5 times a power of ten giving about 10 labels).
std::vector<PlotTick> AxisTicks(double lo, double hi, double step, const QString& format);

}  // namespace vx
