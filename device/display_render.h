// Draws a user display as the Torkon shows it, with sample values: the stopwatch line of the
// layout, then each position's value in the value font with its unit label.
#pragma once

#include <string_view>

#include "device/display_image.h"
#include "device/user_display.h"

namespace vx {

// Where a position's value goes: x is the value's left edge, y the bottom edge of the text
// (the value font's cell ends on the row above y).
struct DisplayPoint {
    int x = 0;
    int y = 0;
};
DisplayPoint FieldPoint(int layout, int position);

// Small-font text with its cell's bottom edge at y; tight: a colon stands 2 px closer to the
// characters on both sides. Returns the width drawn (the advance of all characters).
int DrawSmallText(DisplayImage& image, int x, int y, std::string_view cp1252, bool tight);
int SmallTextWidth(std::string_view cp1252, bool tight);
// Value-font characters from x, cell bottom edge at y.
void DrawValueText(DisplayImage& image, int x, int y, std::string_view text);
// "%<digits>.0f" of the value from x; a negative value is drawn as 0.
void DrawInteger(DisplayImage& image, int x, int y, double value, int digits);
// The whole part right-aligned in whole_digits places, a 2 x 2 point and the decimals, from
// x. A negative value starts one place further left and has one place more for its sign.
void DrawDecimal(DisplayImage& image, int x, int y, double value, int whole_digits, int decimals);
// One field: the sample value of the code at (x, y) and its label.
void DrawField(DisplayImage& image, int code, int x, int y);
// The sample value a field code shows.
double FieldSample(int code);

// The whole display: cleared, the layout's stopwatch line, then its positions in order.
DisplayImage RenderDisplay(const DisplayRecord& record);

// The red bar under the position being edited, in the preview's pixels (520 x 264).
struct PreviewRect {
    int x = 0, y = 0, w = 0, h = 0;
};
PreviewRect CursorBar(int layout, int position);
// The preview: each display pixel a square of 4, inside a margin of one square.
constexpr int kPreviewScale = 4;
constexpr int kPreviewWidth = (DisplayImage::kWidth + 2) * kPreviewScale;
constexpr int kPreviewHeight = (DisplayImage::kHeight + 2) * kPreviewScale;

}  // namespace vx
