#include "gamble/ball_places.h"
#include "machine/zarno.h"
#include "presentation/tempo.h"
#include "reels/paylines.h"
#include "reels/tempo.h"

#include <string>

// The cabinet as it stands when the window is created: every control's place and size
// in twips, its colours, font, caption and picture, and the order in which
// overlapping controls cover each other.
namespace machine {

using namespace platform;

namespace {

const Font ComicBold{"Comic Sans MS", 14.25, true};
const Font SansSerif{"MS Sans Serif", 8.25, false};
constexpr Colour Yellow = 0x00FFFF;
constexpr Colour White = 0xFFFFFF;
constexpr Colour Red = 0x0000FF;

void display(Label& label, Twips left, Twips width, Alignment alignment, bool autoSize)
{
    label.move(left, 375, width, 405);
    label.setTransparent(true);
    label.setFont(ComicBold);
    label.setForeColor(Yellow);
    label.setAlignment(alignment);
    label.setAutoSize(autoSize);
    label.setCaption(" ");
}

void pictureButton(Command3D& button, Twips left, Twips top, Twips width, Twips height, const std::string& face)
{
    button.move(left, top, width, height);
    button.setPicture(Picture{face});
    button.setCaption(" ");
    button.setTabStop(false);
}

void gambleButton(Command3D& button, Twips left, Twips width, const std::string& caption, Colour colour)
{
    button.move(left, 3960, width, 375);
    button.setCaption(caption);
    button.setForeColor(colour);
    button.setFont(SansSerif);
    button.setAlignment(Alignment::Centre);
}

} // namespace

void zarno::layOut()
{
    setBorder(Border::FixedDialog);
    setClientSize(9645, 6675);
    setColours(0x00C0C0, White);
    setFont(Font{"Comic Sans MS", 8.25, true});
    setIcon(Picture{"icon"});

    picscreen.move(0, 0, 643 * TwipsPerPixel, 456 * TwipsPerPixel);
    picscreen.setPicture(Picture{"background"});

    display(PANELBANK, 1200, 0, Alignment::Left, true);
    display(LABWIN, 4050, 1800, Alignment::Centre, false);
    display(LABLAST, 7005, 1560, Alignment::Centre, false);
    spinsleft.move(3810, 5700, 0, 570);
    spinsleft.setTransparent(true);
    spinsleft.setFont(Font{"Comic Sans MS", 20.25, true});
    spinsleft.setForeColor(0xFF0000);
    spinsleft.setAlignment(Alignment::Centre);
    spinsleft.setAutoSize(true);

    // Reel windows; inside each, the three highlight cells cover the strip, each the
    // flasher of its cell number.
    constexpr Twips reelLefts[5] = {880, 2500, 4130, 5740, 7360};
    constexpr Twips rowTops[3] = {-10, 1340, 2690};
    for (int reel = 1; reel <= 5; ++reel) {
        PictureBox& window = reelWindow(reel);
        window.move(reelLefts[reel - 1], 1080, 1350, 4065);
        window.setBorder(false);
        window.setBackColor(0x000000);
        for (int row = 0; row < 3; ++row) {
            PictureBox& cell = flasher(reels::cellNumber(reel, static_cast<reels::Row>(row)));
            cell.move(0, rowTops[row], 1350, 1350);
            cell.setBorder(false);
            cell.setVisible(false);
            cell.setBackColor(SystemWindowBackground);
            window.addBehind(cell);
        }
        Image& strip = reelStrip(reel);
        strip.move(0, reel == 1 ? 0 : -45, 1350, 36450);
        strip.setPicture(Picture{"reel" + std::to_string(reel)});
        window.addBehind(strip);
    }

    // Number panels: down each edge the paylines that reach it on the top row, then
    // the middle row, then the bottom row.
    constexpr Twips panelTops[20] = {3140, 1300, 4520, 840,  4980, 1760, 4060, 2220, 2680, 3600,
                                     2220, 840,  4060, 1300, 2680, 4520, 3140, 1760, 4980, 3600};
    for (int n = 1; n <= 20; ++n) {
        Panel3D& panel = l(n);
        panel.move(n <= 10 ? 60 : 9140, panelTops[n - 1], 405, 405);
        panel.setCaption(std::to_string(n));
        panel.setForeColor(0x000000);
        panel.setBackColor(White);
        // As the game's rules ask, seven panels' numbers are a tenth of a point smaller.
        const bool smaller = n == 1 || n == 3 || n == 5 || n == 6 || n == 7 || n == 9 || n == 10;
        panel.setFont(Font{"Comic Sans MS", smaller ? 14.15 : 14.25, true});
        panel.setAlignment(Alignment::Centre);
    }

    // The payline segments lie below the visible area until a win is shown.
    for (Line& segment : Lineflash) {
        segment.setEnds(0, 7200, 1350, 7200);
        segment.setBorderWidth(6);
        segment.setVisible(false);
    }

    constexpr Twips buttonLefts[5] = {100, 1420, 2740, 4060, 5380};
    for (int i = 1; i <= 5; ++i)
        pictureButton(payline(i), buttonLefts[i - 1], 5400, 1310, 600, "button_payline" + std::to_string(i));
    // As the game's rules ask, BET 1 is 5 twips narrower than its neighbours.
    for (int i = 1; i <= 5; ++i)
        pictureButton(play(i), buttonLefts[i - 1], 6000, i == 1 ? 1305 : 1310, 600, "button_play" + std::to_string(i));
    pictureButton(play(6), 6705, 6000, 1350, 600, "button_play6");
    play(6).setCaption("");
    pictureButton(COINSIN, 6705, 5400, 1350, 600, "button_coins");
    pictureButton(doublebutton, 8055, 5400, 1380, 1200, "button_double");
    doublebutton.setCaption("");
    doublebutton.setTabStop(true);
    doublebutton.setEnabled(false);
    pictureButton(takewin, 6720, 5640, 1380, 780, "button_takewin");
    takewin.setVisible(false);
    takewin.setEnabled(false);

    SSPanel1.move(2040, 2640, 4935, 615);
    SSPanel1.setVisible(false);
    SSPanel1.setCaption("Not enough credit !");
    SSPanel1.setForeColor(White);
    SSPanel1.setBackColor(Red);
    SSPanel1.setFont(ComicBold);
    SSPanel1.setAlignment(Alignment::Centre);

    // The gamble panel: the wheel with a ball place every 22.5 degrees, clockwise from
    // the top, and below it the amount at risk and the three gamble buttons.
    pandouble.move(2760, 720, 3630, 4680);
    pandouble.setVisible(false);
    pandouble.setBorder(true);
    pandouble.setPicture(Picture{"wheel"});
    for (int i = 1; i <= 16; ++i) {
        const gamble::BallPlace& at = gamble::BallPictures[static_cast<std::size_t>(i - 1)];
        PictureBox& place = ball(i);
        place.move(at.left, at.top, at.width, at.height);
        place.setBorder(false);
        place.setVisible(false);
        place.setPicture(Picture{"ball" + std::to_string(i)});
        pandouble.addBehind(place);
    }
    gambleButton(betred, 360, 800, "RED", Red);
    gambleButton(cancelbet, 1250, 1200, "TAKE WIN", White);
    gambleButton(betblack, 2520, 800, "BLACK", 0x400040);
    risklab.move(360, 3480, 2895, 375);
    risklab.setTransparent(true);
    risklab.setForeColor(Red);
    risklab.setFont(ComicBold);
    risklab.setAlignment(Alignment::Centre);
    pandouble.addBehind(betred);
    pandouble.addBehind(cancelbet);
    pandouble.addBehind(betblack);
    pandouble.addBehind(risklab);

    // Stacking, front first; the controls drawn on the window's surface lie below all.
    addBehind(pandouble);
    addBehind(doublebutton);
    for (int reel = 5; reel >= 1; --reel)
        addBehind(reelWindow(reel));
    addBehind(play(6));
    for (int n = 1; n <= 20; ++n)
        addBehind(l(n));
    addBehind(SSPanel1);
    for (int i = 5; i >= 1; --i)
        addBehind(payline(i));
    for (int i = 5; i >= 1; --i)
        addBehind(play(i));
    addBehind(COINSIN);
    addBehind(takewin);
    addBehind(spinsleft);
    for (Line& segment : Lineflash)
        addBehind(segment);
    addBehind(LABLAST);
    addBehind(LABWIN);
    addBehind(PANELBANK);
    addBehind(picscreen);

    Timer1.setInterval(presentation::tempo::WinningLinesTimer);
    Timer2.setInterval(presentation::tempo::GlobeTimer);
    Timer4.setInterval(presentation::tempo::PlanetTimer);
    Timerwincounter.setInterval(presentation::tempo::CountUpTimer);
    Timerrespin.setInterval(reels::tempo::NextFreeGameTimer);
    for (Timer* timer : {&Timer1, &Timer2, &Timer4, &Timerwincounter, &Timerrespin})
        addTimer(*timer);

    // The globe turning and the empty cell; the substitute's picture sequence.
    const auto numbered = [](const char* list, int i) { return list + std::string(i < 10 ? "_0" : "_") + std::to_string(i); };
    for (int i = 1; i <= 21; ++i)
        ImageList1.add(numbered("imagelist1", i));
    for (int i = 1; i <= 28; ++i)
        ImageList2.add(numbered("imagelist2", i));

    for (MenuItem* item : {&mnuabout, &mnuzerocredit, &mnuptble, &mnuplayer, &mnuquickcredit, &mnuexit})
        addMenuItem(*item);
}

} // namespace machine
