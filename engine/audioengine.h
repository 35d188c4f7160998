#pragma once

#include "engine/stationrecording.h"
#include "recording/songrecorder.h"
#include "stream/shoutcaststream.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Player;
class WishlistWatch;
struct WishEntry;
class QThread;

// Playing and recording on a thread of their own ("tunecatch-audio"): the station's bytes are
// received, decoded, played and written to song files there, and so are the silence search,
// the tag rewrite and the duplicate scan. The window talks to it through this object, which
// lives on the window's thread: commands are queued to the engine, and what the engine reports
// comes back as queued signals. The player and the recorder themselves live on the engine's
// thread and are touched only there: nothing hands them out.
//
// Song numbers are the recorder's (see SongRecorder::startSong): a title starts its song on
// the engine's thread, and songStarted tells the window which number it got, so that a cover
// or Save Current found later always reaches its own song, whatever came since.
class AudioEngine final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(AudioEngine)

public:
    explicit AudioEngine(QObject *parent = nullptr);
    // Shuts down (see shutDown) when that was not done.
    ~AudioEngine() override;

    // Runs f on the engine's thread and waits for it; for tests and shut-down.
    void onEngine(const std::function<void()> &f) const;

    // A stream is playing or being reconnected, as far as the commands given and the reports
    // received so far say.
    bool isActive() const { return active; }
    bool isAutoRecord() const { return autoRecord; }

    // Stops what plays and starts the station at the address; its songs name the station by
    // what the station calls itself, else by listedName.
    void startStream(const QString &url, const QString &listedName);
    void stopStream();
    void resetFormatRefusals();
    void setAcceptHttp(bool accept);
    void setAcceptAac(bool accept);
    void setAcceptOgg(bool accept);
    void setReconnect(bool on);
    void setReconnectBaseDelay(int ms);
    void setTitleEncoding(const QByteArray &encoding);
    void setVolume(float linear);
    // The computer woke or the network came back: the station playing and every background
    // recording connect again at once (Player::reconnectNow, StationRecording::reconnectNow).
    void reconnectNow();

    // Pause and rewind within the rolling buffer of the station that plays (Player::pause and
    // the rest); the minutes apply from the next station started, 0 turns the buffer off.
    void setBufferMinutes(int minutes);
    void pausePlayback();
    void resumePlayback();
    void seekBy(double seconds);
    void goLive();
    void seekTo(double streamSeconds);
    // Saves the song before the one being heard from the rolling buffer, as a recorded song
    // is saved (engine/audioengine_rewind.cpp); it is reported as songKept.
    void savePreviousSong();
    // The same for the song whose title lies at offset (see heardTitleChanged).
    void saveHeardSong(qint64 offset);

    void setAutoRecord(bool on);
    void setFolder(const QString &folder);
    void setMinimumSeconds(int seconds);
    void setRecordOptions(const SongRecorder::RecordOptions &options);
    // The cut offset of the station to play next (SongRecorder::setCutOffsets).
    void setCutOffsets(const QString &station, const QList<double> &finds,
                       std::optional<double> manual);
    // The station's cut offset set (or reset) by hand, for the background recordings of it
    // that run now.
    void setRecordingsCutOffset(const QString &station, std::optional<double> manual);
    // Opens the file of the audio before the first title, and waits for it.
    void beginRecording();
    // Save Current for the song numbered `song`.
    void saveSong(quint64 song);
    // The cover found for the song numbered `song` (a JPEG or PNG file's bytes), for its tag.
    void setCover(quint64 song, const QByteArray &cover);

    // Stops the station, finishes the songs by the rules and joins the thread. Nothing of the
    // engine runs afterwards.
    void shutDown();

    // Background recordings: stations recorded on the engine's thread without being played
    // (StationRecording). What one reports reaches the window as recordingChanged.
    struct RecordingStatus {
        QString station;
        QString address;
        QString title;
        QString folder;
        int songsKept = 0;
        qint64 bytes = 0;
        StationRecording::State state = StationRecording::State::Idle;
        QString reason;
        // Watched for the wishlist (startWatching); unwatchable: it stopped for want of titles.
        bool watching = false;
        bool unwatchable = false;
    };
    // Starts recording the station; the number names it in recordingChanged and stopRecording.
    int startRecording(const QUrl &address, const StationRecording::Options &options);
    // Watches the station for the wishlist (see StationRecording::Options::wishlist): only the
    // wished songs are kept. The watched stations share the wishlist and the songs kept.
    int startWatching(const QUrl &address, const StationRecording::Options &options);
    // The wishlist the watched stations look for, and the titles of the songs kept already
    // (added to those the engine saw kept since it started).
    void setWishlist(const QList<WishEntry> &entries, const QStringList &keptTitles);
    // Ends it: the songs that ended are settled by the rules. Unknown numbers are ignored.
    void stopRecording(int id);
    // Ends every background recording and waits until each is settled.
    void stopAllRecordings();
    // The background recordings not yet stopped, as far as the window was told.
    int runningRecordings() const { return int(live.size()); }

