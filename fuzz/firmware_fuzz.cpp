// A firmware file checked and converted; every line it makes must read back as a device line.
#include <cstdlib>

#include "device/firmware_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vx::FirmwareConversion c = vx::ConvertFirmware(vx::fuzz::Text(data, size));
    if (!c.ok) return 0;
    std::vector<vx::FlashByte> bytes;
    for (const std::string& line : c.lines)
        if (line != ":end" && !vx::ParseDeviceLine(line, bytes)) std::abort();
    return 0;
}
