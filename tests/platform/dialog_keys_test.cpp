/*
 * Tests, on the fake platform, that Enter and Esc press a form's default and cancel buttons only
 * while the player could click both the button and its window, and that setting a form's outer
 * height alone changes only that height. The Dialog fixture places two buttons on its form, and
 * each button's handler records its name in pressed, so a test sees which handlers ran and in what
 * order.
 */
#include "platform/controls/kinds.h"
#include "platform/fake/fake_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A window's default and cancel buttons, and its outer height set alone, on the fake
// platform.
namespace {

using namespace platform;

class Dialog : public Form {
public:
    Dialog() : Form("dialog")
    {
        addBehind(yes);
        addBehind(no);
        yes.onClick = [this] { pressed.push_back("yes"); };
        no.onClick = [this] { pressed.push_back("no"); };
    }

    Command3D yes{"yes"};
    Command3D no{"no"};
    std::vector<std::string> pressed;
};

TEST(DialogKeys, EnterPressesTheDefaultButtonAndEscTheCancelButton)
{
    fake::FakePlatform fake;
    Dialog dialog;
    dialog.show();
    // Before any button is chosen, both keys answer false and run nothing.
    EXPECT_FALSE(fake.enter(dialog)) << "no default button";
    EXPECT_FALSE(fake.escape(dialog)) << "no cancel button";

    dialog.setDefaultButton(dialog.yes);
    dialog.setCancelButton(dialog.no);
    EXPECT_TRUE(fake.enter(dialog));
    EXPECT_TRUE(fake.escape(dialog));
    EXPECT_EQ(dialog.pressed, (std::vector<std::string>{"yes", "no"}));
}

TEST(DialogKeys, NeitherKeyPressesAButtonThePlayerCouldNotClick)
{
    fake::FakePlatform fake;
    Dialog dialog;
    dialog.setDefaultButton(dialog.yes);
    dialog.setCancelButton(dialog.no);
    dialog.show();
    // The buttons are disabled and hidden only after show, and each key still answers false, so
    // the state that counts is the one at the moment of pressing.
    dialog.yes.setEnabled(false);
    dialog.no.setVisible(false);
    EXPECT_FALSE(fake.enter(dialog));
    EXPECT_FALSE(fake.escape(dialog));

    dialog.yes.setEnabled(true);
    dialog.no.setVisible(true);
    // With both buttons reachable again, a disabled form alone is enough to stop both keys.
    dialog.setEnabled(false);
    EXPECT_FALSE(fake.enter(dialog)) << "a disabled window";
    EXPECT_FALSE(fake.escape(dialog)) << "a disabled window";
    EXPECT_TRUE(dialog.pressed.empty());
}

class HeightWatch : public Form::View {
public:
    void changed(Property property) override { seen.push_back(property); }
    std::vector<Property> seen;
};

TEST(DialogKeys, SettingTheOuterHeightAloneKeepsTheWidthAndTellsTheView)
{
    Dialog dialog;
    // The client size is set apart from the outer size, so the checks can tell that setHeight
    // leaves the client height as it was.
    dialog.setClientSize(5730, 6750);
    dialog.setSize(6000, 7000);
    HeightWatch watch;
    dialog.attach(&watch);

    dialog.setHeight(2805);

    EXPECT_EQ(dialog.height(), 2805);
    EXPECT_EQ(dialog.width(), 6000);
    EXPECT_EQ(dialog.clientHeight(), 6750) << "the view cuts the client area, not the form";
    // The view hears Height alone, once.
    EXPECT_EQ(watch.seen, std::vector<Property>{Property::Height});
}

} // namespace
