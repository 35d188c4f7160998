#include "playback/player.h"

#include "playback/audiodecoder.h"
#include "playback/audiooutput.h"

#include <QLoggingCategory>
#include <QMediaDevices>

Q_LOGGING_CATEGORY(lcPlayback, "tunecatch.playback")

namespace
{

qint64 bytesFor(const QAudioFormat &format, int ms)
{
    return qint64(format.sampleRate()) * format.bytesPerFrame() * ms / 1000;
}

} // namespace

Player::Player(QObject *parent, SessionClock *clock)
    : QObject(parent), session(QStringLiteral("Player"), lcPlayback, clock),
      decoder(makeDecoder(Codec::Mp3)), device(QMediaDevices::defaultAudioOutput())
{
    connect(&session, &StationSession::stateChanged, this, &Player::streamState);
    connect(&session, &StationSession::titleChanged, this, &Player::titleChanged);
    connect(&session, &StationSession::audioRun, this, &Player::streamRun);
    connect(&session, &StationSession::codecChanged, this, &Player::codecSwitched);
    connect(&session, &StationSession::problem, this, &Player::problem);
    connect(&session, &StationSession::reconnecting, this, [this](bool dropped) {
        if (dropped)
            emit reconnecting();
    });
    connect(&session, &StationSession::gaveUp, this, &Player::giveUpReconnecting);
}

Player::~Player()
{
    // Nothing may sound afterwards; the session then deletes its stream without a word.
    stopAudio();
}

void Player::setAudioDevice(const QAudioDevice &newDevice)
{
    device = newDevice;
}

void Player::setReconnect(bool on)
{
    session.setReconnect(on);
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
    session.start(QUrl(url));
    emit activeChanged(true);
}

void Player::stopStream()
{
    if (!session.isActive())
        return;
    emit activeChanged(false);
    audioFormat = QAudioFormat();
    // Whatever the stream would still say (its close reports Stopped only when it was
    // connected) is said once below.
    session.stop();
    emit stateChanged(StationStream::Stopped);
    // Nothing of this station may sound once it is stopped.
    resetDecoder();
    stopAudio();
}

void Player::reconnectNow()
{
    session.reconnectNow();
}

void Player::streamState(StationStream::State state)
{
    emit stateChanged(state);
}

// The answer says what the runs that follow are: the decoder (and the recorder) must know
// before the first of them.
void Player::codecSwitched(Codec codec)
{
    decoder = makeDecoder(codec);
    sampleRate = 0;
    channels = 0;
    decodePending = false;
    session.forgetHold();
    emit codecChanged(codec);
}

void Player::giveUpReconnecting()
{
    qCDebug(lcPlayback, "Player: Gave up reconnecting");
    emit gaveUpReconnecting();
    emit stateChanged(StationStream::Stopped);
}

void Player::streamRun(const QByteArray &run)
{
    // The recorder takes every run first, whatever the decoder makes of it.
    emit audioRun(run);

    decoder->feed(QByteArrayView(run));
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

// Unpausing may hand out the next runs at once, and with them call decodeMore again.
void Player::holdReading(bool hold)
{
    session.holdReading(hold);
}

void Player::resetDecoder()
{
    // Input the decoder holds belongs to the station that stopped.
    decoder->reset();
    decodePending = false;
    session.forgetHold();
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
    if (session.policy().onFormatRefused() == PlaybackPolicy::FormatDecision::GiveUp) {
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
    session.policy().resetFormatRefusals();
    return true;
}

void Player::stopAudio()
{
    carry.clear();
    // Deleting the output silences it at once, whatever it still holds.
    audioOutput.reset();
}
