// A small chart painted by hand: one row of labelled bars (one colour per bar, value marks on
// request) or a few lines over a value axis, with a title, axis titles, a left axis from 0 to a
// maximum, coloured pieces of the bottom axis drawn as a strip under it or as bands behind the
// bars, and short notes above and below the plot.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <vector>

namespace vx {

class PaintedChart : public QWidget {
    Q_OBJECT
  public:
    struct Bar {
        QString label;
        double value = 0;
        QColor colour;
    };
    // A piece of the bottom axis, from one fraction of its length to another.
    struct Band {
        QColor colour;
        double from = 0, to = 0;
    };
    enum class BandStyle { Strip, Behind };
    struct Line {
        QColor colour;
        int width = 1;
        std::vector<QPointF> points;  // x on the bottom axis, y on the left axis
    };

    explicit PaintedChart(QWidget* parent = nullptr);

    void setColours(const QColor& background, const QColor& text);
    void setTitle(const QString& title);
    void setAxisTitles(const QString& left, const QString& bottom);
    // Bars replace any lines.
    void setBars(std::vector<Bar> bars, bool value_marks);
    // Lines replace any bars; the bottom axis runs 0 .. x_max with a label in x_format
    // ("%6.2f") every label_spacing pixels.
    void setLines(std::vector<Line> lines, double x_max, int label_spacing, const char* x_format);
    void setBands(std::vector<Band> bands, BandStyle style);
    void setNotes(const QString& above, const QString& below, const QColor& colour);
    void setLeftMax(double max);
    double leftMax() const { return left_max_; }
    BandStyle bandStyle() const { return band_style_; }
    int barCount() const { return static_cast<int>(bars_.size()); }
    const std::vector<Bar>& bars() const { return bars_; }
    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Band>& bands() const { return bands_; }
    QString title() const { return title_; }
    // The plot area in widget coordinates, and the rectangle of a bar within it.
    QRect plotRect() const;
    QRect barRect(int i) const;

  Q_SIGNALS:
    void pressed(QPoint at, Qt::MouseButton button);
    void doubleClicked(QPoint at);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    int bottomMargin() const;
    bool rotatedLabels() const;
    void paintLeftAxis(QPainter& p, const QRect& plot);
    void paintBars(QPainter& p, const QRect& plot);
    void paintLines(QPainter& p, const QRect& plot);

    QColor background_ = Qt::white, text_ = Qt::black, note_colour_ = Qt::black;
    QString title_, left_title_, bottom_title_, note_above_, note_below_;
    std::vector<Bar> bars_;
    bool value_marks_ = false;
    std::vector<Line> lines_;
    double x_max_ = 1;
    int label_spacing_ = 30;
    const char* x_format_ = "%6.2f";
    std::vector<Band> bands_;
    BandStyle band_style_ = BandStyle::Strip;
    double left_max_ = 3;
};

}  // namespace vx
