/*
 * Checks how credit reaches the bank and how the PLAY line buttons choose paylines. COINS adds 20,
 * and Quick Credit adds 5000 while the bank is at most 45000. Both add the same amount to
 * totalinvested, and Zero Credit takes the whole bank out of both. A credit that would take either
 * total past 32 bits is refused with Quick Credit's limit notice. The fixture starts the machine
 * and clears the recorded sounds, so each test sees only its own.
 */
#include "machine_fixture.h"
#include "reels/paylines.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using platform::Notices;
using platform::fake::RecordingNotices;
using testing::ElementsAre;

class Credits : public MachineTest {
protected:
    Credits()
    {
        start();
        fake.sound.clear();
    }
    // Sets only the two values and leaves PANELBANK's caption as it was. Tests that check the
    // caption depend on the action to refresh it, or set it first.
    void setBank(std::int32_t bank, std::int32_t invested)
    {
        values.bank = bank;
        values.totalinvested = invested;
    }
};

TEST_F(Credits, CoinsAddTwentyToTheBankAndToWhatWasPutIn)
{
    setBank(5, 5);
    // Shown by hand so that COINS can be seen to hide it.
    window->SSPanel1.setVisible(true);

    fake.click(window->COINSIN);

    EXPECT_EQ(values.bank, 25);
    EXPECT_EQ(values.totalinvested, 25);
    EXPECT_EQ(window->PANELBANK.caption(), "25");
    EXPECT_FALSE(window->SSPanel1.visible());
}

TEST_F(Credits, QuickCreditFillsTheBankUpToFiftyThousand)
{
    // 45000 is the highest bank that still takes 5000, ending exactly at 50000.
    setBank(45000, 45000);
    fake.choose(window->mnuquickcredit);
    EXPECT_EQ(values.bank, 50000);
    EXPECT_EQ(values.totalinvested, 50000);
    EXPECT_EQ(window->PANELBANK.caption(), "50000");
    // The only sound event is an empty one at time 0.
    EXPECT_THAT(fake.sound.events(), ElementsAre(platform::fake::RecordingSound::Event{0, ""}));
}

// Past the limit only the notice shows, even for a bank so large (won in the gamble)
// that adding 5000 to it would leave 32 bits.
class QuickCreditPastTheLimit : public Credits, public testing::WithParamInterface<std::int32_t> {};

TEST_P(QuickCreditPastTheLimit, OnlyShowsTheNotice)
{
    // Invested is 60000 in every case, so only the bank is past the limit.
    setBank(GetParam(), 60000);
    EXPECT_TRUE(fake.choose(window->mnuquickcredit));
    EXPECT_EQ(values.bank, GetParam());
    EXPECT_EQ(values.totalinvested, 60000);
    EXPECT_THAT(fake.notices.shown(),
                ElementsAre(RecordingNotices::Notice{"ZARNO VORI",
                                                     "Sorry... You've reached the limit, \rPlease lose some more "
                                                     "first\r(Shouldn't take long !!!)",
                                                     Notices::Icon::Information}));
}

// 45001 is one over 45000. Adding 5000 to the other two would overflow 32 bits; Most - 4999
// overflows by one.
INSTANTIATE_TEST_SUITE_P(Banks, QuickCreditPastTheLimit,
                         testing::Values(45001, std::numeric_limits<std::int32_t>::max() - 4999,
                                         std::numeric_limits<std::int32_t>::max()));

TEST_F(Credits, QuickCreditDoesNothingAtAllWhileFreeGamesAreAwarded)
{
    setBank(100, 100);
    // With free games awarded the item has no effect at all.
    window->freespins = 16;
    fake.choose(window->mnuquickcredit);
    EXPECT_EQ(values.bank, 100);
    EXPECT_TRUE(fake.sound.events().empty()) << "not even the sound is stopped";
}

TEST_F(Credits, ZeroCreditTakesTheWholeBankOutOfBoth)
{
    // Bank 120 with 200 invested: both lose 120, leaving 0 and 80.
    setBank(120, 200);
    fake.choose(window->mnuzerocredit);
    EXPECT_EQ(values.bank, 0);
    EXPECT_EQ(values.totalinvested, 80);
    EXPECT_EQ(window->PANELBANK.caption(), "0");

    setBank(0, 0);
    // A stale caption over an empty bank is still refreshed to 0.
    window->PANELBANK.setCaption("17");
    fake.choose(window->mnuzerocredit);
    EXPECT_EQ(values.totalinvested, 0);
    EXPECT_EQ(window->PANELBANK.caption(), "0");
}

