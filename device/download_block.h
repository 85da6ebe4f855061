// The Torkon's download blocks: the text line the device sends (":" + 512 hexadecimal digits
// of 256 bytes + 2 digits of checksum), its check, and the fields of the 256 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

constexpr std::size_t kBlockBytes = 256;
constexpr std::size_t kBlockLineLength = 1 + 2 * kBlockBytes + 2;  // ":" + data + checksum
constexpr int kBlockSamples = 20;
constexpr std::size_t kBlockHeaderBytes = 16;
constexpr std::size_t kBlockSampleBytes = 12;

using BlockBytes = std::array<std::uint8_t, kBlockBytes>;

enum class BlockCheck {
    Ok,
    BadLength,    // not exactly ":" + 514 digits
    BadDigit,     // a character other than 0-9 and A-F
    BadChecksum,  // the bytes and the checksum do not add up to 0 modulo 256
    BadFields,    // more than 20 samples or an interval of 0 s
};

// The checksum byte that makes the sum of the bytes and itself 0 modulo 256.
std::uint8_t BlockChecksum(const BlockBytes& bytes);
// The line of a block as the device sends it (without CR).
std::string EncodeBlockLine(const BlockBytes& bytes);
// Checks a received line (from its ":", CR removed) and fills bytes when it is Ok.
BlockCheck CheckBlockLine(std::string_view line, BlockBytes& bytes);

struct BlockSample {
    std::uint16_t power_w = 0;
    std::uint16_t cadence_rpm = 0;
    std::uint16_t revolutions = 0;
    std::uint16_t altitude = 0;    // 0.2 m steps above -1000 m
    std::uint16_t speed_word = 0;  // low 12 bits 0.1 km/h; bits 12..15 the interval marker
    std::uint8_t heart_rate = 0;
    std::uint8_t temperature = 0;  // 1/3 degree above -20 degrees C
};

struct DeviceBlock {
    int samples = 0;         // 0..31 as sent; at most 20 are valid
    int interval_s = 0;      // 1.. as sent
    std::uint32_t time = 0;  // of the first sample, seconds since 2001-01-01 00:00:00
    std::uint16_t k_factor = 0;
    std::uint16_t circumference_mm = 0;
    std::uint16_t offset_word = 0;  // the zero offset in 1/30 units
    std::array<BlockSample, kBlockSamples> sample{};
};

DeviceBlock DecodeBlock(const BlockBytes& bytes);
// The bytes of a block; samples beyond 20 are not written. Unused bytes are 0.
BlockBytes EncodeBlock(const DeviceBlock& block);

}  // namespace vx

namespace vx {

// A recording cut into full blocks of 20 samples (the last one holds the rest), the block
// times following on without gaps: what a device sends for a trip without pauses.
struct BlockRecording {
    std::uint32_t start = 0;
    int interval_s = 1;
    std::uint16_t k_factor = 0;
    std::uint16_t circumference_mm = 2100;
    std::uint16_t offset_word = 0;
    std::vector<BlockSample> samples;
};
std::vector<BlockBytes> RecordingBlocks(const BlockRecording& recording);

}  // namespace vx
