/*
 * Builds the captions of the six statistics labels: a fixed text per statistic, looked up by the
 * Statistic value, followed by its figure from a player's values, or one of two figure-less texts
 * chosen by where the window shows them. It also gives the return percentage and an upper-casing
 * of names that handles ASCII letters and the two-byte UTF-8 form of Latin-1 small letters.
 */
#include "windows/statistics_texts.h"

#include "platform/checked.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace windows {

namespace {

struct StatisticTexts {
    const char* withFigure;
    const char* activation;
    const char* slotSwitch;
};

// Indexed by Statistic. Each text keeps its own trailing blanks.
constexpr std::array<StatisticTexts, StatisticCount> Texts{{
    {"Games Played            ", "Games Played      ", "Games Played          "},
    {"Total Wagered           ", "Total Wagered     ", "Total Wagered         "},
    {"Total Won                   ", "Total Won      ", "Total Won          "},
    {"Winning/Losing           ", "Winning/Losing     ", "Winning/Losing      "},
    {"Returned To Player     % ", "Returned To Player     ", "Returned To Player "},
    {"Total Invested             ", "Total Invested      ", "Total Invested     "},
}};

const StatisticTexts& textsOf(Statistic statistic)
{
    return Texts[static_cast<std::size_t>(statistic)];
}

} // namespace

std::string returnedPercent(std::int32_t totalwon, std::int32_t totalwagered)
{
    // Floating division by zero is the runtime's error: 0 / 0 overflows, anything else
    // over 0 is a division by zero.
    if (totalwagered == 0)
        throw platform::RuntimeError(totalwon == 0 ? platform::ErrorNumber::Overflow
                                                   : platform::ErrorNumber::DivisionByZero);
    // Rounds down before printing: 875 won on 1000 wagered gives 87.5, and "%.0f" then prints 87
    // with no decimals.
    const double percent = std::floor(static_cast<double>(totalwon) / static_cast<double>(totalwagered) * 100.0);
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", percent);
    return text;
}

std::string statisticWithFigure(Statistic statistic, const ::machine::WorkingValues& values)
{
    std::string figure;
    switch (statistic) {
    case Statistic::Games: figure = std::to_string(values.gamesplayed); break;
    case Statistic::Wager: figure = std::to_string(values.totalwagered); break;
    case Statistic::TotalWon: figure = std::to_string(values.totalwon); break;
    // Winning or losing is the bank less the total invested, so a bank of 800 with 1000 invested
    // shows -200.
    case Statistic::WinLose: figure = std::to_string(platform::checked::sub(values.bank, values.totalinvested)); break;
    case Statistic::Returned: figure = returnedPercent(values.totalwon, values.totalwagered); break;
    case Statistic::Invested: figure = std::to_string(values.totalinvested); break;
    }
    return textsOf(statistic).withFigure + figure;
}

std::string statisticWithoutFigure(Statistic statistic, StatisticsPlace place)
{
    const StatisticTexts& texts = textsOf(statistic);
    // Any place other than activation gets the slot-switch texts.
    return place == StatisticsPlace::Activation ? texts.activation : texts.slotSwitch;
}

std::string capitals(const std::string& name)
{
    std::string upper = name;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        // Read as unsigned so that bytes above 0x7F compare against 0xC3 and the other ranges
        // instead of as negative chars.
        auto& c = reinterpret_cast<unsigned char&>(upper[i]);
        if (c >= 'a' && c <= 'z') {
            c = static_cast<unsigned char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < upper.size()) {
            // The small letters of the Latin-1 range, U+00E0..U+00FE but for the
            // division sign, have their capitals 0x20 below them.
            auto& next = reinterpret_cast<unsigned char&>(upper[i + 1]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
                next = static_cast<unsigned char>(next - 0x20);
            // Skips the second byte so it is not looked at again; for example C3 A9 becomes C3 89,
            // turning é into É, while other multi-byte sequences pass unchanged.
            ++i;
        }
    }
    return upper;
}

} // namespace windows
