#pragma once

#include "platform/services.h"

#include <QIODevice>
#include <QThread>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::qt {

// What the audio output pulls from: the current sound's samples (stereo 16-bit) and
// silence after them, for ever. Starting a sound cuts off the one before. Thread-safe:
// the output reads on its own thread while the program starts and clears sounds.
class SoundFeed : public QIODevice {
public:
    SoundFeed();

    void start(std::vector<std::int16_t> samples);
    void clear();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    std::size_t position_ = 0; // of the next sample to hand out
};

// Plays the program's sounds through Qt Multimedia. One audio sink is opened when the
// object is made and kept open, streaming silence between sounds: the first sound of
// a process then starts without the sound server's start-up delay, and the sink's Idle
// report (which comes before the last samples are heard) never ends a sound early.
// The sink runs on a thread of its own, so that sound goes on while the program's
// thread is held in a pause. Without a sound device nothing plays and nothing fails.
// Needs a QCoreApplication.
class QtSoundOutput : public platform::SoundOutput {
public:
    // The format every sound is converted to before it is played.
    static constexpr std::uint32_t outputRate = 44100;

    QtSoundOutput();
    ~QtSoundOutput() override;
    QtSoundOutput(const QtSoundOutput&) = delete;
    QtSoundOutput& operator=(const QtSoundOutput&) = delete;

    void play(const Bytes& waveImage) override;
    void stop() override;

private:
    std::unique_ptr<SoundFeed> feed_;
    std::unique_ptr<QThread> thread_; // runs the sink; none without a sound device
};

} // namespace platform::qt
