#pragma once

#include "platform/controls/form.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// The services the machine asks of the system it runs on, each behind a small
// interface: the program implements them on Qt and X11, the tests on a virtual clock.
namespace platform {

using Bytes = std::vector<std::uint8_t>;

class EventLoop {
public:
    virtual ~EventLoop() = default;
    // Holds the one thread for the given time. Everything moved before the pause is on
    // the screen during it; no event or timer runs.
    virtual void pause(std::int32_t ms) = 0;
    // Lets the event loop run the events that are pending now, timer ticks included.
    virtual void runPendingEvents() = 0;
    // Queues `event` for the event loop, which runs it through the dispatch at its next
    // chance: where a handler next lets pending events run, or once the program sits
    // idle. Never inside this call: what the caller does next comes first.
    virtual void post(std::function<void()> event) = 0;
    // The exit statuses of the program's ends: leaving as the player asked, and every
    // end that went wrong (a run-time error, the display lost, a copy refused).
    static constexpr int OrdinaryEnd = 0;
    static constexpr int FailedEnd = 1;
    // Ends the program at once with the given exit status: no further handler runs.
    [[noreturn]] virtual void endProgram(int status) = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform single-precision number in [0, 1).
    virtual float draw() = 0;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts playing a whole RIFF WAVE image and returns at once. The sound playing is
    // cut off; where no sound can be played, nothing is heard and nothing fails.
    virtual void play(const Bytes& waveImage) = 0;
    // Ends the sound playing, if any; plays nothing.
    virtual void stop() = 0;
};

// The fields of a display-mode record that the program reads or sets.
struct DisplayMode {
    static constexpr std::uint32_t PelsWidth = 0x80000;
    static constexpr std::uint32_t PelsHeight = 0x100000;
    std::uint32_t fields = 0;
    std::uint32_t bitsPerPel = 0;
    std::uint32_t pelsWidth = 0;
    std::uint32_t pelsHeight = 0;
    std::uint32_t displayFrequency = 0;
};

// The fields of the operating system's version record that the program reads.
struct VersionRecord {
    std::uint32_t platformId = 0;
    std::uint32_t majorVersion = 0;
    std::uint32_t minorVersion = 0;
    std::uint32_t buildNumber = 0;
    std::string csdVersion; // service-pack text
    std::uint16_t suiteMask = 0;
    std::uint8_t productType = 0;
};

class Display {
public:
    virtual ~Display() = default;
    // The screen's horizontal dots per inch.
    virtual std::int32_t dotsPerInchX() = 0;
    // Fills `mode` with display mode number `modeNumber` of the current display and
    // answers true, or answers false (leaving `mode` alone) past the last mode.
    virtual bool enumDisplaySettings(std::int32_t modeNumber, DisplayMode& mode) = 0;
    // Asks for a display mode for this run (flags 0). Width and height 0 ask for the
    // display's own mode, the one in force before the program changed it. Answers 0
    // when the mode was set; a refusal changes nothing.
    virtual std::int32_t changeDisplaySettings(const DisplayMode& mode, std::uint32_t flags) = 0;
    // Fills the version record and answers 1, or answers 0 when it cannot.
    virtual std::int32_t versionEx(VersionRecord& record) = 0;
};

class Notices {
public:
    enum class Icon { None, Information, Critical };
    virtual ~Notices() = default;
    // A message box with an OK button; returns when the player has closed it.
    virtual void show(const std::string& title, const std::string& text, Icon icon) = 0;
    // A line on the program's error output, for whoever started the program: the
    // runtime's messages go there as well as into their box, which may be out of sight.
    virtual void writeErrorLine(const std::string& line) = 0;
};

class Resources {
public:
    virtual ~Resources() = default;
    // A resource carried inside the program, whole; raises ResourceNotFound without it.
    virtual Bytes load(const std::string& type, const std::string& name) = 0;
};

class Windows {
public:
    enum class MousePointer { Default, Hourglass };
    virtual ~Windows() = default;
    // Builds the on-screen side of a window and its controls, hidden until the form is
    // made visible; from then on it follows every change of the form and its controls.
    virtual void create(Form& form) = 0;
    // Removes the on-screen side of a window at once; the form no longer has a view.
    virtual void destroy(Form& form) = 0;
    virtual void setMousePointer(MousePointer pointer) = 0;
};

// Random-access files of fixed-length records in the current directory.
class RecordFiles {
public:
    virtual ~RecordFiles() = default;
    // Opens the file for reading and writing (creating a missing one, empty), reads record
    // `number` (from 1) of `length` bytes and closes it. Bytes past the end of the file
    // come back as zeros.
    virtual Bytes read(const std::string& fileName, std::size_t length, std::int32_t number) = 0;
    // Opens the file likewise, writes the record as record `number` and closes it; the
    // rest of the file stays as it was.
    virtual void write(const std::string& fileName, const Bytes& record, std::int32_t number) = 0;
    // Claims the folder for this running program alone: false when another program
    // holds it. The claim lasts as long as the process, however it ends, and no program
    // that this one starts inherits it. A folder that may not be read is claimed through
    // a lock file of the player's standing for it. Where no claim can be made at all (no
    // such folder, no lock file to be had), the answer is true: the program plays on
    // unclaimed, and the files themselves will say what is wrong.
    virtual bool claimFolder() = 0;
};

// The system's registry of settings: keys under a few roots, each holding named values
// of a type. The three calls answer Success or one of the failure codes.
class Registry {
public:
    using Key = std::uint32_t;
    static constexpr Key LocalMachine = 0x80000002;

