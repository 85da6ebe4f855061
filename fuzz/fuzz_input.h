// What every fuzz target shares: the input as bytes or text, and the one trip buffer that the
// readers fill (a trip holds 200000 records, too large to build per input).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "trip/trip.h"

namespace vx::fuzz {

inline std::span<const std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline Trip& SharedTrip() {
    static const std::unique_ptr<Trip> trip = std::make_unique<Trip>();
    return *trip;
}

}  // namespace vx::fuzz
