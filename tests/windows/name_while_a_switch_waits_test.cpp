#include "options_fixture.h"

#include <algorithm>
#include <array>

// A name typed while a player switch waits for a free-games feature's end. The player
// being left is still the current one, and a name entered then would rename them and,
// by selecting their slot's button, replace the waiting switch: the name box takes no
// entry until the switch is made, and takes the new player's name afterwards as it
// would between games.
namespace {

using machine::playerrec;

const playerrec ann{"Ann", 1000, 10000, 50000, 100000, 60000, 1, 1}; // half returned, far below the payout control
// Ann's feature: 100 won in the trigger at 20 credits, fifteen free games without a win.
const playerrec annAfterTheFeature{"Ann", 1001, 10080, 50100, 100020, 60000, 1, 1};
const playerrec two{"Two", 7, 500, 100, 200, 600, 4, 0};

// Where the name is typed while the switch waits: in the window as the slot was clicked,
// or in the window opened again after O.K. hid it or its close box unloaded it.
enum class TypedIn { WindowAsClicked, ReopenedAfterOK, ReopenedAfterCloseBox };
// What becomes of the window for the rest of the feature.
enum class Then { LeftOpen, ClosedWithOK, ClosedByCloseBox };

struct Case {
    int slot; // the slot switched to: 3 has no player yet, 2 is Two's
    TypedIn typedIn;
    Then then;
};

std::string caseName(const testing::TestParamInfo<Case>& info)
{
    constexpr const char* typed[] = {"TypedAsClicked", "TypedReopenedAfterOK", "TypedReopenedAfterCloseBox"};
    constexpr const char* then[] = {"ThenLeftOpen", "ThenClosedWithOK", "ThenClosedByCloseBox"};
    return "ToSlot" + std::to_string(info.param.slot) + "_" + typed[static_cast<int>(info.param.typedIn)] + "_"
        + then[static_cast<int>(info.param.then)];
}

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (int slot : {3, 2})
        for (TypedIn typedIn : {TypedIn::WindowAsClicked, TypedIn::ReopenedAfterOK, TypedIn::ReopenedAfterCloseBox})
            for (Then then : {Then::LeftOpen, Then::ClosedWithOK, Then::ClosedByCloseBox})
                cases.push_back({slot, typedIn, then});
    return cases;
}

class NameWhileASwitchWaits : public OptionsTest {
protected:
    NameWhileASwitchWaits() { fake.events.eventRunCost = 3; }

    // Ann in slot 1 and Two in slot 2 start Ann's feature; the options window opens as it
    // begins, creating the files of slots 3 to 6 (kept in `createdSlots`).
    void startAnnsFeature()
    {
        store(1, ann);
        store(2, two);
        ASSERT_TRUE(start());
        playFeature();
        ASSERT_EQ(window->freespins, 16);
        ASSERT_TRUE(open());
        for (int slot = 3; slot <= 6; ++slot)
            createdSlots[slot - 1] = fileBytes(fileOf(slot));
    }
    void letTheFeatureEnd()
    {
        for (int i = 0; i < 100 && window->freespins > 0; ++i)
            fake.events.idle(1000);
        ASSERT_EQ(window->freespins, 0) << "the feature ran to its end";
    }
    // Leaves by a stop signal, which acts whether the options window is open or not.
    bool leave()
    {
        return !fake.run([this] { stopSignal(); });
    }
    // Every slot's file but `changed` as it was before the feature.
    void expectOtherSlotsAsTheyWere(std::initializer_list<int> changed) const
    {
        for (int slot = 2; slot <= 6; ++slot) {
            if (std::find(changed.begin(), changed.end(), slot) != changed.end())
                continue;
            SCOPED_TRACE("slot " + std::to_string(slot));
            EXPECT_EQ(fileBytes(fileOf(slot)), slot == 2 ? machine::encodePlayerRecord(two) : createdSlots[slot - 1]);
        }
    }

    std::array<platform::Bytes, 6> createdSlots;
};

class NameWhileASwitchWaitsFromEveryWindow : public NameWhileASwitchWaits, public testing::WithParamInterface<Case> {};