signals:
    void stateChanged(StationStream::State state);
    // A title started the song numbered `song` (artwork: the picture the station announced).
    void songStarted(quint64 song, const QString &title, const QUrl &artwork);
    void activeChanged(bool active);
    void retuneRequested();
    void gaveUp();
    void reconnecting();
    void gaveUpReconnecting();
    // Why the station does not play, or a song could not be recorded.
    void problem(const QString &message);
    void notice(const QString &message);
    void droppedShort(quint64 song, const QString &title);
    // A song was kept as the file at path: by the player's recorder (recording 0, song its
    // number) or by the background recording numbered `recording` (song 0). Emitted on the
    // engine's thread, so that a receiver of its own hears also of the songs kept while the
    // engine shuts down.
    void songKept(int recording, quint64 song, const QString &title, const QString &path,
                  const QString &station, double seconds);
    // The station playing names itself (its icy-name), as it does when it starts to play.
    void stationNamed(const QString &name);
    // While the station plays from its rolling buffer: the song being heard, paused or not,
    // how far behind live (see Player), and where a move landed (stream seconds).
    void heardTitleChanged(const QString &title, const QUrl &artwork, qint64 offset);
    void heldFrom(qint64 offset);
    void pausedChanged(bool paused);
    void behindLiveChanged(double seconds, double heardSeconds);
    void moved(double streamSeconds);
    // A background recording started, changed or stopped (status.state Stopped).
    void recordingChanged(int id, const AudioEngine::RecordingStatus &status);
    // The player's recorder or a background recording learned of the station's cut offset.
    void cutFindsChanged(const QString &station, const QList<double> &finds);

private:
    // The look at the engine's objects for tests and benchmarks, on the engine's thread.
    friend class EngineInspector;

    // Queues f to the engine's thread; the activity mirror ignores reports older than it.
    void command(std::function<void()> f);
    void wire();
    void activityReported(bool nowActive);

    QThread *thread = nullptr;
    // Lives on the engine's thread: the context of everything queued there.
    QObject *worker = nullptr;
    Player *enginePlayer = nullptr;
    SongRecorder *engineRecorder = nullptr;
    // Read on the engine's thread when a station starts playing.
    QString listedStation;

    void reportRecording(int id, StationRecording *recording);
    void saveBufferedSong(std::optional<qint64> titleOffset);
    // On the engine's thread: the titles of the player's latest songs and the covers found for
    // them, so that a song saved from the buffer gets the cover it showed.
    void rememberSongTitle(quint64 song, const QString &title);
    void rememberCover(quint64 song, const QByteArray &cover);
    static constexpr int rememberedSongs = 64;
    struct HeardSong {
        quint64 song = 0;
        QString title;
        QByteArray cover;
    };
    QList<HeardSong> heardSongs;

    int launchRecording(const QUrl &address, const StationRecording::Options &options, bool watch);

    // Used on the engine's thread only, by the watched stations.
    std::shared_ptr<WishlistWatch> watch;

    // Lives on the engine's thread, like the recordings it holds.
    QHash<int, StationRecording *> recordings;
    int lastRecording = 0;
    // On the window's thread: the recordings not yet reported stopped.
    QSet<int> live;

    bool active = false;
    bool autoRecord = false;
    // Commands queued and not yet carried out: reports sent before them are stale.
    int pendingCommands = 0;
};
