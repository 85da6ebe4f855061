// The Torkon's settings lines, one a line of the input, read and put into a rider's record.
#include "device/settings_codec.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines;
    std::string_view text = vx::fuzz::Text(data, size);
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        lines.emplace_back(text.substr(0, nl));
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    }
    vx::RiderRecord rider;
    vx::ZoneEntry zones{};
    vx::ApplyDeviceSettings(vx::ParseDeviceSettings(lines), rider, zones);
    return 0;
}
