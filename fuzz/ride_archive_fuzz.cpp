// A zip archive of ride files: unpacked with a small limit, and every ride it holds decoded
// (each workout of a file read once) and prepared for the store as a whole-history import
// does on its worker threads: the store preparation and the new trip's summary records.
#include "analysis/power_model_params.h"
#include "fuzz/fuzz_input.h"
#include "import/ride_file.h"
#include "trip/trip_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx::Trip& trip = vx::fuzz::SharedTrip();
    static const vx::Settings settings = vx::DefaultSettings();
    const auto offset = [](std::int64_t) { return 3600; };
    const vx::RideSources sources =
        vx::RideSourcesOfBytes("in.zip", vx::fuzz::Bytes(data, size), std::size_t{4} << 20);
    for (const vx::RideSource& source : sources.sources)
        vx::DecodeRides(
            source, "RIDER", trip,
            [&](const vx::DecodedRide& ride) {
                if (!ride.ok) return;
                const vx::RidePrepared p =
                    ride.prepare(trip, ride.default_sport_type, {}, vx::PowerModelParams{});
                if (p.ok) vx::PrepareNewTrip(trip, settings, p.sport_type);
            },
            offset);
    return 0;
}
