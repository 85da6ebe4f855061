// Numbers as a user types them into a field: blanks around them ignored, a decimal comma read as
// a point, an optional sign, always in the C locale whatever the desktop's locale says. Every
// field, typed axis maximum and table cell reads its number here, so that the same text means the
// same number in every window and in velomatix-cli.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vx {

enum class DecimalMark {
    PointOrComma,  // typed by a user: "12,5" is 12.5
    PointOnly,     // files and command lines of our own: a comma is no part of a number
};

// The number that is the whole text (blanks around it aside). Nothing when the text holds
// anything else, is empty, or is not a finite double.
std::optional<double> ParseTypedNumber(std::string_view text,
                                       DecimalMark mark = DecimalMark::PointOrComma);

// The number the text begins with (blanks before it skipped, a comma as a point) and, in *end,
// where it ends; what follows is the caller's ("30 s", "80x"). Nothing when the text does not
// begin with a finite number.
std::optional<double> LeadingTypedNumber(std::string_view text, std::size_t* end = nullptr);

}  // namespace vx
