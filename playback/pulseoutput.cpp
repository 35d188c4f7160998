/*
 * Plays 16-bit PCM through a PulseAudio server. start() connects a context, opens a stream with
 * the wanted buffer sizes and waits until both are ready; then write() puts in as many whole
 * frames as the server has room for, and waitForRoom() arranges one wantsData signal once there is
 * room again. The library runs a thread of its own, so the stream and context are used under the
 * loop's lock, except in close(), which stops that thread first. writerWaits is atomic because the
 * two threads share it without a common lock.
 */
#include "playback/pulseoutput.h"

#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMetaObject>

#include <pulse/pulseaudio.h>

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

void PulseOutput::streamUnderflow(pa_stream *, void *)
{
    // The server ran out of this stream's audio: the listener heard a gap.
    qCDebug(lcPlayback, "PulseAudio: the output ran dry");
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
    const pa_sample_spec *spec = nullptr;
    size_t room = 0;
    {
        LoopLock lock(loop);
        spec = pa_stream_get_sample_spec(stream);
        room = pa_stream_writable_size(stream);
    }
    // size_t(-1) is the library's error value and would pass the comparison as a huge number, so
    // it is ruled out first. With less room than the threshold the flag stays set and the next
    // streamRequest() answers.
    if (spec && room != size_t(-1) && room >= bytesFor(*spec, minimumRequestMilliseconds) &&
        writerWaits.exchange(false))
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

bool PulseOutput::start(const QAudioFormat &format)
{
    close();
    if (format.sampleFormat() != QAudioFormat::Int16 || format.channelCount() < 1 ||
        format.channelCount() > int(PA_CHANNELS_MAX) || format.sampleRate() <= 0)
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
    pa_buffer_attr attr;
    // uint32_t(-1) leaves a size to the server; fragsize matters only for recording streams.
    attr.maxlength = uint32_t(-1);
    attr.tlength = bytesFor(spec, bufferMilliseconds);
    attr.prebuf = bytesFor(spec, startMilliseconds);
    attr.minreq = bytesFor(spec, minimumRequestMilliseconds);
    attr.fragsize = uint32_t(-1);
    // The server sets the device's own latency from the buffer asked for, so that it too
    // wakes rarely; a flush or a volume change still takes effect at once (it rewinds).
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY);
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
    // Must come before applyVolume(), which takes the channel count from openedFormat. The volume
    // may have been set before there was a stream, so it is sent now.
    openedFormat = format;
    applyVolume();
    return true;
}

// Does nothing without a loop, so it can be called repeatedly. The caller must not hold the lock:
// stopping waits for the library's thread, which may need it to finish.
void PulseOutput::close()
{
    if (!loop)
        return;
    // Stop the library's thread first: no callback runs while the objects go.
    pa_threaded_mainloop_stop(loop);
    // Stream, context and loop go in the reverse of the order they were made, as each was built on
    // the one before. The callbacks are cleared first, so disconnecting calls none of them.
    if (stream) {
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(stream, nullptr, nullptr);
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

qint64 PulseOutput::bytesFree()
{
    if (!stream)
        return 0;
    LoopLock lock(loop);
    // The connection can fail after start(); a stream that is no longer ready counts as having no
    // room.
    if (pa_stream_get_state(stream) != PA_STREAM_READY)
        return 0;
    const size_t n = pa_stream_writable_size(stream);
    return n == size_t(-1) ? 0 : qint64(n);
}

qint64 PulseOutput::write(const char *data, qint64 len)
{
    if (!stream || len <= 0)
        return 0;
    LoopLock lock(loop);
    if (pa_stream_get_state(stream) != PA_STREAM_READY)
        return 0;
    const size_t room = pa_stream_writable_size(stream);
    if (room == size_t(-1))
        return 0;
    // Whole frames only: the server counts in frames.
    const size_t frame = size_t(openedFormat.bytesPerFrame());
    // With 4-byte frames, 1003 bytes of room take 1000; the caller keeps what was not taken and
    // offers it again.
    size_t n = qMin(size_t(len), room);
    n -= n % frame;
    // Without a free callback the library copies the data, so the caller may reuse its buffer at
    // once.
    if (n == 0 || pa_stream_write(stream, data, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return 0;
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
    // The server's volume scale is cubic, so a linear 0.5 becomes about 79 % of full scale.
    pa_cvolume_set(&levels, uint8_t(openedFormat.channelCount()),
                   pa_sw_volume_from_linear(double(volume)));
    pa_operation *op = pa_context_set_sink_input_volume(context, pa_stream_get_index(stream),
                                                        &levels, nullptr, nullptr);
    // Only drops our reference; the request still goes out, and its result is not waited for.
    if (op)
        pa_operation_unref(op);
}
