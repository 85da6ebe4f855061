// The plot of the comparison: the scene is painted once into a cached image (the shared plot
// geometry moved 5 px to the right); mouse moves repaint only the markers over it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "views/compare_view_model.h"
#include "views/ui/scene_plot.h"

namespace vx {

class ComparePlot : public ScenePlot {
    Q_OBJECT
  public:
    ComparePlot(CompareViewModel& model, QWidget* parent);

    // After a mouse event, with the position in the scene's frame.
    std::function<void(const ViewUpdate&, int x)> onUpdate;

  protected:
    void paintScene(QImage& image) override;
    void sizeScene(int width, int height, int clock_label_width) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    CompareViewModel& model_;
};

}  // namespace vx
