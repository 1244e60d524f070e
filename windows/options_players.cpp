#include "machine/player_files.h"
#include "machine/player_record.h"
#include "machine/zarno.h"
#include "platform/utf8.h"
#include "reels/reel_speeds.h"
#include "windows/frmzarnooptions.h"
#include "windows/statistics_texts.h"

// The options window's player slots: the activation that reads all six, the switch from
// one slot to another, and the entry of a name.
namespace windows {

using ::machine::LoadPlayer;
using ::machine::PlayerFiles;

// One player file for each slot button.
static_assert(std::size(PlayerFiles) == decltype(frmzarnooptions::machine)::size());

namespace {

constexpr platform::Colour Red = 0x0000FF;
constexpr const char* MainCaption = "Current Player       ";
// As the game's rules ask, the blanks in the captions and notices below differ from place to place.

} // namespace

void frmzarnooptions::notice(const std::string& text)
{
    svc.notices.show(NoticeTitle, text, platform::Notices::Icon::Information);
}

void frmzarnooptions::showStatistics(const ::machine::WorkingValues& shown)
{
    platform::Label* labels[StatisticCount] = {&lblgames, &lblwager, &lbltotalwon, &lblwinlose, &lblreturned, &lblinvested};
    for (int i = 0; i < StatisticCount; ++i)
        labels[i]->setCaption(statisticWithFigure(static_cast<Statistic>(i), shown));
}

void frmzarnooptions::showStatisticsWithoutFigures(StatisticsPlace place)
{
    platform::Label* labels[StatisticCount] = {&lblgames, &lblwager, &lbltotalwon, &lblwinlose, &lblreturned, &lblinvested};
    for (int i = 0; i < StatisticCount; ++i)
        labels[i]->setCaption(statisticWithoutFigure(static_cast<Statistic>(i), place));
}

// Selecting a button runs its Click handler, which sets the final captions and values.
void frmzarnooptions::selectSettings()
{
    if (wv.wincounteron == 1) {
        wincounter(1).setCaption("Wincounter ON ");
        wincounter(1).setValue(true);
    } else {
        wincounter(2).setCaption("Wincounter OFF");
        wincounter(2).setValue(true);
    }
    for (std::size_t k = 0; k < reels::ReelSpeeds.size(); ++k)
        if (wv.speed == reels::ReelSpeeds[k].code)
            setspeed(static_cast<int>(k)).setValue(true);
}

void frmzarnooptions::Form_Activate()
{
    main_.stopsound();
    // The window shows the record it saves. During a feature the working values hold the
    // feature's wins but neither its stake nor its total in the bank; the record counts
    // the feature as ended with what it has booked, as a new start on it would show it.
    const ::machine::WorkingValues saved = main_.saveSettledPlayer();
    // The six names are read apart from the current player's values, for the same reason.
    for (platform::Option3D& slot : machine) {
        ::machine::WorkingValues slotValues;
        slotValues.playerfile = PlayerFiles[slot.index() - 1];
        LoadPlayer(svc.files, slotValues);
        if (slotValues.playername.empty()) {
            slot.setCaption("No User Yet  ");
        } else {
            slot.setForeColor(Red);
            slot.setCaption(capitals(slotValues.playername));
        }
    }
    selectSettings();
    openNameBoxUnlessASwitchWaits();
    if (saved.gamesplayed != 0) {
        lblcurrentplayer.setCaption("Current Player    " + capitals(wv.playername));
        showStatistics(saved);
    } else {
        notice("No Information On      " + capitals(wv.playername) + "    Yet");
        showStatisticsWithoutFigures(StatisticsPlace::Activation);
        lblcurrentplayer.setCaption("Current Player    " + capitals(wv.playername));
    }
}

void frmzarnooptions::machine_Click(int Index)
{
    // A running game, or a running feature, books whole into the player it started
    // with: the switch waits for its end. It is the player's choice whether or not the
    // window has closed meanwhile, so it goes through the window as it is then, loaded
    // again unseen if the close box unloaded it.
    const bool held = main_.oneGameAtATime.holdSwitch(Index, [&main = main_, &services = svc, &values = wv, Index] {
        main.frmzarnooptions.load(main, services, values).machine_Click(Index);
    });
    // Before the switch, which moves the focus to the box.
    openNameBoxUnlessASwitchWaits();
    if (held)
        return;
    try {
        slotSwitch(Index);
    } catch (const platform::RuntimeError&) {
        // As the game's rules ask, a failed switch leaves the reel speed at the fastest.
        wv.speed = reels::FastestSpeed;
    }
}

// The switch runs no pending events between the save and the load: a free game that
// ran there would book into the player being left, whose values the load then drops.
// A save or load that fails leaves the previous slot current, its file name and its
// values, so that no player's record is later written into another player's file; its
// button shows selected again, without a second switch.
void frmzarnooptions::slotSwitch(int Index)
{
    const ::machine::WorkingValues before = wv;
    try {
        main_.saveSettledPlayer();
        wv.playerfile = PlayerFiles[Index - 1];
        player1.setFocus();
        LoadPlayer(svc.files, wv);
    } catch (const platform::RuntimeError&) {
        wv = before;
        machine(currentSlot()).showSelected();
        throw;
    }
    main_.PANELBANK.setCaption(std::to_string(wv.bank));
    main_.setCaption(MainCaption + capitals(wv.playername));
    // A win on offer belongs to the player left: it is not gambled from this one's bank.
    main_.doublebutton.setEnabled(false);
    if (wv.gamesplayed == 0) {
        notice("No Information On     " + capitals(wv.playername) + "   Yet");
        lblcurrentplayer.setCaption("Current Player    " + capitals(wv.playername));
        showStatisticsWithoutFigures(StatisticsPlace::SlotSwitch);
        // As the game's rules ask, the speed and win-counter buttons stay as they were.
        return;
    }
    lblcurrentplayer.setCaption("Current Player   " + capitals(wv.playername));
    // No feature runs for the player switched to: the switch waits for a feature's end.
    showStatistics(wv);
    selectSettings();
}

// A name entered while a switch to another slot waits would rename the player being
// left, whose game, feature or gamble is still under way, and its selection of that
// player's button would replace the waiting switch. So the box takes no entry until the
// switch is made: what the player sees selected is where a name would go. A switch held
// to the current slot (a click on it again) keeps the player, and the box takes the name.
void frmzarnooptions::openNameBoxUnlessASwitchWaits()
{
    const int waiting = main_.oneGameAtATime.switchHeldTo();
    player1.setEnabled(waiting == 0 || waiting == currentSlot());
}

int frmzarnooptions::currentSlot() const
{
    for (const platform::Option3D& slot : machine)
        if (wv.playerfile == PlayerFiles[slot.index() - 1])
            return slot.index();
    return 0;
}

void frmzarnooptions::player1_KeyPress(std::int16_t& KeyAscii)
{
    try {
        const int n = currentSlot();
        if (KeyAscii != 13)
            return;
        KeyAscii = 0;
        const std::string typed = player1.text();
        if (typed.empty()) {
            notice("Nothing Entered");
            player1.setText("");
            machine(n).setCaption(capitals(wv.playername));
            lblcurrentplayer.setCaption("Current Player  " + capitals(wv.playername));
            return;
        }
        // The record holds a name of at most 12 characters: a longer one is turned
        // away here, so that every save can store the name.
        if (platform::utf8::characters(typed).size() > ::machine::MaxNameLength) {
            notice("Name Too Long");
            player1.setText("");
            lblcurrentplayer.setCaption("Current Player  " + capitals(wv.playername));
            return;
        }
        wv.playername = typed;
        lblcurrentplayer.setCaption("Current Player  " + capitals(wv.playername));
        main_.PANELBANK.setCaption(std::to_string(wv.bank));
        main_.setCaption(MainCaption + capitals(wv.playername));
        machine(n).setValue(true);
        machine(n).setCaption(capitals(wv.playername));
        // As the game's rules ask, a player with games keeps the typed name in the box;
        // a feature under way counts, as in the statistics the window shows.
        if (main_.settledValues().gamesplayed == 0) {
            showStatisticsWithoutFigures(StatisticsPlace::SlotSwitch);
            player1.setText("");
        }
    } catch (const platform::RuntimeError&) {
        // The entry ends quietly; what it did so far stands.
    }
}

} // namespace windows
