/*
 * Opens the About and pay-table windows from the main window's menu bar and checks their size,
 * flags, layout, painting, and keyboard and mouse handling. The fixture starts the machine for
 * each test, and choose triggers a menu action by its position. aboutWindow and paysWindow return
 * the Qt window only while its form is loaded, which is how the tests see a window close. widget
 * looks up a named child of a window's client area.
 */
#include "qt_machine.h"

#include "platform/qt/units.h"
#include "windows/aboutzarno.h"
#include "windows/zarnopays.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

// The About and pay-table windows on real Qt windows under the offscreen platform.
namespace {

class QtInfoWindows : public testing::Test {
protected:
    static void SetUpTestSuite() { QtMachine::ensureApplication(); }
    QtInfoWindows() { machine.start(); }

    // Menu actions by position: 0 opens About and 2 the pay table.
    void choose(int item) { machine.formWindow().menuBar()->actions().at(item)->trigger(); }
    void openAbout() { choose(0); }
    void openPays() { choose(2); }
    platform::qt::FormWindow* aboutWindow()
    {
        // nullptr once the form is unloaded, as after OK or the close box.
        return machine.window->aboutzarno.loaded() ? machine.windowOf(*machine.window->aboutzarno) : nullptr;
    }
    platform::qt::FormWindow* paysWindow()
    {
        return machine.window->zarnopays.loaded() ? machine.windowOf(*machine.window->zarnopays) : nullptr;
    }
    static QWidget& widget(platform::qt::FormWindow& window, const QString& name)
    {
        return *window.clientArea()->findChild<QWidget*>(name);
    }

    QtMachine machine;
};

TEST_F(QtInfoWindows, AboutIsCutTo187PixelsOuterHeightWithItsControlsInPixels)
{
    openAbout();
    platform::qt::FormWindow* about = aboutWindow();
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About vori_zarno"));
    EXPECT_EQ(about->frameGeometry().height(), 187) << "2805 twips, the frame included";
    // The frame's share is measured rather than fixed, so the client-area check holds whatever
    // height the platform's frame takes.
    const int frame = about->frameGeometry().height() - about->geometry().height();
    EXPECT_EQ(about->clientArea()->size(), QSize(382, 187 - frame)) << "the frame the platform draws taken off";
    EXPECT_EQ(about->windowFlags() & Qt::WindowType_Mask, Qt::Tool) << "kept out of the task bar";
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMinMaxButtonsHint);
    // The main window is disabled while About is open.
    EXPECT_FALSE(machine.formWindow().isEnabled());
    const std::pair<QString, QRect> places[] = {
        {"picIcon", {16, 16, 34, 34}}, {"cmdSysInfo", {8, 128, 83, 23}}, {"cmdOK", {96, 128, 84, 23}}};
    for (const auto& [name, rect] : places)
        EXPECT_EQ(widget(*about, name).geometry(), rect) << name.toStdString();
}

TEST_F(QtInfoWindows, TheEtchedRuleIsGreyAboveWhiteNearTheLowerEdgeOfTheCutWindow)
{
    openAbout();
    const QImage shot = aboutWindow()->clientArea()->grab().toImage();
    ASSERT_GT(shot.height(), 165) << "the rule lies inside the cut window";
    // Row 163 grey over row 164 white at x 200 is the etched rule; the shot must be taller than
    // 165 for both rows to exist.
    EXPECT_EQ(QColor(shot.pixel(200, 163)), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(QColor(shot.pixel(200, 164)), QColor(Qt::white));
}

TEST_F(QtInfoWindows, EscAndEnterPressOKWhereverTheFocusIs)
{
    // About is opened again on each pass, since each key closes it.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        openAbout();
        platform::qt::FormWindow* about = aboutWindow();
        ASSERT_TRUE(about) << key;
        // Sent to the System Info button, so the window closes as OK whatever has the focus.
        QTest::keyClick(&widget(*about, "cmdSysInfo"), key);
        EXPECT_FALSE(machine.window->aboutzarno.loaded()) << key;
        EXPECT_TRUE(machine.formWindow().isEnabled()) << key;
    }
    EXPECT_TRUE(machine.fake.programs.started.empty()) << "Enter on System Info presses OK, the default button";
}

