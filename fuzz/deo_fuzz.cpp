// A DEO trip file: the reader, the writer on whatever the reader accepted, and the evaluation
// that every stored or imported trip goes through.
#include "analysis/evaluation_summary.h"
#include "fuzz/fuzz_input.h"
#include "trip/deo_file.h"
#include "trip/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vx::Settings settings = vx::DefaultSettings();
    vx::Trip& trip = vx::fuzz::SharedTrip();
    if (!vx::ReadTripBytes(vx::fuzz::Bytes(data, size), trip, settings.current_zones())) return 0;
    // what was read can be written again
    if (vx::EncodeTripFile(trip).size() != 40u * std::size_t(trip.count) + 454) __builtin_trap();
    vx::TripSummary summary;
    vx::ZoneTimes zone_times;
    vx::TripDistribution distribution;
    vx::DistributionDisplay display;
    vx::SummarizeTrip(trip, settings, 1, summary, zone_times, distribution, display);
    return 0;
}
