#pragma once

#include <functional>
#include <utility>

namespace platform {
class Command3D;
class EventLoop;
}

namespace machine {

// One game at a time. From the press that starts a game until that game has been
// booked, no other game starts: a game lets events run at a few points, and a game
// started there would run on the values of the one around it. Whatever comes meanwhile
// and would act on a game's values is held here and acts once the game is booked:
//
// - a BET or TAKE WIN press, by hand or from code, if its button can still be pressed
//   then. The free games press a hidden BET button from code: the game that ran
//   meanwhile has started its own wait for the next one, so that press lapses;
// - the opening of the options window, which saves the player and shows the statistics
//   and withdraws the win on offer: it opens on the booked game;
// - a player switch. For a switch the whole free-games feature counts as one game, and so
//   does a gamble: the feature's games, its total credited at the end and whatever the
//   gamble makes of a win book into the player who won them, and a switch clicked during
//   either is made once its end is booked. A DOUBLE UP press can come wherever events
//   run, ahead of a switch the game's end has posted: the switch, going through its
//   handler again, is then held anew until the gamble ends.
//
// What was held acts from the event loop, after the handler that ran the game has
// returned, exactly as the same click would between games: run inside that handler, a
// notice of the options window would hold it up, and with it the timer that drives the
// free games.
//
// Leaving the program is not held: it ends the running game where it stands, with what
// that game has booked (see zarno::leave).
class OneGameAtATime {
public:
    // `playerEngaged` answers whether a free-games feature runs or the gamble's panel is
    // open: what a player switch waits for beside a game.
    OneGameAtATime(platform::EventLoop& events, std::function<bool()> playerEngaged)
        : events_(events), playerEngaged_(std::move(playerEngaged)) {}

    bool gameRunning() const { return running_; }

    // A game starts: from its press until gameBooked.
    void gameStarts() { running_ = true; }
    // The running game is booked: the next may start.
    void gameBooked() { running_ = false; }

    // Each answers true when the action has to wait and is held; the latest of a kind
    // replaces an earlier one still held.
    bool holdPress(platform::Command3D& button);
    bool holdOptions(std::function<void()> open);
    // A switch to the player of slot `slot`, 1 to 6.
    bool holdSwitch(int slot, std::function<void()> makeSwitch);
    // The slot a held switch goes to, 0 while none is held: until it is made, the player
    // being left is still the current one.
    int switchHeldTo() const { return heldSwitch_ ? heldSwitchSlot_ : 0; }

    // The handler that ran a game returns (or a feature ended without one, or a gamble
    // ended): what was held and may act now is posted to the event loop, the switch
    // first (unless a feature goes on or the gamble is open), so that the next game books
    // into the new player. Each goes through its own handler again, which holds it anew
    // should a game run or the gamble open by then.
    void releaseHeld();

private:
    platform::EventLoop& events_;
    std::function<bool()> playerEngaged_;
    bool running_ = false;
    platform::Command3D* heldPress_ = nullptr;
    std::function<void()> heldOptions_;
    std::function<void()> heldSwitch_;
    int heldSwitchSlot_ = 0;
};

} // namespace machine
