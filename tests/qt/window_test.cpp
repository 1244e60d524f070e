/*
 * These tests check the machine's main window on Qt. Each fixture starts the machine. The checks
 * then read the client area's widgets directly: pixel geometry, which widget childAt finds at a
 * point (showing stacking), colours in grabbed images, fonts, and pictures. Event-driven behaviour
 * goes through the machine's event loop: timers, posted events, and paints forced before a pause.
 */
#include "qt_machine.h"

#include "platform/qt/units.h"

#include <QFontInfo>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class QtWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { QtMachine::ensureApplication(); }
    QtWindow() { machine.start(); }

    // grab renders the widget's current state, so each call shows the changes made since the
    // previous one.
    QImage screen() { return machine.formWindow().clientArea()->grab().toImage(); }
    // The name of the control the player would hit at this point of the client area.
    QString hit(int x, int y)
    {
        // childAt answers the topmost visible child under the point, or null over the bare client
        // area.
        QWidget* widget = machine.client().childAt(x, y);
        return widget ? widget->objectName() : QStringLiteral("(the window itself)");
    }

    QtMachine machine;
};

TEST_F(QtWindow, TheClientAreaHasTheCabinetsSizeAndTheWindowSitsAtTheTopLeft)
{
    // The picscreen image is 643 by 456 pixels, eleven rows taller than this area.
    EXPECT_EQ(machine.client().size(), QSize(643, 445));
    EXPECT_TRUE(machine.formWindow().isVisible());
    EXPECT_EQ(machine.formWindow().pos(), QPoint(0, 0));
    // The title's fixed prefix is followed by an empty name, since no player has been chosen yet.
    EXPECT_EQ(machine.formWindow().windowTitle(), QStringLiteral("Current Player       "));
}

TEST_F(QtWindow, ControlsStandAtTheirPlacesInPixels)
{
    const std::pair<QString, QRect> places[] = {
        {"Picture1", {59, 72, 90, 271}},   {"Picture5", {491, 72, 90, 271}}, {"flasher(1)", {0, 0, 90, 90}},
        {"flasher(3)", {0, 180, 90, 90}},  {"l(1)", {4, 209, 27, 27}},       {"l(20)", {609, 240, 27, 27}},
        {"payline(1)", {7, 360, 87, 40}},  {"play(6)", {447, 400, 90, 40}},  {"doublebutton", {537, 360, 92, 80}},
        {"pandouble", {184, 48, 242, 312}}, {"ball(12)", {29, 136, 25, 24}},
    };
    for (const auto& [name, rect] : places)
        EXPECT_EQ(machine.widget(name).geometry(), rect) << name.toStdString();
}

TEST_F(QtWindow, TheReelWindowsCoverTheRefusalPanelExceptInTheGaps)
{
    // The panel must be made visible first, or childAt would skip it.
    machine.window->SSPanel1.setVisible(true);
    EXPECT_EQ(hit(100, 200), "Picture1");
    // Picture1 spans x 59 to 148, so x 155 lies right of reel 1 and reaches the panel.
    EXPECT_EQ(hit(155, 200), "SSPanel1") << "the gap between reels 1 and 2";
    EXPECT_EQ(hit(375, 200), "SSPanel1") << "the gap between reels 3 and 4";
    EXPECT_EQ(hit(480, 200), "(the window itself)") << "the panel ends under reel 4";
}

TEST_F(QtWindow, TheGamblePanelCoversReelThreeAndTheTakeWinButtonLiesBehindCoins)
{
    machine.window->pandouble.setVisible(true);
    machine.window->takewin.setVisible(true);
    EXPECT_EQ(hit(320, 200), "pandouble");
    // At this point COINSIN stacks over takewin.
    EXPECT_EQ(hit(460, 380), "COINSIN");
    machine.window->COINSIN.setVisible(false);
    // play(6) covers x 447 to 536 and y 400 to 439, so it is hidden as well to leave takewin as
    // the top widget at 460, 400.
    machine.window->play(6).setVisible(false);
    EXPECT_EQ(hit(460, 400), "takewin");
}

