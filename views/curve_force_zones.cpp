/*
 * Finds and flags low-cadence force-zone stretches of a trip. ComputeForceMeans fills the two
 * 41-sample means and zeroes them where the raw cadence is 5 or less. NextForceStretch walks those
 * means for the next run that stays inside the band and lasts long enough. MarkForceZones
 * recomputes the means, clears the flags and then asks for one stretch after another, each search
 * starting past the last stretch found. The band is a percentage of record 0's power value.
 */
#include "views/curve_force_zones.h"

#include <algorithm>

#include "analysis/curve_smoothing.h"

namespace vx {

namespace {

constexpr std::int32_t kForceMeanHalfWidth = 20;
constexpr float kForceCadenceLimit = 63.0f;
constexpr std::int32_t kForceZoneMinSeconds = 120;

void GatedMean(const CurveSource& source, float TripRecord::*field, std::vector<float>& out) {
    const std::vector<float> raw = SampleField(source, field);
    out.resize(raw.size());
    SmoothChannel(raw, kForceMeanHalfWidth, out);
    // Index 0 is never gated; record 0's power serves as the zone threshold below.
    for (std::size_t i = 1; i < out.size(); ++i)
        if (source.records[i].cadence_rpm <= 5.0f) out[i] = 0;
}

}  // namespace

void ComputeForceMeans(const CurveSource& source, CurveChannels& channels) {
    GatedMean(source, &TripRecord::power_w, channels.power_mean41);
    GatedMean(source, &TripRecord::cadence_rpm, channels.cadence_mean41);
}

bool NextForceStretch(const CurveSource& source, float lower_pct, float upper_pct,
                      const CurveChannels& channels, std::int32_t from, std::int32_t* first,
                      std::int32_t* last) {
    // Taking the shortest of the three lengths keeps every index valid even if the means were
    // filled for another record count.
    const std::int32_t n =
        std::min({source.size(), static_cast<std::int32_t>(channels.power_mean41.size()),
                  static_cast<std::int32_t>(channels.cadence_mean41.size())});
    if (n < 1) return false;
    const float threshold = source.records[0].power_w;
    // E.g. a threshold of 250 with lower_pct 60 and upper_pct 80 gives a band of 150 to 200, both
    // ends excluded.
    const float lower = lower_pct * threshold * 0.01f;
    const float upper = upper_pct * threshold * 0.01f;
    auto inside = [&](std::int32_t i) {
        const float p = channels.power_mean41[i];
        return channels.cadence_mean41[i] < kForceCadenceLimit && p > lower && p < upper;
    };
    const std::int32_t stop = n - 10;
    std::int32_t i = std::max(from, 1);
    while (i < stop) {
        if (!inside(i)) {
            ++i;
            continue;
        }
        std::int32_t j = i;
        while (j < stop && inside(j)) ++j;
        // A run of j - i samples counts only above 120 s: at a 1 s interval it needs 121 samples;
        // the 64-bit product cannot overflow.
        if (std::int64_t{j - i} * source.interval() > kForceZoneMinSeconds) {
            *first = i;
            *last = j - 1;
            return true;
        }
        i = j + 1;
    }
    return false;
}

void MarkForceZones(const CurveSource& source, float lower_pct, float upper_pct,
                    CurveChannels& channels) {
    ComputeForceMeans(source, channels);
    const std::int32_t n = source.size();
    channels.force_zone.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
    std::int32_t from = 1, first = 0, last = 0;
    while (NextForceStretch(source, lower_pct, upper_pct, channels, from, &first, &last)) {
        for (std::int32_t k = first; k <= last; ++k) channels.force_zone[k] = 1;
        // Sample last + 1 is outside the band or is the scan's end, so the search resumes after
        // it.
        from = last + 2;
    }
}

void MarkForceZones(const CurveSource& source, const RiderZones& zones, CurveChannels& channels) {
    MarkForceZones(source, zones[0][8], zones[0][9], channels);
}

}  // namespace vx
