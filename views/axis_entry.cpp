#include "views/axis_entry.h"

#include "trip/typed_number.h"

namespace vx {

std::optional<double> ParseAxisMaximum(std::string_view text) {
    const std::optional<double> v = ParseTypedNumber(text);
    // an axis is never typed beyond ten million; larger figures are typing slips
    if (!v || *v <= 0 || *v > 1e7) return std::nullopt;
    return v;
}

}  // namespace vx
