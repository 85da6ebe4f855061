// A DEO trip file: the reader, and the writer on whatever the reader accepted.
#include "fuzz/fuzz_input.h"
#include "trip/deo_file.h"
#include "trip/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vx::Settings settings = vx::DefaultSettings();
    vx::Trip& trip = vx::fuzz::SharedTrip();
    if (!vx::ReadTripBytes(vx::fuzz::Bytes(data, size), trip, settings.current_zones())) return 0;
    const std::vector<std::uint8_t> again = vx::EncodeTripFile(trip);
    // what was read once must read again
    if (!vx::ReadTripBytes(again, trip, settings.current_zones())) __builtin_trap();
    return 0;
}
