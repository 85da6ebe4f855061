// Critical power (CP) and W' fitted to a best-power curve: the two-parameter model of work
// against time and the three-parameter model with the peak power.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/mean_max.h"

namespace vx {

// The durations a fit takes, both included.
struct CpRange {
    std::int64_t from_s = 180;
    std::int64_t to_s = 1200;
};

constexpr CpRange kCp2Range{180, 1200};
constexpr CpRange kCp3Range{1, 1200};
// The two-parameter fit takes the curve's points every minute from the range's start.
constexpr std::int64_t kCp2Step_s = 60;

struct CpModel {
    bool fitted = false;
    std::string refusal;  // why there is no model (a message of trip/message_text.h)
    double cp_w = 0;
    double w_prime_j = 0;
    double pmax_w = 0;  // three-parameter model only
    double rmse_w = 0;  // of the modelled power against the curve at the points taken
    int points = 0;
    double PowerAt(double t_s) const;  // the model's power held for t_s seconds
};

// W(t) = CP t + W', least squares of work (best mean power x t) against t over the points at
// range.from_s, + 60 s, ... up to range.to_s that the curve holds. At least two points.
CpModel FitCp2(const std::vector<MeanMaxPoint>& curve, CpRange range = kCp2Range);

// P(t) = W' / (t + W' / (Pmax - CP)) + CP, least squares of power over every point of the curve
// in the range (Levenberg-Marquardt from the two-parameter model). At least three points.
CpModel FitCp3(const std::vector<MeanMaxPoint>& curve, CpRange range = kCp3Range);

// The season curve's durations and powers, for the fits.
std::vector<MeanMaxPoint> CurvePoints(const std::vector<SeasonPoint>& season);

}  // namespace vx
