#pragma once

#include "machine/player_record.h"
#include "machine/zarno.h"
#include "platform/fake/fake_platform.h"
#include "platform/program_end.h"
#include "tests/player_books.h"
#include "windows/frmzarnooptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>

// Scripts the draws of games whose reel 1 never shows its substitute: stops are
// int(r x 22) + 1.
inline void scriptStops(platform::fake::FakePlatform& fake, std::initializer_list<int> stops)
{
    for (const int stop : stops)
        fake.random.script((static_cast<float>(stop) - 0.5f) / 22.0f);
}

inline platform::Bytes fileBytes(const platform::fake::FakePlatform& fake, const std::string& name)
{
    std::ifstream in(fake.file(name), std::ios::binary);
    return platform::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeFile(const platform::fake::FakePlatform& fake, const std::string& name, const platform::Bytes& bytes)
{
    std::ofstream out(fake.file(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A machine of its own, started with this record in slot 1, for one case of a table.
struct StartedWith {
    explicit StartedWith(const machine::playerrec& slot1)
    {
        writeFile(fake, "zarno1.dat", machine::encodePlayerRecord(slot1));
        main = machine::Main(fake.services(), values);
    }
    platform::Bytes fileBytes(const std::string& name) const { return ::fileBytes(fake, name); }
    machine::playerrec stored(const std::string& name) const { return machine::decodePlayerRecord(fileBytes(name)); }
    void scriptStops(std::initializer_list<int> stops) { ::scriptStops(fake, stops); }
    windows::frmzarnooptions& options() { return *main->frmzarnooptions; }

    platform::fake::FakePlatform fake;
    machine::WorkingValues values;
    std::unique_ptr<machine::zarno> main;
};

// The machine on the fake platform, started as the program starts it.
class MachineTest : public testing::Test {
protected:
    // Runs the start procedure; answers false when start-up ended the program.
    bool start()
    {
        try {
            window = machine::Main(fake.services(), values);
        } catch (const platform::fake::ProgramEnded&) {
            return false;
        }
        return true;
    }

    void scriptStops(std::initializer_list<int> stops) { ::scriptStops(fake, stops); }

    // A stop signal as the program takes it, from its event loop.
    void stopSignal()
    {
        platform::requestStop(fake.services(), [this] { window->mnuexit_Click(); });
    }

    // Starts a free-games feature on 20 paylines at 1 credit: three scatters pay 100 in
    // the trigger, then the given free game (none: no win), then free games without a
    // win to the sixteenth.
    void playFeature(std::initializer_list<int> firstFreeGame = {})
    {
        scriptStops({1, 15, 1, 9, 8});
        scriptStops(firstFreeGame);
        for (int game = firstFreeGame.size() == 0 ? 1 : 2; game < 16; ++game)
            scriptStops({2, 3, 2, 2, 2});
        ASSERT_TRUE(fake.click(window->payline(5)));
        ASSERT_TRUE(fake.click(window->play(1)));
    }

    platform::Bytes fileBytes(const std::string& name) const { return ::fileBytes(fake, name); }

    void writeFile(const std::string& name, const platform::Bytes& bytes) const { ::writeFile(fake, name, bytes); }

    platform::fake::FakePlatform fake;
    machine::WorkingValues values;
    std::unique_ptr<machine::zarno> window;
};
