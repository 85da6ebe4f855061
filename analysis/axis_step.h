// The distance between the labels of a chart axis: a round number, so that the labels read
// 0, 20, 40 rather than 0, 17.3, 34.6. Every chart of the program takes its step from here.
#pragma once

namespace vx {

// A step of 1, 2 or 5 times a power of ten (with two_and_a_half also 2.5 times one) that
// divides span into about `wanted` steps, never fewer. 1 for a span that is no positive finite
// number or fewer than one step wanted.
double NiceAxisStep(double span, int wanted, bool two_and_a_half = false);

}  // namespace vx
