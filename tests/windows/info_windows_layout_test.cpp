/*
 * Opens the About and pay-table windows from their menu items on a started machine and checks how
 * each stands when loaded: its border, title-bar buttons, task-bar presence, icon, client size,
 * default and cancel buttons, captions, fonts, colours, z-order and tab order. expectPlaces takes
 * a table of Placed rows and checks each control's window and its left, top, width and height in
 * twips.
 */
#include "info_windows_fixture.h"

#include <gmock/gmock.h>

// The About and pay-table windows as they stand when loaded.
namespace {

using platform::Control;
using platform::Font;
using platform::Form;
using testing::ElementsAre;

// One row of an expected layout: a control and where it must sit on its window.
struct Placed {
    const Control* control;
    platform::Twips left, top, width, height;
};

// Checks each row on its own and tags every failure with the control's name, so one wrong entry
// does not hide the others.
void expectPlaces(const Form& window, const std::vector<Placed>& table)
{
    for (const Placed& p : table) {
        const Control& c = *p.control;
        EXPECT_EQ(c.form(), &window) << c.name();
        EXPECT_EQ(c.left(), p.left) << c.name();
        EXPECT_EQ(c.top(), p.top) << c.name();
        EXPECT_EQ(c.width(), p.width) << c.name();
        EXPECT_EQ(c.height(), p.height) << c.name();
    }
}

TEST_F(InfoWindowsTest, TheAboutWindowIsAFixedDialogOutOfTheTaskBarWithItsControlsInTheDefaultFont)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(openAbout());
    const windows::aboutzarno& a = about();

    EXPECT_EQ(a.border(), Form::Border::FixedDialog);
    EXPECT_FALSE(a.minMaxButtons());
    EXPECT_FALSE(a.showInTaskbar());
    EXPECT_EQ(a.icon().name, "icon");
    EXPECT_EQ(a.clientWidth(), 5730);
    // The message records that the form is resized when it opens, so this checks the height as
    // loaded, not as shown.
    EXPECT_EQ(a.clientHeight(), 6750) << "the design height, cut to the outer height at every opening";
    EXPECT_EQ(a.defaultButton(), &a.cmdOK);
    // Both roles fall on cmdOK, so Enter and Escape both end the dialog through the same button.
    EXPECT_EQ(a.cancelButton(), &a.cmdOK);
    expectPlaces(a, {{&a.picIcon, 240, 240, 510, 510},
                     {&a.lblTitle, 1200, 120, 3885, 360},
                     {&a.lblVersion, 1200, 480, 4005, 225},
                     {&a.lblDescription, 120, 960, 5535, 1290},
                     {&a.cmdSysInfo, 120, 1920, 1245, 345},
                     {&a.cmdOK, 1440, 1920, 1260, 345}});
    EXPECT_EQ(a.picIcon.picture().name, "icon");
    EXPECT_EQ(a.cmdSysInfo.caption(), "&System Info...");
    EXPECT_EQ(a.cmdOK.caption(), "OK");
    // Each labelled control is compared with a default-constructed Font, so any font set on it
    // fails here.
    for (const platform::Captioned* c : std::initializer_list<const platform::Captioned*>{
             &a.lblTitle, &a.lblVersion, &a.lblDescription, &a.cmdSysInfo, &a.cmdOK})
        EXPECT_EQ(c->font(), Font{}) << c->name() << " has the toolkit's default font";
    EXPECT_EQ(a.lblTitle.foreColor(), 0x000000u);
    EXPECT_EQ(a.lblDescription.foreColor(), 0x000000u);
    EXPECT_TRUE(a.lblDescription.wordWrap());
    EXPECT_FALSE(a.lblTitle.wordWrap()) << "one line";
    // cmdOK leads the tab order although it comes last in the layout table, so it takes the focus
    // first.
    EXPECT_THAT(a.tabOrder(), ElementsAre(&a.cmdOK, &a.picIcon, &a.cmdSysInfo));
}

TEST_F(InfoWindowsTest, TheAboutWindowsEtchedRuleIsAGreyLineOverAWhiteOne)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(openAbout());
    // Index 1 of the Line1 array is the grey line and index 0 the white one.
    const platform::Line& grey = about().Line1(1);
    const platform::Line& white = about().Line1(0);
    EXPECT_EQ(std::vector<int>({grey.x1(), grey.y1(), grey.x2(), grey.y2()}), std::vector<int>({90, 2445, 5654, 2445}));
    EXPECT_EQ(grey.borderColor(), 0x808080u);
    EXPECT_EQ(grey.borderWidth(), 1);
    EXPECT_EQ(std::vector<int>({white.x1(), white.y1(), white.x2(), white.y2()}), std::vector<int>({105, 2460, 5654, 2460}));
    EXPECT_EQ(white.borderColor(), 0xFFFFFFu);
    EXPECT_EQ(white.borderWidth(), 2);
    // Front first: the grey line is drawn over the white one's upper pixel.
    const auto& controls = about().controls();
    // Both lines are looked up in the window's control list and their positions compared, so grey
    // must come before white.
    EXPECT_LT(std::find(controls.begin(), controls.end(), &grey), std::find(controls.begin(), controls.end(), &white));
}

TEST_F(InfoWindowsTest, ThePayTableIsASizableWindowWithItsPictureStretchedAndTheButtonOnIt)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(openPays());
    const windows::zarnopays& p = pays();

    EXPECT_EQ(p.caption(), "PAYTABLE");
    EXPECT_EQ(p.border(), Form::Border::Sizable);
    EXPECT_TRUE(p.minMaxButtons());
    EXPECT_EQ(p.backColor(), platform::SystemWindowBackground);
    EXPECT_EQ(p.icon().name, "icon");
    EXPECT_EQ(p.clientWidth(), 8175);
    EXPECT_EQ(p.clientHeight(), 6855);
    // Image1 starts at the client's corner and has its full height, so Command1's rectangle lies
    // inside the picture.
    expectPlaces(p, {{&p.Command1, 3960, 1440, 1692, 375}, {&p.Image1, 0, 0, 8115, 6855}});
    EXPECT_EQ(p.Command1.caption(), "close  paytable");
    EXPECT_EQ(p.Command1.font(), (Font{"MS Sans Serif", 8.25, true}));
    EXPECT_EQ(p.Image1.picture().name, "pay_schedule");
    EXPECT_TRUE(p.Image1.stretch());
    // Command1 comes before Image1 in the front-first control list, so the button is drawn over
    // the stretched picture.
    EXPECT_THAT(p.controls(), ElementsAre(&p.Command1, &p.Image1)) << "the button lies on the picture";
    EXPECT_THAT(p.tabOrder(), ElementsAre(&p.Command1));
}

} // namespace
