// A sample confirmed (a click into the plot, Enter on the keyboard cursor) while a trip view
// waits for an end of a zoom or section choice; the single-trip view and the comparison take
// the ends of their choices the same way.
#pragma once

#include <cstdint>
#include <functional>

#include "views/trip_view_model.h"
#include "views/trip_view_range.h"

namespace vx {

// The first end is kept in choice_start and the other end is asked for (the markers are
// repainted). The other end of a zoom ends the choice and hands range, narrowed over source to
// the two ends, to zoom_to. The other end of a section is the caller's: true, the scene is to
// be repainted. Nothing happens while no choice is made.
bool ConfirmChoiceSample(std::int32_t sample, const CurveSource& source, const ViewRange& range,
                         Interaction& interaction, std::int32_t& choice_start, Repaint& repaint,
                         const std::function<void(const ViewRange&)>& zoom_to);

}  // namespace vx
