#include "machine/player_files.h"

#include "platform/runtime_error.h"

namespace machine {

namespace {

// A record that cannot be written or read (a name too long, a damaged file) is an
// error of the player file, as a failed write or read is: it names the file.
template <typename Step>
auto onPlayerFile(const WorkingValues& values, Step step)
{
    try {
        return step();
    } catch (const platform::RuntimeError& error) {
        throw error.concerning(values.playerfile);
    }
}

} // namespace

void SavePlayer(platform::RecordFiles& files, WorkingValues& values)
{
    values.rec.name = values.playername;
    values.rec.gamesplayed = values.gamesplayed;
    values.rec.bank = values.bank;
    values.rec.totalwon = values.totalwon;
    values.rec.totalwagered = values.totalwagered;
    values.rec.totalinvested = values.totalinvested;
    values.rec.speed = values.speed;
    values.rec.wincounteron = values.wincounteron;
    files.write(values.playerfile, onPlayerFile(values, [&] { return encodePlayerRecord(values.rec); }), 1);
}

void LoadPlayer(platform::RecordFiles& files, WorkingValues& values)
{
    values.rec.name.clear();
    const platform::Bytes record = files.read(values.playerfile, RecordLength, 1);
    values.rec = onPlayerFile(values, [&] { return decodePlayerRecord(record); });
    values.playername = values.rec.name;
    values.gamesplayed = values.rec.gamesplayed;
    values.bank = values.rec.bank;
    values.totalwon = values.rec.totalwon;
    values.totalwagered = values.rec.totalwagered;
    values.totalinvested = values.rec.totalinvested;
    values.speed = values.rec.speed;
    values.wincounteron = values.rec.wincounteron;
}

} // namespace machine
