/*
 * Checks the options window as loaded but not yet shown: each control's container, place, size,
 * caption, colour and font, the form's border and client size, label borders and wrapping, and the
 * first selection and tab order. The fixture loads the window directly rather than through the
 * menu, so no slot has been read and no player's figures have been written into it.
 */
#include "options_fixture.h"

namespace {

using platform::Alignment;
using platform::Colour;
using platform::Control;
using platform::Font;

// Each font is a name, a point size and a bold flag; a control's font must equal one of these in
// all three for its table row to pass.
const Font FrameFont{"Comic Sans MS", 9.75, true};
const Font Comic{"Comic Sans MS", 8.25, false};
const Font SansSerif{"MS Sans Serif", 8.25, false};
const Font SansSerifBold{"MS Sans Serif", 8.25, true};
// The colour of controls given no colour of their own. It is compared as a raw value, like every
// other colour in the table.
constexpr Colour Default = 0x80000012;

// Skipping the menu's opening leaves the window in its design state, which is the state these
// tests check.
class OptionsLayout : public OptionsTest {
protected:
    OptionsLayout()
    {
        start();
        // Load takes the main window, the fake platform's services and the working values, and
        // leaves the window hidden.
        window->frmzarnooptions.load(*window, fake.services(), values);
    }
};

// One expected row per control: container is nullptr for the outer frame, which sits on the form
// itself. Positions and sizes are in twips.
struct Placed {
    const Control* control;
    const Control* container;
    platform::Twips left, top, width, height;
    std::string text;
    Colour colour;
    Font font;
};

TEST_F(OptionsLayout, EveryControlStandsInItsContainerWithItsDesignTextColourAndFont)
{
    auto& o = options();
    // Compared whole, so spelling and the trailing space must match character for character.
    const std::string help = "Current Player can be changed at any time by setting name in text box above and "
                             "pressing ENTER. Alternativly if Player exists just press button bearing players name. ";
    // The win counter, reel speed and screen resolution frames sit inside the outer frame, and
    // their children name those frames as container. Slot buttons step down by 360 twips, from
    // 1200 to 3000, at the same tops as the six statistic labels beside them.
    const Placed table[] = {
        {&o.Framemain, nullptr, 0, 120, 9255, 4335, "Zarno Options", 0x00FFFF, FrameFont},
        {&o.lblplayername, &o.Framemain, 240, 360, 3975, 255,
         "Input Player Name" + std::string(37, ' ') + "Then Enter", Default, SansSerif},
        {&o.player1, &o.Framemain, 1700, 240, 1455, 375, "", Default, SansSerif},
        {&o.lblcurrentplayer, &o.Framemain, 100, 720, 3375, 300, "", 0x0000FF, SansSerif},
        {&o.machine(1), &o.Framemain, 100, 1200, 1500, 300, " ", 0x0000FF, SansSerif},
        {&o.machine(2), &o.Framemain, 100, 1560, 1500, 300, " ", 0x0000FF, SansSerif},
        {&o.machine(3), &o.Framemain, 100, 1920, 1500, 300, " ", 0x0000FF, SansSerif},
        {&o.machine(4), &o.Framemain, 100, 2280, 1500, 300, " ", 0x0000FF, SansSerif},
        {&o.machine(5), &o.Framemain, 100, 2640, 1500, 300, " ", 0x0000FF, SansSerif},
        {&o.machine(6), &o.Framemain, 100, 3000, 1500, 300, " ", 0x0000FF, SansSerif},
        {&o.lblgames, &o.Framemain, 2000, 1200, 2505, 300, "", 0xC00000, Comic},
        {&o.lblwager, &o.Framemain, 2000, 1560, 2500, 300, "", 0xC00000, Comic},
        {&o.lbltotalwon, &o.Framemain, 2000, 1920, 2500, 300, "", 0xC00000, Comic},
        {&o.lblwinlose, &o.Framemain, 2000, 2280, 2500, 300, "", 0xC00000, Comic},
        {&o.lblreturned, &o.Framemain, 2000, 2640, 2500, 300, "", 0xC00000, Comic},
        {&o.lblinvested, &o.Framemain, 2000, 3000, 2500, 300, "", 0xC00000, Comic},
        {&o.Label9, &o.Framemain, 120, 3360, 4395, 855, help, 0x00FFFF, SansSerifBold},
        {&o.btnokplayer, &o.Framemain, 5640, 3720, 2655, 375, "O.K. Close Options", 0x0000FF, FrameFont},
        {&o.Framecounter, &o.Framemain, 4680, 240, 2055, 1695, "Win Counter", 0x00FFFF, FrameFont},
        {&o.wincounter(1), &o.Framecounter, 120, 480, 1500, 300, "", Default, SansSerif},
        {&o.wincounter(2), &o.Framecounter, 120, 1080, 1500, 300, "", Default, SansSerif},
        {&o.Framespeed, &o.Framemain, 4680, 1920, 4335, 1575, "Reel Speed", 0x00FFFF, FrameFont},
        {&o.setspeed(0), &o.Framespeed, 120, 360, 375, 300, "1", Default, SansSerif},
        {&o.setspeed(1), &o.Framespeed, 720, 360, 375, 300, "2", Default, SansSerif},
        {&o.setspeed(2), &o.Framespeed, 1320, 360, 375, 300, "3", Default, SansSerif},
        {&o.setspeed(3), &o.Framespeed, 1920, 360, 375, 300, "4", Default, SansSerif},
        {&o.setspeed(4), &o.Framespeed, 2520, 360, 375, 300, "5", Default, SansSerif},
        {&o.fastslow, &o.Framespeed, 120, 720, 2895, 255, "<<<Faster" + std::string(30, ' ') + "Slower>>>", Default, Comic},
        {&o.speedlab, &o.Framespeed, 120, 960, 2535, 375, "Label1", 0x0000FF, Comic},
        {&o.Frame1, &o.Framemain, 6840, 240, 2175, 1695, "Screen Resolution", 0x00FFFF, FrameFont},
        {&o.SSOption1, &o.Frame1, 120, 260, 1650, 300, "800 X 600 Small", Default, Comic},
        {&o.SSOption2, &o.Frame1, 120, 620, 1650, 300, "640 X 480  Large", Default, Comic},
        {&o.Label5, &o.Frame1, 120, 855, 1800, 700,
         "Note:- Some machine    configurations may not support this function.", 0x0000C0, Comic},
    };
    for (const Placed& p : table) {
        // static_cast does no check, so every row's control must be a Captioned. The name with its
        // index tells rows of a control array apart when one fails.
        const auto& c = static_cast<const platform::Captioned&>(*p.control);
        const std::string name = c.name() + "(" + std::to_string(c.index()) + ")";
        EXPECT_EQ(c.container(), p.container) << name;
        EXPECT_EQ(c.form(), &o) << name;
        EXPECT_EQ(c.left(), p.left) << name;
        EXPECT_EQ(c.top(), p.top) << name;
        EXPECT_EQ(c.width(), p.width) << name;
        EXPECT_EQ(c.height(), p.height) << name;
        EXPECT_EQ(c.caption(), p.text) << name;
        EXPECT_EQ(c.foreColor(), p.colour) << name;
        EXPECT_EQ(c.font(), p.font) << name;
    }
}

TEST_F(OptionsLayout, TheWindowIsSizableWithoutMinimizeAndMaximizeAndHasItsClientSize)
{
    auto& o = options();
    EXPECT_EQ(o.caption(), "Zarno Options");
    EXPECT_EQ(o.border(), platform::Form::Border::Sizable);
    EXPECT_FALSE(o.minMaxButtons());
    EXPECT_EQ(o.icon().name, "icon");
    // The outer frame, 9255 wide at left 0 and reaching 120 + 4335 = 4455 down, fits inside this
    // 9285 by 4530 client area.
    EXPECT_EQ(o.clientWidth(), 9285);
    EXPECT_EQ(o.clientHeight(), 4530);
    EXPECT_FALSE(o.visible()) << "loaded, not yet shown";
}

TEST_F(OptionsLayout, BordersTransparencyAlignmentAndWrapping)
{
    auto& o = options();
    for (const platform::Label* boxed : {&o.lblcurrentplayer, &o.lblgames, &o.lblwager, &o.lbltotalwon, &o.lblwinlose,
                                         &o.lblreturned, &o.lblinvested, &o.Label9}) {
        EXPECT_TRUE(boxed->border()) << boxed->name();
    }
    for (const platform::Label* plain : {&o.lblplayername, &o.fastslow, &o.speedlab, &o.Label5})
        EXPECT_FALSE(plain->border()) << plain->name();
    for (const platform::Label* help : {&o.Label9, &o.Label5}) {
        EXPECT_TRUE(help->transparent()) << help->name();
        EXPECT_EQ(help->alignment(), Alignment::Centre) << help->name();
        EXPECT_TRUE(help->wordWrap()) << help->name();
    }
    // lblgames stands for the statistic labels, which are opaque and stay on one line.
    EXPECT_FALSE(o.lblgames.transparent());
    EXPECT_FALSE(o.lblgames.wordWrap());
}

TEST_F(OptionsLayout, NothingIsSelectedAtFirstAndTabGoesThroughTheControlsInOrder)
{
    auto& o = options();
    std::vector<const Control*> expected;
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(o.machine(i).value());
        expected.push_back(&o.machine(i));
    }
    // The tab order is the six slot buttons, then the name box, O.K., the two win counter buttons,
    // the five speed buttons and the two resolution options.
    expected.insert(expected.end(), {&o.player1, &o.btnokplayer, &o.wincounter(1), &o.wincounter(2)});
    for (int k = 0; k <= 4; ++k) {
        EXPECT_FALSE(o.setspeed(k).value());
        expected.push_back(&o.setspeed(k));
    }
    expected.insert(expected.end(), {&o.SSOption1, &o.SSOption2});
    EXPECT_FALSE(o.wincounter(1).value() || o.wincounter(2).value() || o.SSOption1.value() || o.SSOption2.value());
    // This is still the design caption, because no player's speed has been written into it.
    EXPECT_EQ(o.speedlab.caption(), "Label1");
    // The tab order's elements are copied into a vector so that the whole sequence compares at
    // once, pointer by pointer.
    EXPECT_EQ(std::vector<const Control*>(o.tabOrder().begin(), o.tabOrder().end()), expected);
}

} // namespace
