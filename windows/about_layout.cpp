#include "windows/aboutzarno.h"

// The About window as it stands when it is loaded: its border and icon, every control's
// place and size in twips, in the toolkit's default font, and the tab order.
namespace windows {

using namespace platform;

namespace {

constexpr Colour Black = 0x000000;
constexpr Colour Grey = 0x808080;
constexpr Colour White = 0xFFFFFF;

void place(Form& window, Control& control, Twips left, Twips top, Twips width, Twips height)
{
    control.move(left, top, width, height);
    window.addBehind(control);
}

} // namespace

void aboutzarno::layOut()
{
    setBorder(Border::FixedDialog);
    setMinMaxButtons(false);
    setShowInTaskbar(false);
    setIcon(Picture{"icon"});
    // Every opening cuts the window down to the controls above the rule.
    setClientSize(5730, 6750);
    move(975, 1335);

    place(*this, cmdSysInfo, 120, 1920, 1245, 345);
    cmdSysInfo.setCaption("&System Info...");
    place(*this, cmdOK, 1440, 1920, 1260, 345);
    cmdOK.setCaption("OK");
    for (Command3D* button : {&cmdSysInfo, &cmdOK})
        button->setAlignment(Alignment::Centre); // a command button's caption is centred
    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);

    place(*this, picIcon, 240, 240, 510, 510);
    picIcon.setPicture(Picture{"icon"});
    picIcon.setBorder(false);
    picIcon.setBackColor(SystemButtonFace);

    place(*this, lblTitle, 1200, 120, 3885, 360);
    lblTitle.setForeColor(Black);
    place(*this, lblVersion, 1200, 480, 4005, 225);
    place(*this, lblDescription, 120, 960, 5535, 1290);
    lblDescription.setForeColor(Black);
    lblDescription.setWordWrap(true);
    lblDescription.setCaption("This is as close as I can get to the machines found in the clubs and casinos around "
                              "Australia. It will return on average 87.5% .");

    // The grey line lies over the upper half of the two-pixel white one.
    place(*this, Line1(1), 0, 0, 0, 0);
    Line1(1).setEnds(90, 2445, 5654, 2445);
    Line1(1).setBorderColor(Grey);
    place(*this, Line1(0), 0, 0, 0, 0);
    Line1(0).setEnds(105, 2460, 5654, 2460);
    Line1(0).setBorderColor(White);
    Line1(0).setBorderWidth(2);

    setTabOrder({&cmdOK, &picIcon, &cmdSysInfo});
}

void aboutzarno::connectHandlers()
{
    onQueryUnload = [this] { Form_QueryUnload(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdSysInfo.onClick = [this] { cmdSysInfo_Click(); };
}

// Loading the window runs its load handler.
aboutzarno::aboutzarno(::machine::zarno& main, Services& services) : Form("aboutzarno"), main_(main), svc(services)
{
    layOut();
    connectHandlers();
    Form_Load();
}

} // namespace windows
