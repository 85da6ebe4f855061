// The training-zone editor's rules: what its fields show and how accepted fields are stored.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "trip/zone_table.h"

namespace vx {

constexpr std::uint16_t kZoneEndMark = 2500;

// The fields as shown: threshold, bounds 1..6 (6 is never filled), zone A from and to.
struct ZoneEditorFields {
    std::string threshold;
    std::array<std::string, 6> bounds;
    std::string zone_a_from, zone_a_to;
};

// A bound 1 below 10 or above 80 first resets the entry to 50, 77, 90, 110, 2500, 0.
void ResetImplausibleZones(ZoneEntry& entry);

// The fields of an entry, in percent or in absolute values (W or 1/min). Bounds above 2000
// (the end mark and what follows it) are shown empty.
ZoneEditorFields ShowZoneFields(const ZoneEntry& entry, bool absolute);

// True when the entry holds no usable zones yet (bound 1 outside 10..80 %, as in a new
// rider's table): the editor would show the default bounds.
bool ZonesMissing(const ZoneEntry& entry);
// The lowest sport type whose zones are missing from the table and were not accepted in this
// program run (bit per sport type in accepted); -1 when every type has its zones.
int FirstSportWithoutZones(const RiderZones& zones, std::uint8_t accepted);

enum class ZoneRefusal { None, Threshold, NoBounds, Bound };

struct ZoneAccept {
    bool ok = false;
    ZoneRefusal refusal = ZoneRefusal::None;
    int threshold_min = 0, threshold_max = 0;  // the range a refused threshold must lie in
    // a refused bound: its field (1..6 the zones, 7 and 8 zone A from and to) and the largest
    // value it may hold in the field's unit (% or W, 1/min)
    int bound_field = 0;
    long bound_max = 0;
    std::string message;                       // why nothing was stored
    ZoneEntry entry{};
    bool bound1_changed = false;
};

// Stores the fields into a copy of entry: empty or zero fields are dropped, the others sorted
// ascending, the end mark follows them, later bounds stay as they were; zone A is ordered; the
// threshold must be 5..1000 W (sport type 0) or 80..250 1/min. A bound below 0 or at or above
// the end mark (2500 %) is refused, never bent into another bound.
ZoneAccept AcceptZoneFields(const ZoneEntry& entry, int sport_type, const ZoneEditorFields& f,
                            bool absolute);

}  // namespace vx
