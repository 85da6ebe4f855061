/*
 * Converts a rider's zone entry to the editor's text fields and back, with no UI involved. Entry 0
 * holds the threshold, entries 1 onward the bounds in percent ending with kZoneEndMark, and
 * entries 8 and 9 zone A from and to. Callers run ResetImplausibleZones on a copy, fill the fields
 * with ShowZoneFields, and later parse them with AcceptZoneFields using the same absolute flag. In
 * absolute mode every value is scaled by threshold / 100.
 */
#include "app/zone_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "trip/riders.h"

namespace vx {

namespace {

std::string Format(const char* fmt, double v) {
    char buf[48];
    // snprintf truncates anything longer than the buffer.
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// A field as a number; empty or not a number counts as 0.
double FieldValue(const std::string& text) {
    return ParseFieldNumber(text).value_or(0.0);
}

// Non-finite values give 0; others are clamped to ±1e6 and rounded half up, so 77.5 gives 78 and
// -0.7 gives 0.
long Rounded(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<long>(std::trunc(std::clamp(v, -1e6, 1e6) + 0.5));
}

}  // namespace

void ResetImplausibleZones(ZoneEntry& entry) {
    // Only bounds 1..6 are reset; entries 0 and 7..9 keep their values.
    if (entry[1] >= 10 && entry[1] <= 80) return;
    entry[1] = 50;
    entry[2] = 77;
    entry[3] = 90;
    entry[4] = 110;
    entry[5] = kZoneEndMark;
    entry[6] = 0;
}

ZoneEditorFields ShowZoneFields(const ZoneEntry& entry, bool absolute) {
    ZoneEditorFields f;
    // For example, threshold 250 W and bound 80 % show as " 200", padded to width 6.
    const double q = absolute ? entry[0] * 0.01 : 1.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, " %d", entry[0]);
    f.threshold = buf;
    bool ended = false;
    // Entry 6 is never shown; once a bound above 2000 appears, it and every later bound stay
    // empty.
    for (int k = 1; k <= 5; ++k) {
        if (entry[k] > 2000) ended = true;
        if (!ended) f.bounds[k - 1] = Format(" %6.0f", entry[k] * q);
    }
    f.zone_a_from = Format(" %6.0f", entry[8] * q);
    f.zone_a_to = Format(" %6.0f", entry[9] * q);
    return f;
}

bool ZonesMissing(const ZoneEntry& entry) {
    return entry[1] < 10 || entry[1] > 80;
}

int FirstSportWithoutZones(const RiderZones& zones, std::uint8_t accepted) {
    for (int t = 0; t < kSportTypeCount; ++t)
        if (!(accepted & (1 << t)) && ZonesMissing(zones[static_cast<std::size_t>(t)])) return t;
    return -1;
}

ZoneAccept AcceptZoneFields(const ZoneEntry& entry, int sport_type, const ZoneEditorFields& f,
                            bool absolute) {
    ZoneAccept r;
    r.entry = entry;
    const double threshold = FieldValue(f.threshold);
    const double lo = sport_type == 0 ? 5 : 80, hi = sport_type == 0 ? 1000 : 250;
    if (!(threshold >= lo && threshold <= hi)) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "The threshold must lie between %.0f and %.0f.", lo, hi);
        r.message = buf;
        r.refusal = ZoneRefusal::Threshold;
        r.threshold_min = static_cast<int>(lo);
        r.threshold_max = static_cast<int>(hi);
        return r;
    }
    // The scale comes from the typed threshold, not the stored one.
    double q = absolute ? threshold * 0.01 : 1.0;
    if (q == 0) q = 1;
    // every field is checked before anything is stored: a value the table cannot hold is
    // refused with its field, so the user sees what to correct
    const std::array<const std::string*, 8> fields = {&f.bounds[0],   &f.bounds[1], &f.bounds[2],
                                                      &f.bounds[3],   &f.bounds[4], &f.bounds[5],
                                                      &f.zone_a_from, &f.zone_a_to};
    std::array<long, 8> stored{};
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const double v = FieldValue(*fields[k]);
        const double percent = v / q;
        // For example, with an absolute threshold of 200 W (q = 2), 4998 W gives 2499 % and is
        // kept, while 4999 W gives 2499.5 % and is refused; bound_max works out to floor(4999 -
        // 1e-9) = 4998.
        if (!std::isfinite(v) || v < 0 || percent + 0.5 >= kZoneEndMark) {
            r.refusal = ZoneRefusal::Bound;
            r.bound_field = static_cast<int>(k) + 1;
            r.bound_max = static_cast<long>(std::floor((kZoneEndMark - 0.5) * q - 1e-9));
            r.message = "A zone bound must lie between 0 and " + std::to_string(r.bound_max) + ".";
            return r;
        }
        stored[k] = Rounded(percent);
    }
    // Empty fields, and fields that round to 0, drop out; zone A (stored 6 and 7) is never part of
    // the bounds.
    std::vector<std::uint16_t> bounds;
    for (std::size_t k = 0; k < 6; ++k)
        if (stored[k] > 0) bounds.push_back(static_cast<std::uint16_t>(stored[k]));
    if (bounds.empty()) {
        r.message = "Enter at least one zone bound.";
        r.refusal = ZoneRefusal::NoBounds;
        return r;
    }
    std::sort(bounds.begin(), bounds.end());
    // Entries after the end mark keep their old values.
    for (std::size_t k = 0; k < bounds.size(); ++k) r.entry[k + 1] = bounds[k];
    r.entry[bounds.size() + 1] = kZoneEndMark;  // at most entry 7
    long a = stored[6];
    long b = stored[7];
    if (b < a) std::swap(a, b);
    r.entry[8] = static_cast<std::uint16_t>(a);
    r.entry[9] = static_cast<std::uint16_t>(b);
    r.entry[0] = static_cast<std::uint16_t>(Rounded(threshold));
    // Compared against the entry as passed in, which the caller has already reset.
    r.bound1_changed = r.entry[1] != entry[1];
    r.ok = true;
    return r;
}

}  // namespace vx
