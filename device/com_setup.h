// The COM setup record: a port number, a serial line configuration and queue sizes, with the
// rules of the setup window (TForm2) that need no window.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vx {

struct LineSettings {
    std::uint32_t baud = 19200;
    std::uint8_t data_bits = 8;
    std::uint8_t parity = 0;     // 0 none, 1 odd, 2 even, 3 mark, 4 space
    std::uint8_t stop_bits = 0;  // 0 one, 1 one and a half, 2 two
    bool binary = true;
    bool parity_check = false;
    bool cts_flow = false;
    bool dsr_flow = false;
    std::uint8_t dtr_control = 0;  // 0 disabled, 2 handshake
    std::uint8_t rts_control = 0;
    bool xon_out = false;
    bool xon_in = false;
    std::uint8_t xon = 17;
    std::uint8_t xoff = 19;
};

struct ComSetup {
    int port = 15;  // until the user confirms another
    LineSettings line;
    std::int32_t receive_queue = 2048;
    std::int32_t transmit_queue = 2048;
};

// The rates the setup window offers; 4800 is chosen at first.
inline constexpr std::array<std::uint32_t, 15> kSetupBaudRates = {
    110,   300,   600,   1200,  2400,   4800,   9600,  14400,
    19200, 38400, 56000, 57600, 115200, 128000, 256000};

// Reads "baud=4800 parity=N data=8 stop=1" over line; false (line unchanged) on a bad text.
bool ParseLineSettingsText(std::string_view text, LineSettings& line);
// The setup record as the window starts it.
ComSetup DefaultComSetup();
// The device link's own line: 19200 8N1, binary, no flow control, DTR and RTS off.
LineSettings DeviceLineSettings();
// The queue size buttons: doubling stops above 524288, halving below 2.
std::int32_t DoubleQueue(std::int32_t size);
std::int32_t HalveQueue(std::int32_t size);

}  // namespace vx
