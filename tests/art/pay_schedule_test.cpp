#include "art_fixture.h"

#include "assets/art/pay_schedule.h"
#include "reels/pay_table.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using art::ScheduleRow;
using reels::Symbol;

std::vector<ScheduleRow> rows(Symbol s, std::initializer_list<std::pair<int, const char*>> runs)
{
    std::vector<ScheduleRow> list;
    for (const auto& [run, figure] : runs)
        list.push_back({s, run, QString::fromLatin1(figure)});
    return list;
}

// The schedule as the pay-table window shows it, figure by figure.
TEST(PaySchedule, StatesThePaysColumnByColumn)
{
    const art::PaySchedule schedule = art::paySchedule();
    EXPECT_EQ(schedule.scatterRows, rows(Symbol::scatter, {{5, "50 X COINS"}, {4, "10 X COINS"}, {3, "5 X COINS"},
                                                           {2, "1 X COINS"}}));
    using Column = std::vector<std::vector<ScheduleRow>>;
    EXPECT_EQ(schedule.columns[0], (Column{rows(Symbol::shuttle, {{5, "2000"}, {4, "1000"}, {3, "100"}, {2, "5"}}),
                                           rows(Symbol::rocket, {{5, "200"}, {4, "50"}, {3, "20"}}),
                                           rows(Symbol::jack, {{5, "100"}, {4, "20"}, {3, "5"}})}));
    EXPECT_EQ(schedule.columns[1], (Column{rows(Symbol::planet, {{5, "1000"}, {4, "100"}, {3, "20"}, {2, "5"}}),
                                           rows(Symbol::king, {{5, "150"}, {4, "20"}, {3, "10"}}),
                                           rows(Symbol::ten, {{5, "100"}, {4, "20"}, {3, "5"}})}));
    EXPECT_EQ(schedule.columns[2], (Column{rows(Symbol::dish, {{5, "1000"}, {4, "100"}, {3, "20"}, {2, "5"}}),
                                           rows(Symbol::queen, {{5, "100"}, {4, "20"}, {3, "10"}})}));
}

// Every pay of the table the game pays with is on the schedule once, with its figure,
// and nothing else is.
TEST(PaySchedule, ShowsEveryPayOfTheGamesTableOnce)
{
    const art::PaySchedule schedule = art::paySchedule();
    std::set<std::pair<Symbol, int>> shown;
    for (const auto& column : schedule.columns)
        for (const auto& group : column)
            for (const ScheduleRow& row : group) {
                EXPECT_EQ(row.text, QString::number(reels::multiplier(row.symbol, row.count)));
                EXPECT_TRUE(shown.insert({row.symbol, row.count}).second) << "shown twice";
            }
    for (int s = 0; s < reels::SymbolCount; ++s)
        for (int run = 2; run <= 5; ++run)
            if (reels::isLineSymbol(static_cast<Symbol>(s)) && reels::multiplier(static_cast<Symbol>(s), run) > 0) {
                EXPECT_TRUE(shown.contains({static_cast<Symbol>(s), run})) << s << " x " << run;
            }
    for (const ScheduleRow& row : schedule.scatterRows)
        EXPECT_EQ(row.text, QStringLiteral("%1 X COINS").arg(reels::scatterMultiplier(row.count)));
    for (int scatters = 2; scatters <= 5; ++scatters)
        EXPECT_EQ(std::count_if(schedule.scatterRows.begin(), schedule.scatterRows.end(),
                                [&](const ScheduleRow& r) { return r.count == scatters; }),
                  reels::scatterMultiplier(scatters) > 0 ? 1 : 0);
}

// The window's close button lies on the picture below the substitute's lines: that
// place stays dark sky, without lettering.
TEST(PaySchedule, LeavesTheButtonsPlaceDark)
{
    ensureGuiApplication();
    const QImage picture = art::paySchedulePicture();
    ASSERT_EQ(picture.size(), QSize(640, 462));
    // The button's place on the picture shown at 541 x 457, back in the picture's pixels.
    const QRect button(264 * 640 / 541, 96 * 462 / 457, 113 * 640 / 541 + 1, 25 * 462 / 457 + 1);
    int lettering = 0;
    for (int y = button.top(); y <= button.bottom(); ++y)
        for (int x = button.left(); x <= button.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            lettering += c.red() > 150 && c.green() > 150 && c.blue() < 100;
        }
    EXPECT_EQ(lettering, 0);
    // And the title is there, in yellow, across the top.
    int title = 0;
    for (int y = 5; y < 40; ++y)
        for (int x = 100; x < 540; ++x) {
            const QColor c = picture.pixelColor(x, y);
            title += c.red() > 200 && c.green() > 180 && c.blue() < 100;
        }
    EXPECT_GT(title, 1500);
}

} // namespace
