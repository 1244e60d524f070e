#include "platform/controls/control_array.h"
#include "platform/controls/kinds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform;

class RecordingView : public ControlView {
public:
    void changed(Property property) override { seen.push_back(property); }
    std::vector<Property> seen;
};

TEST(Controls, AViewHearsOfRealChangesOnly)
{
    Label label("LABWIN");
    RecordingView view;
    label.attach(&view);

    label.setCaption("No Win");
    label.setCaption("No Win");
    label.setVisible(true); // already visible
    label.setVisible(false);
    label.setTop(100);

    EXPECT_EQ(view.seen, (std::vector<Property>{Property::Caption, Property::Visible, Property::Geometry}));
}

TEST(Controls, PressingACommandButtonInCodeRunsItsClickAtOnce)
{
    Command3D button("play", 3);
    int clicks = 0;
    button.onClick = [&] { ++clicks; };

    button.setValue(true);
    EXPECT_EQ(clicks, 1);
    button.setValue(false);
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, SelectingAnOptionClearsItsNeighboursAndReportsTheNewValue)
{
    Frame3D frame("Frame1");
    Option3D first("speed", 1), second("speed", 2);
    frame.addBehind(first);
    frame.addBehind(second);
    std::vector<std::pair<int, bool>> clicks;
    first.onClick = [&](bool v) { clicks.emplace_back(1, v); };
    second.onClick = [&](bool v) { clicks.emplace_back(2, v); };

    first.setValue(true);
    second.setValue(true);
    second.setValue(true); // no change, no click

    EXPECT_FALSE(first.value());
    EXPECT_TRUE(second.value());
    EXPECT_EQ(clicks, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
}

// A click is the player's: it runs the Click handler even on the button already
// selected. A selection put back by a window runs none.
TEST(Controls, APlayersClickAlwaysRunsTheOptionsClickAndAShownSelectionNever)
{
    Frame3D frame("Frame1");
    Option3D first("slot", 1), second("slot", 2);
    frame.addBehind(first);
    frame.addBehind(second);
    std::vector<int> clicks;
    first.onClick = [&](bool) { clicks.push_back(1); };
    second.onClick = [&](bool) { clicks.push_back(2); };

    second.click();
    second.click();
    first.showSelected();

    EXPECT_TRUE(first.value());
    EXPECT_FALSE(second.value());
    EXPECT_EQ(clicks, (std::vector<int>{2, 2}));
}

// A box of an 8-bit character set holds nothing above it, whatever way text comes in.
TEST(Controls, ATextBoxHoldsOnlyCharactersUpToItsHighest)
{
    TextBox box("player1");
    EXPECT_TRUE(box.holds("\u03A9")) << "every character while no highest is set";
    box.setHighestCharacter(0xFF);

    EXPECT_TRUE(box.holds("Zo\u00EB"));
    EXPECT_FALSE(box.holds("\u03A9"));
    EXPECT_FALSE(box.holds("\U0001F600"));
    box.enterText("\u03A9mega \u00E9\U0001F600\xFF!");
    EXPECT_EQ(box.text(), "mega \u00E9!") << "a stray byte is no character of the set either";
}

// A loop over a control array meets every control once, in the order of the indexes,
// whichever index the array starts from.
TEST(Controls, ALoopOverAControlArrayMeetsEachControlInIndexOrder)
{
    const ControlArray<Option3D, 6> slots{"machine"};
    const ControlArray<Option3D, 5, 0> speeds{"setspeed"};
    std::vector<const Control*> met;
    for (Option3D& slot : slots)
        met.push_back(&slot);
    for (Option3D& speed : speeds)
        met.push_back(&speed);

    std::vector<const Control*> byIndex;
    for (int i = 1; i <= 6; ++i)
        byIndex.push_back(&slots(i));
    for (int k = 0; k <= 4; ++k)
        byIndex.push_back(&speeds(k));
    EXPECT_EQ(met, byIndex);
    EXPECT_EQ(slots.size(), 6u);
    EXPECT_EQ(speeds.size(), 5u);
}

} // namespace
