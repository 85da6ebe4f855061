// A chart painted with QPainter: a horizontal value range, a left and an optional right axis,
// traces drawn as lines (per-point colours; the points of one pixel column drawn as one
// vertical stroke, so 200000 samples paint as quickly as a screen width of them) or as dots,
// and texts painted after the chart.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <utility>
#include <vector>

namespace vx {

struct ChartAxis {
    double min = 0;
    double max = 1;
    QString title;
    bool visible = true;
    bool grid = false;
    std::vector<std::pair<double, QString>> labels;  // empty: evenly spaced numbers
};

struct ChartTrace {
    bool right_axis = false;
    std::vector<float> x, y;
    std::vector<std::uint8_t> colour_of;  // index into colours per point; empty: colours[0]
    std::vector<QColor> colours{QColor(Qt::black)};
    int width = 1;
    Qt::PenStyle style = Qt::SolidLine;
    bool dots = false;  // points instead of a line
    int dot_size = 3;
};

struct ChartText {
    enum class Place {
        PlotTopLeft,     // line n at plot left + 20, below the plot top
        PlotBottomLeft,  // above the plot bottom
        RightOfTop,      // right of the plot, at its top
        RightOfBottom,   // right of the plot, at its bottom
        Centre,          // the middle of the plot
    };
    QString text;
    QColor colour;
    int point_size = 12;
    Place place = Place::PlotTopLeft;
    int line = 0;
};

struct ChartContent {
    QString title;
    double x_min = 0;
    double x_max = 1;
    ChartAxis left, right, bottom;  // the bottom axis spans x_min .. x_max
    std::vector<ChartTrace> traces;
    std::vector<ChartText> texts;
    QColor background = Qt::white;
    QColor text_colour = Qt::black;
};

class LineChart : public QWidget {
    Q_OBJECT
  public:
    explicit LineChart(QWidget* parent = nullptr);

    void setContent(ChartContent content);
    const ChartContent& content() const { return content_; }
    ChartContent& content() { return content_; }
    // The plot area inside the widget.
    QRect plotRect() const;

  Q_SIGNALS:
    void clicked(QPoint at, Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    ChartContent content_;
};

// The strokes of a line through (xs[i], ys[i]) in pixels, each point's segment in the colour
// of the point: per colour a list of line segments, the points that share a pixel column with
// their predecessor and its colour merged into one vertical stroke.
struct PixelStrokes {
    std::vector<std::vector<std::pair<QPoint, QPoint>>> by_colour;
};
PixelStrokes StrokesOf(const std::vector<QPoint>& points,
                       const std::vector<std::uint8_t>& colour_of, std::size_t colours);

}  // namespace vx
