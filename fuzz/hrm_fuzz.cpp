// A Polar HRM file into a trip, then the store preparation.
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_store.h"
#include "import/hrm_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx::Trip& trip = vx::fuzz::SharedTrip();
    const vx::HrmImport import = vx::ImportHrm(vx::fuzz::Text(data, size), "RIDER", trip);
    if (!import.ok) return 0;
    vx::PrepareHrmStore(trip, import, vx::fuzz::FirstSportType(import), vx::fuzz::ImportSteps());
    return 0;
}
