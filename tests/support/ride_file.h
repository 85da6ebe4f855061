// A trip file of a bare ride for the window tests that open files.
#pragma once

#include <QtTest>
#include <memory>
#include <string>

#include "trip/deo_file.h"

namespace vx::test {

// `records` samples (the header included) a second and 10 m apart, nothing else recorded.
inline void WriteRideFile(const std::string& path, int records) {
    auto trip = std::make_unique<Trip>();
    trip->count = records;
    for (int i = 1; i < records; ++i) {
        trip->records[static_cast<std::size_t>(i)].time_s = i;
        trip->records[static_cast<std::size_t>(i)].distance_km = i * 0.01f;
    }
    QVERIFY(WriteTripPath(path, *trip));
}

}  // namespace vx::test
