#include "playback/pulseoutput.h"

#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMetaObject>

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

#include <iterator>
#include <mutex>

Q_DECLARE_LOGGING_CATEGORY(lcPlayback)

namespace
{

// Holds the library's lock for a scope.
class LoopLock
{
public:
    explicit LoopLock(pa_threaded_mainloop *l) : loop(l) { pa_threaded_mainloop_lock(loop); }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop); }
    LoopLock(const LoopLock &) = delete;
    LoopLock &operator=(const LoopLock &) = delete;

private:
    pa_threaded_mainloop *loop;
};

// Rounds down to whole frames: 400 ms of 44100 Hz stereo at 16 bits is 17640 frames of 4 bytes, so
// 70560 bytes.
uint32_t bytesFor(const pa_sample_spec &spec, int ms)
{
    return uint32_t(pa_usec_to_bytes(pa_usec_t(ms) * 1000, &spec));
}

} // namespace

int PulseOutput::deviceMillisecondsFor(int lowestMilliseconds, int currentMilliseconds)
{
    int chosen = deviceSteps[0];
    for (const int step : deviceSteps) {
        if (2 * step <= lowestMilliseconds)
            chosen = step;
    }
    return qMax(chosen, currentMilliseconds);
}

PulseOutput::BufferPlan PulseOutput::planFor(int deviceMs)
{
    const int device = qBound(deviceSteps[0], deviceMs, deviceSteps[std::size(deviceSteps) - 1]);
    const int request = (bufferMilliseconds - device) / 2;
    return BufferPlan{device, request, bufferMilliseconds - request, bufferMilliseconds};
}

PulseOutput::PulseOutput(const QAudioDevice &device, QObject *parent) : AudioOutput(parent)
{
    // A stream opened without a name goes to the server's default sink, so a null or default
    // device leaves sinkName empty. The default is compared here once, not again at start().
    if (!device.isNull() && device.id() != QMediaDevices::defaultAudioOutput().id())
        sinkName = device.id();
}

PulseOutput::~PulseOutput()
{
    close();
}

bool PulseOutput::serverAnswers()
{
    static bool answers = false;
    static std::once_flag asked;
    // The probe's destructor closes the connection when the lambda ends and only the answer stays,
    // so a server that comes up later does not change it.
    std::call_once(asked, [] {
        PulseOutput probe{QAudioDevice()};
        answers = probe.connectContext();
    });
    return answers;
}

void PulseOutput::contextState(pa_context *, void *self)
{
    // Wakes the wait in connectContext(), which reads the new state itself.
    pa_threaded_mainloop_signal(static_cast<PulseOutput *>(self)->loop, 0);
}

void PulseOutput::streamState(pa_stream *, void *self)
{
    pa_threaded_mainloop_signal(static_cast<PulseOutput *>(self)->loop, 0);
}

void PulseOutput::streamUnderflow(pa_stream *, void *self)
{
    // The server ran out of this stream's audio: the listener heard a gap. Everything written
    // has played; the sound resumes at the start level, and the device buffer starts short
    // again.
    qCDebug(lcPlayback, "PulseAudio: the output ran dry");
    auto *output = static_cast<PulseOutput *>(self);
    output->playedBefore = output->written;
    output->playingSince = 0;
    output->windowStart = 0;
    output->ranDry = true;
    output->applyPlan(deviceSteps[0]);
    // The server would play what comes next at once, with nothing in hand behind it: the
    // stream holds still until the start level is written (write() lets it go).
    output->refilling = true;
    if (pa_operation *op = pa_stream_cork(output->stream, 1, nullptr, nullptr))
        pa_operation_unref(op);
}

void PulseOutput::streamStarted(pa_stream *, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    // The clock runs from the first start or the end of a refill, whichever the output saw
    // first; a stream held for its refill is not playing.
    if (output->playingSince != 0 || output->refilling)
        return;
    output->playingSince = pa_rtclock_now();
    qCDebug(lcPlayback, "PulseAudio: playing, %lld ms in hand",
            static_cast<long long>(output->bytesInHand() * 1000 / output->bytesForMs(1000)));
}

