#include "gamble/bet_colours.h"
#include "gamble/credit_room.h"
#include "machine/zarno.h"
#include "platform/checked.h"

#include <string>

// The gamble: DOUBLE UP takes the last win back out of the bank and puts it at risk on
// the wheel; RED or BLACK sends the ball round to a random place, doubling the amount
// at risk on the pressed colour and losing it on the other; TAKE WIN pays it back in.
namespace machine {

using platform::checked::add;
using platform::checked::mul;
using platform::checked::sub;

namespace {

constexpr int TakeWinSound = 106;
constexpr int GambleLostSound = 108;

std::string atRiskCaption(std::int32_t amount) { return "At Risk  " + std::to_string(amount); }

} // namespace

void zarno::doublebutton_Click()
{
    stopsound();
    mnuplayer.setEnabled(false);
    mnuptble.setEnabled(false);
    for (int cell = 1; cell <= 15; ++cell)
        flasher(cell).setVisible(false);
    Timer1.setEnabled(false);
    Timerwincounter.setEnabled(false);
    Timer2.setEnabled(false);
    Timer4.setEnabled(false);

    // The stake is the feature's total when it is still on offer, else the last win.
    const std::int32_t staking = lastfeaturewin > 0 ? lastfeaturewin : spinwin;
    const bool mayDouble = gamble::doublingFits(sub(wv.bank, staking), wv.totalwon, staking, staking);
    doublebutton.setEnabled(false);
    COINSIN.setEnabled(false);
    betred.setEnabled(mayDouble);
    betblack.setEnabled(mayDouble);
    cancelbet.setEnabled(true);
    // As the game's rules ask, the ball the last gamble left shows until RED or BLACK is pressed.
    pandouble.setVisible(true);
    for (platform::Command3D& button : play)
        button.setEnabled(false);
    for (int i = 1; i <= 5; ++i)
        payline(i).setEnabled(false);

    atrisk = staking;
    lastfeaturewin = 0;
    gamblestake = atrisk;
    gamblepayable = gamble::mostPayable(atrisk, mayDouble);
    LABWIN.setCaption(std::to_string(atrisk));
    risklab.setCaption(atRiskCaption(atrisk));
    wv.bank = sub(wv.bank, atrisk);
    refreshCredit();
}

void zarno::betred_Click()
{
    runBall(gamble::Red, betred, betblack);
}

void zarno::betblack_Click()
{
    runBall(gamble::Black, betblack, betred);
}

// The ball runs inside the press, letting pending events run at every place it shows:
// Zero Credit, Quick Credit and leaving the program can act there. The bank then
// changes as they say; the amount at risk is not in it.
void zarno::runBall(const gamble::BetColour& colour, platform::Command3D& pressed, platform::Command3D& other)
{
    stopsound();
    cancelbet.setEnabled(false);
    pressed.setEnabled(false);
    other.setEnabled(false);
    doublebutton.setEnabled(false);
    ballpos = 0;
    for (int place = 1; place <= gamble::BallPlaces; ++place)
        ball(place).setVisible(false);

    ballpos = gamble::restingPlace(svc.random.draw());
    gamblepayable = gamble::mostPayable(atrisk, true);

    const auto showBallAt = [&](int place, std::int32_t ms) {
        ball(place).setVisible(true);
        svc.events.runPendingEvents();
        svc.events.pause(ms);
        ball(place).setVisible(false);
    };
    for (int lap = 1; lap <= colour.fullLaps; ++lap)
        for (int place = 1; place <= gamble::BallPlaces; ++place)
            showBallAt(place, mul(colour.fullLapStep, lap));
    for (int place = 1; place <= ballpos; ++place)
        showBallAt(place, mul(colour.lastLapStep, place));
    ball(ballpos).setVisible(true);

    if (colour.winsOn(ballpos)) {
        playsound(colour.winSound);
        atrisk = mul(atrisk, 2);
        risklab.setCaption(atRiskCaption(atrisk));
        // A further gamble is offered only while TAKE WIN could pay its double.
        const bool mayDouble = gamble::doublingFits(wv.bank, wv.totalwon, atrisk, gamblestake);
        gamblepayable = gamble::mostPayable(atrisk, mayDouble);
        pressed.setEnabled(mayDouble);
        other.setEnabled(mayDouble);
        cancelbet.setEnabled(true);
        return;
    }

    playsound(GambleLostSound);
    svc.events.pause(colour.lossWait);
    gamblepayable = 0;
    mnuplayer.setEnabled(true);
    mnuptble.setEnabled(true);
    pandouble.setVisible(false);
    refreshCredit();
    LABWIN.setCaption(colour.lossCaption);
    for (int i = 1; i <= 5; ++i)
        payline(i).setEnabled(true);
    for (platform::Command3D& button : play)
        button.setEnabled(true);
    COINSIN.setEnabled(true);
    // A player switch waited for the gamble's end, now booked.
    oneGameAtATime.releaseHeld();
}

// TAKE WIN books only the gamble's gain: the staked win was booked when it was won.
void zarno::cancelbet_Click()
{
    pandouble.setVisible(false);
    doublebutton.setEnabled(false);
    wv.bank = add(wv.bank, atrisk);
    wv.totalwon = add(wv.totalwon, sub(atrisk, gamblestake));
    gamblepayable = 0;
    playsound(TakeWinSound);
    refreshCredit();
    LABWIN.setCaption(std::to_string(atrisk));
    mnuplayer.setEnabled(true);
    mnuptble.setEnabled(true);
    for (platform::Command3D& button : play)
        button.setEnabled(true);
    for (int i = 1; i <= 5; ++i)
        payline(i).setEnabled(true);
    // As the game's rules ask, COINS stays disabled until the next game has run or been refused.
    // A player switch waited for the gamble's end, now booked.
    oneGameAtATime.releaseHeld();
}

} // namespace machine
