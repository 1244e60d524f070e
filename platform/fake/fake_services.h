#pragma once

#include "platform/registry_store.h"
#include "platform/services.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform::fake {

// Draws come from a script; running out of script is a fault of the test.
class ScriptedRandom : public RandomSource {
public:
    void script(std::initializer_list<float> draws) { draws_.insert(draws_.end(), draws); }
    void script(float draw) { draws_.push_back(draw); }
    float draw() override;
    std::size_t left() const { return draws_.size(); }
    int drawn() const { return drawn_; }

private:
    std::deque<float> draws_;
    int drawn_ = 0;
};

// Resources made up for tests: each WAVE image is a small valid image whose data holds
// its own name, so that what is played can be told apart. Loads are recorded in order.
class FakeResources : public Resources {
public:
    Bytes load(const std::string& type, const std::string& name) override;
    // The name of the resource that this image is, or "".
    std::string nameOf(const Bytes& image) const;
    void remove(const std::string& name) { missing_.push_back(name); }
    const std::vector<std::string>& loads() const { return loads_; }

private:
    std::vector<std::string> loads_;
    std::vector<std::string> missing_;
};

// Records each play and stop with the virtual time at which it came.
class RecordingSound : public SoundOutput {
public:
    struct Event {
        std::int64_t time;
        std::string sound; // the resource name, or "" for a stop
        bool operator==(const Event&) const = default;
    };

    RecordingSound(const FakeResources& resources, std::function<std::int64_t()> clock)
        : resources_(resources), clock_(std::move(clock)) {}
    void play(const Bytes& waveImage) override;
    void stop() override;
    const std::vector<Event>& events() const { return events_; }
    // Just the names of the sounds played, in order.
    std::vector<std::string> played() const;
    void clear() { events_.clear(); }

private:
    const FakeResources& resources_;
    std::function<std::int64_t()> clock_;
    std::vector<Event> events_;
};

// Records every notice. A test may act while a notice is open (the real one runs the
// event loop), through `whileOpen`.
class RecordingNotices : public Notices {
public:
    struct Notice {
        std::string title;
        std::string text;
        Icon icon;
        bool operator==(const Notice&) const = default;
    };
    void show(const std::string& title, const std::string& text, Icon icon) override;
    void writeErrorLine(const std::string& line) override { errorLines_.push_back(line); }
    const std::vector<Notice>& shown() const { return shown_; }
    // The lines written to the error output, in order.
    const std::vector<std::string>& errorLines() const { return errorLines_; }
    std::function<void(const Notice&)> whileOpen;

private:
    std::vector<Notice> shown_;
    std::vector<std::string> errorLines_;
};

// A display with a dots-per-inch setting, a list of modes and a version record, which
// records every mode change asked of it.
class FakeDisplay : public Display {
public:
    std::int32_t dotsPerInch = 96;
    std::vector<DisplayMode> modes;
    std::vector<DisplayMode> changes;
    bool versionAnswers = true;
    VersionRecord version{2, 5, 1, 2600, "", 0, 1};

    std::int32_t dotsPerInchX() override { return dotsPerInch; }
    bool enumDisplaySettings(std::int32_t modeNumber, DisplayMode& mode) override;
    std::int32_t changeDisplaySettings(const DisplayMode& mode, std::uint32_t flags) override;
    std::int32_t versionEx(VersionRecord& record) override;
};

// Windows without a screen: creating one watches its timers on the virtual clock.
class FakeWindows : public Windows {
public:
    explicit FakeWindows(std::function<void(Timer&)> watch) : watch_(std::move(watch)) {}
    void create(Form& form) override;
    void destroy(Form& form) override;
    void setMousePointer(MousePointer pointer) override { pointer_ = pointer; }
    MousePointer mousePointer() const { return pointer_; }
    // The windows created and not destroyed since, in order of creation.
    const std::vector<const Form*>& windows() const { return windows_; }

private:
    std::function<void(Timer&)> watch_;
    std::vector<const Form*> windows_;
    MousePointer pointer_ = MousePointer::Hourglass;
};

// A registry whose keys and values the test sets, which records every call and can
// refuse rights on a key, as a user without them is refused.
class FakeRegistry : public RegistryStore {
public:
    struct Open {
        std::string subKey;
        std::uint32_t options;
        std::uint32_t access;
        bool operator==(const Open&) const = default;
    };

    // Opens of the key (its whole path) that ask for any of these rights are refused.
    void refuse(std::string_view keyPath, std::uint32_t rights) { refused_[fold(keyPath)] |= rights; }

    std::int32_t openKey(Key parent, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                         Key& opened) override;
    std::int32_t queryValue(Key key, const std::string& name, std::uint32_t& type, std::span<char> buffer,
                            std::uint32_t& length) override;
    std::int32_t closeKey(Key key) override;

    std::vector<Open> opens;
    std::vector<std::string> queries;
    std::vector<Key> closes;

protected:
    bool grants(std::string_view keyPath, std::uint32_t access) const override;

private:
    std::map<std::string, std::uint32_t> refused_;
};

// Ordinary files are looked for on the real file system (the test's temporary folder);
// lookups and starts are recorded, and starts answer as the test says.
class RecordingPrograms : public Programs {
public:
    bool isOrdinaryFile(const std::string& path) override;
    bool start(const std::string& path) override;

    bool startSucceeds = true;
    std::vector<std::string> lookedFor;
    std::vector<std::string> started;
};

} // namespace platform::fake
