/*
 * Tests the fake platform's virtual clock and event loop. Timers on a form tick at their due times
 * while idle. A pause moves the clock without running anything. runPendingEvents runs what is
 * posted or overdue. An exception reaching the dispatch boundary becomes the runtime's error
 * notice and ends the loop. The VirtualTime fixture puts two timers on a form and creates its
 * window. Each timer's handler records the timer's name with the clock's time, so tests compare
 * lists of ticks.
 */
#include "platform/fake/fake_platform.h"
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

namespace {

using namespace platform;
using fake::FakePlatform;

class VirtualTime : public testing::Test {
protected:
    VirtualTime()
    {
        form.addTimer(fast);
        form.addTimer(slow);
        fake.windows.create(form);
        // The handlers read now() as they run, so each recorded time is when the loop ran the
        // tick.
        fast.onTimer = [this] { ticks.emplace_back("fast", fake.events.now()); };
        slow.onTimer = [this] { ticks.emplace_back("slow", fake.events.now()); };
    }

    FakePlatform fake;
    Form form{"form"};
    Timer fast{"fast"}, slow{"slow"};
    std::vector<std::pair<std::string, std::int64_t>> ticks;
};

TEST_F(VirtualTime, IdleTimeRunsTicksAtTheirDueTimesInOrder)
{
    fast.setInterval(30);
    slow.setInterval(50);
    fast.setEnabled(true);
    slow.setEnabled(true);

    fake.events.idle(100);

    // Due times within 100 ms are 30, 60 and 90 for fast, and 50 and 100 for slow, merged by time;
    // the tick due at exactly 100 still runs.
    EXPECT_EQ(ticks, (decltype(ticks){{"fast", 30}, {"slow", 50}, {"fast", 60}, {"fast", 90}, {"slow", 100}}));
    EXPECT_EQ(fake.events.now(), 100);
}

TEST_F(VirtualTime, APauseRunsNoTickAndAnOverdueTimerTicksOnceAtTheNextEventRun)
{
    fast.setInterval(10);
    fast.setEnabled(true);

    // The pause takes the clock to 35 past due times 10, 20 and 30. The next run ticks once, not
    // three times, and the second run, still at 35, finds nothing due.
    fake.events.pause(35);
    EXPECT_TRUE(ticks.empty());
    fake.events.runPendingEvents();
    fake.events.runPendingEvents();

    EXPECT_EQ(ticks, (decltype(ticks){{"fast", 35}}));
}

TEST_F(VirtualTime, SwitchingOnOrChangingTheIntervalStartsANewInterval)
{
    fast.setInterval(40);
    fast.setEnabled(true);
    fake.events.idle(30);
    fast.setInterval(20); // due 20 ms from now, not at 40
    fake.events.idle(25);
    fast.setEnabled(false);
    fake.events.idle(100);
    fast.setEnabled(true);
    fake.events.idle(20);

    // Enabled at 0 with 40, the timer is due at 40; at 30 the interval becomes 20, so it ticks at
    // 50. Disabled at 55, it is enabled again at 155 and ticks 20 ms later, at 175.
    EXPECT_EQ(ticks, (decltype(ticks){{"fast", 50}, {"fast", 175}}));
}

TEST_F(VirtualTime, AHandlerThatPausesLongerThanItsIntervalIsNotRunInsideItself)
{
    int depth = 0, deepest = 0;
    fast.setInterval(1);
    // The handler pauses past its own interval and runs pending events itself; depth and deepest
    // record whether the overdue timer re-entered it.
    fast.onTimer = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        ticks.emplace_back("fast", fake.events.now());
        fake.events.pause(150);
        fake.events.runPendingEvents();
        --depth;
    };
    fast.setEnabled(true);

    fake.events.idle(300);

    EXPECT_EQ(deepest, 1);
    // The second tick runs past the idle time's end, which ends it.
    EXPECT_EQ(ticks, (decltype(ticks){{"fast", 1}, {"fast", 151}}));
    // The first tick at 1 pauses to 151; the idle loop then ticks again at 151, and that pause
    // takes the clock to 301, past the 300 ms asked for.
    EXPECT_EQ(fake.events.now(), 301);
}

