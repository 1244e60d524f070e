#include "machine/zarno.h"
#include "presentation/payline_drawing.h"
#include "presentation/tempo.h"
#include "reels/paylines.h"

// The winning paylines, shown one after another: each for nine ticks, its segments
// and its winning symbols blinking against its number panel.
namespace machine {

namespace {

constexpr std::int16_t TicksOnShow = 9;

} // namespace

void zarno::Timer1_Timer()
{
    const auto won = [this](int line) { return winline[static_cast<std::size_t>(line)] > 0; };
    int marked = 0;
    for (int i = 1; i <= linesplayed; ++i)
        marked += won(i) ? 1 : 0;
    if (marked == 0) {
        Timer1.setEnabled(false);
        return;
    }
    ++showticks;
    ++flashphase;
    // Keep the line on show for its nine ticks, then move to the next marked line.
    for (;;) {
        if (showline > linesplayed) {
            showline = 1;
            showticks = 1;
        }
        if (won(showline) && showticks <= TicksOnShow)
            break;
        ++showline;
        showticks = 1;
    }
    // The start of a game and the PLAY buttons leave the phase above 1: a phase-0 tick.
    if (flashphase > 1)
        flashphase = 0;
    if (showticks == TicksOnShow)
        flashphase = 0;

    const int line = showline;
    for (platform::Line& segment : Lineflash) {
        const presentation::Segment& s = presentation::segmentsOf(line)[static_cast<std::size_t>(segment.index() - 1)];
        segment.setEnds(s.x1, s.y1, s.x2, s.y2);
    }
    for (platform::Line& segment : Lineflash) {
        segment.setBorderColor(reels::paylinecolour(line));
        segment.setVisible(flashphase != 0);
    }
    l(line).setVisible(flashphase != 1);

    if (scores.scattercount > 1)
        for (int reel = 1; reel <= 5; ++reel)
            if (const std::int16_t cell = scores.scatterpos[static_cast<std::size_t>(reel)])
                flasher(cell).setVisible(true);
    for (int reel = 1; reel <= wincount[static_cast<std::size_t>(line)]; ++reel) {
        const int cell = reels::cellNumber(reel, reels::payline(line).rows[static_cast<std::size_t>(reel - 1)]);
        if (cell == scores.subspos[static_cast<std::size_t>(reel)])
            flasher(cell).setVisible(true);
        else
            flasher(cell).setVisible(flashphase != 0);
    }
    svc.events.runPendingEvents();
    svc.events.pause(presentation::tempo::LineTick);
}

} // namespace machine