TEST_F(QtWindow, ColoursShowAsTheMachineSetsThem)
{
    const QImage shot = screen();
    // Payline 1's panel takes its colour at start-up: 00FFFF as red, green, blue.
    EXPECT_EQ(shot.pixelColor(4 + 3, 209 + 3), QColor(0x00, 0xFF, 0xFF));
    EXPECT_EQ(shot.pixelColor(4 + 3, 87 + 3), QColor(0xFF, 0xFF, 0xFF)) << "payline 2's panel, white";
    machine.window->l(2).setBackColor(0x0000FF);
    // Colour values keep red in the low byte: 0x0000FF shows as pure red.
    EXPECT_EQ(screen().pixelColor(4 + 3, 87 + 3), QColor(0xFF, 0x00, 0x00));
}

TEST_F(QtWindow, TheDisplaysUseComicNeueForComicSansMsAndTheGambleButtonsACondensedSansForMsSansSerif)
{
    EXPECT_EQ(QFontInfo(platform::qt::font(machine.window->PANELBANK.font())).family(), QStringLiteral("Comic Neue"));
    EXPECT_EQ(QFontInfo(machine.widget("betred").font()).family(), QStringLiteral("DejaVu Sans Condensed"));
    // The arithmetic is 8.25 × 96 / 72 = 11.
    EXPECT_EQ(QFontInfo(machine.widget("betred").font()).pixelSize(), 11) << "8.25 points at 96 dots per inch";
}

TEST_F(QtWindow, AClickReachesItsHandlerOnlyWhileTheButtonIsEnabled)
{
    int clicks = 0;
    machine.window->COINSIN.onClick = [&] { ++clicks; };
    QTest::mouseClick(&machine.widget("COINSIN"), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    machine.window->COINSIN.setEnabled(false);
    QTest::mouseClick(&machine.widget("COINSIN"), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// How many pixels inside a button's bevel are about this colour.
int pixelsInside(const QImage& button, const QColor& colour)
{
    // Skips a 2-pixel border on every side and matches each channel within 9. For example, 0x78,
    // 0x80, 0x88 counts as the grey 0x80.
    int count = 0;
    for (int y = 2; y < button.height() - 2; ++y)
        for (int x = 2; x < button.width() - 2; ++x) {
            const QColor c = button.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 10 && std::abs(c.green() - colour.green()) < 10
                && std::abs(c.blue() - colour.blue()) < 10)
                ++count;
        }
    return count;
}

TEST_F(QtWindow, ADisabledTextButtonShowsItsCaptionEngravedInGreyOverWhite)
{
    const QColor grey(0x80, 0x80, 0x80);
    const QColor white(0xFF, 0xFF, 0xFF);
    // The bet buttons lie on the gamble panel, which has to be visible to be painted.
    machine.window->pandouble.setVisible(true);
    const std::pair<platform::Command3D*, QColor> buttons[] = {
        {&machine.window->betred, QColor(0xFF, 0x00, 0x00)},
        {&machine.window->cancelbet, white},
        {&machine.window->betblack, QColor(0x40, 0x00, 0x40)},
    };
    for (const auto& [button, caption] : buttons) {
        QWidget& widget = machine.widget(QString::fromStdString(button->name()));
        const QImage enabled = widget.grab().toImage();
        button->setEnabled(false);
        const QImage disabled = widget.grab().toImage();
        // Re-enabling restores the button before the next one is checked.
        button->setEnabled(true);

        EXPECT_FALSE(enabled == disabled) << button->name() << " looks the same disabled";
        EXPECT_GT(pixelsInside(enabled, caption), 0) << button->name() << " shows its caption in its colour";
        EXPECT_EQ(pixelsInside(enabled, grey), 0) << button->name();
        EXPECT_GT(pixelsInside(disabled, grey), 0) << button->name() << " disabled shows its caption in grey";
        EXPECT_GT(pixelsInside(disabled, white), 0) << button->name() << " over a white copy";
        // A white caption cannot be told apart from the white copy, so that check is skipped.
        if (caption != white) {
            EXPECT_EQ(pixelsInside(disabled, caption), 0) << button->name() << " disabled keeps no caption colour";
        }
    }
}

TEST_F(QtWindow, TheMenuBarOffersTheSixItems)
{
    QStringList texts;
    for (QAction* action : machine.formWindow().menuBar()->actions())
        texts << action->text();
    // "Options", at index 3, is the action the options tests trigger.
    EXPECT_EQ(texts, QStringList({"&about", "&Zero Credit", "&Paytable", "Options", "Quick Credit", "&exit"}));
}

TEST_F(QtWindow, AnEnabledTimerRunsItsHandlerFromTheEventLoop)
{
    int ticks = 0;
    machine.window->Timer1.onTimer = [&] { ++ticks; };
    machine.window->Timer1.setInterval(1);
    machine.window->Timer1.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, QtPatienceMs));
    machine.window->Timer1.setEnabled(false);
    // After disabling, one more event-loop run must add no tick.
    const int stopped = ticks;
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, stopped);
}

