/*
 * Implements the recording fakes behind Services, which log their calls for the test to check.
 * FakeResources and RecordingSound work as a pair: load builds a WAVE image whose data is
 * "type/name", nameOf reads that name back after the 44-byte header, and the sound log therefore
 * holds resource names. Random draws come from a script the test fills. The registry and program
 * fakes record each call and then defer to the real store or file check.
 */
#include "platform/fake/fake_services.h"

#include "platform/ordinary_file.h"
#include "platform/runtime_error.h"

#include <algorithm>
#include <stdexcept>

namespace platform::fake {

float ScriptedRandom::draw()
{
    // An empty script throws rather than invent a value.
    if (draws_.empty())
        throw std::logic_error("the test scripted no further random draw");
    const float r = draws_.front();
    draws_.pop_front();
    // Counts only draws that returned a value.
    ++drawn_;
    return r;
}

namespace {

void put32(Bytes& b, std::uint32_t v)
{
    // Little-endian, low byte first, as RIFF requires: 11025 (0x2B11) becomes 0x11, 0x2B, 0, 0.
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put16(Bytes& b, std::uint16_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A minimal 8-bit mono WAVE image whose samples are the bytes of `name`.
Bytes waveNamed(const std::string& name)
{
    Bytes b{'R', 'I', 'F', 'F'};
    // The RIFF size counts everything after this field: 4 for "WAVE", 24 for the fmt chunk, 8 for
    // the data header, then the samples, giving 36 plus the name's length.
    put32(b, static_cast<std::uint32_t>(36 + name.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // A 16-byte fmt chunk: PCM (1), one channel, 11025 samples and bytes per second, block align
    // 1, 8 bits per sample.
    put32(b, 16);
    put16(b, 1);
    put16(b, 1);
    put32(b, 11025);
    put32(b, 11025);
    put16(b, 1);
    put16(b, 8);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, static_cast<std::uint32_t>(name.size()));
    b.insert(b.end(), name.begin(), name.end());
    return b;
}

} // namespace

Bytes FakeResources::load(const std::string& type, const std::string& name)
{
    // Recorded before the missing check, so failed loads also show in loads().
    loads_.push_back(name);
    // Matched by name alone, whatever the type.
    if (std::find(missing_.begin(), missing_.end(), name) != missing_.end())
        throw RuntimeError(ErrorNumber::ResourceNotFound);
    return waveNamed(type + "/" + name);
}

std::string FakeResources::nameOf(const Bytes& image) const
{
    constexpr std::size_t header = 44;
    // An image of no more than its header (an empty name) gives "".
    if (image.size() <= header)
        return "";
    const std::string whole(image.begin() + header, image.end());
    const auto slash = whole.find('/');
    // Drops the type prefix up to the first slash: "WAVE/ding" gives "ding".
    return slash == std::string::npos ? whole : whole.substr(slash + 1);
}

void RecordingSound::play(const Bytes& waveImage)
{
    events_.push_back({clock_(), resources_.nameOf(waveImage)});
}

void RecordingSound::stop()
{
    // A stop is logged with an empty name, which played() leaves out.
    events_.push_back({clock_(), ""});
}

std::vector<std::string> RecordingSound::played() const
{
    std::vector<std::string> names;
    for (const auto& e : events_)
        if (!e.sound.empty())
            names.push_back(e.sound);
    return names;
}

void RecordingNotices::show(const std::string& title, const std::string& text, Icon icon)
{
    shown_.push_back({title, text, icon});
    // The notice is recorded first, so whileOpen can already see it in shown().
    if (whileOpen)
        whileOpen(shown_.back());
}

bool FakeDisplay::enumDisplaySettings(std::int32_t modeNumber, DisplayMode& mode)
{
    // An out-of-range number answers false and leaves mode untouched.
    if (modeNumber < 0 || modeNumber >= static_cast<std::int32_t>(modes.size()))
        return false;
    mode = modes[static_cast<std::size_t>(modeNumber)];
    return true;
}

std::int32_t FakeDisplay::changeDisplaySettings(const DisplayMode& mode, std::uint32_t)
{
    changes.push_back(mode);
    // Every change is taken as successful.
    return 0;
}

std::int32_t FakeDisplay::versionEx(VersionRecord& record)
{
    // With versionAnswers off the call fails with 0 and record stays as it was.
    if (!versionAnswers)
        return 0;
    record = version;
    return 1;
}

void FakeWindows::create(Form& form)
{
    windows_.push_back(&form);
    // Each of the window's timers goes to watch_, which the platform wires to the event loop.
    for (Timer* timer : form.timers())
        watch_(*timer);
}

void FakeWindows::destroy(Form& form)
{
    // Removes every entry of this form; a form never created changes nothing.
    std::erase(windows_, &form);
}

std::int32_t FakeRegistry::openKey(Key parent, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                                   Key& opened)
{
    // Recorded even when the store then refuses the open.
    opens.push_back({subKey, options, access});
    return RegistryStore::openKey(parent, subKey, options, access, opened);
}

std::int32_t FakeRegistry::queryValue(Key key, const std::string& name, std::uint32_t& type, std::span<char> buffer,
                                      std::uint32_t& length)
{
    queries.push_back(name);
    return RegistryStore::queryValue(key, name, type, buffer, length);
}

std::int32_t FakeRegistry::closeKey(Key key)
{
    closes.push_back(key);
    return RegistryStore::closeKey(key);
}

bool FakeRegistry::grants(std::string_view keyPath, std::uint32_t access) const
{
    const auto refused = refused_.find(std::string(keyPath));
    // A key with no refusal grants all rights; otherwise any requested right that overlaps the
    // refused bits is denied: refused 0x2 and asked 0x3 gives false.
    return refused == refused_.end() || (refused->second & access) == 0;
}

bool RecordingPrograms::isOrdinaryFile(const std::string& path)
{
    lookedFor.push_back(path);
    // Recorded first, then checked on the real file system.
    return platform::isOrdinaryFile(path);
}

bool RecordingPrograms::start(const std::string& path)
{
    // Recorded even when the start then fails.
    started.push_back(path);
    return startSucceeds && !path.empty(); // no program lies at an empty path
}

} // namespace platform::fake
