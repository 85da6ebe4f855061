#include "views/axis_entry.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace vx {

std::optional<double> ParseAxisMaximum(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == ',') c = '.';
    const std::size_t begin = s.find_first_not_of(" \t");
    if (begin == std::string::npos) return std::nullopt;
    const std::size_t end = s.find_last_not_of(" \t");
    s = s.substr(begin, end - begin + 1);
    char* rest = nullptr;
    const double v = std::strtod(s.c_str(), &rest);
    if (rest == s.c_str() || *rest != '\0') return std::nullopt;
    // an axis is never typed beyond ten million; larger figures are typing slips
    if (!std::isfinite(v) || v <= 0 || v > 1e7) return std::nullopt;
    return v;
}

}  // namespace vx
