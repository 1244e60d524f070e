/*
 * Checks the controls of a freshly constructed zarno window against fixed design values: stacking
 * order, reel windows and their cells, buttons, number panels, timers, menu, gamble panel and the
 * range checks on control arrays. Controls are compared as text from nameOf, so an array member
 * shows its index.
 */
#include "machine_fixture.h"

#include <gmock/gmock.h>

namespace {

using platform::Control;
using testing::ElementsAreArray;

// Gives "name(index)" for an array member and the bare name otherwise; an index of 0 counts as
// none, so play with index 6 gives "play(6)" while pandouble stays "pandouble".
std::string nameOf(const Control& c)
{
    return c.index() ? c.name() + "(" + std::to_string(c.index()) + ")" : c.name();
}

class Layout : public MachineTest {
protected:
    // Constructs the window directly instead of through start(), so the controls are seen as
    // designed, before any start-up step can move or change them.
    Layout() { window = std::make_unique<machine::zarno>(fake.services(), values); }
};

TEST_F(Layout, ControlsCoverEachOtherInTheCabinetsOrder)
{
    // Built in the order window->controls() must return; play(6) comes early on its own, apart
    // from play(5) to play(1) further down.
    std::vector<std::string> expected{"pandouble", "doublebutton", "Picture5", "Picture4", "Picture3",
                                      "Picture2",  "Picture1",     "play(6)"};
    for (int n = 1; n <= 20; ++n)
        expected.push_back("l(" + std::to_string(n) + ")");
    expected.push_back("SSPanel1");
    // Paylines and play buttons run from 5 down to 1, while the number panels and line flashes run
    // upward.
    for (int i = 5; i >= 1; --i)
        expected.push_back("payline(" + std::to_string(i) + ")");
    for (int i = 5; i >= 1; --i)
        expected.push_back("play(" + std::to_string(i) + ")");
    for (const char* rest : {"COINSIN", "takewin", "spinsleft"})
        expected.push_back(rest);
    for (int n = 1; n <= 6; ++n)
        expected.push_back("Lineflash(" + std::to_string(n) + ")");
    for (const char* rest : {"LABLAST", "LABWIN", "PANELBANK", "picscreen"})
        expected.push_back(rest);

    std::vector<std::string> actual;
    for (const Control* c : window->controls())
        actual.push_back(nameOf(*c));
    EXPECT_THAT(actual, ElementsAreArray(expected));
}

TEST_F(Layout, EachReelWindowHoldsItsThreeCellsInFrontOfItsStrip)
{
    // Cell numbers snake across the reels: reels 2 and 4 hold their cells in descending order, so
    // flasher(6) is reel 2's first child; the strip is always last.
    const std::vector<std::vector<std::string>> expected{{"flasher(1)", "flasher(2)", "flasher(3)", "reel1"},
                                                         {"flasher(6)", "flasher(5)", "flasher(4)", "reel2"},
                                                         {"flasher(7)", "flasher(8)", "flasher(9)", "reel3"},
                                                         {"flasher(12)", "flasher(11)", "flasher(10)", "reel4"},
                                                         {"flasher(13)", "flasher(14)", "flasher(15)", "reel5"}};
    // The gaps between reel windows are 1620, 1630, 1610 and 1620 twips, so the lefts are listed
    // rather than computed.
    const platform::Twips lefts[5] = {880, 2500, 4130, 5740, 7360};
    for (int reel = 1; reel <= 5; ++reel) {
        const platform::PictureBox& box = window->reelWindow(reel);
        std::vector<std::string> inside;
        for (const Control* c : box.children())
            inside.push_back(nameOf(*c));
        EXPECT_EQ(inside, expected[static_cast<std::size_t>(reel - 1)]);
        EXPECT_EQ(box.left(), lefts[reel - 1]);
        EXPECT_EQ(box.top(), 1080);
        EXPECT_EQ(box.width(), 1350);
        EXPECT_EQ(box.height(), 4065);
        // Before the first game reel 1 shows cells 0 to 2 exactly, the others 3 pixels higher.
        EXPECT_EQ(window->reelStrip(reel).top(), reel == 1 ? 0 : -45);
        // 36450 twips is 27 times the 1350-twip step between cell rows.
        EXPECT_EQ(window->reelStrip(reel).height(), 36450);
    }
    // All 15 cells start hidden on the system window background colour.
    for (int cell = 1; cell <= 15; ++cell) {
        EXPECT_FALSE(window->flasher(cell).visible());
        EXPECT_EQ(window->flasher(cell).backColor(), platform::SystemWindowBackground);
    }
}

TEST_F(Layout, ButtonsStartAsTheCabinetNeedsThem)
{
    struct Expect {
        platform::Command3D& button;
        platform::Twips left, top, width, height;
        bool visible, enabled, tabStop;
        const char* face;
    };
    machine::zarno& w = *window;
    // Only members 1 and 5 of the payline and play arrays are checked, plus play(6); paylines sit
    // on the row at top 5400, play buttons on the row at 6000, and play(1) is 5 twips narrower
    // than play(5).
    const Expect buttons[] = {
        {w.payline(1), 100, 5400, 1310, 600, true, true, false, "button_payline1"},
        {w.payline(5), 5380, 5400, 1310, 600, true, true, false, "button_payline5"},
        {w.play(1), 100, 6000, 1305, 600, true, true, false, "button_play1"},
        {w.play(5), 5380, 6000, 1310, 600, true, true, false, "button_play5"},
        {w.play(6), 6705, 6000, 1350, 600, true, true, false, "button_play6"},
        {w.COINSIN, 6705, 5400, 1350, 600, true, true, false, "button_coins"},
        {w.doublebutton, 8055, 5400, 1380, 1200, true, false, true, "button_double"},
        {w.takewin, 6720, 5640, 1380, 780, false, false, false, "button_takewin"},
    };
    for (const Expect& e : buttons) {
        // Tags each failure below with the button's name, since the loop alone does not tell which
        // entry failed.
        SCOPED_TRACE(nameOf(e.button));
        EXPECT_EQ(e.button.left(), e.left);
        EXPECT_EQ(e.button.top(), e.top);
        EXPECT_EQ(e.button.width(), e.width);
        EXPECT_EQ(e.button.height(), e.height);
        EXPECT_EQ(e.button.visible(), e.visible);
        EXPECT_EQ(e.button.enabled(), e.enabled);
        EXPECT_EQ(e.button.tabStop(), e.tabStop);
        EXPECT_EQ(e.button.picture().name, e.face);
    }
    // play(6) and doublebutton have an empty caption while play(1) has a single space, so captions
    // are compared exactly.
    EXPECT_EQ(w.play(6).caption(), "");
    EXPECT_EQ(w.doublebutton.caption(), "");
    EXPECT_EQ(w.play(1).caption(), " ");
}

TEST_F(Layout, NumberPanelsRunDownBothEdgesInRowOrder)
{
    // Each edge uses the same ten tops, 840 to 4980 in steps of 460, once each; only their order
    // along the panel numbers differs between the left edge (panels 1 to 10) and the right (11 to
    // 20).
    const platform::Twips tops[20] = {3140, 1300, 4520, 840,  4980, 1760, 4060, 2220, 2680, 3600,
                                      2220, 840,  4060, 1300, 2680, 4520, 3140, 1760, 4980, 3600};
    for (int n = 1; n <= 20; ++n) {
        const platform::Panel3D& panel = window->l(n);
        EXPECT_EQ(panel.left(), n <= 10 ? 60 : 9140) << n;
        EXPECT_EQ(panel.top(), tops[n - 1]) << n;
        EXPECT_EQ(panel.caption(), std::to_string(n));
        EXPECT_EQ(panel.backColor(), 0xFFFFFFu);
    }
    // Sizes are compared exactly as doubles; panels 1 and 2 differ by 0.1.
    EXPECT_EQ(window->l(1).font().size, 14.15);
    EXPECT_EQ(window->l(2).font().size, 14.25);
}

TEST_F(Layout, TimersAreOffWithTheirDesignIntervals)
{
    const std::pair<platform::Timer*, std::int32_t> timers[] = {{&window->Timer1, 50},
                                                                {&window->Timer2, 50},
                                                                {&window->Timer4, 100},
                                                                {&window->Timerwincounter, 1},
                                                                {&window->Timerrespin, 1000}};
    for (const auto& [timer, interval] : timers) {
        EXPECT_FALSE(timer->enabled()) << timer->name();
        EXPECT_EQ(timer->interval(), interval) << timer->name();
    }
}

TEST_F(Layout, TheMenuBarHoldsSixItemsLeftToRight)
{
    std::vector<std::string> captions;
    for (const platform::MenuItem* item : window->menu())
        captions.push_back(item->caption());
    EXPECT_THAT(captions, ElementsAreArray({"&about", "&Zero Credit", "&Paytable", "Options", "Quick Credit", "&exit"}));
}

TEST_F(Layout, TheGamblePanelHoldsTheWheelsPlacesAndItsButtons)
{
    EXPECT_FALSE(window->pandouble.visible());
    // Of the panel's 20 children, the 16 ball places each carry the picture named after their
    // place, ball1 to ball16.
    EXPECT_EQ(window->pandouble.children().size(), 20u);
    EXPECT_EQ(window->ball(1).left(), 1550);
    EXPECT_EQ(window->ball(12).height(), 360);
    EXPECT_EQ(window->ball(10).top(), 2689);
    EXPECT_EQ(window->pandouble.picture().name, "wheel");
    for (int place = 1; place <= 16; ++place)
        EXPECT_EQ(window->ball(place).picture().name, "ball" + std::to_string(place));
    EXPECT_EQ(window->betblack.foreColor(), 0x400040u);
    EXPECT_EQ(window->cancelbet.caption(), "TAKE WIN");
    EXPECT_EQ(window->SSPanel1.caption(), "Not enough credit !");
    EXPECT_FALSE(window->SSPanel1.visible());
}

TEST_F(Layout, AnIndexOutsideAControlArrayIsARunTimeError)
{
    // Valid indexes are 1 to 15 for flasher, from 1 for l, and up to 21 for ImageList1; one step
    // outside throws platform::RuntimeError instead of returning a control.
    EXPECT_THROW(window->flasher(16), platform::RuntimeError);
    EXPECT_THROW(window->l(0), platform::RuntimeError);
    EXPECT_THROW(window->ImageList1.listImage(22), platform::RuntimeError);
    EXPECT_EQ(window->ImageList1.listImage(21).name, "imagelist1_21");
}

} // namespace
