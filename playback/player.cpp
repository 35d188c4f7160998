#include "playback/player.h"

#include <QLoggingCategory>
#include <QStandardPaths>

#include <cmath>

Q_LOGGING_CATEGORY(lcPlayback, "tunecatch.playback")

Player::Player(QObject *parent, SessionClock *clock)
    : QObject(parent), session(QStringLiteral("Player"), lcPlayback, clock)
{
    connect(&session, &StationSession::stateChanged, this, &Player::streamState);
    connect(&session, &StationSession::titleChanged, this, &Player::receivedTitle);
    connect(&session, &StationSession::audioRun, this, &Player::received);
    connect(&session, &StationSession::codecChanged, this, &Player::codecSwitched);
    connect(&session, &StationSession::problem, this, &Player::problem);
    connect(&session, &StationSession::reconnecting, this, [this](bool dropped) {
        if (dropped)
            emit reconnecting();
    });
    connect(&session, &StationSession::gaveUp, this, &Player::giveUpReconnecting);

    connect(&feeder, &PcmFeeder::decoded, this, [this](double seconds) {
        if (!buffer) {
            emit decoded(seconds);
            return;
        }
        decodedTime += seconds;
    });
    connect(&feeder, &PcmFeeder::holdChanged, this, &Player::feederHold);
    connect(&feeder, &PcmFeeder::formatRefused, this, &Player::formatRefused);
    connect(&feeder, &PcmFeeder::outputOpened, this,
            [this] { session.policy().resetFormatRefusals(); });
}

// The feeder goes first (nothing may sound afterwards); then the session deletes its stream
// without a word.
Player::~Player() = default;

void Player::setReconnect(bool on)
{
    session.setReconnect(on);
}

void Player::startStream(const QString &url)
{
    if (isActive())
        stopStream();
    if (minutesBuffered > 0) {
        makeBuffer();
        feeder.setKeepUnheard(true);
    }
    session.start(QUrl(url));
    emit activeChanged(true);
}

void Player::stopStream()
{
    if (!session.isActive())
        return;
    emit activeChanged(false);
    // Whatever the stream would still say (its close reports Stopped only when it was
    // connected) is said once below.
    session.stop();
    emit stateChanged(StationStream::Stopped);
    // Nothing of this station may sound once it is stopped.
    feeder.stop();
    session.forgetHold();
    dropBuffer();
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
    if (buffer) {
        // What was buffered is in the other codec: the buffer starts anew with this one.
        feeder.stop();
        dropBuffer();
        makeBuffer();
    }
    feeder.setCodec(codec);
    session.forgetHold();
    emit codecChanged(codec);
}

// The output will not take this station's sound: ask for a fresh address, or stop instead of
// asking the directory and the station again and again.
void Player::formatRefused()
{
    if (session.policy().onFormatRefused() == PlaybackPolicy::FormatDecision::GiveUp) {
        stopStream();
        emit gaveUp();
        return;
    }
    emit retuneRequested();
}

void Player::giveUpReconnecting()
{
    qCDebug(lcPlayback, "Player: Gave up reconnecting");
    emit gaveUpReconnecting();
    emit stateChanged(StationStream::Stopped);
}

void Player::setBufferMinutes(int minutes, const QString &folder)
{
    minutesBuffered = qMax(0, minutes);
    bufferFolder =
        folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : folder;
}

void Player::makeBuffer()
{
    // Enough room for the minutes at 320 kbit/s; the minutes themselves bound it first.
    buffer = std::make_unique<RollingBuffer>(qint64(minutesBuffered) * 60 * 40000,
                                             minutesBuffered * 60.0,
                                             RollingBuffer::defaultMemoryBound, bufferFolder);
}

void Player::dropBuffer()
{
    buffer.reset();
    feeder.setKeepUnheard(false);
    mp3Frames = Mp3Frame::FrameScanner();
    adtsFrames = AdtsFrame::FrameScanner();
    receivedTime = 0;
    lastPointTime = -1;
    readPos = 0;
    decodedTime = 0;
    droppedWhilePaused = false;
    heardTitleOffset = -1;
    lastBehindReported = -1;
    if (paused) {
        paused = false;
        emit pausedChanged(false);
    }
}

