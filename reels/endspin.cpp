#include "machine/zarno.h"
#include "platform/checked.h"
#include "reels/pay_table.h"
#include "reels/pays.h"

#include <cmath>
#include <string>

// The end of every game: pays, booking, the payout control, the reel scroll, the win
// tune and the win credited.
namespace machine {

using platform::checked::add;
using platform::checked::mul;
using platform::checked::sub;

namespace {

// The payout control tightens at a return of 90 % and relaxes at 60 % or below; while
// tight, any outcome paying 2.5 times its stake or more is taken back unseen.
constexpr double TightenAtPercent = 90;
constexpr double RelaxAtPercent = 60;
constexpr double VoidedWinToStake = 2.5;

} // namespace

// Answers true when the payout control voided the outcome: the game is then drawn
// again by the caller.
bool zarno::endspin()
{
    spinwin = 0;
    winline.fill(0);

    if (reels::scatterMultiplier(scores.scattercount) > 0) {
        spinwin = add(spinwin, reels::scatterPay(scores, stake()));
        Timer2.setEnabled(true);
    }
    for (int i = 1; i <= linesplayed; ++i) {
        const reels::LinePay pay = reels::payLine(scores, i, betperline);
        if (pay.run > 0) {
            spinwin = add(spinwin, pay.credits);
            winline[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
            wincount[static_cast<std::size_t>(i)] = pay.run;
        }
        // As the game's rules ask, an earlier game's run on this payline counts too; the
        // presentation then finds no payline won and stops at its first tick.
        if (wincount[static_cast<std::size_t>(i)] >= 2)
            Timer1.setEnabled(true);
    }
    if (spinwin > 0)
        countstep = 1;
    for (int i = 1; i <= 20; ++i)
        if (scores.subsline[static_cast<std::size_t>(i)] > 0)
            Timer4.setEnabled(true);
    if (freespins > 0)
        spinwin = mul(spinwin, 2);

    wv.totalwon = add(wv.totalwon, spinwin);
    wv.totalwagered = add<std::int32_t>(wv.totalwagered, stake());
    wv.gamesplayed = add(wv.gamesplayed, 1);
    wv.bank = sub<std::int32_t>(wv.bank, stake());
    gameBooked = true;
    LABLAST.setCaption(std::to_string(stake()));

    if (payoutControlVoids())
        return true;

    // As the game's rules ask, the free games leave the CREDIT display alone until the feature ends.
    if (freespins < 1)
        refreshCredit();
    svc.events.runPendingEvents();

    reelScroll();

    if (scores.scattercount >= 3)
        featureTrigger();

    if (spinwin > 0) {
        const reels::WinTune tune = reels::winTune(spinwin);
        playsound(tune.sound);
        Timerwincounter.setInterval(tune.interval);
        wv.tunesecs = tune.tunesecs;
    } else {
        wv.tunesecs = 1;
        countstep = 0;
    }
    svc.events.runPendingEvents();

    if (featureInProgress())
        featureStep();
    else
        normalEnd();
    return false;
}

bool zarno::payoutControlVoids()
{
    if (wv.totalwon == 0 || wv.totalwagered == 0)
        return false;
    const double percent = std::trunc(static_cast<double>(wv.totalwon) / wv.totalwagered * 100);
    if (percent >= TightenAtPercent)
        tightmode = 1;
    else if (percent <= RelaxAtPercent)
        tightmode = 0;
    if (tightmode != 1 || spinwin < VoidedWinToStake * stake())
        return false;
    wv.totalwagered = sub<std::int32_t>(wv.totalwagered, stake());
    wv.totalwon = sub(wv.totalwon, spinwin);
    wv.bank = add<std::int32_t>(wv.bank, stake());
    wv.gamesplayed = sub(wv.gamesplayed, 1);
    gameBooked = false;
    Timer1.setEnabled(false);
    Timerwincounter.setEnabled(false);
    spinwin = 0;
    scores.scattercount = 0;
    return true;
}

void zarno::normalEnd()
{
    wv.bank = add(wv.bank, spinwin);
    gameBooked = false;
    if (spinwin < 1)
        LABWIN.setCaption("No Win");
    else
        Timerwincounter.setEnabled(true);
    if (spinwin > 0 && freespins == 0)
        doublebutton.setEnabled(true);
}

} // namespace machine
