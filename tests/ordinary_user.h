#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

// Permission bits do not stop root. A check of what the player may not do therefore runs
// as the player would: when the tests run as root, in a child process that has given up
// root for the unprivileged user "nobody" (65534); it passes when that child exits 0.
template <typename Check>
void asOrdinaryUser(Check check)
{
    if (::geteuid() != 0) {
        check();
        return;
    }
    EXPECT_EXIT(
        {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                std::_Exit(3);
            check();
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}