void PulseOutput::startTimeUp(pa_mainloop_api *api, pa_time_event *event, const struct timeval *,
                              void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    api->time_free(event);
    output->startTimer = nullptr;
    output->triggerStart();
}

// With the lock held: starts a stream that waits for its first sound, when the delay has
// passed and enough is buffered (else the next write tries again).
void PulseOutput::triggerStart()
{
    if (!stream || playingSince != 0 || ranDry || startTimer ||
        bytesInHand() < bytesForMs(minimumStartMilliseconds))
        return;
    qCDebug(lcPlayback, "PulseAudio: starting with %lld ms in hand",
            static_cast<long long>(bytesInHand() * 1000 / bytesForMs(1000)));
    if (pa_operation *op = pa_stream_trigger(stream, nullptr, nullptr))
        pa_operation_unref(op);
}

qint64 PulseOutput::bytesForMs(int ms) const
{
    return qint64(openedFormat.sampleRate()) * openedFormat.bytesPerFrame() * ms / 1000;
}

qint64 PulseOutput::bytesInHand() const
{
    qint64 played = playedBefore;
    if (playingSince != 0) {
        const quint64 now = pa_rtclock_now();
        const quint64 us = now > playingSince ? now - playingSince : 0;
        played += qint64(us) * openedFormat.sampleRate() / 1000000 * openedFormat.bytesPerFrame();
    }
    return qMax<qint64>(0, written - played);
}

// With the lock held, before a write while playing: the buffer is at its lowest just before new
// audio comes. Over each growthWindowMilliseconds the lowest decides whether the device
// buffer may grow (a write that only hands over the rest of a run counts too, so one window
// spans several runs).
void PulseOutput::noteLowest()
{
    const quint64 now = pa_rtclock_now();
    const int inHand = int(bytesInHand() * 1000 / bytesForMs(1000));
    if (windowStart == 0) {
        windowStart = now;
        lowestInWindow = inHand;
        return;
    }
    lowestInWindow = qMin(lowestInWindow, inHand);
    if (now - windowStart < quint64(growthWindowMilliseconds) * 1000)
        return;
    applyPlan(deviceMillisecondsFor(lowestInWindow, deviceMilliseconds));
    windowStart = now;
    lowestInWindow = inHand;
}

// With the lock held: asks the server for the buffer of this device step.
void PulseOutput::applyPlan(int deviceMs)
{
    const BufferPlan plan = planFor(deviceMs);
    if (!stream || plan.deviceMilliseconds == deviceMilliseconds)
        return;
    deviceMilliseconds = plan.deviceMilliseconds;
    const pa_sample_spec *spec = pa_stream_get_sample_spec(stream);
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = bytesFor(*spec, plan.targetMilliseconds);
    attr.prebuf = bytesFor(*spec, plan.startMilliseconds);
    attr.minreq = bytesFor(*spec, plan.minimumRequestMilliseconds);
    attr.fragsize = uint32_t(-1);
    qCDebug(lcPlayback, "PulseAudio: device buffer %d ms (%d ms at the lowest)",
            plan.deviceMilliseconds, lowestInWindow);
    if (pa_operation *op = pa_stream_set_buffer_attr(stream, &attr, nullptr, nullptr))
        pa_operation_unref(op);
}

void PulseOutput::streamRequest(pa_stream *, size_t, void *self)
{
    // Runs on the library's thread. A writer that is not waiting writes when its own data
    // comes in; one that waits is woken once.
    auto *output = static_cast<PulseOutput *>(self);
    // exchange() tests and clears the flag in one step, so when this callback and waitForRoom()
    // both find room, just one of them posts.
    if (output->writerWaits.exchange(false))
        output->postRequest();
}

void PulseOutput::postRequest()
{
    // Queued because the caller may be on the library's thread; the signal is then emitted on the
    // thread this object lives in.
    QMetaObject::invokeMethod(this, &AudioOutput::wantsData, Qt::QueuedConnection);
}

