#pragma once

#include "playback/audiodecoder.h"
#include "playback/playbackpolicy.h"
#include "playback/sessionclock.h"
#include "stream/stationstream.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QLoggingCategory;

// One station's connection life, for whoever uses its audio (the player, a background
// recording): the current stream (an HLS playlist answer is handed to the HLS reader as the
// same station), its PlaybackPolicy, the reconnect and stall timers, taken from the clock it
// is given, and a connection serial.
//
// Every stream signal reaches the session through a connection made under the serial of the
// moment; a new stream or a stop starts a new serial, and a signal of an older one is dropped
// with a debug line ("tunecatch.stream"). A stream that ended by itself and is not retried
// keeps its serial until the next stream starts: its last states are still reported.
//
// A station that played and drops (closed, reset, or no byte for the stall timeout) is
// connected again where it played from, after 1, 2, 4, 8 and 16 base delays; the tries' states
// stay unreported but for Playing once one plays, and maxReconnectTries tries in a row that
// bring no audio give up.
//
// No widgets: it lives on the thread it is made on and reports through its signals.
class StationSession final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(StationSession)

public:
    using Category = const QLoggingCategory &(*)();

    // name starts the session's debug lines ("Player: ..."), written in category. The clock
    // (by default the system's) must outlive the session.
    StationSession(const QString &name, Category category, SessionClock *clock = nullptr,
                   QObject *parent = nullptr);
    ~StationSession() override;

    PlaybackPolicy &policy() { return sessionPolicy; }
    const PlaybackPolicy &policy() const { return sessionPolicy; }
    SessionClock *clock() const { return timeSource; }

    // Applied to every stream started from then on; the title encoding also to the stream
    // now playing, from its next title.
    void setAcceptHttp(bool accept) { acceptHttp = accept; }
    bool acceptsHttp() const { return acceptHttp; }
    void setAcceptAac(bool accept) { acceptAac = accept; }
    void setAcceptOgg(bool accept) { acceptOgg = accept; }
    void setTitleEncoding(const QByteArray &encoding);
    // Reconnecting after a drop; turning it off during a wait gives up.
    void setReconnect(bool on);

    // Ends what runs (without a word) and connects to the station at the address.
    void start(const QUrl &address);
    // Ends the stream or the wait to reconnect. False when neither was there.
    bool stop();
    // The computer woke or the network came back: a station that played, or is being
    // reconnected, is connected again at once (see PlaybackPolicy::onResumed).
    void reconnectNow();

    // While held the stream does not read (the audio's user has no room); the stall watch
    // rests, as the silence is ours. Streams started while held start held.
    void holdReading(bool hold);
    // The user let go of what it held without a stream to tell (it dropped its input).
    void forgetHold() { held = false; }

    // The stream of the current connection, or null (also while waiting to reconnect).
    StationStream *stream() const { return current; }
    // A stream is playing or being reconnected.
    bool isActive() const { return current != nullptr || retryTimer->isActive(); }
    // Waiting for or trying a reconnect.
    bool isReconnecting() const { return retryTimer->isActive() || sessionPolicy.isRetrying(); }
    // Waiting for the next try.
    bool isWaiting() const { return retryTimer->isActive(); }
    // Where the station plays from, after redirects: where reconnects go.
    QUrl playingUrl() const { return playing; }
    // The codec of the audio runs (MP3 until a stream says otherwise).
    Codec codec() const { return currentCodec; }
    quint64 serial() const { return connectionSerial; }

signals:
    // The states of the streams, in the order they report them; while reconnecting only
    // Playing once a try plays (see the class comment).
    void stateChanged(StationStream::State state);
    // A connection (the first or a try) reached the station's audio.
    void receiving();
    // Every title announced, but the first one after a reconnect when it is the last one
    // heard. artwork: the picture address announced with it, if any.
    void titleChanged(const QString &title, const QUrl &artwork);
    // The runs that follow are in another codec than those before.
    void codecChanged(Codec codec);
    // The station's audio bytes of one run, exactly as received.
    void audioRun(const QByteArray &run);
    // Why the station does not play, for the user.
    void problem(const QString &message);
    // The current connection ended and a try is due; dropped: a station that played dropped
    // (rather than a try that failed).
    void reconnecting(bool dropped);
    // Reconnecting gave up (too many tries, or reconnecting was turned off during a wait).
    void gaveUp();
    // The stream ended by itself and is not retried; state is its final state. Emitted after
    // stateChanged(state).
    void ended(StationStream::State state);

private:
    void launch(bool retrying);
    void begin(StationStream *s, const QUrl &address);
    bool isStale(quint64 serial, const StationStream *s, const char *what) const;
    void dropStream();
    void streamState(StationStream::State state);
    void streamTitle(const QString &title);
    void streamRun(const char *data, qint64 len);
    void streamPlaylist(const QUrl &address);
    void currentStreamEnded(const PlaybackPolicy::Decision &decision);
    void giveUp();
    void retry();
    void armStallWatch();
    void stallCheck();

    QString name;
    Category category;
    SessionClock *timeSource;
    PlaybackPolicy sessionPolicy;
    std::unique_ptr<SessionTimer> retryTimer;
    std::unique_ptr<SessionTimer> stallTimer;
    StationStream *current = nullptr;
    quint64 connectionSerial = 0;
    QUrl playing;
    Codec currentCodec = Codec::Mp3;
    bool acceptHttp = false;
    bool acceptAac = false;
    bool acceptOgg = false;
    bool held = false;
    QByteArray titleEncoding;
};
