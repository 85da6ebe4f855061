// Field lists that serve both directions of a fixed binary layout: a function template names a
// record's fields in file order once and is called with a ByteWriter to encode and with a
// ByteReader to decode. Padding and arrays of 32-bit integers go through these overloads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "trip/byte_io.h"

namespace vx {

// Padding: zeros written, bytes passed over when read.
inline void Padding(ByteWriter& w, std::size_t n) {
    w.zeros(n);
}
inline void Padding(ByteReader& r, std::size_t n) {
    r.skip(n);
}

template <std::size_t N>
void Int32s(ByteWriter& w, const std::array<std::int32_t, N>& values) {
    for (std::int32_t v : values) w.i32(v);
}
template <std::size_t N>
void Int32s(ByteReader& r, std::array<std::int32_t, N>& values) {
    for (std::int32_t& v : values) r.i32(v);
}

}  // namespace vx
