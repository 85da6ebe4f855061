#include "device/download_block.h"

#include <algorithm>

namespace vx {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // lower case is not what the device sends
}

std::uint16_t U16(const BlockBytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

void PutU16(BlockBytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

std::uint8_t BlockChecksum(const BlockBytes& bytes) {
    unsigned sum = 0;
    for (std::uint8_t b : bytes) sum += b;
    return static_cast<std::uint8_t>((256 - sum % 256) % 256);
}

std::string EncodeBlockLine(const BlockBytes& bytes) {
    std::string line;
    line.reserve(kBlockLineLength);
    line.push_back(':');
    auto put = [&line](std::uint8_t b) {
        line.push_back(kHex[b >> 4]);
        line.push_back(kHex[b & 0x0F]);
    };
    for (std::uint8_t b : bytes) put(b);
    put(BlockChecksum(bytes));
    return line;
}

BlockCheck CheckBlockLine(std::string_view line, BlockBytes& bytes) {
    if (line.size() != kBlockLineLength || line[0] != ':') return BlockCheck::BadLength;
    BlockBytes read{};
    unsigned sum = 0;
    for (std::size_t k = 0; k <= kBlockBytes; ++k) {
        const int high = HexValue(line[1 + 2 * k]);
        const int low = HexValue(line[2 + 2 * k]);
        if (high < 0 || low < 0) return BlockCheck::BadDigit;
        const auto b = static_cast<std::uint8_t>(high * 16 + low);
        sum += b;
        if (k < kBlockBytes) read[k] = b;
    }
    if (sum % 256 != 0) return BlockCheck::BadChecksum;
    if ((read[0] & 0x1F) > kBlockSamples || read[1] == 0) return BlockCheck::BadFields;
    bytes = read;
    return BlockCheck::Ok;
}

DeviceBlock DecodeBlock(const BlockBytes& b) {
    DeviceBlock block;
    block.samples = b[0] & 0x1F;
    block.interval_s = b[1];
    block.time = static_cast<std::uint32_t>(b[2]) | static_cast<std::uint32_t>(b[3]) << 8 |
                 static_cast<std::uint32_t>(b[4]) << 16 | static_cast<std::uint32_t>(b[5]) << 24;
    block.k_factor = U16(b, 6);
    block.circumference_mm = U16(b, 8);
    block.offset_word = U16(b, 12);
    for (int i = 0; i < kBlockSamples; ++i) {
        const std::size_t at = kBlockHeaderBytes + static_cast<std::size_t>(i) * kBlockSampleBytes;
        BlockSample& s = block.sample[static_cast<std::size_t>(i)];
        s.power_w = U16(b, at);
        s.cadence_rpm = U16(b, at + 2);
        s.revolutions = U16(b, at + 4);
        s.altitude = U16(b, at + 6);
        s.speed_word = U16(b, at + 8);
        s.heart_rate = b[at + 10];
        s.temperature = b[at + 11];
    }
    return block;
}

BlockBytes EncodeBlock(const DeviceBlock& block) {
    BlockBytes b{};
    b[0] = static_cast<std::uint8_t>(block.samples & 0x1F);
    b[1] = static_cast<std::uint8_t>(block.interval_s);
    for (int i = 0; i < 4; ++i) b[2 + i] = static_cast<std::uint8_t>(block.time >> (8 * i));
    PutU16(b, 6, block.k_factor);
    PutU16(b, 8, block.circumference_mm);
    PutU16(b, 12, block.offset_word);
    const int n = block.samples < kBlockSamples ? block.samples : kBlockSamples;
    for (int i = 0; i < n; ++i) {
        const std::size_t at = kBlockHeaderBytes + static_cast<std::size_t>(i) * kBlockSampleBytes;
        const BlockSample& s = block.sample[static_cast<std::size_t>(i)];
        PutU16(b, at, s.power_w);
        PutU16(b, at + 2, s.cadence_rpm);
        PutU16(b, at + 4, s.revolutions);
        PutU16(b, at + 6, s.altitude);
        PutU16(b, at + 8, s.speed_word);
        b[at + 10] = s.heart_rate;
        b[at + 11] = s.temperature;
    }
    return b;
}

}  // namespace vx

namespace vx {

std::vector<BlockBytes> RecordingBlocks(const BlockRecording& r) {
    std::vector<BlockBytes> blocks;
    for (std::size_t at = 0; at < r.samples.size(); at += kBlockSamples) {
        DeviceBlock b;
        b.samples = static_cast<int>(std::min<std::size_t>(kBlockSamples, r.samples.size() - at));
        b.interval_s = r.interval_s;
        b.time =
            r.start + static_cast<std::uint32_t>(at) * static_cast<std::uint32_t>(r.interval_s);
        b.k_factor = r.k_factor;
        b.circumference_mm = r.circumference_mm;
        b.offset_word = r.offset_word;
        for (int i = 0; i < b.samples; ++i)
            b.sample[static_cast<std::size_t>(i)] = r.samples[at + static_cast<std::size_t>(i)];
        blocks.push_back(EncodeBlock(b));
    }
    return blocks;
}

}  // namespace vx
