// The label of a trip view that shows, while the end of a zoom or section choice is picked,
// the time from the choice's start to the mouse (S_STime), beside the end marker.
#pragma once

#include <QLabel>
#include <optional>
#include <string>

namespace vx {

// The label, hidden, over window.
QLabel* NewStartDifferenceLabel(QWidget* window);
// Shows text beside the marker at marker_x (the window paints the plot shift_x further
// right), left of it where the window's edge is too close; hides the label while there is no
// text or no marker.
void ShowStartDifference(QLabel* label, const std::string& text, std::optional<int> marker_x,
                         int shift_x);

}  // namespace vx
