/*
 * Checks that the version line helper returns the program's version caption.
 */
#include "windows/version_line.h"

#include <gtest/gtest.h>

TEST(VersionLine, ShowsTheProgramsVersion)
{
    EXPECT_EQ(windows::versionLine(), "Version 3.0.0");
}
