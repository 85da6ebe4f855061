// A chart described as one content: a horizontal value range, a left and an optional right axis
// with their own ranges, traces drawn as lines (per-point colours) or as dots, and texts painted
// after the chart. It paints on PlotCanvas, the chart of every analysis window: the content is
// handed to it as series in the left axis's values, the right axis as labels at their heights.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "analysis/ui/plot_canvas.h"

namespace vx {

struct ChartAxis {
    double min = 0;
    double max = 1;
    QString title;
    bool visible = true;  // the right axis only: shown or not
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

class LineChart : public PlotCanvas {
    Q_OBJECT
  public:
    explicit LineChart(QWidget* parent = nullptr);

    void setContent(ChartContent content);
    const ChartContent& content() const { return content_; }
    ChartContent& content() { return content_; }

  Q_SIGNALS:
    void clicked(QPoint at, Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    // The canvas's axes, series and texts from content_.
    void toCanvas();
    void drawTexts(QPainter& p) const;
    ChartContent content_;
};

}  // namespace vx
