#include "playback/player.h"

#include "playback/audiodecoder.h"
#include "playback/audiooutput.h"
#include "stream/hlsstream.h"

#include <QLoggingCategory>
#include <QMediaDevices>

#include <chrono>
#include <utility>

Q_LOGGING_CATEGORY(lcPlayback, "tunecatch.playback")

namespace
{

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
      device(QMediaDevices::defaultAudioOutput()), policy(steadyMilliseconds)
{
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
    return audioOutput ? audioOutput->bytesBuffered() + carry.size() : 0;
}

qint64 Player::queueLimit() const
{
    return audioOutput ? bytesFor(audioFormat, AudioOutput::bufferMilliseconds) : 0;
}

void Player::setVolume(float linear)
{
    gain = qBound(0.0f, linear, 1.0f);
    if (audioOutput)
        audioOutput->setVolume(gain);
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
    if (!retry)
        policy.startConnection();
    begin(StationStream::create(url), url);
}

// Starts a stream (owned from now on) at the address, with this player's options.
void Player::begin(StationStream *s, const QUrl &url)
{
    stream = s;
    stream->setAcceptHttp(acceptHttp);
    stream->setAcceptAac(acceptAac);
    stream->setTitleEncoding(titleEncoding);
    connect(stream, &StationStream::titleChanged, this, &Player::streamTitle);
    connect(stream, &StationStream::changedState, this, &Player::streamState);
    connect(stream, &StationStream::newFrame, this, &Player::streamRun);
    connect(stream, &StationStream::problem, this, &Player::problem);
    connect(stream, &StationStream::dataArrived, this, [this] { policy.onData(); });
    connect(stream, &StationStream::playlistAnswer, this, &Player::streamPlaylist);
    // The decoder still holds the end of the last run: the new stream waits for it.
    if (decodePending)
        stream->setReadingPaused(true);
    armStallWatch();
    stream->connectToUrl(url);
}

// The address answered with an HLS playlist: the HLS reader plays it, as the same station.
void Player::streamPlaylist(const QUrl &address)
{
    if (sender() != stream)
        return;
    dropStream();
    qCDebug(lcPlayback).noquote()
        << QStringLiteral("Player: %1 is an HLS playlist").arg(address.toDisplayString());
    begin(new HlsStream, address);
}

void Player::detach(StationStream *s)
{
    disconnect(s, nullptr, this, nullptr);
}

// Lets the current stream go: nothing it still says reaches this object, and it is deleted
// once its signal (if this runs inside one) has returned.
void Player::dropStream()
{
    StationStream *going = std::exchange(stream, nullptr);
    if (!going)
        return;
    detach(going);
    going->close();
    going->deleteLater();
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
    // Whatever the stream would still say (its close reports Stopped only when it was
    // connected) is said once below.
    dropStream();
    policy.endSession();
    emit stateChanged(StationStream::Stopped);
    // Nothing of this station may sound once it is stopped.
    resetDecoder();
    stopAudio();
}

void Player::streamState(StationStream::State state)
{
    auto *from = qobject_cast<StationStream *>(sender());
    if (from != stream) {
        // A stream that already ended (a remote close reports ConnectFailed, then Stopped).
        emit stateChanged(state);
        if (from && StationStream::isFinal(state))
            from->deleteLater();
        return;
    }
    if (state == StationStream::ReadingAudio) {
        // The answer says what the runs that follow are: the decoder (and the recorder) must
        // know before the first of them.
        const Codec codec = stream->isAac() ? Codec::Aac : Codec::Mp3;
        if (codec != currentCodec) {
            currentCodec = codec;
            decoder = makeDecoder(codec);
            sampleRate = 0;
            channels = 0;
            decodePending = false;
            emit codecChanged(codec);
        }
    }
    if (state == StationStream::ReadingAudio && !policy.reachedBody()) {
        playingUrl = stream->currentUrl();
        if (policy.onBody())
            emit stateChanged(StationStream::Playing);
        armStallWatch();
    }
    if (StationStream::isFinal(state)) {
        const PlaybackPolicy::Decision decision = policy.onEnded();
        if (decision.kind != PlaybackPolicy::Decision::Report) {
            currentStreamEnded(decision);
            return;
        }
    }
    if (!policy.isRetrying())
        emit stateChanged(state);
    if (StationStream::isFinal(state)) {
        // Not retried: the stream's later states (if any) are still reported, then it goes.
        stallTimer.stop();
        stream->deleteLater();
        stream = nullptr;
    }
}

// The current stream dropped or a try failed: wait and try again, or give up.
void Player::currentStreamEnded(const PlaybackPolicy::Decision &decision)
{
    stallTimer.stop();
    dropStream();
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

void Player::reconnectNow()
{
    if (!isActive())
        return;
    const PlaybackPolicy::Decision decision = policy.onResumed(retryTimer.isActive());
    if (decision.kind != PlaybackPolicy::Decision::Reconnect)
        return;
    qCDebug(lcPlayback).noquote() << QStringLiteral("Player: Connecting again to %1 at once")
                                         .arg(playingUrl.toDisplayString());
    currentStreamEnded(decision);
}

void Player::giveUpReconnecting()
{
    retryTimer.stop();
    stallTimer.stop();
    policy.endSession();
    qCDebug(lcPlayback, "Player: Gave up reconnecting");
    emit gaveUpReconnecting();
    emit stateChanged(StationStream::Stopped);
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
    if (sender() != stream) {
        // A run of a stream that is no longer played: it belongs to no song of this one.
        qCDebug(lcPlayback, "Fuck!");
        return;
    }
    policy.onAudio();

    // The recorder takes every run first, whatever the decoder makes of it.
    emit audioRun(QByteArray(data, qsizetype(len)));

    decoder->feed(QByteArrayView(data, qsizetype(len)));
    decodeMore();
}

// Decodes until the decoder wants more input or the output is full. In the second case the
// stream stays paused and the rest is decoded when the output asks for more.
void Player::decodeMore()
{
    if (!writeCarry()) {
        decodePending = true;
        audioOutput->waitForRoom();
        holdReading(true);
        return;
    }
    bool full = false;
    int reports = 0;
    // What the output takes now, asked once: everything decoded for it goes in one write,
    // which wakes the sound system's client thread once.
    qint64 room = audioOutput ? audioOutput->bytesFree() : 0;
    batch.clear();
    for (;;) {
        const qint64 cap = audioOutput ? room - batch.size() : decodeBufferSize;
        if (cap <= 0) {
            full = true;
            break;
        }
        const AudioDecoder::Status status =
            decoder->decode(&decodedPcm, qMin(cap, decodeBufferSize));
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
            const AudioOutput *before = audioOutput.get();
            // Refused: the player asked for a fresh address or stopped.
            if (!openOutputFor(sampleRate, channels))
                return;
            if (audioOutput.get() != before) {
                // A new output for a new format: what was decoded for the old one goes with it.
                batch.clear();
                room = audioOutput->bytesFree();
            }
            if (status == AudioDecoder::Output) {
                emit decoded(double(decodedPcm.size()) / double(channels * 2 * sampleRate));
                batch.append(decodedPcm);
            }
        }
        if (status != AudioDecoder::Output)
            break;
    }
    if (audioOutput && !batch.isEmpty()) {
        const qint64 n = audioOutput->write(batch.constData(), batch.size());
        if (n < batch.size()) {
            // Kept for the next request: no decoded byte is lost.
            carry = batch.mid(n);
            full = true;
        }
    }
    batch.clear();
    decodePending = full;
    if (full && audioOutput)
        audioOutput->waitForRoom();
    holdReading(full);
}

// Writes what the output did not take last time; true when nothing is left over.
bool Player::writeCarry()
{
    if (carry.isEmpty() || !audioOutput)
        return true;
    const qint64 n = audioOutput->write(carry.constData(), carry.size());
    carry.remove(0, n);
    return carry.isEmpty();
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
        if (startAudio())
            return true;
        // The sound system would not open it (gone, or refusing the stream): handled like
        // a refused format, so that the station never waits for an output that is not there.
    } else {
        qCWarning(lcPlayback) << "raw audio format not supported by backend, cannot play audio.";
    }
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

bool Player::startAudio()
{
    stopAudio();
    audioOutput = makeAudioOutput(device);
    audioOutput->setVolume(gain);
    if (!audioOutput->start(audioFormat)) {
        qCWarning(lcPlayback) << "the audio output could not be opened, cannot play audio.";
        audioOutput.reset();
        audioFormat = QAudioFormat();
        return false;
    }
    qCDebug(lcPlayback) << "Player: audio output" << audioOutput->driverName();
    connect(audioOutput.get(), &AudioOutput::wantsData, this, [this] {
        if (decodePending)
            decodeMore();
    });
    policy.resetFormatRefusals();
    return true;
}

void Player::stopAudio()
{
    carry.clear();
    // Deleting the output silences it at once, whatever it still holds.
    audioOutput.reset();
}
