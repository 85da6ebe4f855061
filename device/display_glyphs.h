// The bitmaps the Torkon display is drawn with in the editor's preview: a small font for the
// stopwatch line, a value font for field values, and the unit labels beside the values. Each
// bitmap is rows of '#' (lit) and '.'; the first row is the top.
#pragma once

#include <string_view>

namespace vx {

struct Bitmap {
    const std::string_view* rows = nullptr;
    int height = 0;
    int width = 0;
};

// Small font: 8 x 8 cells, advance 6; the glyphs are 5 x 7 in the cell's upper left, the
// eighth row is left for descenders. Windows-1252 text: lower case is drawn as upper case,
// the accented capitals and the degree sign have glyphs of their own, anything else is blank.
constexpr int kSmallCell = 8;
constexpr int kSmallAdvance = 6;
Bitmap SmallGlyph(unsigned char c);

// Value font: 16 x 16 cells, advance 11; the digits are 9 x 14 at the bottom left of the cell.
// A space draws the blank glyph after "9", "-" the minus glyph after it; other characters are
// blank.
constexpr int kValueCell = 16;
constexpr int kValueAdvance = 11;
Bitmap ValueGlyph(char c);

// The unit label of a field code (1..24), with how far its bottom row is moved down from the
// value's bottom row (negative: up). An unknown code has an empty bitmap.
struct FieldLabel {
    Bitmap bitmap;
    int shift = 0;
};
FieldLabel FieldCodeLabel(int code);

// The labels of the stopwatch line and its trip distance, and the stopwatch field's colons.
Bitmap StopwatchLabel();
Bitmap KilometreLabel();
Bitmap ValueColon();

}  // namespace vx