TEST_F(VirtualTime, PostedEventsRunAtTheNextEventRun)
{
    int clicks = 0;
    // post only queues the event; it runs at the next event run.
    fake.events.post([&] { ++clicks; });
    EXPECT_EQ(clicks, 0);
    fake.events.runPendingEvents();
    EXPECT_EQ(clicks, 1);
}

TEST_F(VirtualTime, AnEventPostedByATimersHandlerRunsBeforeTheNextTickWhileIdle)
{
    std::vector<std::int64_t> posted;
    fast.onTimer = [&] {
        ticks.emplace_back("fast", fake.events.now());
        // During idle, the posted event runs at the tick's own time, before the clock moves on to
        // the next tick.
        fake.events.post([&] { posted.push_back(fake.events.now()); });
    };
    fast.setInterval(100);
    fast.setEnabled(true);

    fake.events.idle(250);

    EXPECT_EQ(ticks, (decltype(ticks){{"fast", 100}, {"fast", 200}}));
    EXPECT_EQ(posted, (std::vector<std::int64_t>{100, 200}));
}

TEST_F(VirtualTime, AnEventRunCostsItsTimeAfterTheEventsItRan)
{
    // Each runPendingEvents adds eventRunCost to the clock after running what was due. Here, with
    // 8 and an interval of 5, the first run ends at 8, already past the due time of 5.
    fake.events.eventRunCost = 8;
    fast.setInterval(5);
    fast.setEnabled(true);

    fake.events.runPendingEvents(); // nothing due yet at 0
    EXPECT_EQ(fake.events.now(), 8);
    fake.events.runPendingEvents(); // due at 5: it ticks at 8, then the run costs 8 more

    EXPECT_EQ(ticks, (decltype(ticks){{"fast", 8}}));
    EXPECT_EQ(fake.events.now(), 16);
}

TEST(Dispatch, AnUncaughtRunTimeErrorShowsTheRuntimesMessageAndEndsTheProgram)
{
    FakePlatform fake;

    // run answers whether the program goes on; a RuntimeError escaping the handler ends the event
    // loop and shows exactly one notice, titled zarno.
    const bool goesOn = fake.run([] { throw RuntimeError(ErrorNumber::SubscriptOutOfRange); });

    EXPECT_FALSE(goesOn);
    EXPECT_TRUE(fake.events.ended());
    ASSERT_EQ(fake.notices.shown().size(), 1u);
    EXPECT_EQ(fake.notices.shown()[0].title, "zarno");
    // The text is the error's number in quotes, two carriage returns, then its message;
    // SubscriptOutOfRange shows as 9.
    EXPECT_EQ(fake.notices.shown()[0].text, "Run-time error '9':\r\rSubscript out of range");
}

// Any other exception that reaches the boundary is announced the same way.
TEST(Dispatch, OutOfMemoryAndOtherExceptionsAreTheRuntimesErrorsToo)
{
    // std::bad_alloc becomes error 7, while another standard exception, here length_error, becomes
    // 51.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { throw std::bad_alloc(); }, "Run-time error '7':\r\rOut of memory"},
        {[] { throw std::length_error("vector"); }, "Run-time error '51':\r\rInternal error"},
    };
    for (const auto& [handler, notice] : cases) {
        // Each case needs its own FakePlatform, because a case ends its event loop.
        FakePlatform fake;

        EXPECT_FALSE(fake.run(handler));

        EXPECT_TRUE(fake.events.ended());
        ASSERT_EQ(fake.notices.shown().size(), 1u);
        EXPECT_EQ(fake.notices.shown()[0].text, notice);
    }
}

TEST(Dispatch, AClickReachesOnlyAButtonThePlayerCanReach)
{
    FakePlatform fake;
    PictureBox panel("pandouble");
    Command3D button("betred");
    panel.addBehind(button);
    int clicks = 0;
    button.onClick = [&] { ++clicks; };

    // The click answers false while the button's container is hidden or the button is disabled;
    // only the last click runs the handler.
    panel.setVisible(false);
    EXPECT_FALSE(fake.click(button));
    panel.setVisible(true);
    button.setEnabled(false);
    EXPECT_FALSE(fake.click(button));
    button.setEnabled(true);
    EXPECT_TRUE(fake.click(button));
    EXPECT_EQ(clicks, 1);
}

} // namespace
