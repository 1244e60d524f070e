#pragma once

#include "machine/working_values.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/kinds.h"
#include "platform/services.h"
#include "windows/statistics_texts.h"

#include <cstdint>
#include <string>

namespace machine {
class zarno;
}

namespace windows {

// The options window: the six player slots with their names and statistics, the reel
// speed, the win counter and the display size. It keeps no state of its own beyond its
// controls; the players' values are the program's working values.
class frmzarnooptions : public platform::Form {
public:
    frmzarnooptions(::machine::zarno& main, platform::Services& services, ::machine::WorkingValues& values);

    // The title of the window's notices: the main window's two words the other way round.
    static constexpr const char* NoticeTitle = "VORI ZARNO";

    void Form_Activate();
    void machine_Click(int Index);
    void player1_KeyPress(std::int16_t& KeyAscii);
    void setspeed_Click(int Index);
    void wincounter_Click(int Index);
    void SSOption1_Click();
    void SSOption2_Click();
    void btnokplayer_Click();
    void Form_QueryUnload();

    platform::Frame3D Framemain{"Framemain"};
    platform::Label lblplayername{"lblplayername"};
    platform::TextBox player1{"player1"};
    platform::Label lblcurrentplayer{"lblcurrentplayer"};
    platform::ControlArray<platform::Option3D, 6> machine{"machine"};
    platform::Label lblgames{"lblgames"};
    platform::Label lblwager{"lblwager"};
    platform::Label lbltotalwon{"lbltotalwon"};
    platform::Label lblwinlose{"lblwinlose"};
    platform::Label lblreturned{"lblreturned"};
    platform::Label lblinvested{"lblinvested"};
    platform::Label Label9{"Label9"};
    platform::Command3D btnokplayer{"btnokplayer"};
    platform::Frame3D Framecounter{"Framecounter"};
    platform::ControlArray<platform::Option3D, 2> wincounter{"wincounter"};
    platform::Frame3D Framespeed{"Framespeed"};
    platform::ControlArray<platform::Option3D, 5, 0> setspeed{"setspeed"};
    platform::Label fastslow{"fastslow"};
    platform::Label speedlab{"speedlab"};
    platform::Frame3D Frame1{"Frame1"};
    platform::Option3D SSOption1{"SSOption1"};
    platform::Option3D SSOption2{"SSOption2"};
    platform::Label Label5{"Label5"};

private:
    void layOut();
    void connectHandlers();
    void notice(const std::string& text);
    // The six statistics labels with the figures of `shown`, or only their texts.
    void showStatistics(const ::machine::WorkingValues& shown);
    void showStatisticsWithoutFigures(StatisticsPlace place);
    // Selects the win-counter and speed buttons after `wincounteron` and `speed`.
    void selectSettings();
    void slotSwitch(int Index);
    // The name box takes names unless a switch to another slot waits.
    void openNameBoxUnlessASwitchWaits();
    // The slot whose file is current, 1..6, or 0 for none.
    int currentSlot() const;
    void changeDisplaySize(float width, float height);

    ::machine::zarno& main_;
    platform::Services& svc;
    ::machine::WorkingValues& wv;
};

} // namespace windows
