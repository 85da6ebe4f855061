// A data root for the evaluation commands: rider ANNA with the evaluation settings, and trips
// written into it as DEO files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "analysis/evaluation_fixture.h"
#include "support/temp_dir.h"
#include "trip/deo_file.h"
#include "trip/paths.h"
#include "trip/settings_file.h"

namespace vx::test {

struct EvaluationRoot {
    TempDir dir;
    EvaluationRoot() {
        Settings s = EvaluationSettings();
        EXPECT_TRUE(WriteSettings(BuildPaths(dir.path(), "ANNA", nullptr).settings_file, s));
    }
    // Writes the trip under `name` in the root's folder; its path.
    std::string Write(const std::string& name, Trip trip) {
        EXPECT_TRUE(WriteTripPath(dir.file(name), trip));
        return dir.file(name);
    }
};

}  // namespace vx::test
