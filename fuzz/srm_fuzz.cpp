// An SRM file into a trip, with the lines of the import window's information box, then the
// store preparation.
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_store.h"
#include "import/srm_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx::Trip& trip = vx::fuzz::SharedTrip();
    const vx::SrmImport import = vx::ImportSrm(vx::fuzz::Bytes(data, size), "RIDER", trip);
    if (!import.ok) return 0;
    import.memo_lines();
    vx::PrepareSrmStore(trip, import, vx::fuzz::FirstSportType(import), vx::fuzz::ImportSteps());
    return 0;
}
