#include "machine/bet_buttons.h"
#include "machine/zarno.h"
#include "platform/checked.h"
#include "reels/tempo.h"

#include <string>

// The free-games feature: three or more scatters award sixteen games that play by
// themselves with the same stake and doubled pays; every game's win goes into the
// feature's total, which is credited at the end and offered to the gamble.
namespace machine {

using platform::checked::add;
using platform::checked::sub;

namespace {

constexpr std::int16_t GamesPerTrigger = 16;
constexpr int FeatureSound = 102;

} // namespace

void zarno::showGameButtons(bool shown)
{
    for (platform::Command3D& button : play)
        button.setVisible(shown);
    for (int i = 1; i <= 5; ++i)
        payline(i).setVisible(shown);
    COINSIN.setVisible(shown);
    doublebutton.setVisible(shown);
}

void zarno::featureTrigger()
{
    freespins = add(freespins, GamesPerTrigger);
    showGameButtons(false);
    playsound(FeatureSound);
    svc.events.pause(reels::tempo::FeatureAnnounced);
    // As the game's rules ask, TAKE WIN shows as enabled or disabled as the count-ups left it.
    takewin.setVisible(true);
    svc.events.runPendingEvents();
}

// The books move in whole steps between two changes of a control, where leaving the
// program may come in: the win into the total together with the stake given back, and
// at the end the total into the bank (see settleBooks).
void zarno::featureStep()
{
    ++freespinsplayed;
    spinsleft.setCaption("Freespins Remaining    " + std::to_string(freespins - freespinsplayed));
    featurewin = add(featurewin, spinwin);
    if (freespinsplayed == freespins) {
        // The last game: its stake stays booked and the total is credited at once.
        gameBooked = false;
        endFeature();
        return;
    }
    wv.totalwagered = sub<std::int32_t>(wv.totalwagered, stake());
    wv.gamesplayed = sub(wv.gamesplayed, 1);
    wv.bank = add<std::int32_t>(wv.bank, stake());
    gameBooked = false;
    Timerwincounter.setEnabled(true);
    scores.clearLines();
}

void zarno::endFeature()
{
    freespinsplayed = 0;
    freespins = 0;
    counted = 0;
    countstep = 0;
    LABWIN.setCaption(std::to_string(featurewin));
    wv.bank = add(wv.bank, featurewin);
    lastfeaturewin = featurewin;
    featurewin = 0;
    refreshCredit();
    showGameButtons(true);
    // The total is offered only while the bank holds it: Zero Credit during the
    // feature leaves the total less the last stake.
    doublebutton.setEnabled(wv.bank >= lastfeaturewin);
    takewin.setVisible(false);
}

// Between two games, as leaving would end it: the feature's one stake is booked as its
// last game books it, and nothing counts or waits for a next game.
void zarno::endFeatureAtTheTop()
{
    Timerwincounter.setEnabled(false);
    Timerrespin.setEnabled(false);
    bookFeatureStake(wv);
    endFeature();
}

// The BET button of the current bet, pressed from code: the BET handler plays the game
// without a credit test while the feature is in progress. A TAKE WIN press taken while
// events ran has switched the wait off and played the next game itself: then the wait
// is over, and no game follows.
void zarno::Timerrespin_Timer()
{
    svc.events.runPendingEvents();
    if (!Timerrespin.enabled())
        return;
    if (const int button = buttonOfBet(betperline))
        play(button).setValue(true);
}

// TAKE WIN skips the count and the wait: the next free game starts after a second. The
// press starts that game, so no other game starts during the second (a press while a
// game runs waits for its end).
void zarno::takewin_Click()
{
    if (oneGameAtATime.holdPress(takewin) || refusedAtTheTop())
        return;
    oneGameAtATime.gameStarts();
    stopsound();
    Timerwincounter.setEnabled(false);
    Timerrespin.setEnabled(false);
    LABWIN.setCaption(std::to_string(featurewin));
    svc.events.pause(reels::tempo::TakeWinWait);
    svc.events.runPendingEvents();
    takewin.setEnabled(false);
    stopreel1();
    oneGameAtATime.releaseHeld();
}

} // namespace machine
