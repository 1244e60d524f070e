#include "machine/zarno.h"
#include "reels/reel_speeds.h"
#include "reels/tempo.h"

// The reel scroll: all five strips run down together; reel 1 reaches its stop first,
// then each further reel runs three cells to its own stop while the reel before it
// settles back from its overshoot. Every move is on screen before the pause after it;
// no event runs meanwhile.
namespace machine {

namespace {

constexpr int ReelStopSound = 113;
constexpr int FirstScatterStopSound = 114; // 114..118 for reels 1..5
constexpr platform::Twips StartOfRun = -32400;
constexpr platform::Twips Overshoot = 1200;
constexpr platform::Twips SettleMove = 60;
constexpr platform::Twips LastSettleMove = 50;
constexpr platform::Twips RunUp = 4050; // three cells before the stop

} // namespace

void zarno::reelScroll()
{
    const std::int16_t speed = wv.speed;
    const platform::Twips step = reels::reelstep(speed);
    const auto top = [this](int reel) { return reeltop[static_cast<std::size_t>(reel)]; };
    // A running strip's Top is p - 45; the reel reaching its stop runs 1200 lower.
    const auto runFrom = [this](int firstReel, platform::Twips p) {
        for (int reel = firstReel; reel <= 5; ++reel)
            reelStrip(reel).setTop(p - 45);
    };

    for (platform::Twips p = StartOfRun; p <= top(1); p += step) {
        reel1.setTop(p - 45 + Overshoot);
        runFrom(2, p);
        svc.events.pause(reels::tempo::allReelsRun(speed));
    }
    platform::Twips overshot = top(1) + Overshoot;
    platform::Twips d = 0;
    playsound(ReelStopSound);

    for (int reel = 2; reel <= 5; ++reel) {
        const int settling = reel - 1;
        for (int pass = 0; pass < 2; ++pass) {
            // As the game's rules ask, each pass sounds the settling reel's scatter, reel 4's only with two or more.
            const bool scatterSounds = scores.scatterpos[static_cast<std::size_t>(settling)] > 0
                && (settling != 4 || scores.scattercount >= 2);
            if (scatterSounds)
                playsound(FirstScatterStopSound + settling - 1);
            // As the game's rules ask, each pass starts the running reels again: they jump back.
            for (platform::Twips p = top(reel) - RunUp; p <= top(reel); p += step) {
                if (d < Overshoot) {
                    d += SettleMove;
                    reelStrip(settling).setTop(overshot - d);
                }
                reelStrip(reel).setTop(p - 45 + Overshoot);
                runFrom(reel + 1, p);
                svc.events.pause(reels::tempo::reelRunsIn(speed, reel));
            }
        }
        overshot = top(reel) + Overshoot;
        d = 0;
        playsound(ReelStopSound);
    }
    if (scores.scatterpos[5] > 0 && scores.scattercount >= 2)
        playsound(FirstScatterStopSound + 4);

    for (d = 0; d <= Overshoot; d += LastSettleMove) {
        reel5.setTop(top(5) + Overshoot - d);
        svc.events.pause(reels::tempo::lastReelSettles(speed));
    }
}

} // namespace machine
