#include "machine/zarno.h"
#include "reels/paylines.h"

// The paying scatters turn as globes; the substitute recedes, bursts and is reborn.
// Both draw in the highlight cells over the symbols; their frame counters carry over
// from one game to the next.
namespace machine {

namespace {

constexpr std::int16_t GlobeFrames = 20;
constexpr std::int16_t PlanetFrames = 28;

} // namespace

void zarno::Timer2_Timer()
{
    if (++scatterframe > GlobeFrames)
        scatterframe = 1;
    for (int reel = 1; reel <= 5; ++reel) {
        const std::int16_t cell = scores.scatterpos[static_cast<std::size_t>(reel)];
        if (reels::isCellOfReel(cell, reel)) {
            flasher(cell).setPicture(ImageList1.listImage(scatterframe));
            flasher(cell).setVisible(true);
        }
    }
}

void zarno::Timer4_Timer()
{
    if (++subsframe > PlanetFrames)
        subsframe = 1;
    for (int reel = 1; reel <= 5; ++reel) {
        const std::int16_t cell = scores.subspos[static_cast<std::size_t>(reel)];
        if (reels::isCellOfReel(cell, reel))
            flasher(cell).setPicture(ImageList2.listImage(subsframe));
    }
}

} // namespace machine
