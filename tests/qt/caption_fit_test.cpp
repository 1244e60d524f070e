/*
 * Checks that each fixed caption of the main, Options, About and pay-table windows fits its
 * control as Qt paints it. fixedCaptions lists the window, control name and text for each caption.
 * It also adds generated rows for arrays of controls and for statistics texts built from a sample
 * player. The fixture starts the machine and opens the other three windows from the menu bar so
 * their forms are loaded. The test finds each control by widget name, takes the rectangle and font
 * its caption is painted with, and compares the text's bounding rectangle under the control's
 * layout flags with the room that layout leaves.
 */
#include "qt_machine.h"

#include "gamble/bet_colours.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/units.h"
#include "windows/aboutzarno.h"
#include "windows/frmzarnooptions.h"
#include "windows/statistics_texts.h"
#include "windows/zarnopays.h"

#include <QFontMetrics>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every fixed caption of every window, laid out as it is painted: in its control's font
// within the room its control gives it. A caption that does not fit is cut off on the
// screen, as "Slower>>>" was once shown as "Slower>". Names and figures at their limits
// may still be cut, as they were on the machine's own screen.
namespace {

using windows::Statistic;
using windows::StatisticsPlace;

// The form a row's control belongs to; form() maps it to the loaded window.
enum class Window { Main, Options, About, Pays };

struct FixedCaption {
    Window window;
    std::string control; // as its widget is named: "machine(1)", "fastslow"
    std::string caption;
};

// Depth-first search of a control tree by widget name. The first control whose name matches ends
// the search even when it is not Captioned, in which case the result is nullptr and the test's
// ASSERT reports the row.
const platform::Captioned* find(const std::vector<platform::Control*>& controls, const QString& name)
{
    for (const platform::Control* control : controls) {
        if (platform::qt::widgetName(*control) == name)
            return dynamic_cast<const platform::Captioned*>(control);
        // A match anywhere in a child's subtree is returned before later siblings are looked at.
        if (const platform::Captioned* inside = find(control->children(), name))
            return inside;
    }
    return nullptr;
}

// A player with a few games behind them, for the statistics written with figures.
machine::WorkingValues playerWithGames()
{
    machine::WorkingValues values;
    // Figures of several digits, so the statistics captions carry numbers of some width.
    values.gamesplayed = 1234;
    values.bank = 4321;
    values.totalwon = 87500;
    values.totalwagered = 100000;
    values.totalinvested = 20000;
    return values;
}

std::vector<FixedCaption> fixedCaptions()
{
    std::vector<FixedCaption> rows{
        {Window::Main, "SSPanel1", "Not enough credit !"},
        {Window::Main, "betred", "RED"},
        {Window::Main, "cancelbet", "TAKE WIN"},
        {Window::Main, "betblack", "BLACK"},
        {Window::Main, "risklab", "At Risk  1000"},
        {Window::Main, "LABWIN", gamble::Red.lossCaption},
        {Window::Main, "LABWIN", gamble::Black.lossCaption},

        {Window::Options, "Framemain", "Zarno Options"},
        {Window::Options, "lblplayername", "Input Player Name                                     Then Enter"},
        {Window::Options, "lblcurrentplayer", "Current Player    ANN"},
        {Window::Options, "Label9",
         "Current Player can be changed at any time by setting name in text box above and pressing ENTER. "
         "Alternativly if Player exists just press button bearing players name. "},
        {Window::Options, "btnokplayer", "O.K. Close Options"},
        {Window::Options, "Framecounter", "Win Counter"},
        {Window::Options, "wincounter(1)", "Wincounter ON "},
        {Window::Options, "wincounter(1)", "Wincounter ON"},
        {Window::Options, "wincounter(2)", "Wincounter OFF"},
        {Window::Options, "Framespeed", "Reel Speed"},
        {Window::Options, "fastslow", "<<<Faster                              Slower>>>"},
        {Window::Options, "speedlab", "Label1"},
        {Window::Options, "speedlab", "Current Speed =   5"},
        {Window::Options, "Frame1", "Screen Resolution"},
        {Window::Options, "SSOption1", "800 X 600 Small"},
        {Window::Options, "SSOption2", "640 X 480  Large"},
        {Window::Options, "Label5", "Note:- Some machine    configurations may not support this function."},

        {Window::About, "lblTitle", "Five-Reel Poker Machine"},
        {Window::About, "lblVersion", "Version 3.0.0"},
        {Window::About, "lblDescription",
         "This is as close as I can get to the machines found in the clubs and casinos around Australia. It will "
         "return on average 87.5% ."},
        {Window::About, "cmdSysInfo", "&System Info..."},
        {Window::About, "cmdOK", "OK"},

        {Window::Pays, "Command1", "close  paytable"},
    };
    // The twenty payline number labels, l(1) to l(20), each captioned with its own number.
    for (int n = 1; n <= 20; ++n)
        rows.push_back({Window::Main, "l(" + std::to_string(n) + ")", std::to_string(n)});
    for (int i = 1; i <= 6; ++i)
        rows.push_back({Window::Options, "machine(" + std::to_string(i) + ")", "No User Yet  "});
    // Index 0 of an array is named without its index, as a single control.
    for (int k = 0; k <= 4; ++k) {
        // k = 0 gives "setspeed", and the captions run 1 to 5 as k + 1.
        const std::string name = k == 0 ? "setspeed" : "setspeed(" + std::to_string(k) + ")";
        rows.push_back({Window::Options, name, std::to_string(k + 1)});
    }
    // Indexed by the Statistic value, so its order must match the enum and it needs one name for
    // each statistic below StatisticCount.
    const char* labels[] = {"lblgames", "lblwager", "lbltotalwon", "lblwinlose", "lblreturned", "lblinvested"};
    for (int s = 0; s < windows::StatisticCount; ++s) {
        const auto statistic = static_cast<Statistic>(s);
        rows.push_back({Window::Options, labels[s], windows::statisticWithFigure(statistic, playerWithGames())});
        // Each statistic also has a text without a figure for each of the two places it is shown,
        // giving three rows per label.
        for (StatisticsPlace place : {StatisticsPlace::Activation, StatisticsPlace::SlotSwitch})
            rows.push_back({Window::Options, labels[s], windows::statisticWithoutFigure(statistic, place)});
    }
    return rows;
}

class QtCaptionFit : public testing::Test {
protected:
    // One Qt application for the whole suite, in place before any fixture is built.
    static void SetUpTestSuite() { QtMachine::ensureApplication(); }
    QtCaptionFit()
    {
        machine.start();
        // About, Paytable and Options from the menu bar.
        for (int item : {0, 2, 3})
            machine.formWindow().menuBar()->actions().at(item)->trigger();
    }