TEST_F(Credits, PlayButtonsChooseTheLinesAndColourTheirPanels)
{
    window->Timer1.setEnabled(true);
    window->flasher(4).setVisible(true);
    // Line button 5 chooses 20 lines and button 2 chooses five. Only the first five line markers
    // take their colours; the rest go white.
    fake.click(window->payline(5));
    EXPECT_EQ(window->linesplayed, 20);

    fake.click(window->payline(2));

    EXPECT_EQ(window->linesplayed, 5);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(window->l(n).backColor(), reels::paylinecolour(n)) << n;
    for (int n = 6; n <= 20; ++n)
        EXPECT_EQ(window->l(n).backColor(), 0xFFFFFFu) << n;
    EXPECT_FALSE(window->flasher(4).visible());
    EXPECT_TRUE(window->Timer1.enabled()) << "the presentation of the last game goes on";
    EXPECT_TRUE(fake.sound.events().empty());
}

// COINS and Quick Credit put credit into the bank and the total invested alike. Where
// either would leave 32 bits (the gamble can bring the bank there), the credit is
// refused with Quick Credit's limit notice, nothing changes and play goes on.
struct TopOfTheBooks {
    const char* name;
    bool coins; // COINS, else Quick Credit
    std::int32_t bank, invested;
    // Whether the credit is expected to go in.
    bool taken;
};

class CreditAtTheTop : public Credits, public testing::WithParamInterface<TopOfTheBooks> {};

constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();

TEST_P(CreditAtTheTop, IsTakenOnlyWhileBothTotalsHoldIt)
{
    const TopOfTheBooks c = GetParam();
    setBank(c.bank, c.invested);
    window->PANELBANK.setCaption(std::to_string(c.bank));

    ASSERT_TRUE(c.coins ? fake.click(window->COINSIN) : fake.choose(window->mnuquickcredit));

    // 20 for COINS, 5000 for Quick Credit, 0 when refused. The sums are in 64 bits, so Most - 19 +
    // 20 cannot wrap in the test itself.
    const std::int32_t credit = c.taken ? (c.coins ? 20 : 5000) : 0;
    EXPECT_EQ(values.bank, std::int64_t{c.bank} + credit);
    EXPECT_EQ(values.totalinvested, std::int64_t{c.invested} + credit);
    EXPECT_EQ(window->PANELBANK.caption(), std::to_string(values.bank));
    if (c.taken) {
        EXPECT_TRUE(fake.notices.shown().empty());
    } else {
        EXPECT_THAT(fake.notices.shown(),
                    ElementsAre(RecordingNotices::Notice{"ZARNO VORI",
                                                         "Sorry... You've reached the limit, \rPlease lose some more "
                                                         "first\r(Shouldn't take long !!!)",
                                                         Notices::Icon::Information}));
    }
    EXPECT_FALSE(fake.events.ended());
    EXPECT_TRUE(window->COINSIN.enabled()) << "play goes on";
}

// Most - 20 plus 20 reaches Most exactly and is taken, while Most - 19 would pass it by one.
// 2147483630 is Most - 17, also over.
INSTANTIATE_TEST_SUITE_P(
    Limits, CreditAtTheTop,
    testing::Values(TopOfTheBooks{"CoinsFillTheBank", true, Most - 20, 0, true},
                    TopOfTheBooks{"CoinsOneOverTheBank", true, Most - 19, 0, false},
                    TopOfTheBooks{"CoinsOnTheGamblesTop", true, 2147483630, 0, false},
                    TopOfTheBooks{"CoinsFillTheInvested", true, 0, Most - 20, true},
                    TopOfTheBooks{"CoinsOneOverTheInvested", true, 0, Most - 19, false},
                    TopOfTheBooks{"QuickCreditFillsTheInvested", false, 0, Most - 5000, true},
                    TopOfTheBooks{"QuickCreditOneOverTheInvested", false, 0, Most - 4999, false}),
    [](const testing::TestParamInfo<TopOfTheBooks>& c) { return std::string(c.param.name); });

} // namespace
