// The plot of the comparison: the scene is painted once into a cached image (the shared plot
// geometry moved 5 px to the right); mouse moves repaint only the markers over it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "views/compare_view_model.h"

namespace vx {

class ComparePlot : public QWidget {
    Q_OBJECT
  public:
    ComparePlot(CompareViewModel& model, QWidget* parent);

    void invalidateScene() {
        scene_dirty_ = true;
        update();
    }
    const QImage& image();

    // After a mouse event, with the position in the scene's frame.
    std::function<void(const ViewUpdate&, int x)> onUpdate;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    CompareViewModel& model_;
    QImage image_;
    bool scene_dirty_ = true;
};

}  // namespace vx
