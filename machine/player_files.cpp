#include "machine/player_files.h"

namespace machine {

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
    files.write(values.playerfile, encodePlayerRecord(values.rec), 1);
}

void LoadPlayer(platform::RecordFiles& files, WorkingValues& values)
{
    values.rec.name.clear();
    values.rec = decodePlayerRecord(files.read(values.playerfile, RecordLength, 1));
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
