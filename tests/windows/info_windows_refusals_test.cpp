#include "info_windows_fixture.h"

// Neither the About nor the pay-table window opens during the free games or while the
// gamble panel shows; the menu item then does nothing at all, not even stop the sound.
namespace {

struct Item {
    std::string name;
    platform::MenuItem& (*item)(machine::zarno&);
    bool (*loaded)(machine::zarno&);
};

const Item items[] = {
    {"about", [](machine::zarno& z) -> platform::MenuItem& { return z.mnuabout; },
     [](machine::zarno& z) { return z.aboutzarno.loaded(); }},
    {"Paytable", [](machine::zarno& z) -> platform::MenuItem& { return z.mnuptble; },
     [](machine::zarno& z) { return z.zarnopays.loaded(); }},
};

TEST_F(InfoWindowsTest, WhileTheGamblePanelShowsNeitherWindowOpens)
{
    ASSERT_TRUE(start());
    window->pandouble.setVisible(true);
    for (const Item& i : items) {
        window->SSPanel1.setVisible(true);
        window->playsound(105);
        fake.sound.clear();

        ASSERT_TRUE(fake.choose(i.item(*window))) << i.name;

        EXPECT_FALSE(i.loaded(*window)) << i.name;
        EXPECT_TRUE(window->enabled()) << i.name;
        EXPECT_TRUE(window->SSPanel1.visible()) << i.name;
        EXPECT_TRUE(fake.sound.events().empty()) << i.name;
    }
}

// A real feature: three scatters start sixteen free games, which play themselves out
// while the player tries both items now and then.
TEST_F(InfoWindowsTest, DuringTheFreeGamesNeitherWindowOpensAndTheFeatureBooksAsUsual)
{
    // Won half of what was wagered, far below the payout control's 90 %.
    const machine::playerrec amy{"Amy", 10, 1000, 50000, 100000, 51000, 1, 1};
    writeFile("zarno1.dat", machine::encodePlayerRecord(amy));
    ASSERT_TRUE(start());
    // The trigger pays 100 on 20 lines at 1 credit; fifteen free games without a win.
    playFeature();
    ASSERT_EQ(window->freespins, 16);

    int tries = 0;
    for (int step = 0; step < 100 && window->freespins > 0; ++step) {
        for (const Item& i : items) {
            fake.sound.clear();
            ASSERT_TRUE(fake.choose(i.item(*window))) << i.name;
            EXPECT_FALSE(i.loaded(*window)) << i.name << " at step " << step;
            EXPECT_TRUE(window->enabled()) << i.name;
            EXPECT_TRUE(fake.sound.events().empty()) << i.name;
            ++tries;
        }
        fake.events.idle(700);
    }
    ASSERT_EQ(window->freespins, 0) << "the feature ran to its end";
    EXPECT_GT(tries, 10);
    EXPECT_EQ(values.bank, amy.bank - 20 + 100);
    expectBooksBalance();

    // Once the feature is over both open again.
    ASSERT_TRUE(fake.choose(window->mnuabout));
    EXPECT_TRUE(window->aboutzarno.loaded());
}

} // namespace
