#include "playback/stationsession.h"

#include "stream/hlsstream.h"

#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcSessionStream, "tunecatch.stream", QtInfoMsg)

StationSession::StationSession(const QString &sessionName, Category logCategory,
                               SessionClock *sessionClock, QObject *parent)
    : QObject(parent), name(sessionName), category(logCategory),
      timeSource(sessionClock ? sessionClock : SessionClock::system()),
      sessionPolicy([c = timeSource] { return c->now(); }),
      retryTimer(timeSource->makeTimer([this] { retry(); })),
      stallTimer(timeSource->makeTimer([this] { stallCheck(); }))
{
}

StationSession::~StationSession()
{
    retryTimer->stop();
    stallTimer->stop();
    if (StationStream *going = std::exchange(current, nullptr)) {
        // Its last states would reach a session that is half gone.
        disconnect(going, nullptr, this, nullptr);
        going->close();
        delete going;
    }
}

void StationSession::setTitleEncoding(const QByteArray &encoding)
{
    titleEncoding = encoding;
    if (current)
        current->setTitleEncoding(encoding);
}

void StationSession::setReconnect(bool on)
{
    sessionPolicy.setReconnect(on);
    if (!on) {
        stallTimer->stop();
        if (retryTimer->isActive())
            giveUp();
    } else {
        armStallWatch();
    }
}

void StationSession::start(const QUrl &address)
{
    stop();
    sessionPolicy.startSession();
    playing = address;
    launch(false);
}

bool StationSession::stop()
{
    const bool waiting = retryTimer->isActive();
    retryTimer->stop();
    stallTimer->stop();
    if (!current && !waiting)
        return false;
    // Whatever the stream would still say (its close reports Stopped only when it was
    // connected) is the owner's to say.
    dropStream();
    sessionPolicy.endSession();
    return true;
}

void StationSession::reconnectNow()
{
    if (!isActive())
        return;
    const PlaybackPolicy::Decision decision = sessionPolicy.onResumed(retryTimer->isActive());
    if (decision.kind != PlaybackPolicy::Decision::Reconnect)
        return;
    qCDebug(category).noquote() << QStringLiteral("%1: Connecting again to %2 at once")
                                       .arg(name, playing.toDisplayString());
    currentStreamEnded(decision);
}

void StationSession::holdReading(bool hold)
{
    held = hold;
    if (!current)
        return;
    if (hold)
        stallTimer->stop();
    // Unpausing may hand out the next runs at once, and with them hold reading again.
    current->setReadingPaused(hold);
    if (!hold && current && !current->isReadingPaused() && !stallTimer->isActive())
        armStallWatch();
}

void StationSession::launch(bool retrying)
{
    if (!retrying)
        sessionPolicy.startConnection();
    begin(StationStream::create(playing), playing);
}

// Starts a stream (owned from now on) at the address under a new serial.
void StationSession::begin(StationStream *s, const QUrl &address)
{
    current = s;
    const quint64 serial = ++connectionSerial;
    s->setAcceptHttp(acceptHttp);
    s->setAcceptAac(acceptAac);
    s->setAcceptOgg(acceptOgg);
    s->setTitleEncoding(titleEncoding);
    connect(s, &StationStream::changedState, this, [this, s, serial](StationStream::State state) {
        if (serial != connectionSerial) {
            qCDebug(lcSessionStream).noquote().nospace()
                << name << ": dropped the state " << state << " of an old connection";
            if (StationStream::isFinal(state))
                s->deleteLater();
            return;
        }
        if (s != current) {
            // A stream that already ended (a remote close reports ConnectFailed, then
            // Stopped): its states are still reported.
            emit stateChanged(state);
            if (StationStream::isFinal(state))
                s->deleteLater();
            return;
        }
        streamState(state);
    });
    connect(s, &StationStream::titleChanged, this, [this, s, serial](const QString &title) {
        if (!isStale(serial, s, "a title"))
            streamTitle(title);
    });
    connect(s, &StationStream::newFrame, this, [this, s, serial](const char *data, qint64 len) {
        if (serial == connectionSerial && s == current) {
            streamRun(data, len);
            return;
        }
        // A run of a stream that is no longer played: it belongs to no song of this one.
        qCDebug(lcSessionStream, "Fuck!");
    });
    connect(s, &StationStream::problem, this, [this, s, serial](const QString &message) {
        if (!isStale(serial, s, "a problem"))
            emit problem(message);
    });
    connect(s, &StationStream::dataArrived, this, [this, s, serial] {
        if (serial == connectionSerial && s == current)
            sessionPolicy.onData();
    });
    connect(s, &StationStream::playlistAnswer, this, [this, s, serial](const QUrl &playlist) {
        if (!isStale(serial, s, "a playlist answer"))
            streamPlaylist(playlist);
    });
    // The user still holds the end of the last run: the new stream waits for it.
    if (held)
        s->setReadingPaused(true);
    armStallWatch();
    s->connectToUrl(address);
}

