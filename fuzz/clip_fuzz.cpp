// A clip file: the reader, and the writer on the section it read.
#include "fuzz/fuzz_input.h"
#include "trip/settings.h"
#include "views/clip_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vx::Settings settings = vx::DefaultSettings();
    vx::Trip& trip = vx::fuzz::SharedTrip();
    std::string caption;
    if (!vx::ReadClipBytes(vx::fuzz::Bytes(data, size), trip, &caption, settings.current_zones()))
        return 0;
    if (caption.size() > vx::kClipCaptionChars || trip.count < 6 ||
        trip.records[static_cast<std::size_t>(trip.count)] != vx::TripRecord{})
        __builtin_trap();
    // the samples read make a clip of the same length again
    const std::vector<std::uint8_t> again = vx::EncodeClip(trip, 1, trip.count - 1, caption);
    const std::size_t samples = static_cast<std::size_t>(trip.count) - 1;
    if (again.size() != 4 + 40 * (samples + 11) + vx::kClipCaptionBlock) __builtin_trap();
    return 0;
}
