// A bar chart over dated entries, painted directly: one bar per entry, an optional line of
// points on a second axis at the right, date labels below (every k-th when they would overlap),
// a horizontal value cursor and a marked bar. Thousands of bars cost one pass of fillRect.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

namespace vx {

class DatedBarChart : public QWidget {
    Q_OBJECT
  public:
    explicit DatedBarChart(QWidget* parent = nullptr);

    // Date labels shared by every chart of a window; values are replaced, never re-created.
    void setLabels(std::shared_ptr<const QStringList> labels);
    void setBars(std::vector<double> values, double left_max, const QColor& colour);
    // The points on the right axis (empty: no right axis).
    void setPoints(std::vector<double> points, double right_max);
    void setTitles(const QString& title, const QString& left_title, const QString& right_title);
    void setColours(const QColor& background, const QColor& text);
    void setLeftMax(double max);
    void setRightMax(double max);
    void setMarkedBar(int index);  // -1 for none

    // A horizontal cursor at viewport y with its text; off when text is null.
    void setCursor(int y, const QString& text, bool right_side);
    void clearCursor();

    double leftMax() const { return left_max_; }
    bool cursorShown() const { return cursor_on_; }
    const QString& cursorText() const { return cursor_text_; }
    int markedBar() const { return marked_; }
    double rightMax() const { return right_max_; }
    bool hasRightAxis() const { return !points_.empty(); }
    int count() const { return static_cast<int>(values_.size()); }
    double value(int i) const { return values_[static_cast<std::size_t>(i)]; }
    // The plot area in widget coordinates.
    QRect plotRect() const;
    // The centre of bar i in widget coordinates.
    QPoint barCentre(int i) const;
    int barAt(const QPoint& at) const;

  Q_SIGNALS:
    void pressed(QPoint at, Qt::MouseButton button);
    void moved(QPoint at);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    void paintAxis(class QPainter& p, const QRect& plot, double max, bool right);
    void paintLabels(QPainter& p, const QRect& plot);

    std::shared_ptr<const QStringList> labels_;
    std::vector<double> values_, points_;
    double left_max_ = 3, right_max_ = 0;
    QColor bar_colour_ = Qt::yellow, background_ = Qt::white, text_ = Qt::black;
    QString title_, left_title_, right_title_;
    int marked_ = -1;
    bool cursor_on_ = false, cursor_right_ = false;
    int cursor_y_ = 0;
    QString cursor_text_;
};

}  // namespace vx
