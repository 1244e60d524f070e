#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Reading the sounds the program carries: RIFF WAVE images of uncompressed PCM.
namespace platform {

// What a WAVE image holds: its PCM format and where its samples lie in the image.
struct WaveFormat {
    std::uint32_t sampleRate = 0;
    std::uint16_t channels = 0;
    std::uint16_t bitsPerSample = 0; // 8 (unsigned) or 16 (signed little-endian)
    std::size_t dataOffset = 0;      // of the first sample byte, from the image's start
    std::size_t dataSize = 0;        // whole frames only

    std::size_t frameBytes() const { return std::size_t{channels} * (bitsPerSample / 8u); }
    std::size_t frames() const { return dataSize / frameBytes(); }
};

// Walks the chunks of a RIFF WAVE image, in any order and with any other chunks among
// them, and answers the format of its "fmt " chunk and the place of its "data" chunk.
// Answers nothing for an image that is not PCM of 1 or 2 channels and 8 or 16 bits,
// lacks either chunk, or has a chunk reaching past its end - except the data chunk:
// a data chunk cut short yields the whole frames that are there. Never reads outside
// the image.
std::optional<WaveFormat> readWave(const std::vector<std::uint8_t>& image);

// The image's samples as interleaved stereo 16-bit at `rate` Hz: mono is sent to both
// sides, 8-bit samples are widened, and another rate is met by linear interpolation.
std::vector<std::int16_t> stereo16Samples(const std::vector<std::uint8_t>& image, const WaveFormat& format,
                                          std::uint32_t rate);

} // namespace platform
