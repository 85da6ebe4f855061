// The small labels on a pale yellow ground that the trip views show over their plots: the time
// from a choice's start to the mouse (S_STime) beside the end marker, the force search's text,
// the loupe's model line.
#pragma once

#include <QLabel>
#include <optional>
#include <string>

namespace vx {

// The label name, hidden, over window.
QLabel* NewTipLabel(QWidget* window, const QString& name);
// Shows text beside the marker at marker_x (the window paints the plot shift_x further
// right), left of it where the window's edge is too close; hides the label while there is no
// text or no marker.
void ShowStartDifference(QLabel* label, const std::string& text, std::optional<int> marker_x,
                         int shift_x);

}  // namespace vx
