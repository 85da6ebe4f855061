// The single-trip view in the window tests: its trip written to a file and made the current
// trip, and the mouse moved over its plot.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <string>

#include "app/app_state.h"
#include "trip/deo_file.h"

namespace vx::test {

// Writes the trip to `path` and makes that file the current trip, as opening it does.
inline void WriteAndLoadCurrent(AppState& app, const std::string& path, Trip& trip) {
    WriteTripPath(path, trip);
    app.current_trip.Load(
        path, [&](Trip& t) { return ReadTripPath(path, t, app.settings.current_zones()).loaded; });
}

// A mouse move as the window system delivers it, buttons up.
inline void MoveMouse(QWidget* w, QPoint pos) {
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace vx::test
