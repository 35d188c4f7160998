#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <optional>

// A stream title as the MPRIS metadata carries it: "Artist - Title" is split at the first
// " - "; a title without one is all title.
struct TrackTitle {
    QString artist;
    QString title;
};
TrackTitle splitStreamTitle(const QString &streamTitle);

// The media player service of the freedesktop MPRIS protocol, so that desktop shells, media
// keys and tools such as playerctl can see and steer what Tunecatch plays. It holds only the
// state the window reports; every request from the bus becomes a signal, and the window
// decides what happens (and reports the result back through the setters).
class MprisService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(MprisService)

public:
    static const QString serviceName; // org.mpris.MediaPlayer2.tunecatch
    static const QString objectPath;  // /org/mpris/MediaPlayer2
    static const QString desktopEntry;

    explicit MprisService(QObject *parent = nullptr);
    ~MprisService() override;

    // Publishes the service on `bus`. False, with one debug line, when there is no bus or
    // another program holds the name; the program then simply runs without it.
    bool registerOn(const QDBusConnection &bus);
    bool isRegistered() const { return m_bus.has_value(); }

    void setPlaying(bool playing);
    // A new title gets a new track id and drops the previous title's cover.
    void setTrack(const QString &streamTitle, const QString &stationName);
    // A file URL of the current title's cover; an empty URL removes it.
    void setArtUrl(const QUrl &fileUrl);
    // The output volume the window applies, 0 to 1.
    void setVolume(double volume);
    // The station plays from its rolling buffer: Pause pauses instead of stopping, and it
    // can seek (CanSeek). Paused shows as "Paused".
    void setSeekable(bool seekable);
    void setPaused(bool paused);
    bool isSeekable() const { return m_seekable; }
    bool isPaused() const { return m_paused; }
    // The stream time heard, in seconds since the station started: the Position, which runs
    // on while playing; a move says so with the Seeked signal.
    void setPosition(double streamSeconds);
    // The stream time heard as the player last reported it, without a Seeked signal.
    void setHeard(double streamSeconds);
    qlonglong positionMicroseconds() const;
    double volume() const { return m_volume; }

    bool isPlaying() const { return m_playing; }
    // Play is always offered; with no station chosen the window does nothing.
    bool canPlay() const { return true; }
    QString playbackStatus() const;
    QVariantMap metadata() const;

    // Called by the adaptors for the bus's method calls.
    void requestRaise();
    void requestQuit();
    void requestPlay();
    void requestStop();
    void requestPlayPause();
    // A volume set from the bus; below 0 is 0 and above 1 is 1, as the protocol asks.
    void requestVolume(double volume);
    void requestPause();
    void requestSeek(qlonglong offsetMicroseconds);
    void requestPosition(const QDBusObjectPath &trackId, qlonglong microseconds);
    QDBusObjectPath trackId() const;

signals:
    void volumeRequested(double volume);
    void raiseRequested();
    void quitRequested();
    void playRequested();
    void stopRequested();
    // While seekable: pause, play on, and moves (seconds from the position heard, or to a
    // stream time).
    void pauseRequested();
    void resumeRequested();
    void seekRequested(double seconds);
    void positionRequested(double streamSeconds);

private:
    void propertiesChanged(const QString &interface, const QVariantMap &changed);

    std::optional<QDBusConnection> m_bus;
    bool m_playing = false;
    QString m_streamTitle;
    QString m_station;
    QUrl m_artUrl;
    quint64 m_trackNumber = 0;
    double m_volume = 1.0;
    bool m_seekable = false;
    bool m_paused = false;
    double m_position = 0;
    // When m_position was set, for the position that runs on while playing.
    QElapsedTimer m_positionClock;
};

// org.mpris.MediaPlayer2: the application as a whole.
class MprisRootAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)

public:
    explicit MprisRootAdaptor(MprisService *service);

    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const;
    QString desktopEntry() const;
    // Stations are chosen in the window; nothing can be opened from outside.
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }

public slots:
    void Raise();
    void Quit();

private:
    MprisService *m_service;
};

// org.mpris.MediaPlayer2.Player: a live stream, so it plays or stops; with the rolling buffer
// it also pauses and seeks within it. There is no neighbouring track.
class MprisPlayerAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ no)
    Q_PROPERTY(bool CanGoPrevious READ no)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ yes)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ yes)

public:
    explicit MprisPlayerAdaptor(MprisService *service);

    QString playbackStatus() const { return m_service->playbackStatus(); }
    double rate() const { return 1.0; }
    QVariantMap metadata() const { return m_service->metadata(); }
    double volume() const { return m_service->volume(); }
    void setVolume(double volume) { m_service->requestVolume(volume); }
    qlonglong position() const { return m_service->positionMicroseconds(); }
    bool canSeek() const { return m_service->isSeekable(); }
    bool canPlay() const { return m_service->canPlay(); }
    bool yes() const { return true; }
    bool no() const { return false; }

public slots:
    void Play();
    void Pause();
    void Stop();
    void PlayPause();
    // Without a neighbouring track these do nothing, as the protocol asks when CanGoNext and
    // CanGoPrevious are false; Seek and SetPosition likewise while CanSeek is false.
    void Next() {}
    void Previous() {}
    void Seek(qlonglong offset) { m_service->requestSeek(offset); }
    void SetPosition(const QDBusObjectPath &trackId, qlonglong position)
    {
        m_service->requestPosition(trackId, position);
    }
signals:
    void Seeked(qlonglong position);

private:
    MprisService *m_service;
};
