#include "machine/os_version.h"
#include "machine/player_files.h"
#include "machine/zarno.h"
#include "platform/checked.h"
#include "reels/paylines.h"
#include "reels/reel_speeds.h"

#include <cmath>
#include <string>

// Start-up, the system checks and the orderly exit of the main window.
namespace machine {

using platform::checked::add;
using platform::checked::sub;

namespace {

// Each line of a notice ends in a carriage return, the last one too.
std::string noticeText(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text.append(line).push_back('\r');
    return text;
}

const char* const LargeFontsTitle = "               LARGE FONTS BEING USED !!!";

// A 32-bit whole number from a single, rounded half to even as the runtime converts.
std::uint32_t wholePixels(float value)
{
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::nearbyint(value)));
}

} // namespace

void zarno::Form_Load()
{
    // One running copy per folder: two would each save their own player over the
    // other's. A second copy stops here, before it reads or writes any player file.
    if (!svc.files.claimFolder()) {
        svc.notices.show(NoticeTitle, noticeText({"Zarno Is Already Running In This Folder"}),
                         platform::Notices::Icon::Information);
        svc.events.endProgram(platform::EventLoop::FailedEnd);
    }
    if (!IsScreenFontSmall()) {
        svc.notices.show(LargeFontsTitle,
                         noticeText({"You are still using Large Fonts!!,This Game Will Not Run Correctly.",
                                     "There is no facility in this software to change them.", "To Change Manually :-",
                                     "Right Click On DeskTop", "Select Properties", "Select Settings",
                                     "Click Advanced Button", "Select SMALL Fonts (or 96 DPI)",
                                     "A Re-Boot Is Then Required", "", "To Change Back After Do The Reverse :-"}),
                         platform::Notices::Icon::Information);
        svc.events.endProgram(platform::EventLoop::OrdinaryEnd);
    }
    ChangeRes(800, 600);
    move(0, 0);
    setVisible(true);
    sounds.load(svc.resources);
    wv.playerfile = PlayerFiles[0];
    LoadPlayer(svc.files, wv);
    // As the game's rules ask, the name as stored, not in capitals as the options window shows it.
    setCaption("Current Player       " + wv.playername);
    PANELBANK.setCaption(std::to_string(wv.bank));
    svc.windows.setMousePointer(platform::Windows::MousePointer::Default);
    linesplayed = 1;
    if (wv.speed == 0)
        wv.speed = reels::FastestSpeed;
    l(1).setBackColor(reels::paylinecolour(1));
    playsound(104);
    nudgeHighlightCells();
}

// The highlight cells sit 10 twips high on the systems that draw picture boxes flush
// and 40 twips high on the others; an unknown system gets the larger move and a word
// of warning.
void zarno::nudgeHighlightCells()
{
    const std::string version = GetOSVer(svc.display);
    const bool flush = version == "Windows 2000 Professional" || version == "Windows XP Professional"
        || version == "Windows XP Home Edition";
    const bool known = flush || version == "Windows 95" || version == "Windows 98" || version == "Windows 98 SE"
        || version == "Windows Me";
    const platform::Twips nudge = flush ? 10 : 40;
    for (int cell = 1; cell <= 15; ++cell)
        flasher(cell).setTop(flasher(cell).top() + nudge);
    if (!known)
        svc.notices.show(NoticeTitle,
                         noticeText({"Have tried to identify your O/S without success.",
                                     "So there may be a problem with the way ", "You graphics are behaving !!"}),
                         platform::Notices::Icon::Information);
}

bool zarno::IsScreenFontSmall()
{
    wv.screendpi = svc.display.dotsPerInchX();
    return wv.screendpi == 96;
}

// Enumerates the display's modes, keeps the last one in `devmode`, sets its size and
// asks for it for this run. A refusal is not looked at.
void zarno::ChangeRes(float width, float height)
{
    for (std::int32_t i = 0; svc.display.enumDisplaySettings(i, wv.devmode); ++i) {
    }
    wv.devmode.fields = platform::DisplayMode::PelsWidth | platform::DisplayMode::PelsHeight;
    wv.devmode.pelsWidth = wholePixels(width);
    wv.devmode.pelsHeight = wholePixels(height);
    svc.display.changeDisplaySettings(wv.devmode, 0);
}

// A request for 0 x 0 pixels asks for the display's own mode.
void zarno::RestoreRes(float width, float height)
{
    ChangeRes(width, height);
}

// The books as leaving now would leave them, the running game ended where it stands with
// what it has booked: a win booked into the statistics goes into the bank too, so that
// the saved record balances. A feature ends as its last game would end it, with one
// stake booked and its total credited; the games it had left are given up. Between two
// of its games every stake has gone back, so the feature's one stake is booked here. An
// amount at risk in the gamble stays lost.
WorkingValues zarno::settledValues() const
{
    WorkingValues settled = wv;
    if (freespins > 0 && !gameBooked)
        bookFeatureStake(settled);
    settled.bank = add(settled.bank, gameBooked ? add(featurewin, spinwin) : featurewin);
    return settled;
}

void zarno::bookFeatureStake(WorkingValues& values) const
{
    values.totalwagered = add<std::int32_t>(values.totalwagered, stake());
    values.gamesplayed = add(values.gamesplayed, 1);
    values.bank = sub<std::int32_t>(values.bank, stake());
}

// Leaving: the running game never resumes, and nothing is left to settle twice.
void zarno::settleBooks()
{
    wv = settledValues();
    gameBooked = false;
    featurewin = 0;
    freespins = 0;
    freespinsplayed = 0;
}

WorkingValues zarno::saveSettledPlayer()
{
    WorkingValues settled = settledValues();
    SavePlayer(svc.files, settled);
    return settled;
}

// Every way out: the books settled, the player saved, the display mode asked back.
void zarno::settleAndSave()
{
    settleBooks();
    SavePlayer(svc.files, wv);
    RestoreRes();
}

// At once: the game running where the request came in ends there.
void zarno::leave()
{
    stopsound();
    settleAndSave();
    svc.events.endProgram(platform::EventLoop::OrdinaryEnd);
}

void zarno::leaveWithoutDisplay()
{
    settleAndSave();
}

void zarno::Form_QueryUnload()
{
    leave();
}

void zarno::mnuexit_Click()
{
    leave();
}

} // namespace machine
