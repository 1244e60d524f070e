#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Writes RIFF WAVE images chunk by chunk, so that each sound can carry the chunks it
// needs in the order it needs them.
namespace sounds {

using Bytes = std::vector<std::uint8_t>;

struct Chunk {
    std::string id; // four characters
    Bytes body;
};

namespace detail {
inline void putU16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

inline void putU32(Bytes& out, std::uint32_t value) {
    putU16(out, value & 0xFFFFu);
    putU16(out, value >> 16);
}

inline void putId(Bytes& out, const std::string& id) {
    if (id.size() != 4) {
        throw std::invalid_argument("a chunk id has four characters: " + id);
    }
    for (const char c : id) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
}

// A chunk's header, its body and, for an odd body, the pad byte RIFF asks for.
inline void putChunk(Bytes& out, const Chunk& chunk) {
    putId(out, chunk.id);
    putU32(out, static_cast<std::uint32_t>(chunk.body.size()));
    out.insert(out.end(), chunk.body.begin(), chunk.body.end());
    if (chunk.body.size() % 2 != 0) {
        out.push_back(0);
    }
}

inline Bytes zeroTerminated(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}
} // namespace detail

// The "fmt " chunk of uncompressed PCM.
inline Chunk pcmFormatChunk(std::uint32_t rate, std::uint16_t channels, std::uint16_t bitsPerSample) {
    const std::uint32_t blockAlign = channels * (bitsPerSample / 8u);
    Chunk chunk{"fmt ", {}};
    detail::putU16(chunk.body, 1); // PCM
    detail::putU16(chunk.body, channels);
    detail::putU32(chunk.body, rate);
    detail::putU32(chunk.body, rate * blockAlign); // bytes per second
    detail::putU16(chunk.body, blockAlign);
    detail::putU16(chunk.body, bitsPerSample);
    return chunk;
}

inline Chunk dataChunk(Bytes samples) { return Chunk{"data", std::move(samples)}; }

// A "LIST" chunk of type "INFO" naming the sound ("INAM").
inline Chunk infoListChunk(const std::string& name) {
    Chunk chunk{"LIST", {}};
    detail::putId(chunk.body, "INFO");
    detail::putChunk(chunk.body, Chunk{"INAM", detail::zeroTerminated(name)});
    return chunk;
}

// A "DISP" chunk holding the sound's name as plain text (clipboard format 1).
inline Chunk displayTextChunk(const std::string& text) {
    Chunk chunk{"DISP", {}};
    detail::putU32(chunk.body, 1);
    const Bytes body = detail::zeroTerminated(text);
    chunk.body.insert(chunk.body.end(), body.begin(), body.end());
    return chunk;
}

// The whole image: "RIFF", its size, "WAVE" and the chunks in the order given.
inline Bytes riffWaveImage(const std::vector<Chunk>& chunks) {
    Bytes form;
    detail::putId(form, "WAVE");
    for (const auto& chunk : chunks) {
        detail::putChunk(form, chunk);
    }
    Bytes image;
    detail::putChunk(image, Chunk{"RIFF", std::move(form)});
    return image;
}

} // namespace sounds
