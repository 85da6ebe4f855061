#include "views/clip_file.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "trip/byte_io.h"
#include "trip/deo_file.h"
#include "trip/file_io.h"
#include "trip/zone_bounds.h"

namespace vx {

namespace {

constexpr std::size_t kCountBytes = 4;
constexpr float kDefaultThreshold = 100;

// Bytes before the caption block of a clip of c samples: count, header, samples and margin.
std::size_t RecordsEnd(std::int32_t c) {
    return kCountBytes + kTripRecordSize * (static_cast<std::size_t>(c) + 1 + kClipMargin);
}

}  // namespace

std::string ClipPath(const std::string& data_root, int clip) {
    return data_root + (clip == 2 ? "/CLIP2.DEO" : "/CLIP1.DEO");
}

std::vector<std::uint8_t> EncodeClip(const Trip& trip, std::int32_t first, std::int32_t last,
                                     std::string_view caption_cp1252) {
    std::vector<std::uint8_t> out;
    first = std::max(first, 1);
    const std::int32_t n =
        std::min<std::int32_t>(trip.count, static_cast<std::int32_t>(trip.records.size()));
    if (last > n - 1 || last - first + 1 < kMinTripCount) return out;
    const std::int32_t c = last - first + 1;
    out.reserve(RecordsEnd(c) + kClipCaptionBlock);
    ByteWriter w(out);
    w.i32(c);
    EncodeTripRecord(trip.records[0], w);
    const float base = trip.records[static_cast<std::size_t>(first)].distance_km;
    for (std::int32_t i = first; i <= last + kClipMargin; ++i) {
        // the margin behind the trip's last sample is the empty room behind it
        TripRecord r = i < n && static_cast<std::size_t>(i) < trip.records.size()
                           ? trip.records[static_cast<std::size_t>(i)]
                           : TripRecord{};
        if (i < n) r.distance_km -= base;
        EncodeTripRecord(r, w);
    }
    const std::size_t text = std::min(caption_cp1252.size(), kClipCaptionBlock - 1);
    const std::size_t nul = caption_cp1252.substr(0, text).find('\0');
    const std::size_t kept = nul == std::string_view::npos ? text : nul;
    w.bytes(caption_cp1252.data(), kept);
    w.zeros(kClipCaptionBlock - kept);
    return out;
}

ClipResult WriteClip(const std::string& path, const Trip& trip, std::int32_t first,
                     std::int32_t last, std::string_view caption_cp1252) {
    const std::vector<std::uint8_t> bytes = EncodeClip(trip, first, last, caption_cp1252);
    if (bytes.empty()) return {ClipProblem::SectionTooShort, path, "fewer than 5 samples"};
    std::string error;
    if (!WriteFileAtomically(path, bytes, &error)) return {ClipProblem::CannotWrite, path, error};
    return {};
}

ClipResult ReadClipBytes(std::span<const std::uint8_t> bytes, Trip& trip, std::string* caption,
                         const RiderZones& rider_zones) {
    ByteReader in(bytes);
    std::int32_t c = 0;
    if (!in.i32(c)) return {ClipProblem::Truncated, {}, "no count"};
    if (c < kMinTripCount || c > kMaxTripCount)
        return {ClipProblem::BadCount, {}, "count " + std::to_string(c) + " outside 5..199999"};
    if (bytes.size() < RecordsEnd(c))
        return {ClipProblem::Truncated,
                {},
                std::to_string(bytes.size()) + " bytes for " + std::to_string(c) + " samples"};

    // From here on the clip is taken: the header and c samples, zeros behind them.
    const auto records = static_cast<std::size_t>(c) + 1;
    if (trip.records.size() < records + 1) trip.records.resize(records + 1);
    for (std::size_t i = 0; i < records; ++i)
        DecodeTripRecord(bytes.data() + kCountBytes + i * kTripRecordSize, trip.records[i]);
    std::fill(trip.records.begin() + static_cast<std::ptrdiff_t>(records), trip.records.end(),
              TripRecord{});
    trip.count = c + 1;
    trip.sport_type = NormalizeSportType(trip.header().sport_type());
    trip.sample_interval_s = SampleIntervalOf(trip);
    trip.note = EmptyTripNote();
    trip.note_present = false;
    trip.rewrite_pending = false;
    trip.zone_bounds = {};
    ZoneBoundsFromHeader(trip, rider_zones);

    if (caption) {
        const std::size_t start = RecordsEnd(c);
        const std::size_t avail = std::min(bytes.size() - start, kClipCaptionChars);
        const auto* p = reinterpret_cast<const char*>(bytes.data() + start);
        const std::size_t len = std::find(p, p + avail, '\0') - p;
        caption->assign(p, len);
    }
    return {};
}

ClipResult ReadClipPath(const std::string& path, Trip& trip, std::string* caption,
                        const RiderZones& rider_zones) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    switch (ReadFileBytes(path, bytes, &error)) {
        case ReadFileStatus::Ok:
            break;
        case ReadFileStatus::Missing:
            return {ClipProblem::Missing, path, "missing"};
        case ReadFileStatus::Unreadable:
            return {ClipProblem::Unreadable, path, error};
    }
    ClipResult r = ReadClipBytes(bytes, trip, caption, rider_zones);
    r.path = path;
    return r;
}

ClipResult ReadClipPair(const std::string& data_root, const RiderZones& rider_zones,
                        ClipPair& out) {
    auto pair = std::make_unique<ClipPair>();
    Trip* trips[2] = {&pair->first, &pair->second};
    std::string* captions[2] = {&pair->caption1, &pair->caption2};
    for (int k = 0; k < 2; ++k) {
        const std::string path = ClipPath(data_root, k + 1);
        ClipResult r = ReadClipPath(path, *trips[k], captions[k], rider_zones);
        if (!r) return r;
        if (trips[k]->count - 1 < kMinComparedClip)
            return {ClipProblem::TooShortToCompare, path, "fewer than 60 samples"};
        TripHeader h = trips[k]->header();
        if (h.zone_threshold() == 0) {
            const float rider = rider_zones[0][0];
            h.zone_threshold() = rider != 0 ? rider : kDefaultThreshold;
        }
    }
    out = std::move(*pair);
    return {};
}

}  // namespace vx