TEST_F(QtInfoWindows, AltSPressesSystemInfoWhoseAccessKeyIsUnderlined)
{
    openAbout();
    platform::qt::FormWindow* about = aboutWindow();
    // The Alt shortcut needs an active window, so the test waits for one, for at most
    // QtPatienceMs.
    ASSERT_TRUE(QTest::qWaitForWindowActive(about, QtPatienceMs));
    QTest::keyClick(about->windowHandle(), Qt::Key_S, Qt::AltModifier);
    // The fake registry names no tool: the notice, once the button's press has shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !machine.fake.notices.shown().empty(); }, QtPatienceMs));
    ASSERT_EQ(machine.fake.notices.shown().size(), 1u);
    EXPECT_EQ(machine.fake.notices.shown()[0].text, "System Information Is Unavailable At This Time");
    EXPECT_TRUE(machine.window->aboutzarno.loaded()) << "the window stays open";
    EXPECT_EQ(static_cast<QAbstractButton&>(widget(*about, "cmdSysInfo")).shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
}

TEST_F(QtInfoWindows, TheCloseBoxClosesTheAboutWindowAndAClickReachesTheMainWindowAgain)
{
    int clicks = 0;
    machine.window->COINSIN.onClick = [&] { ++clicks; };
    openAbout();
    // While About is open the main window is disabled, so the click does not reach COINSIN's
    // handler.
    QTest::mouseClick(machine.client().findChild<QWidget*>("COINSIN"), Qt::LeftButton);
    EXPECT_EQ(clicks, 0);

    // Closing unloads the form and enables the main window again, so the same click now counts.
    aboutWindow()->close();

    EXPECT_FALSE(machine.window->aboutzarno.loaded());
    QTest::mouseClick(machine.client().findChild<QWidget*>("COINSIN"), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(QtInfoWindows, ThePayTableShowsItsPictureStretchedTo541By457AtTheClientOrigin)
{
    openPays();
    platform::qt::FormWindow* pays = paysWindow();
    ASSERT_TRUE(pays);
    EXPECT_EQ(pays->windowTitle(), QStringLiteral("PAYTABLE"));
    EXPECT_TRUE(pays->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(pays->clientArea()->size(), QSize(545, 457));
    EXPECT_EQ(widget(*pays, "Command1").geometry(), QRect(264, 96, 113, 25));

    // Both images are converted to RGB32 so that pixel() compares like with like.
    const QImage shot = pays->clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = platform::qt::pixmap(platform::Picture{"pay_schedule"})
                               .toImage()
                               .scaled(541, 457, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(541, 457));
    // Away from the button, the picture stretched, within the smoothing's rounding.
    long difference = 0, samples = 0;
    for (int y = 0; y < 457; y += 3)
        for (int x = 0; x < 541; x += 3) {
            if (QRect(260, 92, 121, 33).contains(x, y))
                continue;
            const QRgb a = shot.pixel(x, y), b = picture.pixel(x, y);
            // Absolute differences summed over the three channels; the mean per sample must stay
            // under 6.
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            ++samples;
        }
    EXPECT_LT(difference / samples, 6) << "mean difference per pixel";
    // Right of the picture the window's background shows.
    const QColor background = platform::qt::colour(platform::SystemWindowBackground);
    // The client area is 545 pixels wide and the picture 541, which leaves columns 541 to 544 for
    // the background.
    for (int x = 541; x < 545; ++x)
        EXPECT_EQ(QColor(shot.pixel(x, 200)), background) << x;
}

TEST_F(QtInfoWindows, ResizingOrMaximizingThePayTableMovesNothing)
{
    openPays();
    platform::qt::FormWindow* pays = paysWindow();
    ASSERT_TRUE(pays);
    // Smaller than the client area: the window resizes, but its content stays at the origin at
    // full size.
    pays->resize(300, 200);
    // Lets the resize, and later the maximize, take effect before any geometry is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(pays->size(), QSize(300, 200)) << "sizable";
    EXPECT_EQ(pays->clientArea()->geometry(), QRect(0, 0, 545, 457));
    EXPECT_EQ(widget(*pays, "Command1").geometry(), QRect(264, 96, 113, 25));
    pays->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(pays->clientArea()->geometry(), QRect(0, 0, 545, 457));
    EXPECT_EQ(widget(*pays, "Command1").geometry(), QRect(264, 96, 113, 25));
}

TEST_F(QtInfoWindows, TheButtonClosesThePayTable)
{
    openPays();
    // Clicking the button unloads the form and enables the main window again.
    QTest::mouseClick(&widget(*paysWindow(), "Command1"), Qt::LeftButton);
    EXPECT_FALSE(machine.window->zarnopays.loaded());
    EXPECT_TRUE(machine.formWindow().isEnabled());
}

} // namespace
