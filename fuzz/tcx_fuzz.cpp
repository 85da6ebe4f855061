// A TCX file (XML) into a trip.
#include "fuzz/fuzz_input.h"
#include "import/tcx_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx::ImportTcx(vx::fuzz::Bytes(data, size), "RIDER", vx::fuzz::SharedTrip(),
                  [](std::int64_t) { return 3600; });
    return 0;
}
