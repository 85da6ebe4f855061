// Where the main window's parts stand: the button bar on the left and the central drawing area
// (shared by the window's construction and its painting).
#pragma once

namespace vx::tform1_layout {

constexpr int kBarX = 8, kBarY = 8, kButtonW = 96, kButtonH = 34;
constexpr int kCentralX = 120, kCentralY = 40, kCentralW = 520, kCentralH = 264;

}  // namespace vx::tform1_layout
