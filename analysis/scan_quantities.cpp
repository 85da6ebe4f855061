#include "analysis/scan_quantities.h"

#include <algorithm>

#include "analysis/curve_smoothing.h"
#include "analysis/evaluation_passes.h"

namespace vx {

namespace {

std::vector<float> Column(const Trip& trip, float TripRecord::*field) {
    const int last = LastSample(trip);
    std::vector<float> x(static_cast<std::size_t>(last) + 1, 0.0f);
    for (int k = 1; k <= last; ++k) x[k] = Sample(trip.records[k].*field);
    return x;
}

float TripRecord::*FieldOf(ScanQuantity q) {
    switch (q) {
        case ScanQuantity::Power:
            return &TripRecord::power_w;
        case ScanQuantity::HeartRate:
            return &TripRecord::heart_rate_bpm;
        case ScanQuantity::Speed:
            return &TripRecord::speed_kmh;
        case ScanQuantity::Cadence:
            break;
    }
    return &TripRecord::cadence_rpm;
}

}  // namespace

float QuantityValue(const TripRecord& r, ScanQuantity q) {
    return Sample(r.*FieldOf(q));
}

std::vector<float> SmoothedQuantity(const Trip& trip, ScanQuantity q, int level) {
    std::vector<float> y = SmoothChannel(Column(trip, FieldOf(q)), SmoothingHalfWidth(level));
    if (q == ScanQuantity::Power || q == ScanQuantity::Cadence)
        for (std::size_t k = 1; k < y.size(); ++k)
            if (!(Sample(trip.records[k].cadence_rpm) > 5)) y[k] = 0;
    return y;
}

std::vector<float> SmoothedAltitudeChannel(const Trip& trip, int level) {
    return SmoothChannel(Column(trip, &TripRecord::altitude_m), SmoothingHalfWidth(level));
}

}  // namespace vx