void PulseOutput::waitForRoom()
{
    if (!stream)
        return;
    writerWaits = true;
    // A request that came before the flag was set would be lost: room enough now is answered
    // at once.
    size_t free = 0;
    size_t request = 0;
    {
        LoopLock lock(loop);
        const pa_buffer_attr *attr = pa_stream_get_buffer_attr(stream);
        free = pa_stream_writable_size(stream);
        request = attr ? attr->minreq : size_t(-1);
    }
    if (free != size_t(-1) && free >= request && writerWaits.exchange(false))
        postRequest();
}

bool PulseOutput::connectContext()
{
    loop = pa_threaded_mainloop_new();
    if (!loop)
        return false;
    pa_threaded_mainloop_set_name(loop, "tunecatch-pulse");
    // Held from before the thread starts, so that no state change can slip in between a check in
    // the loop below and the wait after it.
    LoopLock lock(loop);
    context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Tunecatch");
    if (!context)
        return false;
    pa_context_set_state_callback(context, &PulseOutput::contextState, this);
    // A null server name means the default server; NOAUTOSPAWN keeps the attempt from launching
    // one that is not running.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop) < 0)
        return false;
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state))
            return false;
        // Gives up the lock while asleep and has it again on return. Waking says only that
        // something was signalled, so the state is read anew each time round.
        pa_threaded_mainloop_wait(loop);
    }
}

bool PulseOutput::plays(const QAudioFormat &format)
{
    if (format.sampleFormat() != QAudioFormat::Int16 || format.channelCount() < 1 ||
        format.channelCount() > int(PA_CHANNELS_MAX) || format.sampleRate() <= 0)
        return false;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, uint32_t(format.sampleRate()),
                              uint8_t(format.channelCount())};
    return pa_sample_spec_valid(&spec) != 0;
}

bool PulseOutput::start(const QAudioFormat &format)
{
    close();
    if (!plays(format))
        return false;
    if (!connectContext()) {
        qCWarning(lcPlayback) << "PulseAudio: no connection to the sound server";
        close();
        return false;
    }
    const pa_sample_spec spec{PA_SAMPLE_S16LE, uint32_t(format.sampleRate()),
                              uint8_t(format.channelCount())};
    LoopLock lock(loop);
    stream = pa_stream_new(context, "Tunecatch", &spec, nullptr);
    if (!stream)
        return false;
    pa_stream_set_state_callback(stream, &PulseOutput::streamState, this);
    pa_stream_set_write_callback(stream, &PulseOutput::streamRequest, this);
    pa_stream_set_underflow_callback(stream, &PulseOutput::streamUnderflow, this);
    pa_stream_set_started_callback(stream, &PulseOutput::streamStarted, this);
    const BufferPlan plan = planFor(deviceSteps[0]);
    deviceMilliseconds = plan.deviceMilliseconds;
    written = 0;
    playedBefore = 0;
    playingSince = 0;
    windowStart = 0;
    ranDry = false;
    refilling = false;
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = bytesFor(spec, plan.targetMilliseconds);
    attr.prebuf = bytesFor(spec, plan.startMilliseconds);
    attr.minreq = bytesFor(spec, plan.minimumRequestMilliseconds);
    attr.fragsize = uint32_t(-1);
    // The server sets the device's own latency from the buffer asked for: the whole less two
    // requests. (Asked to adjust the latency, it would halve that, so that a deeper device
    // buffer would cost shorter requests, and a wake-up more for every one of them.) A flush
    // or a volume change still takes effect at once (it rewinds).
    const auto flags = pa_stream_flags_t(PA_STREAM_NOFLAGS);
    if (pa_stream_connect_playback(stream, sinkName.isEmpty() ? nullptr : sinkName.constData(),
                                   &attr, flags, nullptr, nullptr) < 0)
        return false;
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY)
            break;
        if (!PA_STREAM_IS_GOOD(state)) {
            qCWarning(lcPlayback) << "PulseAudio: the sound server refused the stream:"
                                  << pa_strerror(pa_context_errno(context));
            return false;
        }
        pa_threaded_mainloop_wait(loop);
    }
    openedFormat = format;
    applyVolume();
    if (const pa_buffer_attr *got = pa_stream_get_buffer_attr(stream))
        qCDebug(lcPlayback, "PulseAudio: buffer %u, start %u, request %u bytes", got->tlength,
                got->prebuf, got->minreq);
    return true;
}