    platform::Form& form(Window window)
    {
        switch (window) {
        case Window::Main: return *machine.window;
        case Window::Options: return *machine.window->frmzarnooptions;
        case Window::About: return *machine.window->aboutzarno;
        case Window::Pays: return *machine.window->zarnopays;
        }
        // Reached only for a value outside the enum's four.
        return *machine.window;
    }

    QtMachine machine;
};

TEST_F(QtCaptionFit, EveryFixedCaptionFitsItsControlInTheFontItIsPaintedIn)
{
    for (const FixedCaption& row : fixedCaptions()) {
        // Rows are checked one at a time; an ASSERT failure ends the whole test at that row.
        platform::qt::FormWindow* window = machine.windowOf(form(row.window));
        ASSERT_NE(window, nullptr);
        const QString name = QString::fromStdString(row.control);
        const platform::Captioned* control = find(form(row.window).controls(), name);
        ASSERT_NE(control, nullptr) << row.control;
        // A label is painted on its container's surface, in its font as the surface's
        // painter takes it; any other control by its own widget, in the widget's font.
        QRect bounds = platform::qt::pixelRect(*control);
        QFont font;
        if (control->windowless()) {
            // The surface is the container's widget when the label sits in one, otherwise the
            // client area itself.
            const QWidget* surface = control->container()
                ? window->clientArea()->findChild<QWidget*>(platform::qt::widgetName(*control->container()))
                : window->clientArea();
            ASSERT_NE(surface, nullptr) << row.control;
            // resolve fills in the properties the control's font leaves unset from the surface's
            // font.
            font = platform::qt::font(control->font()).resolve(surface->font());
        } else {
            const QWidget* widget = window->clientArea()->findChild<QWidget*>(name);
            ASSERT_NE(widget, nullptr) << row.control;
            bounds = widget->rect();
            font = widget->font();
        }
        // captionLayout gives the area inside bounds that the text may use and the alignment and
        // wrap flags it is drawn with.
        const platform::qt::CaptionLayout layout = platform::qt::captionLayout(*control, bounds);
        const QString caption = QString::fromStdString(row.caption);
        // With the same flags, boundingRect wraps long captions such as Label9's over several
        // lines, so needed grows in height rather than width.
        const QRect needed = QFontMetrics(font).boundingRect(layout.area, layout.flags, caption);
        // Fitting means the needed rectangle lies wholly inside the area; the message gives both
        // sizes.
        EXPECT_TRUE(layout.area.contains(needed))
            << row.control << " \"" << row.caption << "\" needs " << needed.width() << " x " << needed.height()
            << " where " << layout.area.width() << " x " << layout.area.height() << " are free";
    }
}

} // namespace
