/*
 * Builds the test platform and plays the player's part: clicks, menu choices, typing, closing and
 * Enter or Esc reach their handlers only when the target is reachable. Each handler goes through
 * run, which dispatches it on the shared Services and turns ProgramEnded into a false answer. The
 * constructor links members through lambdas: sound reads the event loop's clock, and each created
 * window's timers are watched by the event loop. The event loop reaches services_ through a lambda
 * because services_ is declared last and is built after every member it refers to.
 */
#include "platform/fake/fake_platform.h"

#include "platform/utf8.h"

#include <cstdlib>
#include <stdexcept>

namespace platform::fake {

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs the string's own writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "zarno-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

FakePlatform::FakePlatform()
    : events([this]() -> Services& { return services_; }),
      sound(resources, [this] { return events.now(); }),
      windows([this](Timer& timer) { events.watch(timer); }),
      files(folder.path()),
      services_{events, random, sound, display, notices, resources, windows, files, registry, programs}
{
}

bool reachable(const Form& form)
{
    return form.visible() && form.enabled();
}

bool reachable(const Control& control)
{
    // Walks up from the control through its containers; one hidden or disabled level makes it
    // unreachable.
    for (const Control* c = &control; c; c = c->container())
        if (!c->visible() || !c->enabled())
            return false;
    // A control on no window (a platform test's own) is judged by itself.
    const Form* window = control.form();
    return !window || reachable(*window);
}

bool FakePlatform::run(const std::function<void()>& handler)
{
    try {
        // Only ProgramEnded is caught here; any other exception passes on to the test.
        dispatch(services_, handler);
    } catch (const ProgramEnded&) {
        return false;
    }
    return true;
}

bool FakePlatform::click(Command3D& button)
{
    if (!reachable(button))
        return false;
    return run(button.onClick);
}

bool FakePlatform::click(Option3D& option)
{
    if (!reachable(option))
        return false;
    return run([&option] { option.click(); });
}

bool FakePlatform::choose(MenuItem& item)
{
    // Only the item's own enabled flag and its window count; an item on no window is judged by
    // itself.
    if (!item.enabled() || (item.form() && !reachable(*item.form())))
        return false;
    return run(item.onClick);
}

bool FakePlatform::type(TextBox& box, const std::string& keys)
{
    for (const utf8::Character& key : utf8::characters(keys)) {
        // Checked before every character, because a handler run for an earlier key may hide or
        // disable the box, and the remaining keys are then not typed.
        if (!reachable(box))
            return false;
        if (!box.holds(key.bytes))
            continue;
        // The key handler sees the characters of the 8-bit set; any other goes straight in.
        if (key.code <= 0xFF) {
            auto KeyAscii = static_cast<std::int16_t>(key.code);
            if (!run([&] {
                    if (box.onKeyPress)
                        box.onKeyPress(KeyAscii);
                }))
                return false;
            // The handler may set KeyAscii through the reference capture; zero swallows the key,
            // so nothing enters the box.
            if (KeyAscii == 0)
                continue;
        }
        // Backspace removes the last whole UTF-8 character: "né" loses both bytes of "é". Other
        // codes below 32, such as Enter (13), add nothing.
        if (key.code == 8) {
            const auto typed = utf8::characters(box.text());
            if (!typed.empty())
                box.setText(box.text().substr(0, box.text().size() - typed.back().bytes.size()));
        } else if (key.code >= 32) {
            box.enterText(box.text() + std::string(key.bytes));
        }
    }
    return true;
}

bool FakePlatform::close(Form& form)
{
    if (!reachable(form))
        return false;
    // The window's own onQueryUnload decides what the close request does.
    return run(form.onQueryUnload);
}

bool FakePlatform::press(Form& form, Command3D* button)
{
    // A window without the asked button answers false.
    if (!reachable(form) || !button)
        return false;
    return click(*button);
}

} // namespace platform::fake
