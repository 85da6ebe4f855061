// What the loupe and the gradient tool show while the mouse moves over the single-trip view:
// the marker, the gradient tool's rectangle and the lines of the summary panel. Computed from
// the prepared channels only, so a mouse move never rebuilds the scene.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "views/trip_view_model.h"
#include "views/view_tools.h"

namespace vx {

enum class ToolMode { None, Loupe, Gradient };

struct ToolRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct ToolOverlay {
    std::optional<int> marker_x;   // the loupe's start marker
    std::optional<ToolRect> rect;  // the gradient tool's window
    std::vector<std::string> lines;
    std::int32_t sample = 0;
};

struct ToolContext {
    const CurveScale* scale = nullptr;
    const CurveMinima* minima = nullptr;
    DisplayFactors factors;
    LoupeNames names;
    int window_s = 15;
};

// The overlay for a mouse x on the time axis; empty on the distance axis or an empty plot.
ToolOverlay ToolOverlayAt(const TripViewModel& view, ToolMode mode, const ToolContext& c,
                          int mouse_x);

}  // namespace vx
