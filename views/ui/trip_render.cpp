#include "views/ui/trip_render.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>

#include "trip/deo_file.h"
#include "views/trip_view_model.h"
#include "views/ui/trip_plot.h"

namespace vx {

bool RenderTripPicture(AppState& app, const RenderRequest& r, std::string* message) {
    const TripLoad load = ReadTripPath(r.deo_path, *app.trip, app.settings.current_zones());
    if (!load) {
        if (message) *message = r.deo_path + ": " + load.reason;
        return false;
    }
    TripViewModel model(*app.trip, app.settings);
    model.MarkFreshTrip();
    model.Open();
    model.SetImageSize(r.width, r.height);
    QFont f = QApplication::font();
    f.setPointSize(r.width >= 1100 ? 10 : 9);
    model.SetClockLabelWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("00:00")));
    model.SetTextMeasure(SceneTextMeasure());
    if (r.distance_axis && model.ShowDistanceAxis() == Repaint::None) {
        if (message) *message = r.deo_path + ": the trip has no distance for a distance axis";
        return false;
    }
    for (TripCurve c : r.choices.curves) model.SetCurveShown(c, true);
    model.SetDisplays(r.choices.displays);
    if (r.choices.relative_power_hr) model.SetRelativePowerHr(true);
    QImage image(std::max(1, r.width), std::max(1, r.height), QImage::Format_RGB32);
    PaintTripScene(image, model.Scene());
    if (!image.save(QString::fromStdString(r.png_path), "PNG")) {
        if (message) *message = r.png_path + ": cannot write the image";
        return false;
    }
    return true;
}

}  // namespace vx
