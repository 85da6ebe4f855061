/*
 * Checks that a folder held by one FolderLock refuses a second taker with an error naming another
 * program, is free again once the holder leaves its scope, and that a missing path fails with a
 * non-empty error.
 */
#include "trip/folder_lock.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace vx {
namespace {

TEST(FolderLock, ASecondTakerWaitsAndSaysWhy) {
    test::TempDir dir;
    {
        FolderLock first(dir.path());
        ASSERT_TRUE(first.locked()) << first.error();
        FolderLock second(dir.path(), 50);
        EXPECT_FALSE(second.locked());
        EXPECT_NE(second.error().find("another program"), std::string::npos) << second.error();
    }
    FolderLock after(dir.path(), 0);  // released with the first
    EXPECT_TRUE(after.locked()) << after.error();

    FolderLock missing(dir.file("none"), 0);
    EXPECT_FALSE(missing.locked());
    EXPECT_FALSE(missing.error().empty());
}

}  // namespace
}  // namespace vx
