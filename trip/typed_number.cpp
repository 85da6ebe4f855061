#include "trip/typed_number.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace vx {

namespace {

bool Blank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && Blank(text[at])) ++at;
    return at;
}

// The number at the start of text (no blanks before it) and how many characters it takes.
std::optional<double> NumberAtStart(std::string_view text, DecimalMark mark, std::size_t& used) {
    std::string s(text);
    if (mark == DecimalMark::PointOrComma) std::replace(s.begin(), s.end(), ',', '.');
    // from_chars takes a minus but no plus; a plus followed by another sign is no number
    std::size_t sign = 0;
    if (!s.empty() && s[0] == '+') {
        if (s.size() > 1 && (s[1] == '-' || s[1] == '+')) return std::nullopt;
        sign = 1;
    }
    double v = 0;
    const auto r = std::from_chars(s.data() + sign, s.data() + s.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    used = static_cast<std::size_t>(r.ptr - s.data());
    return v;
}

}  // namespace

std::optional<double> ParseTypedNumber(std::string_view text, DecimalMark mark) {
    const std::size_t begin = SkipBlanks(text, 0);
    std::size_t used = 0;
    const std::optional<double> v = NumberAtStart(text.substr(begin), mark, used);
    if (!v || SkipBlanks(text, begin + used) != text.size()) return std::nullopt;
    return v;
}

std::optional<double> LeadingTypedNumber(std::string_view text, std::size_t* end) {
    const std::size_t begin = SkipBlanks(text, 0);
    std::size_t used = 0;
    const std::optional<double> v =
        NumberAtStart(text.substr(begin), DecimalMark::PointOrComma, used);
    if (v && end) *end = begin + used;
    return v;
}

}  // namespace vx
