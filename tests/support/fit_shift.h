// A FIT file written by the SDK's encoder, moved in time: every timestamp, the file's creation
// time and the start times of laps and sessions shifted by the same number of seconds, and
// the file's check sum made right again. Many rides of distinct starts from one encoder-written
// file, for the tests and the benchmark of whole-history imports.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "import/fit_crc.h"

namespace vx::test {

inline std::vector<std::uint8_t> ShiftFitStart(std::vector<std::uint8_t> file,
                                               std::int64_t seconds) {
    struct Field {
        std::uint8_t number, size;
    };
    struct Definition {
        bool known = false, big_endian = false;
        std::uint16_t global = 0;
        std::vector<Field> fields;
        std::size_t developer_bytes = 0;
    };
    std::array<Definition, 16> defs{};
    if (file.size() < 14) throw std::runtime_error("not a FIT file");
    const std::size_t header = file[0];
    const std::size_t end = file.size() - 2;
    std::size_t at = header;
    const auto need = [&](std::size_t n) {
        if (at + n > end) throw std::runtime_error("FIT file cut off");
    };
    while (at < end) {
        const std::uint8_t h = file[at++];
        if (h & 0x80) throw std::runtime_error("compressed timestamps are not shifted");
        Definition& d = defs[h & 0x0F];
        if (h & 0x40) {
            need(5);
            d = Definition{};
            d.known = true;
            d.big_endian = file[at + 1] == 1;
            d.global = d.big_endian ? static_cast<std::uint16_t>(file[at + 2] << 8 | file[at + 3])
                                    : static_cast<std::uint16_t>(file[at + 3] << 8 | file[at + 2]);
            const std::size_t n = file[at + 4];
            at += 5;
            need(3 * n);
            for (std::size_t i = 0; i < n; ++i, at += 3)
                d.fields.push_back({file[at], file[at + 1]});
            if (h & 0x20) {
                need(1);
                const std::size_t m = file[at++];
                need(3 * m);
                for (std::size_t i = 0; i < m; ++i, at += 3) d.developer_bytes += file[at + 1];
            }
            continue;
        }
        if (!d.known) throw std::runtime_error("data message without definition");
        for (const Field& f : d.fields) {
            need(f.size);
            const bool time = f.number == 253 || (d.global == 0 && f.number == 4) ||
                              ((d.global == 18 || d.global == 19) && f.number == 2);
            if (time && f.size == 4) {
                std::uint32_t v = 0;
                for (int b = 0; b < 4; ++b) {
                    const std::size_t i = d.big_endian ? at + b : at + 3 - b;
                    v = v << 8 | file[i];
                }
                if (v != 0xFFFFFFFFu) v = static_cast<std::uint32_t>(v + seconds);
                for (int b = 0; b < 4; ++b) {
                    const std::size_t i = d.big_endian ? at + 3 - b : at + b;
                    file[i] = static_cast<std::uint8_t>(v >> (8 * b));
                }
            }
            at += f.size;
        }
        need(d.developer_bytes);
        at += d.developer_bytes;
    }
    const std::uint16_t crc = FitCrc(std::span<const std::uint8_t>(file.data(), end));
    file[end] = static_cast<std::uint8_t>(crc & 0xFF);
    file[end + 1] = static_cast<std::uint8_t>(crc >> 8);
    return file;
}

}  // namespace vx::test
