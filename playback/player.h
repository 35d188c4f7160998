#pragma once

#include "stream/shoutcaststream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <QString>

#include <memory>

class QAudioSink;
class ShoutCastIODevice;
struct Mpg123Decoder;

// Plays one station at a time: owns the current stream, the MP3 decoder, the audio sink and
// the PCM device between them. It takes no decisions about which station to play; it reports
// what happens (states, titles, audio runs, decoded seconds) and asks for a new address when
// the output refuses a station's format.
class Player final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Player)

public:
    // How many refused output formats in a row for one station end the retuning.
    static constexpr int maxFormatRefusals = 3;

    explicit Player(QObject *parent = nullptr);
    ~Player() override;

    // The output device; by default the system's default output at construction.
    void setAudioDevice(const QAudioDevice &device);
    QAudioDevice audioDevice() const { return device; }

    // The stream being played, or null when none is.
    ShoutCastStream *currentStream() const { return stream; }
    bool isActive() const { return stream != nullptr; }

    // The output while one is open, and the format it was opened with.
    QAudioSink *sink() const { return audioOutput; }
    QAudioFormat outputFormat() const { return audioFormat; }
    // Bytes of decoded audio waiting for the sink.
    qint64 queuedBytes() const;

    // The user chose a station or pressed Play/Stop: refused formats count from zero again.
    void resetFormatRefusals() { formatRefusals = 0; }

public slots:
    void startStream(const QString &url);
    void stopStream();

signals:
    // Every state of every stream this player started, in the order they report them; after
    // a final state the stream is gone.
    void stateChanged(ShoutCastStream::State state);
    void titleChanged(const QString &title);
    // The station's MP3 bytes of one run, exactly as received, before they are decoded.
    void audioRun(const char *data, qint64 len);
    // Seconds of audio the decoder made out of the last run.
    void decoded(double seconds);
    // A stream was started (true) or stopped by the player's owner (false).
    void activeChanged(bool active);
    // The output refused the station's format; a fresh address for it may play.
    void retuneRequested();
    // The output refused the station's format too often in a row: playing stopped.
    void gaveUp();

private:
    void streamState(ShoutCastStream::State state);
    void streamRun(const char *data, qint64 len);
    bool openOutputFor(long rate, int channelCount);
    void startAudio();
    void stopAudio();

    ShoutCastStream *stream = nullptr;
    std::unique_ptr<Mpg123Decoder> decoder;
    QAudioDevice device;
    QAudioSink *audioOutput = nullptr;
    ShoutCastIODevice *pcmDevice = nullptr;
    QAudioFormat audioFormat;
    long sampleRate = 0;
    int channels = 0;
    int formatRefusals = 0;
};