// A posted event waits for the event loop: the poster's own steps come first, and then
// it runs where a handler lets pending events run, once.
TEST_F(QtWindow, APostedEventRunsFromTheEventLoopAfterThePostersSteps)
{
    std::vector<std::string> steps;
    machine.events().post([&] { steps.push_back("posted"); });
    steps.push_back("poster");
    machine.events().runPendingEvents();
    // The second run must not run the posted function again.
    machine.events().runPendingEvents();
    EXPECT_EQ(steps, (std::vector<std::string>{"poster", "posted"}));
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the paint reach the widget as usual.
        return false;
    }
};

TEST_F(QtWindow, AMoveIsPaintedBeforeThePauseThatFollowsIt)
{
    // Delivers start-up's pending paints so that both counts start from zero.
    QCoreApplication::processEvents();
    PaintCounter reelWindow(machine.widget("Picture1"));
    PaintCounter untouched(machine.widget("Picture2"));

    // -1350 units are -90 pixels, which moves the strip up by one 90-pixel cell.
    machine.window->reel1.setTop(-1350);
    // The move must be painted before the pause returns, with no separate event-loop run.
    machine.events().pause(0);

    EXPECT_EQ(reelWindow.paints, 1);
    EXPECT_EQ(untouched.paints, 0);
    // The window point 45, 45 inside Picture1 must match the strip point 45, 135, one cell lower.
    EXPECT_EQ(machine.client().grab().toImage().pixelColor(59 + 45, 72 + 45),
              platform::qt::pixmap(machine.window->reel1.picture()).toImage().pixelColor(45, 90 + 45))
        << "the window shows the strip one cell further on";
}

TEST_F(QtWindow, EveryPictureTheWindowNamesIsCarriedInTheProgram)
{
    std::vector<platform::Picture> pictures{machine.window->picscreen.picture(), machine.window->icon()};
    for (int reel = 1; reel <= 5; ++reel)
        pictures.push_back(machine.window->reelStrip(reel).picture());
    for (int i = 1; i <= 5; ++i)
        pictures.push_back(machine.window->payline(i).picture());
    for (int i = 1; i <= 6; ++i)
        pictures.push_back(machine.window->play(i).picture());
    for (auto* button : {&machine.window->COINSIN, &machine.window->takewin, &machine.window->doublebutton})
        pictures.push_back(button->picture());
    // List images are numbered from 1 up to count().
    for (const platform::PictureList* list : {&machine.window->ImageList1, &machine.window->ImageList2})
        for (std::size_t i = 1; i <= list->count(); ++i)
            pictures.push_back(list->listImage(static_cast<int>(i)));
    for (const platform::Picture& picture : pictures)
        EXPECT_FALSE(platform::qt::pixmap(picture).isNull()) << picture.name;
    EXPECT_EQ(platform::qt::pixmap(machine.window->picscreen.picture()).size(), QSize(643, 456));
    // The reel strip is 2430 / 90 = 27 cells tall.
    EXPECT_EQ(platform::qt::pixmap(machine.window->reel1.picture()).size(), QSize(90, 2430));
}

} // namespace
