// Dates as velomatix-cli reads and prints them: YYYY-MM-DD.
#pragma once

#include <optional>
#include <string>

namespace vx::cli {

// "YYYY-MM-DD" as a serial date (days since 30 December 1899), or nothing.
std::optional<double> ParseIsoDate(const std::string& s);

std::string IsoDate(double serial_date);

}  // namespace vx::cli
