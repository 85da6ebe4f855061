// Typed axis maxima, the value cursors' texts and the geometry of the long-term bar charts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "views/axis_entry.h"  // ParseAxisMaximum, shared by the chart windows

namespace vx {


// What a text typed into chart 1's right-axis field does: a positive number v followed somewhere
// by "S" (or "s") remembers v as a speed and sets the maximum to left maximum / v x 60; a
// positive number alone sets the maximum in minutes; anything else changes nothing.
struct RightAxisEdit {
    double maximum = 0;
    std::optional<std::int32_t> remembered_speed;  // set for the "v S" form
};
std::optional<RightAxisEdit> ParseRightAxisText(std::string_view text, double left_max);

// "%7.1f " of a left-axis value; empty below 0.
std::string LeftCursorText(double value);
// " %02i:%02i " of a right-axis value in minutes: hours and minutes of trunc(v).
std::string RightCursorText(double minutes);
// "%8.2f " of a clicked bar's value.
std::string BarValueText(double value);

// Every k-th date label is drawn so that labels of label_px width do not overlap on a plot of
// plot_px for count bars (at least 1).
int LabelStride(int count, double plot_px, double label_px);

// The bar under x on a plot from left to left + width divided into count equal slots; -1 outside.
int BarAt(double x, double left, double width, int count);

// The axis value at y on a plot from top to top + height for an axis 0 .. max.
double AxisValueAt(double y, double top, double height, double max);

}  // namespace vx
