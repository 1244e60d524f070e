#include "machine/zarno.h"
#include "reels/reel_strips.h"
#include "reels/scoring.h"

// The start of every game: the screen and the tables of the last game cleared, then
// five stops drawn and scored, reel by reel.
namespace machine {

namespace {

// ImageList1's picture 21: an empty cell of star field.
constexpr int EmptyCellPicture = 21;

// Reel 1's stops 19 to 21 and reel 2's stops 1 and 2 show those strips' substitutes;
// the two never show theirs together.
constexpr bool reel1ShowsSubstitute(int stop) { return stop >= 19 && stop <= 21; }

} // namespace

void zarno::stopreel1()
{
    oneGameAtATime.gameStarts();
    // A voided outcome is drawn again at once, as often as needed, within this game.
    do {
        spinStartReset();
        for (int reel = 1; reel <= reels::ReelCount; ++reel) {
            drawStop(reel);
            reels::scoreReel(scores, reel, reelstop[static_cast<std::size_t>(reel)]);
            reeltop[static_cast<std::size_t>(reel)] = -1350 * reelstop[static_cast<std::size_t>(reel)];
        }
    } while (endspin());
    oneGameAtATime.gameBooked();
}

void zarno::spinStartReset()
{
    doublebutton.setEnabled(false);
    lastfeaturewin = 0;
    SSPanel1.setVisible(false);
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer4.setEnabled(false);
    scores.scatterpos.fill(0);
    scores.subspos.fill(0);
    scores.scattercount = 0;
    scores.clearLines();
    Timerrespin.setEnabled(false);
    for (int n = 1; n <= 20; ++n)
        l(n).setVisible(true);
    // As the game's rules ask, the blink phase counts the panels and is left at 21.
    for (flashphase = static_cast<std::int16_t>(linesplayed + 1); flashphase <= 20; ++flashphase) {
        l(flashphase).setBackColor(platform::SystemWindowBackground);
        l(flashphase).setVisible(true);
    }
    for (platform::Line& segment : Lineflash)
        segment.setVisible(false);
    svc.events.runPendingEvents();
    for (int cell = 1; cell <= 15; ++cell) {
        flasher(cell).setVisible(false);
        flasher(cell).setPicture(ImageList1.listImage(EmptyCellPicture));
    }
    // As the game's rules ask, the globe's timer is switched off once more.
    Timer2.setEnabled(false);
}

// Each stop is one even draw of 1..22. When reel 1 shows its substitute, reel 2's stop
// is drawn evenly among the 20 stops that do not show reel 2's, in one draw.
void zarno::drawStop(int reel)
{
    const double r = svc.random.draw();
    std::int16_t stop = 0;
    if (reel == 2 && reel1ShowsSubstitute(reelstop[1]))
        stop = static_cast<std::int16_t>(static_cast<int>(r * 20) + 3);
    else
        stop = static_cast<std::int16_t>(static_cast<int>(r * reels::StopCount) + 1);
    reelstop[static_cast<std::size_t>(reel)] = stop;
}

} // namespace machine
