#pragma once

#include "engine/framecounter.h"
#include "playback/stationsession.h"
#include "recording/songrecorder.h"
#include "stream/stationstream.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <deque>
#include <memory>

class WishlistWatch;

// Records one station without playing it: its stream is received and cut into songs by the
// recorder's rules (every song at least the minimum length is kept), in a folder named after
// the station inside the music folder. Nothing is decoded: song lengths are counted from the
// frame headers (the recorder's silence search still decodes around a title change).
//
// The station's connection is a StationSession, as the player's is: a station that drops is
// connected again the same way (backoff, stall watch, the same first title after a reconnect
// going on in the same file). The folder is chosen once the station's audio begins, from its
// name (icy-name) or else the address's host, and kept for the recording's life.
//
// When the recording ends, the songs that ended before are settled by the rules; the song in
// progress is cut short and is not kept (a stop by the owner, a refused format), except when
// the station itself ended it: a drop that is not retried or after which reconnecting gave up
// ends it as a title change would, like the window's recorder does.
//
// Watching a station for the wishlist (Options::wishlist) keeps only the songs whose title the
// wishlist wants, from their title to the next, by the same rules; nothing is written between
// them. The last few seconds are held in memory (as many as the silence search looks before a
// title, and one more), so that a cut may start before the title. A station that sends audio
// and no title for untitledLimitSeconds cannot be watched: the recording stops and says so.
//
// No widgets: it lives on the thread it is made on and reports through its signals.
class StationRecording final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(StationRecording)

public:
    enum class State {
        Idle,         // not started
        Connecting,   // the first connection, before the station's audio
        Recording,    // the station's audio is being recorded
        Reconnecting, // the station dropped; waiting for or making a new connection
        Stopped,      // ended; reason() says why
    };
    Q_ENUM(State)

    struct Options {
        // Songs go to musicFolder / the station's folder.
        QString musicFolder;
        int minimumSeconds = 30;
        SongRecorder::RecordOptions record;
        // "HTTP/1.x 200" answers are recorded like "ICY 200".
        bool acceptHttp = false;
        // AAC (ADTS) stations are recorded; off, they are refused.
        bool acceptAac = false;
        bool acceptOgg = false;
        bool reconnect = true;
        int reconnectDelayMs = 1000;
        int stallTimeoutMs = 15000;
        // The character set of titles; empty reads them by their bytes.
        QByteArray titleEncoding;
        // Set: the station is watched, and only the songs this wants are kept; each one
        // kept is told to it. Shared by the stations watched on this thread.
        std::shared_ptr<WishlistWatch> wishlist;
        // Watched, a station that sends this many seconds of audio and no title stops.
        int untitledLimitSeconds = 120;
        // What the station taught of its cut offset before, and one set by hand, under its key
        // (see SongRecorder::setCutOffsets).
        QString cutKey;
        QList<double> cutFinds;
        std::optional<double> cutOffset;
    };

    // The clock (by default the system's) times the reconnects and the stall watch.
    StationRecording(const QUrl &address, const Options &options, QObject *parent = nullptr,
                     SessionClock *clock = nullptr);
    ~StationRecording() override;

    void start();
    // Ends the recording: songs that ended are settled by the rules, the song in progress is
    // not kept. Emits stopped().
    void stop();
    // The computer woke or the network came back: a station that was recorded, or is being
    // reconnected, is connected again at once, by the same rules as after a drop (the same
    // first title goes on in the same file). A first connection still on its way is left be.
    void reconnectNow();
    // The listener set (or, with none, reset) the station's cut offset by hand: the songs from
    // the next title on are cut by it.
    void setManualCutOffset(std::optional<double> seconds);
    // The station's key in user.db for its cut offset, and the offset its songs are cut by now
    // (the manual one, else the one learned; none until one is confident).
    QString cutKey() const { return options.cutKey; }
    std::optional<double> cutOffset() const;

    QUrl address() const { return url; }
    State state() const { return current; }
    // The station's name as shown: its icy-name, or the address's host.
    QString stationName() const;
    // The folder the songs go to; empty until the station's header was read.
    QString folder() const { return songFolder; }
    QString title() const { return currentTitle; }
    int songsKept() const { return kept; }
    // Audio bytes received from the station (metadata not counted).
    qint64 bytesRecorded() const { return bytes; }
    // Why the recording stopped; empty before.
    QString reason() const { return stopReason; }
    // The station's audio reached the recorder at least once, in a format that is recorded.
    bool hasRecorded() const { return begun && !formatRefused; }
    bool isWatching() const { return options.wishlist != nullptr; }
    // Watched, it stopped because the station announces no titles.
    bool isUnwatchable() const { return unwatchable; }

signals:
    void stateChanged(StationRecording::State state);
    void titleChanged(const QString &title);
    // Audio bytes received so far, after each run the station sent.
    void bytesRecordedChanged(qint64 bytes);
    // A song ended and was kept in this file; seconds: its length by its frame headers.
    void songKept(const QString &title, const QString &path, double seconds);
    // The station's cut offset finds to keep (SongRecorder::cutFindsChanged).
    void cutFindsChanged(const QString &station, const QList<double> &finds);
    // Something the user should know that does not end the recording (a song that could not
    // be written, a duplicate not kept, a certificate refused).
    void problem(const QString &message);
    // The recording ended (State Stopped); reason says why.
    void stopped(const QString &reason);

private:
    void streamState(StationStream::State state);
    void receiving();
    void streamTitle(const QString &title);
    void streamRun(const QByteArray &run);
    void beginSongs();
    QString notStartedReason(StationStream::State state) const;
    void end(const QString &reason, bool stationEnded);
    void setState(State state);
    void makeRecorder();
    void watchTitle(const QString &title);
    void catchSong(const QString &title);
    void endCatch();
    bool isInMusicFolder(const QString &title) const;
    double lookBackSeconds() const;

    QUrl url;
    Options options;
    StationSession session;
    // Recording, always; watching, while a wished song is written (and its cut made).
    std::unique_ptr<SongRecorder> recorder;
    Codec codec = Codec::Mp3;
    struct Run {
        QByteArray bytes;
        double seconds = 0;
    };
    // Watching, while no song is written: the last runs, for a cut before the title.
    std::deque<Run> lookBack;
    double lookBackHeld = 0;
    qint64 lookBackBytes = 0;
    static constexpr qint64 maxLookBackBytes = 1024 * 1024;
    // Watching: seconds of audio still to write after the wished song's end, for its cut;
    // negative while the wished song goes on.
    double tailLeft = -1;
    double untitledSeconds = 0;
    bool titled = false;
    bool unwatchable = false;
    FrameCounter frames;
    State current = State::Idle;
    QString name;
    QString songFolder;
    QString currentTitle;
    QString stopReason;
    QString lastProblem;
    bool begun = false;
    bool formatRefused = false;
    bool answered = false; // the current connection's header was taken
    int kept = 0;
    qint64 bytes = 0;
};
