#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>

#include <memory>

// Where decoded 16-bit PCM goes to be heard. An output is opened once for one format and
// closed by deleting it; deleting it silences it at once, whatever it still buffers.
//
// The writer fills the output when it asks (wantsData) with as much as bytesFree() allows,
// and sleeps in between: an output buffers about bufferMilliseconds, so it asks a few
// times a second, not every few milliseconds.
class AudioOutput : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(AudioOutput)

public:
    // What an output asks the sound system to buffer.
    static constexpr int bufferMilliseconds = 2000;

    using QObject::QObject;
    ~AudioOutput() override = default;

    // Opens the output for this format (16-bit PCM); false when it cannot play it.
    virtual bool start(const QAudioFormat &format) = 0;
    // Bytes that write() takes now.
    virtual qint64 bytesFree() = 0;
    // Takes up to len bytes; returns how many it took.
    virtual qint64 write(const char *data, qint64 len) = 0;
    // Bytes written and not heard yet, as far as the output can tell without asking the sound
    // server (PulseAudio: what waits in the stream's buffer, not in the device's own).
    virtual qint64 bytesBuffered() = 0;
    // Linear gain, 0 to 1; applies to what is heard from now on, including what is buffered.
    virtual void setVolume(float linear) = 0;
    // Which sound system this output speaks to, for logs and tests.
    virtual const char *driverName() const = 0;
    // The writer has more than the output takes now: the next time the output has a good
    // part of its buffer free, wantsData follows (once). Between two such requests the
    // writer's thread is not woken at all.
    virtual void waitForRoom() = 0;

    QAudioFormat format() const { return openedFormat; }

signals:
    // The output has room for more. Delivered on the output's own thread.
    void wantsData();

protected:
    QAudioFormat openedFormat;
};

// Where an output plays: the system's default output, or a device chosen (a null device is
// none: nothing plays).
struct OutputDevice {
    bool systemDefault = true;
    QAudioDevice chosen;
};

// The output for the device: PulseAudio's own client where a PulseAudio server (or
// PipeWire's) answers, else Qt's QAudioSink. The environment variable
// TUNECATCH_AUDIO_OUTPUT=qt chooses Qt's sink everywhere.
std::unique_ptr<AudioOutput> makeAudioOutput(const OutputDevice &device, QObject *parent = nullptr);

// Whether the output makeAudioOutput() gives for the device plays this format. For the
// default output of a PulseAudio server the server's own rules answer, without Qt Multimedia's
// device list (which keeps a connection and a thread of its own to the server).
bool outputPlays(const OutputDevice &device, const QAudioFormat &format);
