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
    for (int i = 1; i <= 6; ++i)
        play(i).setVisible(shown);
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
    takewin.setVisible(true);
    svc.events.runPendingEvents();
}

void zarno::featureStep()
{
    ++freespinsplayed;
    spinsleft.setCaption("Freespins Remaining    " + std::to_string(freespins - freespinsplayed));
    featurewin = add(featurewin, spinwin);
    if (freespinsplayed == freespins) {
        // The last game: its stake stays booked and the total is credited at once.
        freespinsplayed = 0;
        freespins = 0;
        counted = 0;
        countstep = 0;
        LABWIN.setCaption(std::to_string(featurewin));
        wv.bank = add(wv.bank, featurewin);
        refreshCredit();
        lastfeaturewin = featurewin;
        featurewin = 0;
        showGameButtons(true);
        doublebutton.setEnabled(true);
        takewin.setVisible(false);
        return;
    }
    Timerwincounter.setEnabled(true);
    wv.totalwagered = sub<std::int32_t>(wv.totalwagered, stake());
    wv.gamesplayed = sub(wv.gamesplayed, 1);
    wv.bank = add<std::int32_t>(wv.bank, stake());
    scores.clearLines();
}

// The BET button of the current bet, pressed from code: the BET handler plays the game
// without a credit test while the feature is in progress. A TAKE WIN press taken while
// events ran may have played the feature's last game: then no game follows.
void zarno::Timerrespin_Timer()
{
    svc.events.runPendingEvents();
    if (!featureInProgress())
        return;
    constexpr std::pair<std::int16_t, int> buttonOfBet[] = {{1, 1}, {2, 2}, {3, 3}, {5, 4}, {10, 5}, {20, 6}};
    for (const auto& [bet, button] : buttonOfBet)
        if (bet == betperline)
            play(button).setValue(true);
}

// TAKE WIN skips the count and the wait: the next free game starts after a second. A
// press while a free game runs waits for that game's end (see stopreel1); a free game
// that ran during the second and ended the feature leaves nothing to start.
void zarno::takewin_Click()
{
    if (gameRunning) {
        takewinHeld = true;
        return;
    }
    stopsound();
    Timerwincounter.setEnabled(false);
    LABWIN.setCaption(std::to_string(featurewin));
    svc.events.pause(reels::tempo::TakeWinWait);
    svc.events.runPendingEvents();
    takewin.setEnabled(false);
    if (featureInProgress())
        stopreel1();
}

} // namespace machine
