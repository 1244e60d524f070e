#pragma once

#include "machine/one_game_at_a_time.h"
#include "machine/sound_store.h"
#include "machine/working_values.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/form_slot.h"
#include "platform/controls/kinds.h"
#include "platform/services.h"
#include "reels/line_tables.h"

#include <array>
#include <memory>

namespace windows {
class frmzarnooptions;
class aboutzarno;
class zarnopays;
}

namespace gamble {
struct BetColour;
}

namespace machine {

// The main window: the machine itself. It holds every control of the cabinet, the
// sound store and the game state, and its handlers are spread over the folders of
// the subsystems that own them.
class zarno : public platform::Form {
public:
    // The title of the main window's notices but the large-fonts one. The options
    // window's notices have the two words the other way round.
    static constexpr const char* NoticeTitle = "ZARNO VORI";

    zarno(platform::Services& services, WorkingValues& values);

    // Start-up and exit.
    void Form_Load();
    void Form_QueryUnload();
    void mnuexit_Click();
    // Leaving when the display is gone (the X connection lost), from wherever the program
    // stood, a game's call chain included: the books settled as at any exit, the player
    // saved and the display mode asked back, touching no control and showing nothing.
    // It returns: the caller ends the process. A failed save throws the runtime's error
    // before the display mode is asked back, as at any exit.
    void leaveWithoutDisplay();
    // Saves the current player's record as leaving now would write it, while the game
    // goes on: a free-games feature under way is written as ended with what it has
    // booked, so that a record on disk always balances, whatever ends the program next.
    // Answers the record saved.
    WorkingValues saveSettledPlayer();
    // The current player's record as leaving now would leave it: a game or a feature
    // under way ended with what it has booked.
    WorkingValues settledValues() const;

    // The screen check and the display-mode changes of start-up and exit.
    bool IsScreenFontSmall();
    void ChangeRes(float width, float height);
    // Called at exit with two empty values, which count as 0: the display's own mode.
    void RestoreRes(float width = 0, float height = 0);

    // Credits, lines and bets.
    void COINSIN_Click();
    void mnuquickcredit_Click();
    void mnuzerocredit_Click();
    void payline_Click(int Index);
    void play_Click(int Index);

    // The menu items "Options", "&about" and "&Paytable": each opens its window.
    void mnuplayer_Click();
    void mnuabout_Click();
    void mnuptble_Click();

    // One whole game: the spin-start reset, five stops drawn and scored, the pays,
    // booking and payout control, the reel scroll; it returns when the game has run.
    void stopreel1();

    // The free games: the next game pressed from code, and the feature's TAKE WIN.
    void Timerrespin_Timer();
    void takewin_Click();

    // The win presentation: winning lines, the globe and the planet, the count-up.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer4_Timer();
    void Timerwincounter_Timer();

    // The gamble: DOUBLE UP, RED or BLACK on the wheel, and the panel's TAKE WIN.
    void doublebutton_Click();
    void betred_Click();
    void betblack_Click();
    void cancelbet_Click();

    void playsound(int n) { sounds.playsound(svc.sound, n); }
    void stopsound() { sounds.stopsound(svc.sound); }

    // Background and displays, drawn on the window's own surface.
    platform::Image picscreen{"picscreen"};
    platform::Label PANELBANK{"PANELBANK"};
    platform::Label LABWIN{"LABWIN"};
    platform::Label LABLAST{"LABLAST"};
    platform::Label spinsleft{"spinsleft"};

    // The five reel windows, their strips and the highlight cells over the symbols.
    platform::PictureBox Picture1{"Picture1"}, Picture2{"Picture2"}, Picture3{"Picture3"}, Picture4{"Picture4"},
        Picture5{"Picture5"};
    platform::Image reel1{"reel1"}, reel2{"reel2"}, reel3{"reel3"}, reel4{"reel4"}, reel5{"reel5"};
    platform::ControlArray<platform::PictureBox, 15> flasher{"flasher"};

    // Payline number panels and the payline segments.
    platform::ControlArray<platform::Panel3D, 20> l{"l"};
    platform::ControlArray<platform::Line, 6> Lineflash{"Lineflash"};

    // Buttons: PLAY (lines), BET (credits per line), COINS, DOUBLE UP, TAKE WIN.
    platform::ControlArray<platform::Command3D, 5> payline{"payline"};
    platform::ControlArray<platform::Command3D, 6> play{"play"};
    platform::Command3D COINSIN{"COINSIN"};
    platform::Command3D doublebutton{"doublebutton"};
    platform::Command3D takewin{"takewin"};

    // "Not enough credit !"
    platform::Panel3D SSPanel1{"SSPanel1"};

