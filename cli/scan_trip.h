// The trip file a scan command takes.
#pragma once

#include <string>

#include "trip/settings.h"
#include "trip/trip.h"

namespace vx::cli {

// Reads a trip file the scans can take: loadable, at least 60 records. False with a message
// naming the file otherwise.
bool LoadScanTrip(const std::string& path, const Settings& settings, Trip& trip,
                  std::string& message);

}  // namespace vx::cli
