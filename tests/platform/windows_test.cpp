/*
 * Drives Panel, a small Form, on the fake platform. Code changes its state through calls such as
 * show, setVisible, setEnabled and setValue. User input goes through the FakePlatform's click,
 * choose, type and close, each of which returns whether the window took the input. Panel's
 * handlers log each click by name and count activations, so the tests learn what ran from clicks
 * and activations. FormSlot holds a Panel from load to unload and lists it in the fake's windows
 * while it is loaded.
 */
#include "platform/controls/form_slot.h"
#include "platform/controls/kinds.h"
#include "platform/fake/fake_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Windows of their own on the fake platform: showing and activation, Enabled, option
// groups, a text box's key handler, hiding versus unloading.
namespace {

using namespace platform;

// A small window: a frame holding two option groups' worth of buttons and a text box.
class Panel : public Form {
public:
    // first and second sit in the frame, while other and box sit directly on the form, so the two
    // containers make two separate option groups.
    Panel() : Form("panel")
    {
        addBehind(frame);
        frame.addBehind(first);
        frame.addBehind(second);
        addBehind(other);
        addBehind(box);
        addMenuItem(item);
        first.onClick = [this](bool) { clicks.push_back("first"); };
        second.onClick = [this](bool) { clicks.push_back("second"); };
        other.onClick = [this](bool) { clicks.push_back("other"); };
        onActivate = [this] { ++activations; };
        item.onClick = [this] { clicks.push_back("item"); };
    }

    Frame3D frame{"frame"};
    Option3D first{"first"};
    Option3D second{"second"};
    Option3D other{"other"};
    TextBox box{"box"};
    MenuItem item{"item", "Item"};
    std::vector<std::string> clicks;
    int activations = 0;
};

TEST(Windows, ShowingAWindowRunsItsActivationOnlyWhenItWasNotShown)
{
    Panel panel;
    panel.show();
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(panel.activations, 1);
    panel.show();
    EXPECT_EQ(panel.activations, 1) << "already shown";
    // Hiding the window makes the next show count as a fresh activation.
    panel.setVisible(false);
    panel.show();
    EXPECT_EQ(panel.activations, 2);
}

TEST(Windows, SelectingAnOptionInCodeRunsItsClickAndClearsOnlyItsOwnGroup)
{
    Panel panel;
    panel.other.setValue(true);
    panel.first.setValue(true);
    panel.second.setValue(true);
    EXPECT_EQ(panel.clicks, (std::vector<std::string>{"other", "first", "second"}));
    EXPECT_FALSE(panel.first.value());
    EXPECT_TRUE(panel.second.value());
    EXPECT_TRUE(panel.other.value()) << "a button of another container is another group";
}

TEST(Windows, ADisabledOrHiddenWindowTakesNoClickKeyMenuChoiceOrClose)
{
    fake::FakePlatform fake;
    Panel panel;
    int closes = 0;
    panel.onQueryUnload = [&] { ++closes; };
    panel.show();
    panel.setEnabled(false);

    EXPECT_FALSE(fake.click(panel.first));
    EXPECT_FALSE(fake.choose(panel.item));
    EXPECT_FALSE(fake.type(panel.box, "a"));
    EXPECT_FALSE(fake.close(panel));
    EXPECT_TRUE(panel.clicks.empty());
    EXPECT_EQ(panel.box.text(), "");
    EXPECT_EQ(closes, 0);

    panel.setEnabled(true);
    panel.setVisible(false);
    // Once enabled again but still hidden, the window goes on refusing the click.
    EXPECT_FALSE(fake.click(panel.first));

    panel.show();
    EXPECT_TRUE(fake.click(panel.first));
    EXPECT_TRUE(fake.choose(panel.item));
    EXPECT_TRUE(fake.close(panel));
    EXPECT_EQ(panel.clicks, (std::vector<std::string>{"first", "item"}));
    EXPECT_EQ(closes, 1);
}

TEST(Windows, ATextBoxKeyHandlerSeesEveryKeyAndMaySwallowIt)
{
    fake::FakePlatform fake;
    Panel panel;
    panel.show();
    std::vector<std::int16_t> seen;
    panel.box.onKeyPress = [&](std::int16_t& KeyAscii) {
        seen.push_back(KeyAscii);
        if (KeyAscii == 'x' || KeyAscii == 13)
            KeyAscii = 0;
    };
    // The handler zeroes x and Enter, swallowing them. Backspace reaches it as 8 and, not being
    // swallowed, erases the b, which leaves "ac".
    EXPECT_TRUE(fake.type(panel.box, "axb\b\rc"));
    EXPECT_EQ(seen, (std::vector<std::int16_t>{'a', 'x', 'b', 8, 13, 'c'}));
    EXPECT_EQ(panel.box.text(), "ac");
}

// Typing walks the characters of the keys: the key handler sees those of the 8-bit
// set by their code, a character beyond it goes in without a key code, and one the box
// does not hold is not typed at all.
TEST(Windows, TypingGivesTheKeyHandlerTheCharactersOfTheEightBitSet)
{
    fake::FakePlatform fake;
    Panel panel;
    panel.show();
    std::vector<std::int16_t> seen;
    panel.box.onKeyPress = [&](std::int16_t& KeyAscii) { seen.push_back(KeyAscii); };

    // The handler sees é as 0xE9 and gets nothing for Ω. The two backspaces erase Ω and then é,
    // one whole character each.
    EXPECT_TRUE(fake.type(panel.box, "\u00E9\u03A9\b\b\u00FFx"));
    EXPECT_EQ(seen, (std::vector<std::int16_t>{0xE9, 8, 8, 0xFF, 'x'}));
    EXPECT_EQ(panel.box.text(), "\u00FFx") << "Backspace takes a whole character";

    // With 0xFF as the highest character, Ω lies beyond what the box holds, so it is dropped and
    // the handler sees only y.
    panel.box.setHighestCharacter(0xFF);
    seen.clear();
    EXPECT_TRUE(fake.type(panel.box, "\u03A9y"));
    EXPECT_EQ(seen, (std::vector<std::int16_t>{'y'}));
    EXPECT_EQ(panel.box.text(), "\u00FFxy");
}

TEST(Windows, AnUnloadedWindowComesBackWithItsDesignValuesAndAHiddenOneKeepsItsState)
{
    fake::FakePlatform fake;
    FormSlot<Panel> slot(fake.windows);
    EXPECT_FALSE(slot.loaded());

    Panel& panel = slot.load();
    EXPECT_EQ(fake.windows.windows(), (std::vector<const Form*>{&panel}));
    panel.show();
    panel.first.setValue(true);
    panel.box.setText("kept");
    panel.setVisible(false);
    // load on a loaded slot gives back the same window, hidden or not, with the state set before.
    EXPECT_EQ(&slot.load(), &panel);
    EXPECT_TRUE(slot->first.value());
    EXPECT_EQ(slot->box.text(), "kept");

    // Unloading from the window's own handler: it returns through a window still alive.
    panel.onQueryUnload = [&] {
        // unload inside the handler must leave the panel usable until the handler returns, as the
        // setText after it shows.
        slot.unload();
        panel.box.setText("after");
    };
    panel.show();
    EXPECT_TRUE(fake.close(panel));
    EXPECT_FALSE(slot.loaded());
    EXPECT_TRUE(fake.windows.windows().empty());

    // A fresh load builds a new Panel, so the design values come back and the window starts
    // hidden.
    Panel& again = slot.load();
    EXPECT_FALSE(again.first.value());
    EXPECT_EQ(again.box.text(), "");
    EXPECT_FALSE(again.visible());
}

} // namespace
