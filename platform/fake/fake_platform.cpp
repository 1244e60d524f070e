#include "platform/fake/fake_platform.h"

#include <cstdlib>
#include <stdexcept>

namespace platform::fake {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zarno-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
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

bool reachable(const Control& control)
{
    for (const Control* c = &control; c; c = c->container())
        if (!c->visible() || !c->enabled())
            return false;
    return true;
}

bool FakePlatform::run(const std::function<void()>& handler)
{
    try {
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

bool FakePlatform::choose(MenuItem& item)
{
    if (!item.enabled())
        return false;
    return run(item.onClick);
}

void FakePlatform::close(Form& form)
{
    run(form.onQueryUnload);
}

} // namespace platform::fake
