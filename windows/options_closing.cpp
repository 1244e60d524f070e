#include "machine/player_files.h"
#include "machine/zarno.h"
#include "reels/reel_speeds.h"
#include "windows/frmzarnooptions.h"

// Opening the options window from the main window's menu, and its two ways out: O.K.
// hides it, the close box unloads it.
namespace machine {

void zarno::mnuplayer_Click()
{
    if (pandouble.visible())
        return;
    // The window saves the player and shows the statistics: it opens on a booked game,
    // if it still may then.
    if (oneGameAtATime.holdOptions([this] { mnuplayer_Click(); }))
        return;
    stopsound();
    setEnabled(false);
    // A win not yet gambled can no longer be gambled.
    doublebutton.setEnabled(false);
    windows::frmzarnooptions& options = frmzarnooptions.load(*this, svc, wv);
    options.show();
    options.move(0, 0);
}

} // namespace machine

namespace windows {

namespace {

void hideHighlightCells(::machine::zarno& main)
{
    for (int cell = 1; cell <= 15; ++cell)
        main.flasher(cell).setVisible(false);
}

} // namespace

void frmzarnooptions::btnokplayer_Click()
{
    try {
        main_.stopsound();
        main_.saveSettledPlayer();
        player1.setText("");
        main_.setEnabled(true);
        main_.show();
        hideHighlightCells(main_);
        // As the game's rules ask, this comes after the save: the file keeps 0 until the next save.
        if (wv.speed == 0)
            wv.speed = reels::FastestSpeed;
        setVisible(false);
    } catch (const platform::RuntimeError&) {
        // The window stays open, the main window disabled; the close box still closes.
    }
}

void frmzarnooptions::Form_QueryUnload()
{
    try {
        main_.setEnabled(true);
        hideHighlightCells(main_);
        main_.doublebutton.setEnabled(false);
        // Before the save, so that the file gets 1.
        if (wv.speed == 0)
            wv.speed = reels::FastestSpeed;
        main_.stopsound();
        main_.saveSettledPlayer();
    } catch (const platform::RuntimeError&) {
        // The window closes all the same; what was done before the error stands.
    }
    main_.frmzarnooptions.unload();
}

} // namespace windows
