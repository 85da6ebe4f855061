// A Torkon firmware file: Motorola S-records with 24-bit addresses (S2), checked in full and
// converted into the device's own lines, aligned to 16-bit words. The update writes the
// device's flash, so a doubtful file is refused with its reason before the device is touched.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// Files larger than this are not firmware for the device.
constexpr std::size_t kMaxFirmwareFileBytes = 16u << 20;

// Why a file is refused; the window shows it in its language, the tool as reason.
enum class FirmwareProblem {
    None,
    TooLarge,
    NotSRecord,
    WrongRecordType,  // S1 or S3 data
    NotHex,           // not an upper-case hexadecimal digit
    LengthMismatch,   // the line's length does not match its count
    CountTooSmall,
    BadChecksum,
    PastAddressRange,
    OverlapOrDescending,
    NoData,
    OddAddress,      // an odd address that does not continue the record before
    TooLongToAlign,  // the count would overflow two hex digits
};
// The English reason.
std::string FirmwareProblemText(FirmwareProblem problem);

struct FirmwareConversion {
    bool ok = false;
    FirmwareProblem problem = FirmwareProblem::None;
    std::size_t problem_line = 0;     // 1-based, 0 for the file as a whole
    std::string reason;               // why the file was refused, with its line number
    std::vector<std::string> lines;   // the device lines without line end, ":end" last
    std::size_t records = 0;          // S2 data records read
    std::size_t bytes = 0;            // data bytes in them
    std::uint32_t first_address = 0;  // of the first data byte
    std::uint32_t last_address = 0;   // of the last data byte
};

// Checks and converts the text of a ".MOT" file.
FirmwareConversion ConvertFirmware(std::string_view text);

// One device line: ":" count, address, data, checksum, hexadecimal in upper case. The count
// covers address, data and checksum bytes.
std::string DeviceLine(std::uint32_t address, const std::vector<std::uint8_t>& data);
// "TEMP.MOT": every line ended by CR LF, then ":end" CR LF.
std::string TempMotText(const std::vector<std::string>& lines);

// The device lines read back into address and byte, for checking a conversion; false when a
// line is not a well-formed device line.
struct FlashByte {
    std::uint32_t address;
    std::uint8_t value;
};
bool ParseDeviceLine(std::string_view line, std::vector<FlashByte>& out);

}  // namespace vx