TEST_P(NameWhileASwitchWaitsFromEveryWindow, RenamesNobodyAndTheSwitchIsMadeAsClicked)
{
    const Case c = GetParam();
    startAnnsFeature();
    ASSERT_TRUE(fake.click(options().machine(c.slot)));
    ASSERT_EQ(values.playername, "Ann") << "the switch waits for the feature's end";
    if (c.typedIn == TypedIn::ReopenedAfterOK) {
        ASSERT_TRUE(fake.click(options().btnokplayer));
        ASSERT_TRUE(open());
    } else if (c.typedIn == TypedIn::ReopenedAfterCloseBox) {
        ASSERT_TRUE(fake.close(options()));
        ASSERT_TRUE(open());
    }

    const std::string annsCaption = window->caption();
    EXPECT_FALSE(options().player1.enabled()) << "the box takes a name while the switch waits";
    EXPECT_FALSE(type("Zed\r"));
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_FALSE(options().machine(slot).value() && slot != c.slot) << "slot " << slot << " shows selected";
    EXPECT_EQ(values.playername, "Ann");
    EXPECT_EQ(window->caption(), annsCaption);

    if (c.then == Then::ClosedWithOK) {
        ASSERT_TRUE(fake.click(options().btnokplayer));
    } else if (c.then == Then::ClosedByCloseBox) {
        ASSERT_TRUE(fake.close(options()));
    }
    letTheFeatureEnd();

    // The whole feature booked into Ann, under her own name, and the switch made.
    EXPECT_EQ(stored(1), annAfterTheFeature);
    EXPECT_TRUE(booksBalance(stored(1)));
    EXPECT_EQ(values.playerfile, fileOf(c.slot));
    EXPECT_EQ(values.playername, c.slot == 2 ? "Two" : "");
    EXPECT_EQ(window->caption(), c.slot == 2 ? "Current Player       TWO" : "Current Player       ");
    expectOtherSlotsAsTheyWere({});

    // Once the switch is made the box takes a name, and it names the player switched to.
    if (!window->frmzarnooptions.loaded() || !options().visible()) {
        ASSERT_TRUE(open());
    }
    EXPECT_TRUE(options().player1.enabled());
    ASSERT_TRUE(type("Zed\r"));
    EXPECT_EQ(window->caption(), "Current Player       ZED");
    ASSERT_TRUE(fake.click(options().btnokplayer));
    EXPECT_TRUE(leave());

    EXPECT_EQ(stored(1), annAfterTheFeature);
    // O.K. made the new slot's unset speed the fastest.
    const playerrec zed = c.slot == 2 ? playerrec{"Zed", 7, 500, 100, 200, 600, 4, 0} : playerrec{"Zed", 0, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(stored(c.slot), zed);
    EXPECT_TRUE(booksBalance(stored(c.slot)));
    expectOtherSlotsAsTheyWere({c.slot});
}

INSTANTIATE_TEST_SUITE_P(TypedAndClosedEveryWay, NameWhileASwitchWaitsFromEveryWindow, testing::ValuesIn(allCases()),
                         caseName);

// Leaving while the switch waits ends the feature as leaving always does, into Ann's
// record under her own name; no other slot is touched.
TEST_F(NameWhileASwitchWaits, LeavingBeforeTheSwitchKeepsEveryRecord)
{
    startAnnsFeature();
    ASSERT_TRUE(fake.click(options().machine(3)));
    EXPECT_FALSE(type("Zed\r"));
    fake.events.idle(5000);
    ASSERT_GT(window->freespins, 0) << "the feature goes on";

    EXPECT_TRUE(leave());

    EXPECT_EQ(stored(1), annAfterTheFeature);
    EXPECT_TRUE(booksBalance(stored(1)));
    expectOtherSlotsAsTheyWere({});
}

// A click on the current slot again while the switch waits means staying with that
// player: the box takes a name again, and it names Ann's record, feature and all.
TEST_F(NameWhileASwitchWaits, ClickingTheCurrentSlotAgainTakesItsPlayersName)
{
    startAnnsFeature();
    ASSERT_TRUE(fake.click(options().machine(3)));
    ASSERT_FALSE(options().player1.enabled());
    ASSERT_TRUE(fake.click(options().machine(1)));

    EXPECT_TRUE(options().player1.enabled());
    ASSERT_TRUE(type("Zed\r"));
    EXPECT_EQ(options().machine(1).caption(), "ZED");
    EXPECT_TRUE(options().machine(1).value());
    letTheFeatureEnd();

    EXPECT_EQ(values.playerfile, fileOf(1)) << "no switch to slot 3";
    EXPECT_EQ(window->caption(), "Current Player       ZED");
    EXPECT_TRUE(leave());
    playerrec zed = annAfterTheFeature;
    zed.name = "Zed";
    EXPECT_EQ(stored(1), zed);
    EXPECT_TRUE(booksBalance(stored(1)));
    expectOtherSlotsAsTheyWere({});
}

} // namespace