bool StationSession::isStale(quint64 serial, const StationStream *s, const char *what) const
{
    if (serial == connectionSerial && s == current)
        return false;
    qCDebug(lcSessionStream).noquote()
        << QStringLiteral("%1: dropped %2 of an old connection").arg(name, QLatin1String(what));
    return true;
}

// Lets the current stream go: nothing it still says reaches this session, and it is deleted
// once its signal (if this runs inside one) has returned.
void StationSession::dropStream()
{
    ++connectionSerial;
    StationStream *going = std::exchange(current, nullptr);
    if (!going)
        return;
    disconnect(going, nullptr, this, nullptr);
    going->close();
    going->deleteLater();
}

// The address answered with an HLS playlist: the HLS reader goes on with it, as the same
// station.
void StationSession::streamPlaylist(const QUrl &address)
{
    dropStream();
    qCDebug(category).noquote()
        << QStringLiteral("%1: %2 is an HLS playlist").arg(name, address.toDisplayString());
    begin(new HlsStream, address);
}

void StationSession::streamState(StationStream::State state)
{
    if (state == StationStream::ReadingAudio) {
        // The answer says what the runs that follow are: the users must know before the
        // first of them.
        const Codec codec = current->isOgg()   ? Codec::Ogg
                            : current->isAac() ? Codec::Aac
                                               : Codec::Mp3;
        if (codec != currentCodec) {
            currentCodec = codec;
            emit codecChanged(codec);
        }
    }
    if (state == StationStream::ReadingAudio && !sessionPolicy.reachedBody()) {
        playing = current->currentUrl();
        if (sessionPolicy.onBody())
            emit stateChanged(StationStream::Playing);
        emit receiving();
        armStallWatch();
    }
    if (StationStream::isFinal(state)) {
        const PlaybackPolicy::Decision decision = sessionPolicy.onEnded();
        if (decision.kind != PlaybackPolicy::Decision::Report) {
            currentStreamEnded(decision);
            return;
        }
    }
    if (!StationStream::isFinal(state)) {
        if (!sessionPolicy.isRetrying())
            emit stateChanged(state);
        return;
    }
    // Not retried: the stream's later states (if any) are still reported, then it goes. Its
    // end is reported while it is still the current one (the window reads a refusal by it).
    StationStream *ending = current;
    emit stateChanged(state);
    // Unless whoever heard of it started anew.
    if (current != ending)
        return;
    stallTimer->stop();
    current = nullptr;
    ending->deleteLater();
    emit ended(state);
}

void StationSession::streamTitle(const QString &title)
{
    // The song that was playing when the station dropped goes on.
    if (sessionPolicy.onTitle(title))
        emit titleChanged(title, current->announcedArtwork());
}

void StationSession::streamRun(const char *data, qint64 len)
{
    sessionPolicy.onAudio();
    emit audioRun(QByteArray(data, qsizetype(len)));
}

// The current connection dropped or a try failed: wait and try again, or give up.
void StationSession::currentStreamEnded(const PlaybackPolicy::Decision &decision)
{
    stallTimer->stop();
    dropStream();
    if (decision.kind != PlaybackPolicy::Decision::Reconnect) {
        giveUp();
        return;
    }
    if (decision.dropped)
        qCDebug(category).noquote() << QStringLiteral("%1: Station dropped, reconnecting to %2")
                                           .arg(name, playing.toDisplayString());
    retryTimer->start(int(qMax<qint64>(0, decision.reconnectAt - timeSource->now())));
    emit reconnecting(decision.dropped);
}

void StationSession::giveUp()
{
    retryTimer->stop();
    stallTimer->stop();
    sessionPolicy.endSession();
    emit gaveUp();
}

void StationSession::retry()
{
    const int tries = sessionPolicy.startTry();
    qCDebug(category).noquote() << QStringLiteral("%1: Reconnect try %2 of %3")
                                       .arg(name)
                                       .arg(tries)
                                       .arg(PlaybackPolicy::maxReconnectTries);
    launch(true);
}

void StationSession::armStallWatch()
{
    // While reading is held the silence is ours, not the station's.
    if (!current || current->isReadingPaused() || !sessionPolicy.watchesStall()) {
        stallTimer->stop();
        return;
    }
    sessionPolicy.onData();
    stallTimer->start(sessionPolicy.stallTimeout());
}

void StationSession::stallCheck()
{
    if (!current || current->isReadingPaused() || !sessionPolicy.reconnects())
        return;
    if (!sessionPolicy.stalled()) {
        stallTimer->start(int(sessionPolicy.stallRemaining()));
        return;
    }
    qCDebug(category).noquote()
        << QStringLiteral("%1: No data for %2 ms").arg(name).arg(sessionPolicy.stallTimeout());
    currentStreamEnded(sessionPolicy.onEnded());
}
