/*
 * Tests that platform's checked add, sub, mul and narrow give exact results up to the very ends of
 * a signed type's range, and that one step past either end throws a RuntimeError numbered Overflow
 * whose text is "Overflow".
 */
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace platform;

constexpr auto max32 = std::numeric_limits<std::int32_t>::max();
constexpr auto min32 = std::numeric_limits<std::int32_t>::min();

TEST(CheckedArithmetic, ResultsInsideTheRangeAreExact)
{
    EXPECT_EQ(checked::add<std::int32_t>(max32 - 20, 20), max32);
    EXPECT_EQ(checked::sub<std::int32_t>(min32 + 5, 5), min32);
    EXPECT_EQ(checked::mul<std::int16_t>(20, 20), 400);
    EXPECT_EQ((checked::narrow<std::int16_t>(std::int32_t{-32768})), -32768);
}

TEST(CheckedArithmetic, ResultsOutsideTheRangeRaiseOverflow)
{
    // Answers true only for a RuntimeError with both that number and that text; an operation that
    // returns normally, or throws another RuntimeError, gives false.
    const auto overflows = [](auto operation) {
        try {
            operation();
        } catch (const RuntimeError& e) {
            return e.number() == ErrorNumber::Overflow && std::string(e.what()) == "Overflow";
        }
        return false;
    };
    EXPECT_TRUE(overflows([] { checked::add<std::int32_t>(max32, 1); }));
    EXPECT_TRUE(overflows([] { checked::sub<std::int32_t>(min32, 1); }));
    // 65536 * 32768 is 2^31, exactly one above max32.
    EXPECT_TRUE(overflows([] { checked::mul<std::int32_t>(65536, 32768); }));
    EXPECT_TRUE(overflows([] { checked::add<std::int16_t>(32767, 1); }));
    EXPECT_TRUE(overflows([] { checked::narrow<std::int16_t>(std::int32_t{32768}); }));
}

} // namespace
