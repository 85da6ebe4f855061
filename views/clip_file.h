// Clip files: a section of a trip saved for a later comparison ("CLIP1.DEO", "CLIP2.DEO" in the
// data root). The layout, little-endian:
//   int32 c                 the number of samples of the section
//   40 bytes                the trip's header record
//   40 x (c + 10) bytes     samples first .. last + 10, the distance counted from sample first
//                           (the ten behind the section are a margin, not counted in c)
//   500 bytes               the caption (the trip title, Windows-1252) with a NUL, rest zero
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "trip/trip.h"
#include "trip/zone_table.h"

namespace vx {

constexpr std::int32_t kClipMargin = 10;
constexpr std::size_t kClipCaptionBlock = 500;
constexpr std::size_t kClipCaptionChars = 99;  // what a reader takes of the caption
constexpr std::int32_t kMinComparedClip = 60;  // samples a clip needs for a comparison

// The path of clip 1 or 2 in the data root.
std::string ClipPath(const std::string& data_root, int clip);

enum class ClipProblem {
    None,
    SectionTooShort,  // fewer than 5 samples: no clip reader would take it
    CannotWrite,
    Missing,
    Unreadable,
    BadCount,   // the count lies outside 5 .. 199999
    Truncated,  // the file ends before the last margin record
    TooShortToCompare,
};

struct ClipResult {
    ClipProblem problem = ClipProblem::None;
    std::string path;    // the clip file concerned, when a file was involved
    std::string reason;  // what exactly was wrong, in English, for the error output
    explicit operator bool() const { return problem == ClipProblem::None; }
};

// The file image of samples first .. last of the trip (a first of 0 or less counts as 1) with
// the caption (cut to fit its block). Empty when the section is not inside the trip or has
// fewer than 5 samples.
std::vector<std::uint8_t> EncodeClip(const Trip& trip, std::int32_t first, std::int32_t last,
                                     std::string_view caption_cp1252);
// Writes the clip through a temporary file renamed over the old one.
ClipResult WriteClip(const std::string& path, const Trip& trip, std::int32_t first,
                     std::int32_t last, std::string_view caption_cp1252);

// A clip as a trip of its own: the header and the c samples (count c + 1), zeros behind them,
// the sample interval from its time stamps and zone bounds from its header's threshold (or
// the rider's). Refused (trip and caption untouched) when the count lies outside 5 .. 199999
// or the file is shorter than its records and margin; a missing caption block reads as empty.
ClipResult ReadClipBytes(std::span<const std::uint8_t> bytes, Trip& trip, std::string* caption,
                         const RiderZones& rider_zones);
ClipResult ReadClipPath(const std::string& path, Trip& trip, std::string* caption,
                        const RiderZones& rider_zones);

// Both clips of the data root for a comparison, each with at least 60 samples. A header
// without a threshold gets the rider's bike threshold, or 100 when that is 0 too. On failure
// nothing of out is changed; the result names the clip's path.
struct ClipPair {
    Trip first, second;
    std::string caption1, caption2;  // Windows-1252
};
ClipResult ReadClipPair(const std::string& data_root, const RiderZones& rider_zones, ClipPair& out);

}  // namespace vx
