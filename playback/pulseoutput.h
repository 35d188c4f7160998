#pragma once

#include "playback/audiooutput.h"

#include <QByteArray>

#include <atomic>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// An output on PulseAudio's client library (also what PipeWire's pulse server speaks). It
// asks the server for a buffer of bufferMilliseconds and to be woken only when a good part of
// it has played (minimumRequestMilliseconds), so both the server and the player sleep most of
// the time. The library's own thread only passes the server's requests on (wantsData, queued
// to the output's thread), and only while the writer waits for room; the writer writes on its
// own thread, under the library's lock.
class PulseOutput final : public AudioOutput
{
    Q_OBJECT
    Q_DISABLE_COPY(PulseOutput)

public:
    // The server asks for more once this much has room.
    static constexpr int minimumRequestMilliseconds = 400;
    // Playing starts once this much is buffered.
    static constexpr int startMilliseconds = 1000;

    explicit PulseOutput(const QAudioDevice &device, QObject *parent = nullptr);
    ~PulseOutput() override;

    // A PulseAudio server takes connections (asked once per process).
    static bool serverAnswers();

    bool start(const QAudioFormat &format) override;
    qint64 bytesFree() override;
    qint64 write(const char *data, qint64 len) override;
    qint64 bytesBuffered() override;
    void setVolume(float linear) override;
    const char *driverName() const override { return "pulse"; }
    void waitForRoom() override;

private:
    static void contextState(pa_context *context, void *self);
    static void streamState(pa_stream *stream, void *self);
    static void streamRequest(pa_stream *stream, size_t bytes, void *self);
    static void streamUnderflow(pa_stream *stream, void *self);
    bool connectContext();
    void applyVolume();
    void close();

    // The server's name for the device; empty for the server's default.
    QByteArray sinkName;
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    float volume = 1.0f;
    // The writer waits for room: the server's next request goes to the writer's thread.
    std::atomic<bool> writerWaits{false};
    void postRequest();
};
