// An SRM file into a trip, with the lines of the import window's information box.
#include "fuzz/fuzz_input.h"
#include "import/srm_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vx::SrmImport import =
        vx::ImportSrm(vx::fuzz::Bytes(data, size), "RIDER", vx::fuzz::SharedTrip());
    if (import.ok) import.memo_lines();
    return 0;
}
