#include "machine/zarno.h"
#include "windows/aboutzarno.h"
#include "windows/application_title.h"
#include "windows/system_info.h"
#include "windows/version_line.h"

// Opening the About window from the main window's menu, its load handler, its two
// buttons and its close box.
namespace machine {

void zarno::mnuabout_Click()
{
    if (featureOrGambleUnderWay())
        return;
    stopsound();
    setEnabled(false);
    windows::aboutzarno& about = aboutzarno.load(*this, svc);
    about.show();
    about.lblDescription.setVisible(true);
    about.lblTitle.setVisible(true);
    about.setHeight(2805);
}

} // namespace machine

namespace windows {

void aboutzarno::Form_Load()
{
    setCaption(std::string("About ") + ApplicationTitle);
    lblVersion.setCaption(versionLine());
    lblTitle.setCaption("Five-Reel Poker Machine");
}

void aboutzarno::cmdOK_Click()
{
    main_.aboutzarno.unload();
    main_.setEnabled(true);
}

// The close box closes the window as OK does; it is never refused.
void aboutzarno::Form_QueryUnload()
{
    cmdOK_Click();
}

void aboutzarno::cmdSysInfo_Click()
{
    StartSysInfo(svc);
}

} // namespace windows
