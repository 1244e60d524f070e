#include "platform/qt/qt_sound_output.h"

#include "platform/wave_image.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform::qt {

namespace {

constexpr int channelCount = 2;
constexpr std::size_t frameBytes = channelCount * sizeof(std::int16_t);

// How much the sound server holds ahead of what is heard: a new sound is heard at most
// this late, and the sink's thread may be held up this long before sound breaks up.
constexpr int bufferMilliseconds = 60;

// Owns the audio sink for the life of the output. The sink pulls from the feed on a
// timer of this thread's event loop, which the program's pauses cannot hold up.
class SinkThread : public QThread {
public:
    SinkThread(QAudioDevice device, SoundFeed& feed) : device_(std::move(device)), feed_(feed) {}

protected:
    void run() override {
        QAudioFormat format;
        format.setSampleRate(static_cast<int>(QtSoundOutput::outputRate));
        format.setChannelCount(channelCount);
        format.setSampleFormat(QAudioFormat::Int16);
        QAudioSink sink(device_, format);
        sink.setBufferSize(static_cast<qsizetype>(QtSoundOutput::outputRate * frameBytes * bufferMilliseconds / 1000));
        sink.start(&feed_);
        if (sink.error() != QAudio::NoError) {
            return; // no sound server: the thread ends and the output stays silent
        }
        exec();
        sink.stop();
    }

private:
    QAudioDevice device_;
    SoundFeed& feed_;
};

} // namespace

SoundFeed::SoundFeed() {
    // Unbuffered, so that the sink reads only what it sends on: a buffer here would
    // hold silence read ahead of a sound that starts meanwhile.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SoundFeed::start(std::vector<std::int16_t> samples) {
    {
        std::lock_guard lock(mutex_);
        samples_.swap(samples);
        position_ = 0;
    }
    // `samples` now holds the sound cut off; it is freed here, outside the lock.
}

void SoundFeed::clear() { start({}); }

qint64 SoundFeed::readData(char* data, qint64 maxSize) {
    // Whole frames only, so that left and right never swap.
    const auto bytes = static_cast<std::size_t>(std::max<qint64>(maxSize, 0)) / frameBytes * frameBytes;
    std::size_t copied = 0;
    {
        std::lock_guard lock(mutex_);
        const std::size_t samples = std::min(bytes / sizeof(std::int16_t), samples_.size() - position_);
        copied = samples * sizeof(std::int16_t);
        if (copied > 0) {
            std::memcpy(data, samples_.data() + position_, copied);
        }
        position_ += samples;
    }
    std::memset(data + copied, 0, bytes - copied);
    return static_cast<qint64>(bytes);
}

qint64 SoundFeed::writeData(const char*, qint64) { return -1; }

QtSoundOutput::QtSoundOutput() : feed_(std::make_unique<SoundFeed>()) {
    // Asked here, on the program's thread, so that Qt's audio back end lives there.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;
    }
    thread_ = std::make_unique<SinkThread>(device, *feed_);
    thread_->start();
}

QtSoundOutput::~QtSoundOutput() {
    if (thread_) {
        thread_->quit();
        thread_->wait();
    }
}

void QtSoundOutput::play(const Bytes& waveImage) {
    if (!thread_ || thread_->isFinished()) {
        return;
    }
    const auto format = readWave(waveImage);
    // An image that cannot be read plays nothing, but still cuts off the sound playing.
    feed_->start(format ? stereo16Samples(waveImage, *format, outputRate) : std::vector<std::int16_t>{});
}

void QtSoundOutput::stop() { feed_->clear(); }

} // namespace platform::qt
