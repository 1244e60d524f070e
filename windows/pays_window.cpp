#include "machine/zarno.h"
#include "windows/zarnopays.h"

// The pay-table window: its layout, its opening from the main window's menu, and its
// two ways out, the button and the close box.
namespace machine {

void zarno::mnuptble_Click()
{
    if (featureOrGambleUnderWay())
        return;
    stopsound();
    SSPanel1.setVisible(false);
    setEnabled(false);
    zarnopays.load(*this).show();
}

} // namespace machine

namespace windows {

using namespace platform;

// A sizable window whose controls keep their places and sizes whatever its size.
zarnopays::zarnopays(::machine::zarno& main) : Form("zarnopays"), main_(main)
{
    setCaption("PAYTABLE");
    setBorder(Border::Sizable);
    setMinMaxButtons(true);
    setColours(SystemWindowBackground, foreColor());
    setIcon(Picture{"icon"});
    setClientSize(8175, 6855);
    move(0, 1545);

    // The button lies on the picture, in its dark area below the substitute's lines.
    Command1.move(3960, 1440, 1692, 375);
    Command1.setCaption("close  paytable");
    Command1.setFont(Font{"MS Sans Serif", 8.25, true});
    Command1.setAlignment(Alignment::Centre); // a command button's caption is centred
    addBehind(Command1);
    Image1.move(0, 0, 8115, 6855);
    Image1.setPicture(Picture{"pay_schedule"});
    Image1.setStretch(true);
    addBehind(Image1);
    setTabOrder({&Command1});

    onQueryUnload = [this] { Form_QueryUnload(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void zarnopays::Command1_Click()
{
    main_.zarnopays.unload();
    main_.setEnabled(true);
}

// The close box closes the window as the button does; it is never refused.
void zarnopays::Form_QueryUnload()
{
    Command1_Click();
}

} // namespace windows
