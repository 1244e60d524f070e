#include "reels/game_fixture.h"
#include "windows/aboutzarno.h"
#include "windows/frmzarnooptions.h"
#include "windows/zarnopays.h"

// The three windows opened and closed at awkward moments: while a win counts up, with a
// win on offer to DOUBLE UP, after a refused game. Each leaves the books alone and the
// buttons as it found them, but for the options window, which withdraws the offer.
namespace {

enum class Moment { CountingUp, Offered, Refused };
enum class Way { About, Paytable, OptionsOK, OptionsCloseBox };

class AwkwardMoments : public GameTest, public testing::WithParamInterface<std::tuple<Moment, Way>> {
protected:
    void openAndClose(Way way)
    {
        switch (way) {
        case Way::About:
            ASSERT_TRUE(fake.choose(window->mnuabout));
            ASSERT_TRUE(fake.click(window->aboutzarno->cmdOK));
            break;
        case Way::Paytable:
            ASSERT_TRUE(fake.choose(window->mnuptble));
            ASSERT_TRUE(fake.close(*window->zarnopays));
            break;
        case Way::OptionsOK:
            ASSERT_TRUE(fake.choose(window->mnuplayer));
            ASSERT_TRUE(fake.click(window->frmzarnooptions->btnokplayer));
            break;
        case Way::OptionsCloseBox:
            ASSERT_TRUE(fake.choose(window->mnuplayer));
            ASSERT_TRUE(fake.close(*window->frmzarnooptions));
            break;
        }
    }
};

TEST_P(AwkwardMoments, LeaveTheBooksAndTheButtonsAsTheyFoundThem)
{
    const auto [moment, way] = GetParam();
    // A player with games, so that the options window opens without a notice.
    values.gamesplayed = 1;
    values.totalwagered = 100;
    values.totalwon = 50;
    values.bank = 90;
    values.totalinvested = 140;
    // Two scatters on ten paylines at one credit: 10 won.
    play(3, 1, {14, 20, 1, 15, 9});
    ASSERT_EQ(window->spinwin, 10);
    fake.events.idle(moment == Moment::CountingUp ? 50 : 5000);
    if (moment == Moment::Refused) {
        ASSERT_TRUE(fake.click(window->play(6))); // 200 on ten paylines: refused
    }
    ASSERT_TRUE(window->doublebutton.enabled());
    const auto books = std::make_tuple(values.bank, values.totalwon, values.totalwagered, values.totalinvested);

    openAndClose(way);
    fake.events.idle(5000);

    EXPECT_EQ(books, std::make_tuple(values.bank, values.totalwon, values.totalwagered, values.totalinvested));
    EXPECT_EQ(values.bank - values.totalinvested, values.totalwon - values.totalwagered);
    EXPECT_TRUE(platform::fake::reachable(window->COINSIN));
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(platform::fake::reachable(window->play(i))) << i;
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(platform::fake::reachable(window->payline(i))) << i;
    const bool offered = way == Way::About || way == Way::Paytable;
    EXPECT_EQ(platform::fake::reachable(window->doublebutton), offered);
    EXPECT_EQ(window->PANELBANK.caption(), std::to_string(values.bank));
    EXPECT_FALSE(window->SSPanel1.visible() && way == Way::Paytable);
    if (offered) {
        ASSERT_TRUE(fake.click(window->doublebutton));
        EXPECT_EQ(window->atrisk, 10);
        ASSERT_TRUE(fake.click(window->cancelbet));
        EXPECT_EQ(values.bank - values.totalinvested, values.totalwon - values.totalwagered);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, AwkwardMoments,
                         testing::Combine(testing::Values(Moment::CountingUp, Moment::Offered, Moment::Refused),
                                          testing::Values(Way::About, Way::Paytable, Way::OptionsOK, Way::OptionsCloseBox)));

} // namespace
