#include "gamble_fixture.h"

namespace {

// The gamble at the 32-bit limit of credits. A further gamble is offered only while TAKE
// WIN could pay the doubled amount into the bank (which does not hold the amount at
// risk) and book its gain into the total won; Quick Credit keeps room in the bank for
// what TAKE WIN may pay. No credit value leaves 32 bits and nothing fails.
struct Edge {
    const char* name;
    std::int32_t atrisk, bank, totalwon;
    bool offered; // RED and BLACK enabled at DOUBLE UP
};

class DoublingEdge : public GambleTest, public testing::WithParamInterface<Edge> {};

constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Half = Most / 2; // 1,073,741,823: the largest amount that doubles

TEST_P(DoublingEdge, IsOfferedOnlyWhileTakeWinCouldPayTheDouble)
{
    const Edge edge = GetParam();
    offer(edge.atrisk, edge.bank, edge.totalwon);
    const Books before = books();

    ASSERT_TRUE(fake.click(window->doublebutton));

    EXPECT_EQ(values.bank, edge.bank);
    EXPECT_EQ(window->betred.enabled(), edge.offered);
    EXPECT_EQ(window->betblack.enabled(), edge.offered);
    EXPECT_TRUE(window->cancelbet.enabled());
    if (edge.offered) {
        ASSERT_TRUE(press(window->betred, 4));
        EXPECT_EQ(window->atrisk, 2 * std::int64_t{edge.atrisk});
    }
    ASSERT_TRUE(fake.click(window->cancelbet));
    const std::int64_t paid = edge.offered ? 2 * std::int64_t{edge.atrisk} : edge.atrisk;
    EXPECT_EQ(values.bank, edge.bank + paid);
    EXPECT_EQ(values.totalwon, edge.totalwon + paid - edge.atrisk);
    expectBooks(before, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, DoublingEdge,
    testing::Values(Edge{"AmountThatDoubles", Half, 0, 0, true}, Edge{"AmountTooLargeToDouble", Half + 1, 0, 0, false},
                    Edge{"BankThatTakesTheDouble", 1000, Most - 2000, 0, true},
                    Edge{"BankOneShort", 1000, Most - 1999, 0, false},
                    Edge{"TotalWonThatTakesTheGain", 1000, 0, Most - 1000, true},
                    Edge{"TotalWonOneShort", 1000, 0, Most - 999, false}),
    [](const testing::TestParamInfo<Edge>& edge) { return std::string(edge.param.name); });

TEST_F(GambleTest, AWinThatCannotBeDoubledAgainLeavesOnlyTakeWin)
{
    offer(Half, 0, 0);
    fake.click(window->doublebutton);
    press(window->betblack, 2); // black: Most - 1 at risk

    EXPECT_EQ(window->atrisk, Most - 1);
    EXPECT_EQ(window->risklab.caption(), "At Risk  2147483646");
    EXPECT_FALSE(window->betred.enabled());
    EXPECT_FALSE(window->betblack.enabled());
    EXPECT_TRUE(window->cancelbet.enabled());
    EXPECT_FALSE(press(window->betred, 4)) << "RED cannot be pressed";
    fake.click(window->cancelbet);
    EXPECT_EQ(values.bank, Most - 1);
    EXPECT_TRUE(fake.notices.shown().empty());
}

// Quick Credit during a gamble adds only while TAKE WIN could still pay the most it may
// have to: the amount at risk, or while RED and BLACK may double it or the ball runs,
// its double. The doubled amount is then played for and taken.
struct QuickCreditEdge {
    const char* name;
    std::int32_t atrisk;
    bool duringTheRun;
    bool doubled; // RED won, before or after Quick Credit
    bool added;
};

class QuickCreditBeside : public GambleTest, public testing::WithParamInterface<QuickCreditEdge> {};

TEST_P(QuickCreditBeside, KeepsRoomForWhatTakeWinMayPay)
{
    const QuickCreditEdge edge = GetParam();
    fake.events.eventRunCost = 5;
    offer(edge.atrisk, 500, 0);
    const Books before = books();
    fake.click(window->doublebutton);

    const auto quickCredit = [this] { fake.choose(window->mnuquickcredit); };
    if (edge.duringTheRun) {
        fake.events.atEventRun = [&](int point) {
            if (point == 1)
                quickCredit();
        };
        press(window->betred, 4);
    } else {
        quickCredit();
    }
    const std::int32_t credited = edge.added ? 5000 : 0;
    EXPECT_EQ(values.bank, 500 + credited);
    EXPECT_EQ(fake.notices.shown().size(), edge.added ? 0u : 1u) << "the limit notice";
    fake.notices = {};
    fake.events.atEventRun = nullptr;
    if (edge.doubled && !edge.duringTheRun) {
        ASSERT_TRUE(press(window->betred, 4));
    }

    ASSERT_TRUE(fake.click(window->cancelbet));
    EXPECT_FALSE(fake.events.ended());
    const std::int64_t paid = edge.doubled ? 2 * std::int64_t{edge.atrisk} : edge.atrisk;
    EXPECT_EQ(values.bank, 500 + credited + paid);
    expectBooks(before, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, QuickCreditBeside,
    testing::Values(QuickCreditEdge{"OpenWithRoom", Most - 5500, false, false, true},
                    QuickCreditEdge{"OpenOneShort", Most - 5499, false, false, false},
                    QuickCreditEdge{"DoubleableWithRoom", (Most - 5500) / 2, false, true, true},
                    QuickCreditEdge{"DoubleableOneShort", (Most - 5499) / 2, false, true, false},
                    QuickCreditEdge{"RunningWithRoom", (Most - 5501) / 2, true, true, true},
                    QuickCreditEdge{"RunningOneShort", (Most - 5499) / 2, true, true, false}),
    [](const testing::TestParamInfo<QuickCreditEdge>& edge) { return std::string(edge.param.name); });

// The largest amount that doubles, on an empty bank: Quick Credit cannot make room for
// its double, and the double, won, is paid whole.
TEST_F(GambleTest, QuickCreditBesideTheLargestDoubleableAmountLeavesTakeWinItsRoom)
{
    fake.events.eventRunCost = 5;
    offer(Half, 0, 0);
    const Books before = books();
    fake.click(window->doublebutton);
    ASSERT_TRUE(window->betred.enabled());

    fake.choose(window->mnuquickcredit);
    EXPECT_EQ(values.bank, 0);
    EXPECT_EQ(fake.notices.shown().size(), 1u) << "the limit notice";
    fake.notices = {};
    ASSERT_TRUE(press(window->betred, 4));
    ASSERT_TRUE(fake.click(window->cancelbet));

    EXPECT_FALSE(fake.events.ended());
    EXPECT_EQ(values.bank, Most - 1);
    expectBooks(before, 0);
}

// The gamble can fill the bank to within 20 credits of the top: COINS is then refused
// with the limit notice, as Quick Credit is, and play goes on.
// At the top of a bank the gamble filled no game starts: the press is refused with the
// limit notice and the books stay as they are. The refusal gives COINS back, which the
// gamble left disabled, as a game refused for credit does; COINS there is refused in
// turn. Zero Credit brings the bank back into play.
TEST_F(GambleTest, AtTheTopOfABankTheGambleFilledNoGameStartsUntilZeroCredit)
{
    fake.events.eventRunCost = 5;
    offer(1073741800, 30, 0);
    fake.click(window->doublebutton);
    ASSERT_TRUE(press(window->betred, 4));
    ASSERT_TRUE(fake.click(window->cancelbet));
    ASSERT_EQ(values.bank, 2147483630);
    const Books before = books();
    scriptStops({2, 3, 2, 2, 2});

    ASSERT_TRUE(fake.click(window->payline(1)));
    ASSERT_TRUE(fake.click(window->play(1)));

    EXPECT_FALSE(fake.events.ended());
    EXPECT_EQ(fake.random.drawn(), 1) << "a game started";
    EXPECT_EQ(values.bank, before.bank);
    EXPECT_EQ(values.gamesplayed, before.gamesplayed);
    ASSERT_EQ(fake.notices.shown().size(), 2u) << "the limit notice, at PLAY and at BET";
    EXPECT_EQ(fake.notices.shown()[1].text.rfind("Sorry... You've reached the limit, ", 0), 0u);
    ASSERT_TRUE(fake.click(window->COINSIN)) << "COINS left disabled";
    EXPECT_EQ(values.bank, before.bank);
    EXPECT_EQ(values.totalinvested, before.totalinvested);
    EXPECT_EQ(fake.notices.shown().size(), 3u) << "COINS's limit notice";
    EXPECT_EQ(values.bank - values.totalinvested, values.totalwon - values.totalwagered) << "the books balance";

    ASSERT_TRUE(fake.choose(window->mnuzerocredit));
    ASSERT_TRUE(fake.click(window->COINSIN));
    ASSERT_TRUE(fake.click(window->play(1)));
    EXPECT_EQ(fake.random.drawn(), 6) << "no game after Zero Credit";
    EXPECT_EQ(values.gamesplayed, before.gamesplayed + 1);
}

} // namespace