    static constexpr std::int32_t Success = 0;
    static constexpr std::int32_t NotFound = 2;      // no such key or value
    static constexpr std::int32_t AccessDenied = 5;  // a right asked for is not granted
    static constexpr std::int32_t InvalidHandle = 6; // not an open key
    static constexpr std::int32_t MoreData = 234;    // the data does not fit the buffer

    // Value types.
    static constexpr std::uint32_t Text = 1;   // text with its terminating NUL
    static constexpr std::uint32_t Number = 4; // a 32-bit number, low byte first

    virtual ~Registry() = default;
    // Opens the key at `subKey` (its path below `parent`, parts joined by '\') with the
    // rights of `access`; `opened` receives the new key's handle, 0 on failure.
    virtual std::int32_t openKey(Key parent, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                                 Key& opened) = 0;
    // Reads the value `name` of an open key: its type, and its data into `buffer`.
    // `length` holds the room in the buffer and receives the data's length; data longer
    // than the room answers MoreData and is not copied.
    virtual std::int32_t queryValue(Key key, const std::string& name, std::uint32_t& type, std::span<char> buffer,
                                    std::uint32_t& length) = 0;
    virtual std::int32_t closeKey(Key key) = 0;
};

// Finding and starting other programs.
class Programs {
public:
    // This platform's separator of the parts of a path.
    static constexpr char Separator = '/';

    virtual ~Programs() = default;
    // True when `path` names a file that exists and is neither hidden nor a system file.
    virtual bool isOrdinaryFile(const std::string& path) = 0;
    // Starts the program at `path` in a window of its own and returns at once, without
    // waiting for it. The path is one program's path, never a command line: no blank,
    // quote or other character in it is interpreted, and it gets no arguments. Answers
    // whether the program started.
    virtual bool start(const std::string& path) = 0;
};

// Everything the machine reaches of its platform.
struct Services {
    EventLoop& events;
    RandomSource& random;
    SoundOutput& sound;
    Display& display;
    Notices& notices;
    Resources& resources;
    Windows& windows;
    RecordFiles& files;
    Registry& registry;
    Programs& programs;
};

// Runs an event handler. A run-time error that the handler does not catch ends the
// program with the runtime's message, so that nothing runs on after it: from then on
// the dispatch runs no handler at all, whatever the error's message box lets through.
void dispatch(Services& services, const std::function<void()>& handler);

} // namespace platform
