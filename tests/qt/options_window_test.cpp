/*
 * These tests drive the machine's options window on real Qt widgets. Each fixture starts the
 * machine and then triggers the fourth menu action, which opens the options form and disables the
 * main window until the form is closed. The helpers reach the options form, its on-screen window
 * (looked up through the machine's window table) and any control widget by the object name it has
 * in that window's client area. Because of this, each helper works only while the form is loaded.
 */
#include "qt_machine.h"

#include "windows/frmzarnooptions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class QtOptions : public testing::Test {
protected:
    // The QApplication must exist before the constructor below builds any widget, so it is made
    // once for the whole suite.
    static void SetUpTestSuite() { QtMachine::ensureApplication(); }
    QtOptions()
    {
        // The machine has to start before the menu is used, because the menu bar belongs to the
        // main form's window.
        machine.start();
        // Index 3 is the fourth action, "Options" in the menu list that window_test.cpp checks.
        QAction* options = machine.formWindow().menuBar()->actions().at(3);
        options->trigger();
    }

    windows::frmzarnooptions& options() { return *machine.window->frmzarnooptions; }
    // windowOf answers null when the form has no window, so this dereference assumes the form is
    // loaded.
    platform::qt::FormWindow& optionsWindow() { return *machine.windowOf(options()); }
    // findChild answers null for an unknown name, and the dereference then fails. Indexed controls
    // carry names such as "machine(6)".
    QWidget& widget(const QString& name) { return *optionsWindow().clientArea()->findChild<QWidget*>(name); }

    QtMachine machine;
};

TEST_F(QtOptions, TheMenuItemShowsTheWindowAtTheTopLeftWithItsControlsInPixels)
{
    // This is an ASSERT because every later lookup dereferences the loaded form's window.
    ASSERT_TRUE(machine.window->frmzarnooptions.loaded());
    EXPECT_TRUE(optionsWindow().isVisible());
    EXPECT_EQ(optionsWindow().pos(), QPoint(0, 0));
    EXPECT_EQ(optionsWindow().windowTitle(), QStringLiteral("Zarno Options"));
    EXPECT_EQ(optionsWindow().clientArea()->size(), QSize(619, 302));
    EXPECT_FALSE(optionsWindow().windowFlags() & Qt::WindowMinMaxButtonsHint);
    const std::pair<QString, QRect> places[] = {
        {"Framemain", {0, 8, 617, 289}},      {"player1", {113, 16, 97, 25}},   {"machine(6)", {7, 200, 100, 20}},
        {"btnokplayer", {376, 248, 177, 25}}, {"Frame1", {456, 16, 145, 113}},  {"SSOption2", {8, 41, 110, 20}},
        {"setspeed(4)", {168, 24, 25, 20}},
    };
    // Streaming the name into the failure message shows which control is misplaced.
    for (const auto& [name, rect] : places)
        EXPECT_EQ(widget(name).geometry(), rect) << name.toStdString();
}

TEST_F(QtOptions, ResizingTheWindowMovesNothing)
{
    const QRect before = widget("btnokplayer").geometry();
    // 300 by 150 is smaller than the 619 by 302 client area, so the window crops that area rather
    // than shrinking or moving it.
    optionsWindow().resize(300, 150);
    // Lets the resize events be delivered before any size or geometry is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(optionsWindow().size(), QSize(300, 150)) << "sizable";
    EXPECT_EQ(widget("btnokplayer").geometry(), before);
    EXPECT_EQ(optionsWindow().clientArea()->size(), QSize(619, 302));
}

