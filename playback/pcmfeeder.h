#pragma once

#include "playback/audiodecoder.h"
#include "playback/audiooutput.h"
#include "playback/recentbytes.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QByteArrayView>
#include <QObject>

#include <functional>
#include <memory>

class AudioOutput;

// Between the decoder and the audio output: owns both, and the pace and back-pressure of the
// PCM between them.
//
// The contract:
// - feed() hands it a run of the station's bytes. It decodes only as much as the output has
//   room for (AudioOutput::bufferMilliseconds, asked of the sound server), in one write, so
//   that the output's client thread wakes once.
// - When the output is full, the decoder keeps the rest of the input, what was decoded and not
//   taken waits (none of it is lost), holdChanged(true) asks the source to stop handing runs,
//   and the output is asked to tell when it has room. When it does, the rest is decoded and
//   written, and holdChanged(false) lets the source go on. Between two requests nothing wakes.
// - The output is opened for the format the decoder reports and opened anew when the format
//   changes (what was decoded for the old one goes with it). When the device will not take
//   the format, or the sound system will not open it, formatRefused() says so and nothing of
//   that input is played; the owner decides what follows (usually stop() or a new station).
// - stop() silences at once and forgets everything: input, PCM, output and format.
//
// It lives on the thread it is made on, with the output it opens.
class PcmFeeder final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PcmFeeder)

public:
    // PCM made by one decoder call.
    static constexpr qint64 decodeBufferSize = 65536;
    // A new station's first bytes can make the decoder report more than one format in a row
    // (a false frame header first, then the real one). The feeder follows the reports, without
    // opening an output, to the last one, or the output would play at the wrong rate; after
    // this many in a row it takes the last, so that a stream that reports a new format on
    // every call still opens an output instead of decoding on without end.
    static constexpr int maxFormatReportsInARow = 16;

    explicit PcmFeeder(QObject *parent = nullptr);
    ~PcmFeeder() override;

    // The output device; by default the system's default output (a null device: none).
    void setAudioDevice(const QAudioDevice &device) { outputDevice = {false, device}; }
    // Linear gain of the output, 0 to 1; applies at once, also to what is buffered, and to
    // every later output.
    void setVolume(float linear);
    float volume() const { return gain; }

    // A decoder for the codec; input and format of the one before are forgotten.
    void setCodec(Codec codec);
    // Decodes a run as far as the output takes it (see the class comment).
    void feed(QByteArrayView run);
    void stop();

    // Pause keeps the decoder and what it holds, silences the output at once and takes back the
    // decoded audio that was not heard yet; resume plays that first and decodes on, so that
    // the sound goes on exactly where it stopped. Only with setKeepUnheard(true), which keeps
    // the last output buffer's worth of PCM for it. Returns the bytes of PCM taken back from the
    // output (handed out, not heard).
    void setKeepUnheard(bool keep);
    qint64 pause();
    void resume();
    bool isPaused() const { return paused; }
    // Sees every piece of PCM handed to the output, in order, and at a pause how many of the
    // bytes handed out last were taken back unheard (they are handed out again at resume).
    using Tap = std::function<void(QByteArrayView pcm, qint64 takenBack)>;
    void setTap(Tap tap) { pcmTap = std::move(tap); }

    // Waiting for room in the output, with input held back.
    bool isHolding() const { return decodePending; }
    // The output while one is open, and the format it was opened with.
    AudioOutput *output() const { return audioOutput.get(); }
    QAudioFormat outputFormat() const { return audioFormat; }
    // Bytes of decoded audio waiting to be heard, and how many may wait (0 without output).
    qint64 queuedBytes() const;
    qint64 queueLimit() const;

signals:
    // Seconds of audio the decoder made; every decoded second is counted once.
    void decoded(double seconds);
    // The source should hold its runs back (true) or go on (false); said after every feed and
    // every request of the output.
    void holdChanged(bool hold);
    // The output does not take the decoded format (or would not open): nothing plays.
    void formatRefused();
    // An output was opened for the decoded format.
    void outputOpened();

private:
    void decodeMore();
    bool writeCarry();
    bool openOutputFor(long rate, int channelCount);
    bool startAudio();
    void stopAudio();

    std::unique_ptr<AudioDecoder> decoder;
    // What one decoder call made.
    QByteArray decodedPcm;
    OutputDevice outputDevice;
    std::unique_ptr<AudioOutput> audioOutput;
    QAudioFormat audioFormat;
    float gain = 1.0f;
    long sampleRate = 0;
    int channels = 0;
    // The decoder holds input that waits for room in the output; the source is held.
    bool decodePending = false;
    // Decoded bytes the output did not take yet; they go first.
    QByteArray carry;
    // What one decodeMore made, written at once.
    QByteArray batch;
    bool keepUnheard = false;
    bool paused = false;
    // The PCM last handed to the output (twice what it may buffer), while keepUnheard.
    RecentBytes recent;
    Tap pcmTap;
    void handedOut(const char *data, qint64 n);
};
