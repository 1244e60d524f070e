#pragma once

#include "machine/machine_fixture.h"
#include "machine/player_record.h"
#include "windows/aboutzarno.h"
#include "windows/zarnopays.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Watches a window's Enabled state and tells the test each time it changes.
class EnabledWatch : public platform::Form::View {
public:
    EnabledWatch(platform::Form& form, std::function<void(bool)> seen) : form_(form), seen_(std::move(seen))
    {
        form_.attach(this);
    }
    ~EnabledWatch() override { form_.attach(nullptr); }
    void changed(platform::Property property) override
    {
        if (property == platform::Property::Enabled)
            seen_(form_.enabled());
    }

private:
    platform::Form& form_;
    std::function<void(bool)> seen_;
};

// The machine started on the fake platform for the About and pay-table windows.
class InfoWindowsTest : public MachineTest {
protected:
    bool openAbout() { return fake.choose(window->mnuabout); }
    bool openPays() { return fake.choose(window->mnuptble); }
    windows::aboutzarno& about() { return *window->aboutzarno; }
    windows::zarnopays& pays() { return *window->zarnopays; }

    machine::playerrec working() const
    {
        return {values.playername, values.gamesplayed, values.bank,  values.totalwon,
                values.totalwagered, values.totalinvested, values.speed, values.wincounteron};
    }
    using WayOut = std::pair<std::string, std::function<bool()>>;
    // Opens a window with `open` and closes it each way: every way unloads the window,
    // then enables the main window, and changes nothing else.
    template <typename Slot>
    void expectEveryWayOutLeavesTheSameState(const Slot& slot, const std::function<bool()>& open,
                                             const std::vector<WayOut>& ways)
    {
        values.bank = 700;
        values.totalinvested = 700;
        const machine::playerrec before = working();
        for (const auto& [name, way] : ways) {
            ASSERT_TRUE(open()) << name;
            fake.sound.clear();
            std::vector<bool> loadedWhenEnabled;
            {
                EnabledWatch watch(*window, [&](bool) { loadedWhenEnabled.push_back(slot.loaded()); });
                ASSERT_TRUE(way()) << name;
            }
            EXPECT_EQ(loadedWhenEnabled, std::vector<bool>{false}) << name;
            EXPECT_FALSE(slot.loaded()) << name;
            EXPECT_TRUE(window->enabled()) << name;
            EXPECT_EQ(fake.windows.windows(), std::vector<const platform::Form*>{window.get()}) << name;
            EXPECT_TRUE(fake.sound.events().empty()) << name;
            EXPECT_TRUE(fake.notices.shown().empty()) << name;
            EXPECT_EQ(working(), before) << name;
        }
    }

    // What the bank gained over what was put in is what was won over what was wagered.
    void expectBooksBalance() const
    {
        EXPECT_EQ(static_cast<std::int64_t>(values.bank) - values.totalinvested,
                  static_cast<std::int64_t>(values.totalwon) - values.totalwagered);
    }
};

