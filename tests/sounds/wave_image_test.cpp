/*
 * Builds WAVE images byte by byte, with small writers for little-endian fields, chunks and the
 * RIFF form, and uses them to drive platform::readWave and platform::stereo16Samples. Each damaged
 * image is copied to its exact size and must be refused. Readable images, with chunks in varied
 * orders, odd sizes, missing pads or oversized size claims, must yield the stated rate, channels,
 * bits, data offset and data size. Conversion cases check how 8-bit samples are widened, how mono
 * is copied to both sides and how samples are resampled linearly to the output rate. A format that
 * does not match its image must not lead to reads outside the image.
 */
#include "platform/wave_image.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, the order WAVE uses for every field.
void putU16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

// The low half goes first, which makes the four bytes little-endian.
void putU32(Bytes& out, std::uint32_t value) {
    putU16(out, value & 0xFFFFu);
    putU16(out, value >> 16);
}

void putText(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

// A chunk written byte by byte, so that a test can lie about its size or drop its pad.
Bytes chunk(const std::string& id, const Bytes& body, bool pad = true) {
    Bytes out;
    putText(out, id);
    putU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (pad && body.size() % 2 != 0) {
        out.push_back(0);
    }
    return out;
}

// Writes whatever size it is told and never pads, so the body can be shorter or longer than the
// size claimed.
Bytes chunkClaiming(const std::string& id, std::uint32_t claimedSize, const Bytes& body) {
    Bytes out;
    putText(out, id);
    putU32(out, claimedSize);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The defaults describe mono 8-bit PCM at 11025 Hz, with format tag 1 meaning PCM; tests change
// single fields with designated initialisers.
struct FmtFields {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 11025;
    std::uint16_t bits = 8;
    std::uint16_t blockAlign = 1;
    std::size_t extra = 0; // bytes after the PCM fields, as WAVEFORMATEX's cbSize adds
};

// The byte rate is derived as rate * blockAlign. Without extra bytes the body is 16 bytes, so the
// fmt chunk takes 24 and the data that follows starts at 12 + 24 + 8 = 44.
Bytes fmtBody(const FmtFields& f) {
    Bytes body;
    putU16(body, f.tag);
    putU16(body, f.channels);
    putU32(body, f.rate);
    putU32(body, f.rate * f.blockAlign);
    putU16(body, f.blockAlign);
    putU16(body, f.bits);
    // With extra = 2 the body becomes 18 bytes, which moves the data offset to 46 in the readable
    // cases.
    body.resize(body.size() + f.extra, 0);
    return body;
}

Bytes fmt(const FmtFields& f = {}) { return chunk("fmt ", fmtBody(f)); }

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// "RIFF", the form's size (by default the true one), "WAVE", then the chunks.
Bytes riff(const Bytes& chunks, std::optional<std::uint32_t> claimedSize = std::nullopt) {
    Bytes out;
    putText(out, "RIFF");
    // The true size is the chunks plus the four bytes of "WAVE".
    putU32(out, claimedSize.value_or(static_cast<std::uint32_t>(chunks.size() + 4)));
    putText(out, "WAVE");
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

// An odd count, so a data chunk built from it gets a pad byte unless the pad is dropped on
// purpose.
const Bytes fiveSamples{1, 2, 3, 4, 5};

struct Damaged {
    const char* what;
    Bytes image;
};

void PrintTo(const Damaged& damaged, std::ostream* out) { *out << damaged.what; }

class DamagedImage : public testing::TestWithParam<Damaged> {};

TEST_P(DamagedImage, IsRefusedWithoutReadingPastItsEnd) {
    // A copy of exactly the image's size, so that a read past its end trips the sanitizers.
    const Bytes image = GetParam().image;
    EXPECT_FALSE(platform::readWave(image).has_value());
}

// Takes the image by value, so the caller's copy stays whole.
Bytes cutAfter(Bytes image, std::size_t size) {
    image.resize(size);
    return image;
}

INSTANTIATE_TEST_SUITE_P(
    WaveReader, DamagedImage,
    testing::Values(
        Damaged{"empty", {}},
        Damaged{"shorter than the form header", cutAfter(riff(concat({fmt(), chunk("data", fiveSamples)})), 11)},
        Damaged{"form header and half a chunk header",
                cutAfter(riff(concat({fmt(), chunk("data", fiveSamples)})), 19)},
        Damaged{"not RIFF", [] {
                    Bytes image = riff(concat({fmt(), chunk("data", fiveSamples)}));
                    // Byte 3 is the last letter of "RIFF".
                    image[3] = 'X';
                    return image;
                }()},
        Damaged{"not a WAVE form", [] {
                    Bytes image = riff(concat({fmt(), chunk("data", fiveSamples)}));
                    // Byte 8 is the first letter of "WAVE".
                    image[8] = 'A';
                    return image;
                }()},
        Damaged{"no fmt chunk", riff(chunk("data", fiveSamples))},
        Damaged{"no data chunk", riff(fmt())},
        Damaged{"fmt chunk too short", riff(concat({chunk("fmt ", cutAfter(fmtBody({}), 14)), chunk("data", fiveSamples)}))},
        Damaged{"not PCM", riff(concat({fmt({.tag = 3}), chunk("data", fiveSamples)}))},
        Damaged{"no channels", riff(concat({fmt({.channels = 0, .blockAlign = 0}), chunk("data", fiveSamples)}))},
        Damaged{"three channels", riff(concat({fmt({.channels = 3, .blockAlign = 3}), chunk("data", fiveSamples)}))},
        Damaged{"12-bit samples", riff(concat({fmt({.bits = 12, .blockAlign = 2}), chunk("data", fiveSamples)}))},
        Damaged{"sample rate 0", riff(concat({fmt({.rate = 0}), chunk("data", fiveSamples)}))},
        Damaged{"block align not the frame size", riff(concat({fmt({.blockAlign = 2}), chunk("data", fiveSamples)}))},
        Damaged{"fmt chunk cut off by the image's end", cutAfter(riff(fmt()), 30)},
        Damaged{"a chunk before fmt claims more than the image has",
                riff(concat({chunkClaiming("LIST", 0xFFFFFFF0u, {1, 2, 3, 4}), fmt(), chunk("data", fiveSamples)}))},
        Damaged{"data cut short before the fmt chunk",
                riff(concat({chunkClaiming("data", 1000, fiveSamples), fmt()}))},
        Damaged{"the form's size leaves no room for WAVE",
                riff(concat({fmt(), chunk("data", fiveSamples)}), 0)},
        Damaged{"the form ends before its data chunk",
                riff(concat({fmt(), chunk("data", fiveSamples)}), 4 + 24)}),
    [](const testing::TestParamInfo<Damaged>& param) {
        // googletest accepts only letters, digits and underscores in instance names, so "not RIFF"
        // becomes not_RIFF.
        std::string name;
        for (const char c : std::string(param.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// What readWave must report for the image, with the offset and size counted in bytes from the
// start of the image.
struct Readable {
    const char* what;
    Bytes image;
    std::uint32_t rate;
    std::uint16_t channels;
    std::uint16_t bits;
    std::size_t dataOffset;
    std::size_t dataSize;
};

TEST(WaveReader, FindsFormatAndDataWhereverTheChunksLie) {
    // The 13-byte body gets a pad, so the chunk takes 8 + 14 = 22 bytes of the image.
    const Bytes disp = chunk("DISP", {1, 0, 0, 0, 'S', 't', 'a', 'r', 't', '-', 'u', 'p', 0}); // 13 bytes + pad
    const Bytes list = chunk("LIST", {'I', 'N', 'F', 'O'});
    const FmtFields stereo16{.channels = 2, .rate = 44100, .bits = 16, .blockAlign = 4};
    // The DISP case adds up as 12 for the form header, 22 for DISP, 12 for LIST, 24 for fmt and 8
    // for the data header, giving 78. In the cut-short case 100 bytes are claimed but only 10 are
    // present, and with 4-byte stereo 16-bit frames that leaves 8. Data before fmt starts right
    // after its own header, at 12 + 8 = 20.
    const std::vector<Readable> cases{
        {"fmt then data, odd data padded", riff(concat({fmt(), chunk("data", fiveSamples)})), 11025, 1, 8, 44, 5},
        {"odd data without its pad at the image's end",
         riff(concat({fmt(), chunk("data", fiveSamples, false)})), 11025, 1, 8, 44, 5},
        {"DISP (odd, padded) and LIST before fmt", riff(concat({disp, list, fmt(), chunk("data", fiveSamples)})),
         11025, 1, 8, 12 + 22 + 12 + 24 + 8, 5},
        {"data before fmt", riff(concat({chunk("data", {9, 9}), fmt()})), 11025, 1, 8, 20, 2},
        {"LIST after data", riff(concat({fmt(), chunk("data", fiveSamples), list})), 11025, 1, 8, 44, 5},
        {"a damaged chunk after both is never looked at",
         riff(concat({fmt(), chunk("data", fiveSamples), chunkClaiming("LIST", 0xFFFFFFFFu, {})})), 11025, 1, 8, 44,
         5},
        {"fmt with extra bytes", riff(concat({fmt({.extra = 2}), chunk("data", fiveSamples)})), 11025, 1, 8, 46, 5},
        {"data cut short keeps its whole frames",
         riff(concat({fmt(stereo16), chunkClaiming("data", 100, Bytes(10, 7))})), 44100, 2, 16, 44, 8},
        {"form size past the image's end", riff(concat({fmt(), chunk("data", fiveSamples)}), 0xFFFFFFFFu), 11025, 1,
         8, 44, 5},
        {"empty data", riff(concat({fmt(), chunk("data", {})})), 11025, 1, 8, 44, 0},
    };
    // SCOPED_TRACE adds the case's name to every failure inside this pass of the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto format = platform::readWave(c.image);
        ASSERT_TRUE(format.has_value());
        EXPECT_EQ(format->sampleRate, c.rate);
        EXPECT_EQ(format->channels, c.channels);
        EXPECT_EQ(format->bitsPerSample, c.bits);
        EXPECT_EQ(format->dataOffset, c.dataOffset);
        EXPECT_EQ(format->dataSize, c.dataSize);
    }
}

// The input format and data bytes, the output rate asked for, and the interleaved stereo result
// expected.
struct Conversion {
    const char* what;
    FmtFields format;
    Bytes samples;
    std::uint32_t rate;
    std::vector<std::int16_t> expected; // interleaved left, right
};

// Negative values pass through uint16 as two's complement, so -2 is written as 0xFE, 0xFF.
Bytes samples16(std::initializer_list<std::int16_t> values) {
    Bytes out;
    for (const auto v : values) {
        putU16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

TEST(WaveSamples, BecomeStereo16AtTheOutputRate) {
    const FmtFields mono8{};
    const FmtFields stereo16{.channels = 2, .rate = 44100, .bits = 16, .blockAlign = 4};
    const FmtFields mono16{.rate = 22050, .bits = 16, .blockAlign = 2};
    // 8-bit samples become (v - 128) * 256: 0 gives -32768, 255 gives 32512 and 64 gives -16384.
    // Upsampling 128, 192 four times steps by 4096 from 0 to 16384, and then the last frame is
    // held for its own four output frames. Halving the rate keeps 100 and 300.
    const std::vector<Conversion> cases{
        {"8-bit is widened around 128, mono sent to both sides", mono8, {0, 128, 255, 64}, 11025,
         {-32768, -32768, 0, 0, 32512, 32512, -16384, -16384}},
        {"16-bit stereo at the output rate passes unchanged", stereo16, samples16({1, -2, 32767, -32768}), 44100,
         {1, -2, 32767, -32768}},
        {"up four times: linear steps, the last frame held", mono8, {128, 192}, 44100,
         {0, 0, 4096, 4096, 8192, 8192, 12288, 12288, 16384, 16384, 16384, 16384, 16384, 16384, 16384, 16384}},
        {"down by half", mono16, samples16({100, 200, 300, 400}), 11025, {100, 100, 300, 300}},
        {"no samples", mono8, {}, 44100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes image = riff(concat({fmt(c.format), chunk("data", c.samples)}));
        const auto format = platform::readWave(image);
        ASSERT_TRUE(format.has_value());
        EXPECT_EQ(platform::stereo16Samples(image, *format, c.rate), c.expected);
    }
}

TEST(WaveSamples, AFormatNotFromThisImageReadsNothingOutsideIt) {
    const Bytes image = riff(concat({fmt(), chunk("data", fiveSamples)}));
    auto format = *platform::readWave(image);
    // The image is 12 + 24 + 14 = 50 bytes, with data at 44. A data size of 1000 is claimed, so
    // only the 6 bytes up to the end, pad included, are read, and each mono byte gives two
    // samples, which makes 12.
    format.dataSize = 1000;
    EXPECT_EQ(platform::stereo16Samples(image, format, 11025).size(), 2 * (image.size() - format.dataOffset));
    // An offset past the image's end must yield no samples at all.
    format.dataOffset = image.size() + 10;
    EXPECT_TRUE(platform::stereo16Samples(image, format, 11025).empty());
}

} // namespace
