// A FIT activity file through the decoder and the conversion into a trip.
#include "fuzz/fuzz_input.h"
#include "import/fit_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx::ImportFit(vx::fuzz::Bytes(data, size), "RIDER", vx::fuzz::SharedTrip(),
                  [](std::int64_t) { return 3600; });
    return 0;
}
