#include "playback/player.h"

#include "playback/audiodecoder.h"
#include "playback/shoutcastiodevice.h"
#include "playback/sinktick.h"

#include <QAudioSink>
#include <QLoggingCategory>
#include <QMediaDevices>

#include <chrono>

Q_LOGGING_CATEGORY(lcPlayback, "tunecatch.playback")

namespace
{

bool isFinal(ShoutCastStream::State state)
{
    return state == ShoutCastStream::Stopped || state == ShoutCastStream::ConnectFailed ||
           state == ShoutCastStream::ResolveFailed;
}

qint64 bytesFor(const QAudioFormat &format, int ms)
{
    return qint64(format.sampleRate()) * format.bytesPerFrame() * ms / 1000;
}

qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

Player::Player(QObject *parent)
    : QObject(parent), decoder(makeDecoder(Codec::Mp3)),
      device(QMediaDevices::defaultAudioOutput()), feedBuffer(new char[size_t(decodeBufferSize)]),
      policy(steadyMilliseconds)
{
    // The sink's buffer holds a few hundred milliseconds: a coarse timer keeps it filled.
    feedTimer.setTimerType(Qt::CoarseTimer);
    connect(&feedTimer, &QTimer::timeout, this, &Player::pump);
    retryTimer.setSingleShot(true);
    connect(&retryTimer, &QTimer::timeout, this, &Player::retry);
    stallTimer.setSingleShot(true);
    connect(&stallTimer, &QTimer::timeout, this, &Player::stallCheck);
}

Player::~Player()
{
    retryTimer.stop();
    stallTimer.stop();
    if (stream) {
        // Its last states would reach a player that is half gone.
        detach(stream);
        stream->close();
        delete stream;
        stream = nullptr;
    }
    stopAudio();
}

void Player::setAudioDevice(const QAudioDevice &newDevice)
{
    device = newDevice;
}

void Player::setReconnect(bool on)
{
    policy.setReconnect(on);
    if (!on) {
        stallTimer.stop();
        if (retryTimer.isActive())
            giveUpReconnecting();
    } else {
        armStallWatch();
    }
}

qint64 Player::queuedBytes() const
{
    return pcmDevice ? pcmDevice->bytesAvailable() : 0;
}

qint64 Player::queueLimit() const
{
    return audioOutput ? bytesFor(audioFormat, queueMilliseconds) : 0;
}

void Player::startStream(const QString &url)
{
    if (isActive())
        stopStream();
    policy.startSession();
    playingUrl.clear();
    launch(QUrl(url), false);
    emit activeChanged(true);
}

void Player::launch(const QUrl &url, bool retry)
{
    stream = new ShoutCastStream;
    stream->setAcceptHttp(acceptHttp);
    stream->setTitleEncoding(titleEncoding);
    if (!retry)
        policy.startConnection();
    connect(stream, &ShoutCastStream::titleChanged, this, &Player::streamTitle);
    connect(stream, &ShoutCastStream::changedState, this, &Player::streamState);
    connect(stream, &ShoutCastStream::newFrame, this, &Player::streamRun);
    connect(stream, &ShoutCastStream::problem, this, &Player::problem);
    connect(stream, &ShoutCastStream::dataArrived, this, [this] { policy.onData(); });
    // The decoder still holds the end of the last run: the new stream waits for it.
    if (decodePending)
        stream->setReadingPaused(true);
    armStallWatch();
    stream->connectToUrl(url);
}

void Player::detach(ShoutCastStream *s)
{
    disconnect(s, nullptr, this, nullptr);
}

void Player::stopStream()
{
    const bool waiting = retryTimer.isActive();
    retryTimer.stop();
    stallTimer.stop();
    if (!stream && !waiting)
        return;
    emit activeChanged(false);
    audioFormat = QAudioFormat();
    if (ShoutCastStream *stopping = stream) {
        stream = nullptr;
        // Whatever the stream would still say (its close reports Stopped only when it was
        // connected) is said once below.
        detach(stopping);
        stopping->close();
        stopping->deleteLater();
    }
    policy.endSession();
    emit stateChanged(ShoutCastStream::Stopped);
    // Nothing of this station may sound once it is stopped.
    resetDecoder();
    stopAudio();
}

void Player::streamState(ShoutCastStream::State state)
{
    auto *from = qobject_cast<ShoutCastStream *>(sender());
    if (from != stream) {
        // A stream that already ended (a remote close reports ConnectFailed, then Stopped).
        emit stateChanged(state);
        if (from && isFinal(state))
            from->deleteLater();
        return;
    }
    if (state == ShoutCastStream::ReadingAudio && !policy.reachedBody()) {
        playingUrl = stream->currentUrl();
        if (policy.onBody())
            emit stateChanged(ShoutCastStream::Playing);
        armStallWatch();
    }
    if (isFinal(state)) {
        const PlaybackPolicy::Decision decision = policy.onEnded();
        if (decision.kind != PlaybackPolicy::Decision::Report) {
            currentStreamEnded(decision);
            return;
        }
    }
    if (!policy.isRetrying())
        emit stateChanged(state);
    if (isFinal(state)) {
        // Not retried: the stream's later states (if any) are still reported, then it goes.
        stallTimer.stop();
        stream->deleteLater();
        stream = nullptr;
    }
}

// The current stream dropped or a try failed: wait and try again, or give up.
void Player::currentStreamEnded(const PlaybackPolicy::Decision &decision)
{
    ShoutCastStream *ended = stream;
    stream = nullptr;
    stallTimer.stop();
    detach(ended);
    ended->close();
    ended->deleteLater();
    if (decision.kind != PlaybackPolicy::Decision::Reconnect) {
        giveUpReconnecting();
        return;
    }
    if (decision.dropped) {
        qCDebug(lcPlayback).noquote()
            << QStringLiteral("Player: Station dropped, reconnecting to %1")
                   .arg(playingUrl.toDisplayString());
        emit reconnecting();
    }
    retryTimer.start(int(qMax<qint64>(0, decision.reconnectAt - steadyMilliseconds())));
}

void Player::retry()
{
    const int tries = policy.startTry();
    qCDebug(lcPlayback).noquote()
        << QStringLiteral("Player: Reconnect try %1 of %2").arg(tries).arg(maxReconnectTries);
    launch(playingUrl, true);
}

void Player::giveUpReconnecting()
{
    retryTimer.stop();
    stallTimer.stop();
    policy.endSession();
    qCDebug(lcPlayback, "Player: Gave up reconnecting");
    emit gaveUpReconnecting();
    emit stateChanged(ShoutCastStream::Stopped);
}

void Player::setTitleEncoding(const QByteArray &encoding)
{
    titleEncoding = encoding;
    if (stream)
        stream->setTitleEncoding(encoding);
}

void Player::streamTitle(const QString &title)
{
    if (sender() != stream)
        return;
    // The song that was playing when the station dropped goes on in the same file.
    if (policy.onTitle(title))
        emit titleChanged(title, stream->announcedArtwork());
}

void Player::armStallWatch()
{
    // While reading is held the silence is ours, not the station's.
    if (!stream || stream->isReadingPaused() || !policy.watchesStall()) {
        stallTimer.stop();
        return;
    }
    policy.onData();
    stallTimer.start(policy.stallTimeout());
}

void Player::stallCheck()
{
    if (!stream || stream->isReadingPaused() || !policy.reconnects())
        return;
    if (!policy.stalled()) {
        stallTimer.start(int(policy.stallRemaining()));
        return;
    }
    qCDebug(lcPlayback).noquote()
        << QStringLiteral("Player: No data for %1 ms").arg(policy.stallTimeout());
    currentStreamEnded(policy.onEnded());
}

void Player::streamRun(const char *data, qint64 len)
{
    policy.onAudio();

    // The recorder takes every run first, whatever the decoder makes of it.
    emit audioRun(data, len);

    decoder->feed(QByteArrayView(data, qsizetype(len)));
    decodeMore();
}

// Decodes until the decoder wants more input or the queue is full. In the second case the
// stream stays paused and the rest is decoded as the sink drains (pump).
void Player::decodeMore()
{
    bool full = false;
    int reports = 0;
    for (;;) {
        const qint64 room =
            audioOutput ? queueLimit() - pcmDevice->bytesAvailable() : decodeBufferSize;
        if (room <= 0) {
            full = true;
            break;
        }
        const AudioDecoder::Status status =
            decoder->decode(&decodedPcm, qMin(room, decodeBufferSize));
        // A new station's first bytes can make the decoder report more than one format in a
        // row (a false frame header first, then the real one): follow it to the last report,
        // or the output would play at the wrong rate.
        if (status == AudioDecoder::NewFormat) {
            sampleRate = decoder->format().sampleRate;
            channels = decoder->format().channels;
            if (++reports < 16)
                continue;
        }
        reports = 0;
        // Until the decoder has reported a format there is nothing to open an output for.
        if (sampleRate > 0 && channels > 0) {
            // Refused: the player asked for a fresh address or stopped.
            if (!openOutputFor(sampleRate, channels))
                return;
            if (status == AudioDecoder::Output) {
                emit decoded(double(decodedPcm.size()) / double(channels * 2 * sampleRate));
                pcmDevice->write(decodedPcm);
            }
        }
        if (status != AudioDecoder::Output)
            break;
    }
    decodePending = full;
    holdReading(full);
    feedSink();
}

void Player::holdReading(bool hold)
{
    if (!stream)
        return;
    if (hold)
        stallTimer.stop();
    // Unpausing may hand out the next runs at once, and with them call decodeMore again.
    stream->setReadingPaused(hold);
    if (!hold && stream && !stream->isReadingPaused() && !stallTimer.isActive())
        armStallWatch();
}

void Player::pump()
{
    feedSink();
    if (decodePending && pcmDevice &&
        pcmDevice->bytesAvailable() <= bytesFor(audioFormat, refillMilliseconds))
        decodeMore();
}

// Writes what the sink has room for, in as few writes as that takes.
void Player::feedSink()
{
    if (!audioOutput || !sinkInput || !pcmDevice)
        return;
    qint64 room = audioOutput->bytesFree();
    if (!feedCarry.isEmpty() && room > 0) {
        const qint64 n =
            sinkInput->write(feedCarry.constData(), qMin(room, qint64(feedCarry.size())));
        if (n <= 0)
            return;
        feedCarry.remove(0, n);
        room -= n;
        if (!feedCarry.isEmpty())
            return;
    }
    while (room > 0) {
        const qint64 n = pcmDevice->read(feedBuffer.get(), qMin(room, decodeBufferSize));
        if (n <= 0)
            break;
        const qint64 written = qMax<qint64>(0, sinkInput->write(feedBuffer.get(), n));
        if (written < n) {
            // Kept for the next feed: no byte of the queue is lost.
            feedCarry.append(feedBuffer.get() + written, n - written);
            break;
        }
        room -= n;
    }
}

void Player::resetDecoder()
{
    // Input the decoder holds belongs to the station that stopped.
    decoder->reset();
    decodePending = false;
}

// Opens (or reopens) the output for the decoded format. False when the output refused it;
// the player then asked for a fresh address or gave up.
bool Player::openOutputFor(long rate, int channelCount)
{
    if (audioOutput && audioFormat.sampleRate() == rate &&
        audioFormat.channelCount() == channelCount)
        return true;
    audioFormat.setChannelCount(channelCount);
    audioFormat.setSampleRate(int(rate));
    audioFormat.setSampleFormat(QAudioFormat::Int16);
    if (device.isFormatSupported(audioFormat)) {
        startAudio();
        return true;
    }
    qCWarning(lcPlayback) << "raw audio format not supported by backend, cannot play audio.";
    if (policy.onFormatRefused() == PlaybackPolicy::FormatDecision::GiveUp) {
        // The device will not take this station's sound: stop instead of asking the directory
        // and the station again and again.
        stopStream();
        emit gaveUp();
        return false;
    }
    emit retuneRequested();
    return false;
}

void Player::startAudio()
{
    stopAudio();
    audioOutput = new QAudioSink(device, audioFormat, this);
    audioOutput->setBufferSize(bytesFor(audioFormat, sinkBufferMilliseconds));
    audioOutput->setVolume(outputVolume);
    pcmDevice = new ShoutCastIODevice(this);
    // Push mode: the player writes the sink full a few times a second instead of the sink
    // pulling 20 ms at a time.
    sinkInput = audioOutput->start();
    // Qt's PulseAudio sink lives beside the QAudioSink, as a child of this player.
    slowPushModeSinkTick(this);
    const qint64 granted = audioOutput->bufferSize();
    const qint64 bytesPerSecond = bytesFor(audioFormat, 1000);
    const int grantedMs = bytesPerSecond > 0 ? int(granted * 1000 / bytesPerSecond) : 0;
    // A quarter of the buffer between two feeds leaves three quarters to ride out a late one:
    // the GUI thread that feeds the sink also draws the strip and writes song files.
    feedTimer.start(qBound(20, grantedMs / 4, 200));
    policy.resetFormatRefusals();
}

void Player::setVolume(float linear)
{
    outputVolume = qBound(0.0f, linear, 1.0f);
    if (audioOutput)
        audioOutput->setVolume(outputVolume);
}

void Player::stopAudio()
{
    feedTimer.stop();
    feedCarry.clear();
    // reset() drops what the sink holds, so the old sound stops at once.
    if (audioOutput) {
        audioOutput->reset();
        audioOutput->stop();
        delete audioOutput;
        audioOutput = nullptr;
        sinkInput = nullptr;
    }
    if (pcmDevice) {
        pcmDevice->close();
        delete pcmDevice;
        pcmDevice = nullptr;
    }
}
