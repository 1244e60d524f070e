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
    void setBank(std::int32_t bank, std::int32_t invested)
    {
        values.bank = bank;
        values.totalinvested = invested;
    }
};

TEST_F(Credits, CoinsAddTwentyToTheBankAndToWhatWasPutIn)
{
    setBank(5, 5);
    window->SSPanel1.setVisible(true);

    fake.click(window->COINSIN);

    EXPECT_EQ(values.bank, 25);
    EXPECT_EQ(values.totalinvested, 25);
    EXPECT_EQ(window->PANELBANK.caption(), "25");
    EXPECT_FALSE(window->SSPanel1.visible());
}

TEST_F(Credits, QuickCreditFillsTheBankUpToFiftyThousand)
{
    setBank(45000, 45000);
    fake.choose(window->mnuquickcredit);
    EXPECT_EQ(values.bank, 50000);
    EXPECT_EQ(values.totalinvested, 50000);
    EXPECT_EQ(window->PANELBANK.caption(), "50000");
    EXPECT_THAT(fake.sound.events(), ElementsAre(platform::fake::RecordingSound::Event{0, ""}));
}

// Past the limit only the notice shows, even for a bank so large (won in the gamble)
// that adding 5000 to it would leave 32 bits.
class QuickCreditPastTheLimit : public Credits, public testing::WithParamInterface<std::int32_t> {};

TEST_P(QuickCreditPastTheLimit, OnlyShowsTheNotice)
{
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

INSTANTIATE_TEST_SUITE_P(Banks, QuickCreditPastTheLimit,
                         testing::Values(45001, std::numeric_limits<std::int32_t>::max() - 4999,
                                         std::numeric_limits<std::int32_t>::max()));

TEST_F(Credits, QuickCreditDoesNothingAtAllWhileFreeGamesAreAwarded)
{
    setBank(100, 100);
    window->freespins = 16;
    fake.choose(window->mnuquickcredit);
    EXPECT_EQ(values.bank, 100);
    EXPECT_TRUE(fake.sound.events().empty()) << "not even the sound is stopped";
}

TEST_F(Credits, ZeroCreditTakesTheWholeBankOutOfBoth)
{
    setBank(120, 200);
    fake.choose(window->mnuzerocredit);
    EXPECT_EQ(values.bank, 0);
    EXPECT_EQ(values.totalinvested, 80);
    EXPECT_EQ(window->PANELBANK.caption(), "0");

    setBank(0, 0);
    window->PANELBANK.setCaption("17");
    fake.choose(window->mnuzerocredit);
    EXPECT_EQ(values.totalinvested, 0);
    EXPECT_EQ(window->PANELBANK.caption(), "0");
}

TEST_F(Credits, PlayButtonsChooseTheLinesAndColourTheirPanels)
{
    window->Timer1.setEnabled(true);
    window->flasher(4).setVisible(true);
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

TEST_F(Credits, ACreditThatWouldLeaveThirtyTwoBitsIsARunTimeError)
{
    setBank(std::numeric_limits<std::int32_t>::max() - 10, 0);
    EXPECT_FALSE(fake.click(window->COINSIN));
    ASSERT_EQ(fake.notices.shown().size(), 1u);
    EXPECT_EQ(fake.notices.shown()[0].text, "Run-time error '6':\r\rOverflow");
}

} // namespace
