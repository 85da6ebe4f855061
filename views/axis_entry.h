// A typed axis maximum: a decimal comma counts as a point; only a positive finite number is
// taken.
#pragma once

#include <optional>
#include <string_view>

namespace vx {

std::optional<double> ParseAxisMaximum(std::string_view text);

}  // namespace vx
