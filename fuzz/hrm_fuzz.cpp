// A Polar HRM file into a trip.
#include "fuzz/fuzz_input.h"
#include "import/hrm_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx::ImportHrm(vx::fuzz::Text(data, size), "RIDER", vx::fuzz::SharedTrip());
    return 0;
}
