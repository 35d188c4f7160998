#pragma once

#include "playback/audiooutput.h"

#include <QByteArray>

#include <atomic>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_mainloop_api;
struct pa_time_event;

// An output on PulseAudio's client library (also what PipeWire's pulse server speaks). It
// asks the server for a buffer of bufferMilliseconds and to be woken only when a good part of
// it has room, so both the server and the player sleep most of the time. The library's own
// thread only passes the server's requests on (wantsData, queued to the output's thread), and
// only while the writer waits for room; the writer writes on its own thread, under the
// library's lock.
//
// First sound fast, buffer deep later: the sound starts startDelayMilliseconds after the
// first write (or at once when the buffer fills to its start level first, as with a station
// that sends seconds at connection), with the device's own buffer short. The device's buffer
// grows only as far as the audio in hand allows, measured just before each write while
// playing (the lowest the buffer gets) over windows of growthWindowMilliseconds: a station that
// sends at exactly real time keeps its short device buffer and its head start, one that sends ahead
// reaches the deep buffer of few wake-ups. After a dry run the sound resumes only once the start
// level is buffered again.
class PulseOutput final : public AudioOutput
{
    Q_OBJECT
    Q_DISABLE_COPY(PulseOutput)

public:
    // What the server is asked for at one step of the growth.
    struct BufferPlan {
        // How far ahead the device itself takes audio from the stream.
        int deviceMilliseconds;
        // The server asks for more once this much has room.
        int minimumRequestMilliseconds;
        // A stream that is not playing starts once this much is buffered.
        int startMilliseconds;
        // The whole buffer asked for.
        int targetMilliseconds;
    };
    // The device buffer's steps; the first is where every stream starts.
    static constexpr int deviceSteps[] = {50, 100, 200, 400, 600};
    // The sound starts this long after the first write, whatever is buffered by then (at
    // least minimumStartMilliseconds).
    static constexpr int startDelayMilliseconds = 300;
    static constexpr int minimumStartMilliseconds = 100;
    // The device buffer grows by the lowest the buffer got over this long.
    static constexpr int growthWindowMilliseconds = 2000;

    // The device buffer for this much audio in hand at its lowest: the largest step at most
    // half of it, never below the current one (the buffer only grows while playing).
    static int deviceMillisecondsFor(int lowestMilliseconds, int currentMilliseconds);
    // The server's buffer for a device buffer: the whole buffer stays bufferMilliseconds, the
    // device takes whole - 2 * request of it, the start level is what a request leaves.
    static BufferPlan planFor(int deviceMilliseconds);

    explicit PulseOutput(const QAudioDevice &device, QObject *parent = nullptr);
    ~PulseOutput() override;

    // A PulseAudio server takes connections (asked once per process).
    static bool serverAnswers();
    // Whether a stream of this format can be opened (16-bit PCM, a rate and channel count the
    // server's sample specifications allow).
    static bool plays(const QAudioFormat &format);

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
    static void streamStarted(pa_stream *stream, void *self);
    static void startTimeUp(pa_mainloop_api *api, pa_time_event *event, const struct timeval *,
                            void *self);
    bool connectContext();
    // With the lock held: the audio written and not played yet, by the clock since playing
    // started.
    qint64 bytesInHand() const;
    qint64 bytesForMs(int ms) const;
    size_t room() const;
    void applyPlan(int deviceMilliseconds);
    void noteLowest();
    void triggerStart();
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

    // The rest is touched with the library's lock held only.
    qint64 written = 0;
    // Audio up to this many written bytes had played when the stream last ran dry.
    qint64 playedBefore = 0;
    // Since when the stream plays (the library's clock, microseconds); 0 while it waits.
    quint64 playingSince = 0;
    // Ran dry since it opened: it resumes at the start level only, not after the delay.
    bool ranDry = false;
    // Ran dry and held (corked) until the start level is written again.
    bool refilling = false;
    int deviceMilliseconds = deviceSteps[0];
    // The lowest audio in hand (ms) seen before a write since windowStart (0: none yet).
    quint64 windowStart = 0;
    int lowestInWindow = 0;
    pa_time_event *startTimer = nullptr;
};
