// The plot of a trip view: the scene is painted once into a cached image, which is painted
// again only when the scene changed or the plot's size did; mouse moves repaint only what the
// view draws over it (markers, readouts).
#pragma once

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <optional>

#include "views/trip_view_model.h"

namespace vx {

class ScenePlot : public QWidget {
    Q_OBJECT
  public:
    ScenePlot(const QString& name, QWidget* parent);

    // The scene changed: the image is painted again before the next paint.
    void invalidateScene() {
        scene_dirty_ = true;
        update();
    }
    const QImage& image();

  protected:
    // Paints the scene into the image, of the plot's size.
    virtual void paintScene(QImage& image) = 0;
    // Hands the plot's size and the width of a clock label to the model.
    virtual void sizeScene(int width, int height, int clock_label_width) = 0;

    void resizeEvent(QResizeEvent* e) override;
    // Repaints what a mouse event changed.
    void repaintFor(const ViewUpdate& u);
    // The start and end markers of a choice, shift_x right of the scene's frame.
    static void PaintChoiceMarkers(QPainter& p, std::optional<int> start, std::optional<int> end,
                                   int bottom, int shift_x);
    static MouseButton ButtonOf(const QMouseEvent* e) {
        return e->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
    }

  private:
    QImage image_;
    bool scene_dirty_ = true;
};

}  // namespace vx
