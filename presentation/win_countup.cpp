#include "machine/zarno.h"
#include "platform/checked.h"
#include "presentation/countup_steps.h"
#include "presentation/tempo.h"

#include <string>

// The WIN display counts up to the win, one step a tick, faster as the amount grows and
// three times as fast while the winning lines are shown. In the free games it counts
// the feature's total on, and its end starts the wait for the next free game.
namespace machine {

using platform::checked::add;
using platform::checked::mul;
using platform::checked::sub;

void zarno::Timerwincounter_Timer()
{
    // As the game's rules ask, every tick of a win enables TAKE WIN, hidden outside the free games.
    if (spinwin > 0)
        takewin.setEnabled(true);
    if (wv.wincounteron == 0)
        counted = spinwin;
    counted = add<std::int32_t>(counted, countstep);
    const bool freeGames = freespins > 0;
    countstep = presentation::countStep(counted, freeGames);
    if (Timer1.enabled())
        countstep = mul<std::int16_t>(countstep, 3);

    if (!freeGames) {
        if (counted < spinwin) {
            LABWIN.setCaption(std::to_string(counted));
            return;
        }
        LABWIN.setCaption(std::to_string(spinwin));
        refreshCredit();
        Timerwincounter.setEnabled(false);
        counted = 0;
        takewin.setEnabled(false);
        return;
    }

    bool longWait = false;
    // As the game's rules ask, a win-counter setting other than 0 and 1 counts up, then waits long.
    if (wv.wincounteron != 1 && counted >= spinwin) {
        longWait = true;
    } else if (counted < spinwin) {
        LABWIN.setCaption(std::to_string(add(sub(featurewin, spinwin), counted)));
        return;
    }
    LABWIN.setCaption(std::to_string(featurewin));
    Timerwincounter.setEnabled(false);
    counted = 0;
    countstep = 0;
    svc.events.runPendingEvents();
    // A TAKE WIN press taken there played the next game, which counts and waits by
    // itself or ended the feature: a wait armed now would outlive this game.
    if (Timerwincounter.enabled() || !featureInProgress())
        return;
    Timerrespin.setInterval(longWait ? mul<std::int32_t>(wv.tunesecs, 1000) : presentation::tempo::NextFreeGame);
    Timerrespin.setEnabled(true);
}

} // namespace machine
