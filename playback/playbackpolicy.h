#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The player's decisions, apart from the sockets, timers and sound device that carry them out:
// when to connect again after a drop and when to give up, when a quiet station counts as
// dropped, whether a title after a reconnect starts a new song, and what to do when the
// output refuses a station's format. Time comes from the clock it is given (milliseconds on
// any steady scale), so that every decision can be tested without waiting.
//
// One session runs from startSession() (the user chose a station) until stopped or given up;
// each connection of it starts with startConnection() (the first) or startTry() (a reconnect).
class PlaybackPolicy final
{
public:
    using Clock = std::function<qint64()>;

    // Tries in a row that bring no audio before reconnecting gives up.
    static constexpr int maxReconnectTries = 5;
    // How many refused output formats in a row for one station end the retuning.
    static constexpr int maxFormatRefusals = 3;

    explicit PlaybackPolicy(Clock clock);

    // Reconnecting after a drop; on by default.
    void setReconnect(bool on) { reconnectEnabled = on; }
    bool reconnects() const { return reconnectEnabled; }
    // The wait before the first try after a drop; each further try waits twice as long.
    void setBaseDelay(int ms) { baseDelayMs = qMax(1, ms); }
    int baseDelay() const { return baseDelayMs; }
    // How long a playing station may send nothing before it counts as dropped.
    void setStallTimeout(int ms) { stallTimeoutMs = qMax(1, ms); }
    int stallTimeout() const { return stallTimeoutMs; }

    // The user chose a station: tries count from zero, no title was heard yet.
    void startSession();
    // The session's first connection starts.
    void startConnection();
    // A reconnect try starts; returns its number (1 to maxReconnectTries).
    int startTry();
    // The owner stopped, or reconnecting gave up.
    void endSession();

    // The current connection reached its body. True when it is a try that now plays: the
    // player reports Playing for it, as its other states stayed unreported.
    bool onBody();
    bool reachedBody() const { return bodyStarted; }
    // The current connection brought audio: tries count from zero again.
    void onAudio();
    // A byte arrived (or the watch starts): the stall clock starts over.
    void onData();

    // What to do when the current connection ended by itself (closed, failed or stalled).
    struct Decision {
        enum Kind {
            Report,    // not retried: its end is passed on as it is
            Reconnect, // wait until reconnectAt, then try again
            GiveUp,    // stop; report that reconnecting gave up
        };
        Kind kind = Report;
        // Reconnect: when the next try starts, on the clock's scale.
        qint64 reconnectAt = 0;
        // Reconnect: a station that played dropped (rather than a try that failed).
        bool dropped = false;
    };
    Decision onEnded();
    // The computer woke or the network came back: a connection made before may be dead
    // without having said so. A connection that reached its body or a try (waiting: the owner
    // waits for the next one) is made anew at once, as after a drop; tries count from zero,
    // since those made while the network was gone say nothing of the station. Report when
    // there is nothing to reconnect (reconnecting off, or the first connection still on its
    // way). The first title of the new connection is checked as after any drop.
    Decision onResumed(bool waiting);

    // A connection that ends now would be retried.
    bool retriesOnEnd() const { return retrying || (bodyStarted && reconnectEnabled); }
    // The current connection is a try that has not played yet: its states stay unreported.
    bool isRetrying() const { return retrying; }

    // The stall watch runs for this connection: reconnecting is on and it played or is a try.
    bool watchesStall() const { return reconnectEnabled && (bodyStarted || retrying); }
    // Milliseconds until the quiet counts as a stall (0 or less: it does now).
    qint64 stallRemaining() const;
    bool stalled() const { return stallRemaining() <= 0; }

    // A title was announced. False for the first title of a try when it is the one heard
    // last: the song that was playing when the station dropped goes on.
    bool onTitle(const QString &title);

    // The output refused the station's format: retune (ask for a fresh address), or give up
    // when it was refused maxFormatRefusals times in a row.
    enum class FormatDecision { Retune, GiveUp };
    FormatDecision onFormatRefused();
    // An output was opened, or the user chose anew: refusals count from zero.
    void resetFormatRefusals() { formatRefusals = 0; }

private:
    Clock clock;
    bool reconnectEnabled = true;
    int baseDelayMs = 1000;
    int stallTimeoutMs = 15000;

    // Tries since the last audio.
    int tries = 0;
    // The current connection reached its body, and brought audio.
    bool bodyStarted = false;
    bool broughtAudio = false;
    bool retrying = false;
    bool checkFirstTitle = false;
    QString lastTitle;
    qint64 lastByte = 0;
    int formatRefusals = 0;
};
