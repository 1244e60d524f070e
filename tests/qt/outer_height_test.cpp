/*
 * These tests exercise the Qt window layer directly, without the machine. A small form with one
 * button is created through QtWindows over the fake platform's services. Form units turn into
 * pixels at 15 to 1, as the expected sizes show: a client size of 3000 by 1500 gives 200 by 100,
 * and an outer height of 1200 gives 80. The tests check how setting only the outer height crops a
 * fixed dialog or sizable window, and when Enter and Esc press a button.
 */
#include "qt_machine.h"

#include "platform/controls/kinds.h"

#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

// A window's outer height set alone, and Enter and Esc, on Qt under the offscreen
// platform, for windows of each border.
namespace {

using namespace platform;

class Small : public Form {
public:
    Small(Border border, bool withMenu) : Form("small")
    {
        setBorder(border);
        setClientSize(3000, 1500);
        addBehind(ok);
        // In pixels this is 10, 10, 60 by 23.
        ok.move(150, 150, 900, 345);
        // presses counts every click, whether it comes from the mouse or from a key.
        ok.onClick = [this] { ++presses; };
        if (withMenu)
            addMenuItem(item);
    }
    Command3D ok{"ok"};
    MenuItem item{"item", "&Item"};
    int presses = 0;
};

// Members are built in declaration order: fake and repaints must exist before windows, whose
// services lambda and repaint reference use them.
class QtOuterHeight : public testing::Test {
protected:
    static void SetUpTestSuite() { QtMachine::ensureApplication(); }
    qt::FormWindow& show(Form& form)
    {
        // The on-screen window is created before the form is shown, so that windowOf finds it.
        windows.create(form);
        form.show();
        return *windows.windowOf(form);
    }

    fake::FakePlatform fake;
    qt::Repaints repaints;
    qt::QtWindows windows{[this]() -> Services& { return fake.services(); }, repaints};
};

TEST_F(QtOuterHeight, AFixedWindowCutsItsClientAreaToWhatTheFrameAndMenuLeave)
{
    // The form is rebuilt on each pass, once without a menu and once with one.
    for (const bool withMenu : {false, true}) {
        Small form(Form::Border::FixedDialog, withMenu);
        qt::FormWindow& window = show(form);
        ASSERT_EQ(window.clientArea()->height(), 100) << withMenu;

        // 1200 units are 80 pixels, which is less than the 100-pixel client area plus the frame.
        form.setHeight(1200);

        EXPECT_EQ(window.frameGeometry().height(), 80) << withMenu;
        // The outer height minus the inner geometry's height gives the frame decorations' height.
        const int frame = window.frameGeometry().height() - window.geometry().height();
        const int menu = withMenu ? window.menuBar()->sizeHint().height() : 0;
        // The width keeps its 200 pixels, and the height is whatever the 80 pixels leave after the
        // frame and the menu bar.
        EXPECT_EQ(window.clientArea()->size(), QSize(200, 80 - frame - menu)) << withMenu;
        // The window is destroyed before the form goes out of scope at the end of the pass.
        windows.destroy(form);
    }
}

TEST_F(QtOuterHeight, ASizableWindowTakesTheHeightAndItsControlsStay)
{
    Small form(Form::Border::Sizable, false);
    qt::FormWindow& window = show(form);
    const QRect button = window.clientArea()->findChild<QWidget*>("ok")->geometry();

    form.setHeight(900);

    // 900 units give an outer height of 60 pixels.
    EXPECT_EQ(window.frameGeometry().height(), 60);
    EXPECT_EQ(window.clientArea()->size(), QSize(200, 100)) << "the design client area, cut by the window";
    EXPECT_EQ(window.clientArea()->findChild<QWidget*>("ok")->geometry(), button);
    windows.destroy(form);
}

TEST_F(QtOuterHeight, EnterAndEscPressOnlyAButtonTheWindowNamesAndThePlayerCouldClick)
{
    Small form(Form::Border::FixedDialog, false);
    qt::FormWindow& window = show(form);
    QWidget* client = window.clientArea();
    QTest::keyClick(client, Qt::Key_Return);
    QTest::keyClick(client, Qt::Key_Escape);
    EXPECT_EQ(form.presses, 0) << "no default or cancel button";

    // Only a default button is named, with no cancel button, so Esc should never press ok.
    form.setDefaultButton(form.ok);
    form.ok.setEnabled(false);
    QTest::keyClick(client, Qt::Key_Return);
    EXPECT_EQ(form.presses, 0) << "a disabled default button";

    form.ok.setEnabled(true);
    QTest::keyClick(client, Qt::Key_Return);
    QTest::keyClick(client, Qt::Key_Escape);
    EXPECT_EQ(form.presses, 1) << "Enter only";
    windows.destroy(form);
}

} // namespace
