#pragma once

#include "platform/fake/fake_event_loop.h"
#include "platform/fake/fake_services.h"
#include "platform/controls/kinds.h"
#include "platform/record_files.h"

#include <filesystem>

namespace platform::fake {

// A temporary working folder, removed with everything in it at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The whole platform for tests, and the player's hands: clicks and menu choices reach
// their handlers as the real windows would deliver them.
class FakePlatform {
public:
    FakePlatform();

    Services& services() { return services_; }

    FakeEventLoop events;
    ScriptedRandom random;
    FakeResources resources;
    RecordingSound sound;
    FakeDisplay display;
    RecordingNotices notices;
    FakeWindows windows;
    TemporaryFolder folder;
    DirectoryRecordFiles files;
    FakeRegistry registry;
    RecordingPrograms programs;

    // A click on a button or an option button: nothing happens unless the player could
    // click it. Answers false when it did not reach the control or the program ended.
    bool click(Command3D& button);
    bool click(Option3D& option);
    // A menu item of a shown and enabled window.
    bool choose(MenuItem& item);
    // Keys typed into a text box, one character of the UTF-8 `keys` after another, each
    // of the 8-bit set first to the box's key handler; what it leaves goes into the box
    // (Backspace removes the last character, Enter adds nothing). A character the box
    // does not hold is not typed.
    bool type(TextBox& box, const std::string& keys);
    // The close box of a window; a disabled window takes no close request.
    bool close(Form& form);
    // Enter and Esc in a window: they press its default and its cancel button, where it
    // has one the player could click.
    bool enter(Form& form) { return press(form, form.defaultButton()); }
    bool escape(Form& form) { return press(form, form.cancelButton()); }
    // Runs a handler as the event loop would; answers false when the program ended.
    bool run(const std::function<void()>& handler);

    std::filesystem::path file(const std::string& name) const { return folder.path() / name; }

private:
    bool press(Form& form, Command3D* button);

    Services services_;
};

// True when the player could reach the control: it, all its containers and its window
// (if it lies on one) are visible and enabled.
bool reachable(const Control& control);
// True when the window is shown and enabled.
bool reachable(const Form& form);

} // namespace platform::fake
