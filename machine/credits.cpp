#include "gamble/credit_room.h"
#include "machine/bet_buttons.h"
#include "machine/credit_limits.h"
#include "machine/zarno.h"
#include "platform/checked.h"
#include "reels/paylines.h"

#include <string>

// What the player does to the credit before and between games: coins, Quick Credit,
// Zero Credit, the lines played and the bet per line, whose press starts a game.
namespace machine {

using platform::checked::add;
using platform::checked::mul;
using platform::checked::sub;

namespace {

constexpr std::int32_t CoinCredits = 20;
constexpr std::int32_t QuickCredits = 5000;
constexpr std::int32_t QuickCreditLimit = 50000;
constexpr std::int16_t LinesOfPlayButton[5] = {1, 5, 10, 15, 20};

// Credit refused, at Quick Credit's limit or at the top of 32 bits: the bank stays.
void showCreditLimit(platform::Notices& notices)
{
    notices.show(zarno::NoticeTitle,
                 "Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn't take long !!!)",
                 platform::Notices::Icon::Information);
}

} // namespace

// At the top of the credits no game starts (see roomForGame), and the player is told
// so as at Quick Credit's limit. A free-games feature that cannot take its next game
// ends there, its total so far credited; what waited for its end may then act. Between
// games the refusal gives the buttons back as a game refused for credit does: COINS,
// which the gamble's TAKE WIN leaves disabled until a game has run or been refused,
// would otherwise stay so for as long as no game can start.
bool zarno::refusedAtTheTop()
{
    if (roomForGame(wv, featurewin))
        return false;
    if (freespins > 0) {
        endFeatureAtTheTop();
        oneGameAtATime.releaseHeld();
    } else {
        unlockButtons();
    }
    showCreditLimit(svc.notices);
    return true;
}

std::int16_t zarno::stake() const
{
    return mul(linesplayed, betperline);
}

void zarno::refreshCredit()
{
    PANELBANK.setCaption(std::to_string(wv.bank));
}

void zarno::lockButtons()
{
    COINSIN.setEnabled(false);
    for (platform::Command3D& button : play)
        button.setEnabled(false);
    for (int i = 1; i <= 5; ++i)
        payline(i).setEnabled(false);
}

void zarno::unlockButtons()
{
    for (platform::Command3D& button : play)
        button.setEnabled(true);
    for (int i = 1; i <= 5; ++i)
        payline(i).setEnabled(true);
    COINSIN.setEnabled(true);
}

void zarno::COINSIN_Click()
{
    SSPanel1.setVisible(false);
    if (!roomForCredit(wv, CoinCredits)) {
        showCreditLimit(svc.notices);
        return;
    }
    wv.bank = add(wv.bank, CoinCredits);
    wv.totalinvested = add(wv.totalinvested, CoinCredits);
    refreshCredit();
}

void zarno::mnuquickcredit_Click()
{
    if (freespins > 0)
        return;
    stopsound();
    // The limit is tested without adding to the bank, which the gamble may have brought
    // near the top of 32 bits. During a gamble the bank keeps room for what TAKE WIN may
    // pay into it.
    if (wv.bank <= QuickCreditLimit - QuickCredits && roomForCredit(wv, QuickCredits) &&
        gamble::roomBeside(wv.bank, QuickCredits, gamblepayable)) {
        wv.bank = add(wv.bank, QuickCredits);
        wv.totalinvested = add(wv.totalinvested, QuickCredits);
        refreshCredit();
    } else {
        showCreditLimit(svc.notices);
    }
}

void zarno::mnuzerocredit_Click()
{
    stopsound();
    wv.totalinvested = sub(wv.totalinvested, wv.bank);
    wv.bank = 0;
    refreshCredit();
    // The win on offer to DOUBLE UP has left the bank with the rest.
    doublebutton.setEnabled(false);
}

void zarno::payline_Click(int Index)
{
    if (refusedAtTheTop())
        return;
    if (Index >= 1 && Index <= 5)
        linesplayed = LinesOfPlayButton[Index - 1];
    for (int n = 1; n <= 20; ++n)
        l(n).setBackColor(reels::paylinecolour(n));
    for (int n = linesplayed + 1; n <= 20; ++n) {
        l(n).setBackColor(0xFFFFFF);
        l(n).setVisible(true);
    }
    // As the game's rules ask, the blink phase counts the cells here and is left at 16: the
    // winning-line presentation's next tick is a phase-0 tick.
    for (flashphase = 1; flashphase <= 15; ++flashphase)
        flasher(flashphase).setVisible(false);
}

void zarno::play_Click(int Index)
{
    // One game at a time: a press while a game runs waits for its end.
    if (oneGameAtATime.holdPress(play(Index)) || refusedAtTheTop())
        return;
    stopsound();
    // As the game's rules ask, a refused press too restarts a running count-up from zero.
    if (freespins == 0)
        counted = 0;
    lockButtons();
    if (freespinsplayed >= freespins) {
        if (Index >= 1 && Index <= 6)
            betperline = BetOfButton[Index - 1];
        if (stake() > wv.bank) {
            playsound(107);
            SSPanel1.setVisible(true);
            betperline = 0;
            unlockButtons();
            return;
        }
    }
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer4.setEnabled(false);
    if (freespins == 0) {
        doublebutton.setVisible(true);
        LABWIN.setCaption("");
        Timerwincounter.setEnabled(false);
    }
    scores.scatterpos.fill(0);
    wincount.fill(0);
    stopreel1();
    svc.events.runPendingEvents();
    // A DOUBLE UP press taken there has opened the gamble, which locks these buttons
    // until it ends and gives them back itself.
    if (!pandouble.visible())
        unlockButtons();
    oneGameAtATime.releaseHeld();
}

} // namespace machine
