#include "gamble_fixture.h"

// DOUBLE UP takes the win on offer back out of the bank. A win that has already left the
// bank (Zero Credit cashed it out with the rest, during its count-up or during the free
// games whose total it is) is no longer offered: staking it again would take credits the
// bank does not hold, and a lucky TAKE WIN would pay out a gain on them.
namespace {

class WinOnOffer : public GambleTest {
protected:
    // Three scatters on 20 paylines at 1 credit (100), then fifteen free games without a
    // win; Zero Credit is chosen while the feature runs when `zeroDuring` is set.
    void playFeature(bool zeroDuring)
    {
        scriptStops({1, 15, 1, 9, 8});
        for (int game = 0; game < 15; ++game)
            scriptStops({2, 3, 2, 2, 2});
        ASSERT_TRUE(fake.click(window->payline(5)));
        ASSERT_TRUE(fake.click(window->play(1)));
        ASSERT_EQ(window->freespins, 16);
        if (zeroDuring) {
            ASSERT_TRUE(fake.choose(window->mnuzerocredit));
        }
        for (int i = 0; i < 100 && window->freespins > 0; ++i)
            fake.events.idle(5000);
        ASSERT_EQ(window->freespins, 0);
        ASSERT_EQ(window->lastfeaturewin, 100);
    }
};

TEST_F(WinOnOffer, ZeroCreditDuringTheCountUpWithdrawsTheWin)
{
    openBooks(90, 0, 0);
    winTen();
    fake.events.idle(100); // the count-up runs
    ASSERT_TRUE(window->doublebutton.enabled());
    const Books before = books();

    ASSERT_TRUE(fake.choose(window->mnuzerocredit));

    EXPECT_FALSE(window->doublebutton.enabled());
    EXPECT_FALSE(fake.click(window->doublebutton));
    EXPECT_EQ(values.bank, 0);
    expectBooks(before, 0);
}

TEST_F(WinOnOffer, ZeroCreditDuringTheFreeGamesWithdrawsTheFeatureTotal)
{
    openBooks(1000, 0, 100000);
    playFeature(true);
    const Books before = books();
    EXPECT_EQ(values.bank, 100 - 20) << "the total less the last game's stake";
    EXPECT_FALSE(window->doublebutton.enabled());
    EXPECT_FALSE(fake.click(window->doublebutton));
    EXPECT_EQ(values.bank, 100 - 20);
    expectBooks(before, 0);
}

TEST_F(WinOnOffer, TheFeatureTotalInTheBankIsOffered)
{
    openBooks(1000, 0, 100000);
    playFeature(false);
    const Books before = books();
    ASSERT_TRUE(fake.click(window->doublebutton));
    EXPECT_EQ(window->atrisk, 100);
    EXPECT_EQ(values.bank, 1000 - 20);
    ASSERT_TRUE(fake.click(window->cancelbet));
    EXPECT_EQ(values.bank, 1000 - 20 + 100);
    expectBooks(before, 0);
}

} // namespace