    // The gamble panel.
    platform::PictureBox pandouble{"pandouble"};
    platform::ControlArray<platform::PictureBox, 16> ball{"ball"};
    platform::Command3D betred{"betred"};
    platform::Command3D cancelbet{"cancelbet"};
    platform::Command3D betblack{"betblack"};
    platform::Label risklab{"risklab"};

    platform::Timer Timer1{"Timer1"};
    platform::Timer Timer2{"Timer2"};
    platform::Timer Timer4{"Timer4"};
    platform::Timer Timerwincounter{"Timerwincounter"};
    platform::Timer Timerrespin{"Timerrespin"};

    platform::PictureList ImageList1{"ImageList1"};
    platform::PictureList ImageList2{"ImageList2"};

    platform::MenuItem mnuabout{"mnuabout", "&about"};
    platform::MenuItem mnuzerocredit{"mnuzerocredit", "&Zero Credit"};
    platform::MenuItem mnuptble{"mnuptble", "&Paytable"};
    platform::MenuItem mnuplayer{"mnuplayer", "Options"};
    platform::MenuItem mnuquickcredit{"mnuquickcredit", "Quick Credit"};
    platform::MenuItem mnuexit{"mnuexit", "&exit"};

    // The game state of the window.
    std::int16_t linesplayed = 0;
    std::int16_t betperline = 0;
    std::int16_t flashphase = 0;
    reels::LineTables scores;   // the tables of the last game's scoring
    reels::ReelTable reelstop{}; // the stops drawn, by reel
    std::array<std::int32_t, 6> reeltop{}; // the strips' resting Tops, by reel
    std::int32_t spinwin = 0;
    reels::PaylineTable winline{};
    reels::PaylineTable wincount{};
    std::int16_t countstep = 0;
    std::int16_t tightmode = 0; // the payout control, for the run
    std::int32_t counted = 0;
    std::int16_t freespins = 0;
    std::int16_t freespinsplayed = 0;
    std::int32_t featurewin = 0;
    std::int32_t lastfeaturewin = 0;
    std::int16_t showline = 0;    // the winning payline on show
    std::int16_t showticks = 0;   // its ticks on show so far
    std::int16_t scatterframe = 0; // the globe's last frame, carried from game to game
    std::int16_t subsframe = 0;    // the planet's last frame, likewise
    OneGameAtATime oneGameAtATime; // holds what waits for a game
    std::int32_t atrisk = 0;       // the amount at risk in the gamble
    std::int32_t gamblestake = 0;  // what DOUBLE UP put at risk: TAKE WIN books the gain over it
    std::int32_t gamblepayable = 0; // the most TAKE WIN may pay before the panel closes
    std::int16_t ballpos = 0;      // where the ball of the press under way comes to rest

    SoundStore sounds;

    // The other windows, loaded when first opened.
    platform::FormSlot<windows::frmzarnooptions> frmzarnooptions;
    platform::FormSlot<windows::aboutzarno> aboutzarno;
    platform::FormSlot<windows::zarnopays> zarnopays;

    // The reel windows and strips by reel number 1..5.
    platform::PictureBox& reelWindow(int reel);
    platform::Image& reelStrip(int reel);

private:
    std::int16_t stake() const;
    void refreshCredit();
    void lockButtons();
    void unlockButtons();
    void spinStartReset();
    void drawStop(int reel);
    bool endspin();
    bool payoutControlVoids();
    bool featureInProgress() const { return freespinsplayed < freespins; }
    // The free games run or the gamble panel shows: neither the About nor the pay-table
    // window opens then, and a player switch waits for the end.
    bool featureOrGambleUnderWay() const { return freespins > 0 || pandouble.visible(); }
    void runBall(const gamble::BetColour& colour, platform::Command3D& pressed, platform::Command3D& other);
    bool refusedAtTheTop();
    void featureTrigger();
    void featureStep();
    void endFeature();
    void endFeatureAtTheTop();
    // Between two free games every stake has gone back: the feature's end books one.
    void bookFeatureStake(WorkingValues& values) const;
    void showGameButtons(bool shown);
    void normalEnd();
    void reelScroll();
    void layOut();
    void connectHandlers();
    void nudgeHighlightCells();
    void leave();
    void settleBooks();
    void settleAndSave();

    // The running game's stake and win are booked, its end (the win credited, or the
    // feature's step) is still to come: what leaving then settles.
    bool gameBooked = false;

    platform::Services& svc;
    WorkingValues& wv;
};

// The start procedure: creates the main window and shows it; its load handler runs
// during the show. The program then lives on in the event loop, which owns nothing:
// the caller keeps the window.
std::unique_ptr<zarno> Main(platform::Services& services, WorkingValues& values);

} // namespace machine
