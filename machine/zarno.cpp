/*
 * Builds the main window and starts it. The constructor gives the helper objects the shared
 * services and working values, lays out the cabinet's controls, then binds each control's event to
 * its handler. Main creates the window, registers it with the window service, runs its load
 * handler through platform::dispatch, and hands ownership back to the caller.
 */
#include "machine/zarno.h"

namespace machine {

// The lambda given to oneGameAtATime is not run here: it reads freespins and the gamble panel's
// visibility each time it is called.
zarno::zarno(platform::Services& services, WorkingValues& values)
    : Form("zarno"), oneGameAtATime(services.events, [this] { return featureOrGambleUnderWay(); }),
      frmzarnooptions(services.windows), aboutzarno(services.windows),
      zarnopays(services.windows), svc(services), wv(values)
{
    layOut();
    connectHandlers();
}

platform::PictureBox& zarno::reelWindow(int reel)
{
    platform::PictureBox* windows[5] = {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5};
    // Reels are numbered 1..5, so reel 3 maps to windows[2], which is Picture3.
    return *windows[reel - 1];
}

platform::Image& zarno::reelStrip(int reel)
{
    platform::Image* strips[5] = {&reel1, &reel2, &reel3, &reel4, &reel5};
    return *strips[reel - 1];
}

void zarno::connectHandlers()
{
    onQueryUnload = [this] { Form_QueryUnload(); };
    mnuexit.onClick = [this] { mnuexit_Click(); };
    mnuquickcredit.onClick = [this] { mnuquickcredit_Click(); };
    mnuzerocredit.onClick = [this] { mnuzerocredit_Click(); };
    mnuplayer.onClick = [this] { mnuplayer_Click(); };
    mnuabout.onClick = [this] { mnuabout_Click(); };
    mnuptble.onClick = [this] { mnuptble_Click(); };
    COINSIN.onClick = [this] { COINSIN_Click(); };
    for (int i = 1; i <= 5; ++i)
        payline(i).onClick = [this, i] { payline_Click(i); };
    for (platform::Command3D& button : play)
        button.onClick = [this, i = button.index()] { play_Click(i); };
    takewin.onClick = [this] { takewin_Click(); };
    Timerrespin.onTimer = [this] { Timerrespin_Timer(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Timer4.onTimer = [this] { Timer4_Timer(); };
    Timerwincounter.onTimer = [this] { Timerwincounter_Timer(); };
    doublebutton.onClick = [this] { doublebutton_Click(); };
    betred.onClick = [this] { betred_Click(); };
    betblack.onClick = [this] { betblack_Click(); };
    cancelbet.onClick = [this] { cancelbet_Click(); };
}

std::unique_ptr<zarno> Main(platform::Services& services, WorkingValues& values)
{
    auto window = std::make_unique<zarno>(services, values);
    services.windows.create(*window);
    // The lambda captures window by reference and runs only after the window is created; the
    // unique_ptr is then returned, so the caller owns the window.
    platform::dispatch(services, [&] { window->Form_Load(); });
    return window;
}

} // namespace machine
