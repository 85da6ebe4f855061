// The single-trip view in the window tests: its trip written to a file and made the current
// trip, and the mouse moved over its plot.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "support/temp_dir.h"
#include "trip/deo_file.h"
#include "trip/paths.h"
#include "views/ui/tform30.h"

namespace vx::test {

// Writes the trip to `path` and makes that file the current trip, as opening it does.
inline void WriteAndLoadCurrent(AppState& app, const std::string& path, Trip& trip) {
    WriteTripPath(path, trip);
    app.current_trip.Load(
        path, [&](Trip& t) { return ReadTripPath(path, t, app.settings.current_zones()).loaded; });
}

// A data root without settings (rider folder NEW) for one trip file, ride.DEO, shown in the
// single-trip view.
struct TripViewRoot {
    TempDir dir;
    AppState app;
    std::unique_ptr<TForm30> view;
    std::string path = dir.file("ride.DEO");
    TripViewRoot() {
        app.base = dir.path();
        app.trips.paths = BuildPaths(dir.path(), "NEW", nullptr);
    }
    // The trip written to `path` and made the current trip; the view made on it (not shown).
    void OpenView(Trip& trip) {
        WriteAndLoadCurrent(app, path, trip);
        view = std::make_unique<TForm30>(app);
    }
};

// A mouse move as the window system delivers it, buttons up.
inline void MoveMouse(QWidget* w, QPoint pos) {
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace vx::test