void PulseOutput::close()
{
    if (!loop)
        return;
    // Stop the library's thread first: no callback runs while the objects go.
    pa_threaded_mainloop_stop(loop);
    if (startTimer) {
        pa_threaded_mainloop_get_api(loop)->time_free(startTimer);
        startTimer = nullptr;
    }
    if (stream) {
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(stream, nullptr, nullptr);
        pa_stream_set_started_callback(stream, nullptr, nullptr);
        // Disconnecting removes the stream from the server at once: nothing more is heard.
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
    }
    if (context) {
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }
    pa_threaded_mainloop_free(loop);
    loop = nullptr;
    openedFormat = QAudioFormat();
}

// With the lock held: what a write may take now. Once the sound plays, room for less than half a
// request is no room: the buffer then holds at least the whole less a request and a half, the
// server's next request comes before that runs low, and the writer fills it in one write rather
// than handing over the rest of a request as each run comes in (every write wakes the library's
// thread).
size_t PulseOutput::room() const
{
    if (pa_stream_get_state(stream) != PA_STREAM_READY)
        return 0;
    const size_t n = pa_stream_writable_size(stream);
    if (n == size_t(-1))
        return 0;
    const pa_buffer_attr *attr = pa_stream_get_buffer_attr(stream);
    if (attr && playingSince != 0 && !refilling && n < attr->minreq / 2)
        return 0;
    return n;
}

qint64 PulseOutput::bytesFree()
{
    if (!stream)
        return 0;
    LoopLock lock(loop);
    return qint64(room());
}

qint64 PulseOutput::write(const char *data, qint64 len)
{
    if (!stream || len <= 0)
        return 0;
    LoopLock lock(loop);
    // Whole frames only: the server counts in frames.
    const size_t frame = size_t(openedFormat.bytesPerFrame());
    size_t n = qMin(size_t(len), room());
    n -= n % frame;
    if (n == 0)
        return 0;
    if (playingSince != 0)
        noteLowest();
    if (pa_stream_write(stream, data, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return 0;
    if (written == 0 && !ranDry)
        startTimer = pa_context_rttime_new(
            context, pa_rtclock_now() + pa_usec_t(startDelayMilliseconds) * 1000,
            &PulseOutput::startTimeUp, this);
    written += qint64(n);
    if (refilling && bytesInHand() >= bytesForMs(planFor(deviceMilliseconds).startMilliseconds)) {
        refilling = false;
        playingSince = pa_rtclock_now();
        qCDebug(lcPlayback, "PulseAudio: refilled, playing again");
        if (pa_operation *op = pa_stream_cork(stream, 0, nullptr, nullptr))
            pa_operation_unref(op);
    }
    triggerStart();
    return qint64(n);
}

qint64 PulseOutput::bytesBuffered()
{
    if (!stream)
        return 0;
    LoopLock lock(loop);
    const pa_buffer_attr *attr = pa_stream_get_buffer_attr(stream);
    const size_t room = pa_stream_writable_size(stream);
    if (!attr || room == size_t(-1))
        return 0;
    // The target length the server granted less the room left: 100000 - 30000 gives 70000 bytes
    // waiting. Room can exceed the target, hence the lower bound of 0.
    return qMax<qint64>(0, qint64(attr->tlength) - qint64(room));
}

void PulseOutput::setVolume(float linear)
{
    // Kept even without a stream, for the next start() to apply.
    volume = qBound(0.0f, linear, 1.0f);
    if (stream) {
        LoopLock lock(loop);
        applyVolume();
    }
}

// With the lock held.
void PulseOutput::applyVolume()
{
    if (!stream || !context)
        return;
    pa_cvolume levels;
    pa_cvolume_set(&levels, uint8_t(openedFormat.channelCount()),
                   pa_sw_volume_from_linear(double(volume)));
    pa_operation *op = pa_context_set_sink_input_volume(context, pa_stream_get_index(stream),
                                                        &levels, nullptr, nullptr);
    if (op)
        pa_operation_unref(op);
}

// Compiled here rather than with the library's other meta-objects, so that a program that
// links the library without using this class does not pull it in with them.
#include "moc_pulseoutput.cpp"
