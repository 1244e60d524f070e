#pragma once

#include "machine/machine_fixture.h"
#include "machine/player_record.h"
#include "tests/player_books.h"
#include "windows/frmzarnooptions.h"

#include <filesystem>
#include <string>
#include <vector>

// The machine started on the fake platform, with its options window opened from the
// menu as the player opens it. Every notice is answered at once.
class OptionsTest : public MachineTest {
protected:
    using Notice = platform::fake::RecordingNotices::Notice;

    static std::string fileOf(int slot) { return "zarno" + std::to_string(slot) + ".dat"; }
    static Notice vori(const std::string& text) { return {"VORI ZARNO", text, platform::Notices::Icon::Information}; }

    void store(int slot, const machine::playerrec& record) const { writeFile(fileOf(slot), machine::encodePlayerRecord(record)); }
    machine::playerrec stored(int slot) const { return machine::decodePlayerRecord(fileBytes(fileOf(slot))); }
    // A slot's file that no open can read or write: a folder in its place.
    void makeUnusable(int slot) const
    {
        std::filesystem::remove(fake.file(fileOf(slot)));
        std::filesystem::create_directory(fake.file(fileOf(slot)));
    }
    void makeUsable(int slot) const { std::filesystem::remove(fake.file(fileOf(slot))); }

    bool open() { return fake.choose(window->mnuplayer); }
    windows::frmzarnooptions& options() { return *window->frmzarnooptions; }
    // Types into the name box; "\r" is Enter.
    bool type(const std::string& keys) { return fake.type(options().player1, keys); }

    std::vector<Notice> noticesSince(std::size_t first) const
    {
        const auto& shown = fake.notices.shown();
        return {shown.begin() + static_cast<std::ptrdiff_t>(first), shown.end()};
    }

    // The books of a player: what the bank gained over what was put in is what was won
    // over what was wagered.
    static void expectBooksBalance(const machine::playerrec& r) { EXPECT_TRUE(booksBalance(r)); }
    machine::playerrec working() const
    {
        return {values.playername, values.gamesplayed, values.bank,  values.totalwon,
                values.totalwagered, values.totalinvested, values.speed, values.wincounteron};
    }

    // Players whose books balance.
    const machine::playerrec ace{"Ace", 7, 500, 1234, 2000, 1266, 4, 1};
    const machine::playerrec bob{"bob", 3, 40, 30, 90, 100, 10, 0};
};