// The modal options window blocks input to the main window but not its timers. So ticks arrive,
// while clicks, menu choices and close requests are dropped until OK is clicked.
TEST_F(QtOptions, TheDisabledMainWindowTakesNoClickMenuChoiceOrCloseRequestButItsTimersRun)
{
    int ticks = 0;
    machine.window->Timer1.onTimer = [&] { ++ticks; };
    machine.window->Timer1.setInterval(1);
    machine.window->Timer1.setEnabled(true);
    // qWaitFor returns as soon as three ticks are counted and gives up after QtPatienceMs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, QtPatienceMs));
    machine.window->Timer1.setEnabled(false);

    int clicks = 0;
    machine.window->COINSIN.onClick = [&] { ++clicks; };
    bool closed = false;
    machine.window->onQueryUnload = [&] { closed = true; };

    EXPECT_FALSE(machine.formWindow().isEnabled());
    QTest::mouseClick(machine.client().findChild<QWidget*>("COINSIN"), Qt::LeftButton);
    EXPECT_FALSE(machine.formWindow().menuBar()->isEnabled());
    // The close request is refused: neither the click handler nor onQueryUnload runs, and the
    // window stays visible.
    machine.formWindow().close();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(machine.formWindow().isVisible());

    // OK hides the options window and re-enables the main window, so the same click on COINSIN is
    // now counted.
    QTest::mouseClick(&widget("btnokplayer"), Qt::LeftButton);
    EXPECT_FALSE(optionsWindow().isVisible());
    EXPECT_TRUE(machine.formWindow().isEnabled());
    QTest::mouseClick(machine.client().findChild<QWidget*>("COINSIN"), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(QtOptions, EnterInTheNameBoxIsSwallowedAndTheBoxFollowsTheTextCodeSets)
{
    auto& box = static_cast<QLineEdit&>(widget("player1"));
    QTest::keyClicks(&box, "Ann");
    // Each typed key reaches the form's player1 text at once, before Return commits it.
    EXPECT_EQ(options().player1.text(), "Ann");
    QTest::keyClick(&box, Qt::Key_Return);
    // A player without games: the switch's notice, then the box cleared by the entry.
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(machine.values.playername, "Ann");
    // After Return the title shows the stored name in upper case, "Ann" becoming "ANN".
    EXPECT_EQ(machine.formWindow().windowTitle(), QStringLiteral("Current Player       ANN"));
}

// After a switch to a slot that never stored a speed, the speed button of the player
// left still shows selected: a click on it stores its speed.
TEST_F(QtOptions, AClickOnTheSpeedShownSelectedStoresIt)
{
    // Precondition: the button at index 0 shows as selected.
    ASSERT_TRUE(options().setspeed(0).value());
    // Choosing slot 4 loads zarno4.dat, whose stored speed of 0 means no speed was ever saved.
    QTest::mouseClick(&widget("machine(4)"), Qt::LeftButton);
    ASSERT_EQ(machine.values.playerfile, "zarno4.dat");
    ASSERT_EQ(machine.values.speed, 0);

    QTest::mouseClick(&widget("setspeed"), Qt::LeftButton); // setspeed(0): index 0 names no index

    // The button at index 0 stores speed 1.
    EXPECT_EQ(machine.values.speed, 1);
}

// Each character typed as a key of its own, with its text, as a keyboard layout types it.
void typeCharacters(QWidget& box, const QString& text)
{
    // toUcs4 yields one code point per character, so a character outside the Basic Multilingual
    // Plane is sent as one key and not as two surrogate halves. Key_unknown makes the event's text
    // the only thing the box can use.
    for (const char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
}

// The player record holds names in ISO-8859-1: other characters, typed or pasted, never
// enter the name box, so the name shown is the name stored. Neither do control
// characters: a one-line name has no line break, tab, DEL or U+0085.
TEST_F(QtOptions, TheNameBoxTakesNoCharacterThePlayerRecordCannotHold)
{
    auto& box = static_cast<QLineEdit&>(widget("player1"));
    typeCharacters(box, QStringLiteral("\u03A9mega \u0394\u00EB"));
    // Ω and Δ lie outside ISO-8859-1 and are dropped, while ë (U+00EB) and the space are kept:
    // "Ωmega Δë" becomes "mega ë".
    EXPECT_EQ(box.text(), QStringLiteral("mega \u00EB"));
    EXPECT_EQ(options().player1.text(), "mega \u00EB");
    QTest::keyClick(&box, Qt::Key_Home);
    typeCharacters(box, QStringLiteral("\u03A9"));
    EXPECT_EQ(box.cursorPosition(), 0) << "a key refused leaves the cursor where it stood";
    // Moves the cursor to the end without selecting, so each paste below appends.
    box.end(false);

    // Each row gives the clipboard text and the box text expected after it, cumulatively. Ω alone
    // adds nothing, "Ωx" adds only x, tab, DEL and U+0085 add nothing, and "Li\nne" adds "Line".
    const std::pair<QString, QString> pastes[] = {{QStringLiteral("\u03A9"), QStringLiteral("mega \u00EB")},
                                                  {QStringLiteral("\u03A9x"), QStringLiteral("mega \u00EBx")},
                                                  {QStringLiteral("\t\x7F\u0085"), QStringLiteral("mega \u00EBx")},
                                                  {QStringLiteral("Li\nne"), QStringLiteral("mega \u00EBxLine")}};
    for (const auto& [pasted, shown] : pastes) {
        QGuiApplication::clipboard()->setText(pasted);
        box.paste();
        EXPECT_EQ(box.text(), shown) << pasted.toStdString();
    }

    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(machine.values.playername, "mega \u00EBxLine");
}

TEST_F(QtOptions, TheCloseBoxUnloadsTheWindowAndTheNextOpeningBuildsItAfresh)
{
    // QPointer turns null once the window object is destroyed, so it can watch the old window
    // without keeping it alive.
    QPointer<platform::qt::FormWindow> first(&optionsWindow());
    optionsWindow().close();
    EXPECT_FALSE(machine.window->frmzarnooptions.loaded());
    EXPECT_TRUE(machine.formWindow().isEnabled());
    // Delivers the pending deferred deletions so that the old window's destruction can be checked
    // now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the old window is gone";

    // A new trigger has to build a new window, since the old one was destroyed.
    machine.formWindow().menuBar()->actions().at(3)->trigger();
    ASSERT_TRUE(machine.window->frmzarnooptions.loaded());
    EXPECT_TRUE(optionsWindow().isVisible());
}

} // namespace
