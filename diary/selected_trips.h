// The list lines a diary command on marked entries works on.
#pragma once

#include <string>
#include <vector>

namespace vx {

// Only lines longer than this are taken: shorter ones cannot name a trip.
constexpr std::size_t kShortestSelectedLine = 15;

// The marked lines (in table order) longer than 15 characters; when none is left and
// current_line is given, that line alone (when it is long enough).
std::vector<std::string> SelectedTripLines(const std::vector<std::string>& marked,
                                           const std::string* current_line = nullptr);

}  // namespace vx
