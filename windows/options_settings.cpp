/*
 * Each click handler writes the chosen setting straight into the working values or resizes the
 * main window; nothing is saved here.
 */
#include "machine/zarno.h"
#include "reels/reel_speeds.h"
#include "windows/frmzarnooptions.h"

// The options window's settings: reel speed, win counter and display size.
namespace windows {

void frmzarnooptions::setspeed_Click(int Index)
{
    // An out-of-range index raises the runtime's subscript error instead of reading past the
    // table; button 0 stores the first code and shows speed 1.
    if (Index < 0 || Index >= static_cast<int>(reels::ReelSpeeds.size()))
        throw platform::RuntimeError(platform::ErrorNumber::SubscriptOutOfRange);
    wv.speed = reels::ReelSpeeds[static_cast<std::size_t>(Index)].code;
    speedlab.setCaption("Current Speed =   " + std::to_string(Index + 1));
}

void frmzarnooptions::wincounter_Click(int Index)
{
    if (Index == 1) {
        wv.wincounteron = 1;
        wincounter(1).setCaption("Wincounter ON");
        wincounter(2).setCaption("");
    } else if (Index == 2) {
        wv.wincounteron = 0;
        wincounter(1).setCaption("");
        wincounter(2).setCaption("Wincounter OFF");
    }
}

void frmzarnooptions::changeDisplaySize(float width, float height)
{
    main_.ChangeRes(width, height);
    // After each resolution change the main window gets its size in twips again and returns to the
    // top-left corner.
    main_.setSize(9765, 7365);
    main_.move(0, 0);
}

void frmzarnooptions::SSOption1_Click()
{
    changeDisplaySize(800, 600);
}

void frmzarnooptions::SSOption2_Click()
{
    changeDisplaySize(640, 480);
}

} // namespace windows