void Player::received(const QByteArray &run)
{
    // The recorder takes every run first, whatever the decoder makes of it.
    emit audioRun(run);
    if (!buffer) {
        feeder.feed(QByteArrayView(run));
        return;
    }
    buffer->append(QByteArrayView(run));
    // The stream's time from its frame headers: the recorder's seconds, and the buffer's
    // frame starts to move to (a few a second are enough).
    double seconds = 0;
    const auto markFrames = [&](auto &scanner, auto frame) {
        scanner.feed(run.constData(), run.size());
        while (scanner.next(&frame)) {
            if (receivedTime - lastPointTime >= 0.2 || lastPointTime < 0) {
                buffer->markTime(frame.offset, receivedTime);
                lastPointTime = receivedTime;
            }
            receivedTime += frame.header.seconds();
            seconds += frame.header.seconds();
        }
    };
    if (codec() == Codec::Aac)
        markFrames(adtsFrames, AdtsFrame::Frame());
    else
        markFrames(mp3Frames, Mp3Frame::Frame());
    if (seconds > 0)
        emit decoded(seconds);

    if (readPos < buffer->start()) {
        // The oldest audio went while it was still to be heard: go on from the oldest left,
        // the decoder anew.
        feeder.stop();
        readPos = buffer->start();
        decodedTime = buffer->startSeconds();
        emit moved(decodedTime);
        if (paused && !droppedWhilePaused) {
            droppedWhilePaused = true;
            emit problem(tr("Paused longer than the buffer holds: its oldest audio is dropped."));
        }
    }
    pump();
    reportBehind();
}

void Player::receivedTitle(const QString &title, const QUrl &artwork)
{
    emit titleChanged(title, artwork);
    if (!buffer)
        return;
    buffer->markTitle(title, artwork);
    followHeardTitle();
}

void Player::feederHold(bool hold)
{
    if (!buffer) {
        // The output is full: the stream stops reading until it has room again.
        session.holdReading(hold);
        return;
    }
    // Live, the station is held back as without the buffer; behind live or paused it is
    // received on, into the buffer.
    session.holdReading(hold && !paused && readPos >= buffer->end());
    if (!hold)
        pump();
}

// Hands the decoder the buffered audio from the read position while the output takes it.
void Player::pump()
{
    if (pumping || !buffer || paused)
        return;
    pumping = true;
    while (buffer && !paused && !feeder.isHolding() && readPos < buffer->end()) {
        const QByteArray chunk = buffer->read(readPos, 16384);
        if (chunk.isEmpty())
            break;
        readPos += chunk.size();
        feeder.feed(QByteArrayView(chunk));
        followHeardTitle();
    }
    pumping = false;
    if (buffer && !paused && readPos >= buffer->end() && feeder.isHolding())
        session.holdReading(true);
}

void Player::followHeardTitle()
{
    if (!buffer)
        return;
    const std::optional<RollingBuffer::Title> t = buffer->titleAt(readPos);
    if (!t || t->offset == heardTitleOffset)
        return;
    heardTitleOffset = t->offset;
    emit heardTitleChanged(t->title, t->artwork, t->offset);
}

void Player::reportBehind()
{
    const int behind = int(std::floor(secondsBehindLive()));
    if (behind == lastBehindReported)
        return;
    lastBehindReported = behind;
    emit behindLiveChanged(secondsBehindLive(), heardSeconds());
    if (buffer)
        emit heldFrom(buffer->start());
}

double Player::heardSeconds() const
{
    const QAudioFormat f = feeder.outputFormat();
    const double queued =
        f.sampleRate() > 0 ? double(feeder.queuedBytes()) / f.bytesForDuration(1000000) : 0;
    return qMax(0.0, decodedTime - queued);
}

double Player::secondsBehindLive() const
{
    return buffer ? qMax(0.0, receivedTime - heardSeconds()) : 0;
}

void Player::pause()
{
    if (!buffer || paused)
        return;
    paused = true;
    droppedWhilePaused = false;
    feeder.pause();
    // Receiving goes on while paused.
    session.holdReading(false);
    emit pausedChanged(true);
    reportBehind();
}

void Player::play()
{
    if (!buffer || !paused)
        return;
    paused = false;
    // After a move while paused the feeder has nothing to go on with: it starts anew.
    feeder.resume();
    emit pausedChanged(false);
    pump();
    reportBehind();
}

void Player::restartAt(const RollingBuffer::Point &point)
{
    // The decoder starts anew at a frame start: nothing of what it held is heard.
    feeder.stop();
    readPos = point.offset;
    decodedTime = point.seconds;
    emit moved(decodedTime);
    followHeardTitle();
    pump();
    reportBehind();
}

void Player::seekTo(double streamSeconds)
{
    if (!buffer)
        return;
    const std::optional<RollingBuffer::Point> p = buffer->pointAt(streamSeconds);
    if (p)
        restartAt(*p);
}

void Player::seekBy(double seconds)
{
    if (!buffer)
        return;
    const double target = heardSeconds() + seconds;
    if (target >= receivedTime - 0.5)
        goLive();
    else
        seekTo(target);
}

void Player::goLive()
{
    if (!buffer)
        return;
    const std::optional<RollingBuffer::Point> p = buffer->pointAt(receivedTime);
    if (p)
        restartAt(*p);
}

// Compiled here rather than with the library's other meta-objects, so that a program that
// links the library without using this class does not pull it in with them.
#include "moc_player.cpp"
