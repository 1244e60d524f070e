#include "gamble/bet_colours.h"
#include "machine/zarno.h"
#include "platform/fake/fake_platform.h"
#include "platform/random_source.h"

#include <gtest/gtest.h>

namespace {

// The ball is drawn from the machine's one generator, seeded once: each press takes
// that generator's next number, never a number of a generator seeded again.
TEST(OneGenerator, EachPressTakesTheMachinesNextDraw)
{
    platform::fake::FakePlatform fake;
    platform::SeededRandom machineRandom(2026);
    platform::Services services{fake.events,  machineRandom,  fake.sound,   fake.display,
                                fake.notices, fake.resources, fake.windows, fake.files,
                                fake.registry, fake.programs};
    machine::WorkingValues values;
    const auto window = machine::Main(services, values);
    platform::SeededRandom sameSeed(2026);

    for (int press = 1; press <= 40; ++press) {
        if (!window->pandouble.visible()) {
            window->spinwin = 10;
            values.bank = 100;
            window->doublebutton.setEnabled(true);
            ASSERT_TRUE(fake.click(window->doublebutton));
        }
        ASSERT_TRUE(fake.click(press % 2 ? window->betred : window->betblack));
        EXPECT_EQ(window->ballpos, gamble::restingPlace(sameSeed.draw())) << "press " << press;
        if (window->pandouble.visible() && window->atrisk > 1000)
            fake.click(window->cancelbet);
    }
}

} // namespace
