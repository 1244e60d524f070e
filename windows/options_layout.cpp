/*
 * The constructor builds the window in two steps: layOut places and styles every control inside
 * its frame, then connectHandlers attaches the click, key and activation handlers. No load handler
 * runs here, so labels left blank or holding a placeholder are filled only when the window
 * activates or a slot or setting is clicked. Each control is added behind those added before it,
 * so an earlier one draws on top of a later one it overlaps.
 */
#include "machine/player_record.h"
#include "windows/frmzarnooptions.h"

// The options window as it stands when it is loaded: every control's place and size in
// twips within its container, its text, colours, font and border, and the tab order.
namespace windows {

using namespace platform;

namespace {

const Font FrameFont{"Comic Sans MS", 9.75, true};
const Font Comic{"Comic Sans MS", 8.25, false};
const Font SansSerif{"MS Sans Serif", 8.25, false};
const Font SansSerifBold{"MS Sans Serif", 8.25, true};
// The window's caption, which its main frame repeats.
constexpr const char* Title = "Zarno Options";
// Colours keep red in the low byte and blue in the high one, so Red is 0x0000FF and DarkBlue
// 0xC00000.
constexpr Colour Yellow = 0x00FFFF;
constexpr Colour Red = 0x0000FF;
constexpr Colour DarkBlue = 0xC00000;
constexpr Colour DarkRed = 0x0000C0;
// The toolkit's button-text colour, which every control has unless set.
constexpr Colour ButtonText = 0x80000012;

// Sets the place in twips relative to the container, the text, colour and font, then adds the
// control behind the container's earlier children.
template <typename C>
void place(Control& container, C& control, Twips left, Twips top, Twips width, Twips height,
           const std::string& text, Colour colour, const Font& font)
{
    control.move(left, top, width, height);
    control.setCaption(text);
    control.setForeColor(colour);
    control.setFont(font);
    container.addBehind(control);
}

// The statistics and current-player labels: a single-line border.
void boxed(Control& container, Label& label, Twips left, Twips top, Twips width, Colour colour, const Font& font)
{
    // Every boxed label is 300 twips high and starts with no text.
    place(container, label, left, top, width, 300, "", colour, font);
    label.setBorder(true);
}

} // namespace

void frmzarnooptions::layOut()
{
    setCaption(Title);
    setBorder(Border::Sizable);
    setMinMaxButtons(false);
    setIcon(Picture{"icon"});
    setClientSize(9285, 4530);

    // The main frame, 120 twips down and 4335 high, ends at 4455, inside the 4530-twip client
    // height.
    Framemain.move(0, 120, 9255, 4335);
    Framemain.setCaption(Title);
    Framemain.setForeColor(Yellow);
    Framemain.setFont(FrameFont);
    addBehind(Framemain);

    // The name box lies over the gap in the middle of its label, so it comes first.
    place(Framemain, player1, 1700, 240, 1455, 375, "", ButtonText, SansSerif);
    // A name goes into the player record whole: the box takes no character it cannot hold.
    player1.setHighestCharacter(::machine::HighestNameCharacter);
    // The run of blanks leaves room for the box, which spans 1700 to 3155 twips within the label's
    // 240 to 4215.
    place(Framemain, lblplayername, 240, 360, 3975, 255,
          "Input Player Name                                     Then Enter", ButtonText, SansSerif);
    boxed(Framemain, lblcurrentplayer, 100, 720, 3375, Red, SansSerif);
    lblcurrentplayer.setCaption("");
    constexpr Twips slotTops[6] = {1200, 1560, 1920, 2280, 2640, 3000};
    // The slots are numbered 1 to 6, hence index minus one; their single-blank captions get names
    // on activation.
    for (Option3D& slot : machine)
        place(Framemain, slot, 100, slotTops[slot.index() - 1], 1500, 300, " ", Red, SansSerif);
    boxed(Framemain, lblgames, 2000, 1200, 2505, DarkBlue, Comic);
    boxed(Framemain, lblwager, 2000, 1560, 2500, DarkBlue, Comic);
    boxed(Framemain, lbltotalwon, 2000, 1920, 2500, DarkBlue, Comic);
    boxed(Framemain, lblwinlose, 2000, 2280, 2500, DarkBlue, Comic);
    boxed(Framemain, lblreturned, 2000, 2640, 2500, DarkBlue, Comic);
    boxed(Framemain, lblinvested, 2000, 3000, 2500, DarkBlue, Comic);
    place(Framemain, Label9, 120, 3360, 4395, 855,
          "Current Player can be changed at any time by setting name in text box above and pressing ENTER. "
          "Alternativly if Player exists just press button bearing players name. ",
          Yellow, SansSerifBold);
    Label9.setBorder(true);
    Label9.setTransparent(true);
    Label9.setAlignment(Alignment::Centre);
    Label9.setWordWrap(true);
    place(Framemain, btnokplayer, 5640, 3720, 2655, 375, "O.K. Close Options", Red, FrameFont);
    btnokplayer.setAlignment(Alignment::Centre); // a command button's caption is centred

    // The win-counter frame runs from 4680 to 6735, before the display-size frame at 6840; the
    // speed frame sits below both.
    place(Framemain, Framecounter, 4680, 240, 2055, 1695, "Win Counter", Yellow, FrameFont);
    place(Framecounter, wincounter(1), 120, 480, 1500, 300, "", ButtonText, SansSerif);
    place(Framecounter, wincounter(2), 120, 1080, 1500, 300, "", ButtonText, SansSerif);

    place(Framemain, Framespeed, 4680, 1920, 4335, 1575, "Reel Speed", Yellow, FrameFont);
    // Speed buttons are numbered from 0, but their captions read 1 to 5.
    constexpr Twips speedLefts[5] = {120, 720, 1320, 1920, 2520};
    for (int k = 0; k <= 4; ++k)
        place(Framespeed, setspeed(k), speedLefts[k], 360, 375, 300, std::to_string(k + 1), ButtonText, SansSerif);
    place(Framespeed, fastslow, 120, 720, 2895, 255, "<<<Faster                              Slower>>>", ButtonText,
          Comic);
    // The placeholder stays until a speed button is clicked or selected.
    place(Framespeed, speedlab, 120, 960, 2535, 375, "Label1", Red, Comic);

    place(Framemain, Frame1, 6840, 240, 2175, 1695, "Screen Resolution", Yellow, FrameFont);
    place(Frame1, SSOption1, 120, 260, 1650, 300, "800 X 600 Small", ButtonText, Comic);
    place(Frame1, SSOption2, 120, 620, 1650, 300, "640 X 480  Large", ButtonText, Comic);
    place(Frame1, Label5, 120, 855, 1800, 700,
          "Note:- Some machine    configurations may not support this function.", DarkRed, Comic);
    Label5.setTransparent(true);
    Label5.setAlignment(Alignment::Centre);
    Label5.setWordWrap(true);

    std::vector<Control*> order;
    for (Option3D& slot : machine)
        order.push_back(&slot);
    // Tab goes through the six slots, then the name box, O.K., win counter, speeds and display
    // size.
    order.insert(order.end(), {&player1, &btnokplayer, &wincounter(1), &wincounter(2)});
    for (int k = 0; k <= 4; ++k)
        order.push_back(&setspeed(k));
    order.insert(order.end(), {&SSOption1, &SSOption2});
    setTabOrder(std::move(order));
}

void frmzarnooptions::connectHandlers()
{
    onActivate = [this] { Form_Activate(); };
    onQueryUnload = [this] { Form_QueryUnload(); };
    // Each handler keeps its own slot number, 1 to 6, and ignores the option's bool argument.
    for (Option3D& slot : machine)
        slot.onClick = [this, i = slot.index()](bool) { machine_Click(i); };
    player1.onKeyPress = [this](std::int16_t& KeyAscii) { player1_KeyPress(KeyAscii); };
    // k, 0 to 4, is passed on as the index into the reel speed table.
    for (int k = 0; k <= 4; ++k)
        setspeed(k).onClick = [this, k](bool) { setspeed_Click(k); };
    for (int i = 1; i <= 2; ++i)
        wincounter(i).onClick = [this, i](bool) { wincounter_Click(i); };
    SSOption1.onClick = [this](bool) { SSOption1_Click(); };
    SSOption2.onClick = [this](bool) { SSOption2_Click(); };
    btnokplayer.onClick = [this] { btnokplayer_Click(); };
}

// Handlers are attached only once every control is placed; unlike the About window, nothing fills
// the statistics until activation.
frmzarnooptions::frmzarnooptions(::machine::zarno& main, Services& services, ::machine::WorkingValues& values)
    : Form("frmzarnooptions"), main_(main), svc(services), wv(values)
{
    layOut();
    connectHandlers();
}

} // namespace windows
