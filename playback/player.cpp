#include "playback/player.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPlayback, "tunecatch.playback")

Player::Player(QObject *parent, SessionClock *clock)
    : QObject(parent), session(QStringLiteral("Player"), lcPlayback, clock)
{
    connect(&session, &StationSession::stateChanged, this, &Player::streamState);
    connect(&session, &StationSession::titleChanged, this, &Player::titleChanged);
    connect(&session, &StationSession::audioRun, this, [this](const QByteArray &run) {
        // The recorder takes every run first, whatever the decoder makes of it.
        emit audioRun(run);
        feeder.feed(QByteArrayView(run));
    });
    connect(&session, &StationSession::codecChanged, this, &Player::codecSwitched);
    connect(&session, &StationSession::problem, this, &Player::problem);
    connect(&session, &StationSession::reconnecting, this, [this](bool dropped) {
        if (dropped)
            emit reconnecting();
    });
    connect(&session, &StationSession::gaveUp, this, &Player::giveUpReconnecting);

    connect(&feeder, &PcmFeeder::decoded, this, &Player::decoded);
    // The output is full: the stream stops reading until it has room again.
    connect(&feeder, &PcmFeeder::holdChanged, &session, &StationSession::holdReading);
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

// Compiled here rather than with the library's other meta-objects, so that a program that
// links the library without using this class does not pull it in with them.
#include "moc_player.cpp"
