// The plot of the single-trip view: the scene is painted once into a cached image; mouse
// moves repaint only the overlay (markers and readouts) over it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "views/trip_view_model.h"
#include "views/ui/scene_plot.h"

namespace vx {

// Paints a scene into an image of the scene's size.
void PaintTripScene(QImage& image, const TripViewScene& scene);
// The same with a painter of the caller's (which may be translated); fills the scene's image
// rectangle with the background first.
void PaintTripScene(QPainter& p, const TripViewScene& scene);
// Where PaintTripScene writes a tick label and a value label with font (the painter's): at
// the scene's place, moved left where the text would run past the image's right edge.
QRect TickLabelBox(const TripViewScene& scene, const AxisTick& t, const QFont& font);
QRect ValueLabelBox(const TripViewScene& scene, const ValueLabel& l, const QFont& font);

// The size of texts in the font PaintTripScene writes with (the application's font).
TextMeasure SceneTextMeasure();

class TripPlot : public ScenePlot {
    Q_OBJECT
  public:
    TripPlot(TripViewModel& model, QWidget* parent);

    std::function<void(const ViewUpdate&)> onUpdate;  // after a mouse event
    // A tool that follows the mouse takes the move first (true: it did; only the overlay is
    // painted again) and paints over the image.
    std::function<bool(int x, int y)> toolMove;
    std::function<bool(int x, int y)> toolPress;  // a left click a tool takes
    std::function<void(QPainter&)> paintTools;
    int scenePaints() const { return scene_paints_; }

  protected:
    void paintScene(QImage& image) override;
    void sizeScene(int width, int height, int clock_label_width) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    TripViewModel& model_;
    int scene_paints_ = 0;
};

}  // namespace vx
