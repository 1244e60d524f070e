#include "platform/wave_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t chunkHeaderSize = 8; // four-character id, 32-bit size
constexpr std::size_t pcmFormatSize = 16;
constexpr std::uint16_t pcmFormatTag = 1;

// The readers below are only called where the bytes they read lie inside the image.
std::uint16_t u16At(const Bytes& image, std::size_t at) {
    return static_cast<std::uint16_t>(image[at] | (image[at + 1] << 8));
}

std::uint32_t u32At(const Bytes& image, std::size_t at) {
    return static_cast<std::uint32_t>(u16At(image, at)) | (static_cast<std::uint32_t>(u16At(image, at + 2)) << 16);
}

bool idAt(const Bytes& image, std::size_t at, const char* id) { return std::memcmp(&image[at], id, 4) == 0; }

// The body of a "fmt " chunk, if it describes a PCM form this program can play.
std::optional<WaveFormat> pcmFormat(const Bytes& image, std::size_t body, std::size_t size) {
    if (size < pcmFormatSize || u16At(image, body) != pcmFormatTag) {
        return std::nullopt;
    }
    WaveFormat format;
    format.channels = u16At(image, body + 2);
    format.sampleRate = u32At(image, body + 4);
    const std::uint16_t blockAlign = u16At(image, body + 12);
    format.bitsPerSample = u16At(image, body + 14);
    const bool playable = (format.channels == 1 || format.channels == 2)
                          && (format.bitsPerSample == 8 || format.bitsPerSample == 16) && format.sampleRate > 0
                          && blockAlign == format.frameBytes();
    return playable ? std::optional{format} : std::nullopt;
}

} // namespace

std::optional<WaveFormat> readWave(const Bytes& image) {
    constexpr std::size_t formHeaderSize = 12; // "RIFF", size, "WAVE"
    if (image.size() < formHeaderSize || !idAt(image, 0, "RIFF") || !idAt(image, 8, "WAVE")) {
        return std::nullopt;
    }
    // The form ends where its size says, or where the image does if that comes first;
    // a size too small for even "WAVE" leaves no room for chunks.
    const std::size_t end =
        std::max(formHeaderSize, std::min(image.size(), chunkHeaderSize + u32At(image, 4)));
    std::optional<WaveFormat> format;
    std::optional<std::size_t> dataOffset;
    std::size_t dataSize = 0;
    std::size_t at = formHeaderSize;
    while (end - at >= chunkHeaderSize && !(format && dataOffset)) {
        const std::size_t body = at + chunkHeaderSize;
        const std::size_t size = u32At(image, at + 4);
        const std::size_t room = end - body;
        if (idAt(image, at, "data") && !dataOffset) {
            dataOffset = body;
            dataSize = std::min(size, room);
            if (size > room) {
                break; // a data chunk cut short is the last thing in the image
            }
        } else if (size > room) {
            return std::nullopt;
        } else if (idAt(image, at, "fmt ") && !format) {
            format = pcmFormat(image, body, size);
            if (!format) {
                return std::nullopt;
            }
        }
        // Chunks start on even offsets: an odd body is followed by a pad byte.
        at = std::min(end, body + size + size % 2);
    }
    if (!format || !dataOffset) {
        return std::nullopt;
    }
    format->dataOffset = *dataOffset;
    format->dataSize = dataSize - dataSize % format->frameBytes();
    return format;
}

std::vector<std::int16_t> stereo16Samples(const Bytes& image, const WaveFormat& format, std::uint32_t rate) {
    const std::size_t frameBytes = format.frameBytes();
    if (frameBytes == 0 || format.sampleRate == 0 || rate == 0 || format.dataOffset > image.size()) {
        return {};
    }
    const std::size_t frames = std::min(format.frames(), (image.size() - format.dataOffset) / frameBytes);
    if (frames == 0) {
        return {};
    }
    const std::size_t sampleBytes = format.bitsPerSample / 8u;
    auto sampleAt = [&](std::size_t frame, std::size_t channel) -> double {
        const std::size_t at = format.dataOffset + frame * frameBytes + channel * sampleBytes;
        if (sampleBytes == 1) {
            return (image[at] - 128) * 256.0;
        }
        return static_cast<std::int16_t>(u16At(image, at));
    };
    const auto outFrames = static_cast<std::size_t>(
        (static_cast<std::uint64_t>(frames) * rate + format.sampleRate / 2) / format.sampleRate);
    const double step = static_cast<double>(format.sampleRate) / rate;
    std::vector<std::int16_t> out;
    out.reserve(outFrames * 2);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * step;
        const auto before = std::min(static_cast<std::size_t>(position), frames - 1);
        const std::size_t after = std::min(before + 1, frames - 1);
        const double fraction = position - static_cast<double>(before);
        for (std::size_t side = 0; side < 2; ++side) {
            const std::size_t channel = format.channels == 1 ? 0 : side;
            const double a = sampleAt(before, channel);
            const double b = sampleAt(after, channel);
            out.push_back(static_cast<std::int16_t>(std::lround(a + (b - a) * fraction)));
        }
    }
    return out;
}

} // namespace platform
