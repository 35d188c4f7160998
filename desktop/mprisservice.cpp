/*
 * Shows the player's state on the session bus and turns bus calls into signals for the window. The
 * setters store what the window reports and announce changes once registerOn() has succeeded;
 * before that they only store. The adaptors read that state and pass calls to the request methods,
 * which change nothing themselves: the state moves only when the window reports back. The position
 * is worked out on each read from the last reported time and a running clock.
 */
#include "desktop/mprisservice.h"

#include "desktop/desktoplogging.h"
#include "recording/songtags.h"

#include <QDBusMessage>

#include <cmath>

namespace
{
const QString rootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString noTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
} // namespace

const QString MprisService::serviceName = QStringLiteral("org.mpris.MediaPlayer2.tunecatch");
const QString MprisService::objectPath = QStringLiteral("/org/mpris/MediaPlayer2");
// The base name of the installed launcher, tunecatch.desktop.
const QString MprisService::desktopEntry = QStringLiteral("tunecatch");

TrackTitle splitStreamTitle(const QString &streamTitle)
{
    // The split the song's tag uses, so that the desktop and the file agree; the blanks
    // around each part are not shown.
    const SongTags::ArtistTitle split = SongTags::splitTitle(streamTitle);
    return {split.artist.trimmed(), split.title.trimmed()};
}

MprisService::MprisService(QObject *parent) : QObject(parent)
{
    // ExportAdaptors publishes the adaptors that are children of this object, so they have to
    // exist before registerOn(). As children they are deleted with it.
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
}

MprisService::~MprisService()
{
    if (m_bus) {
        // The name goes first, so that no client finds it with the object already gone.
        m_bus->unregisterService(serviceName);
        m_bus->unregisterObject(objectPath);
    }
}

bool MprisService::registerOn(const QDBusConnection &bus)
{
    // Once published, a further call succeeds without looking at the bus it was given.
    if (m_bus)
        return true;
    if (!bus.isConnected()) {
        qCDebug(lcDesktop) << "No D-Bus session bus, media player service not published:"
                           << bus.lastError().message();
        return false;
    }
    QDBusConnection connection = bus;
    // The object comes before the name: a client that sees the name appear can query the object at
    // once.
    if (!connection.registerObject(objectPath, this, QDBusConnection::ExportAdaptors)) {
        qCDebug(lcDesktop) << "Media player object path" << objectPath << "already taken";
        return false;
    }
    if (!connection.registerService(serviceName)) {
        // Taken back so that a failed attempt leaves nothing behind and a later one can register
        // the path again.
        connection.unregisterObject(objectPath);
        qCDebug(lcDesktop) << "Media player service" << serviceName
                           << "not published:" << connection.lastError().message();
        return false;
    }
    m_bus = connection;
    return true;
}

QString MprisService::playbackStatus() const
{
    // Paused counts only while playing; a pause flag left over after a stop still gives "Stopped".
    if (m_playing && m_paused)
        return QStringLiteral("Paused");
    return m_playing ? QStringLiteral("Playing") : QStringLiteral("Stopped");
}

QDBusObjectPath MprisService::trackId() const
{
    // Only the title decides: a text with an artist but an empty title has no track. The number
    // starts at 0 and setTrack() raises it first, so the first title reported gets track/1.
    if (splitStreamTitle(m_streamTitle).title.isEmpty())
        return QDBusObjectPath(noTrack);
    return QDBusObjectPath(QStringLiteral("/io/brightfen/Tunecatch/track/%1").arg(m_trackNumber));
}

QVariantMap MprisService::metadata() const
{
    QVariantMap map;
    const TrackTitle track = splitStreamTitle(m_streamTitle);
    // Wrapped as an object path, because a plain string would go out with the wrong D-Bus type.
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(trackId()));
    if (!track.title.isEmpty()) {
        map.insert(QStringLiteral("xesam:title"), track.title);
        // The protocol defines the artist as a list, even for one name.
        if (!track.artist.isEmpty())
            map.insert(QStringLiteral("xesam:artist"), QStringList{track.artist});
    }
    if (!m_station.isEmpty())
        map.insert(QStringLiteral("xesam:album"), m_station);
    if (!m_artUrl.isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"), m_artUrl.toString());
    return map;
}

void MprisService::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    propertiesChanged(playerInterface, {{QStringLiteral("PlaybackStatus"), playbackStatus()}});
}

void MprisService::setTrack(const QString &streamTitle, const QString &stationName)
{
    if (streamTitle == m_streamTitle && stationName == m_station)
        return;
    // A new station name under the same title keeps the id and the cover. Because a new title
    // clears the cover, setArtUrl() has to come after setTrack().
    if (streamTitle != m_streamTitle) {
        ++m_trackNumber;
        m_artUrl.clear();
    }
    m_streamTitle = streamTitle;
    m_station = stationName;
    propertiesChanged(playerInterface, {{QStringLiteral("Metadata"), metadata()}});
}

void MprisService::setArtUrl(const QUrl &fileUrl)
{
    if (fileUrl == m_artUrl)
        return;
    m_artUrl = fileUrl;
    propertiesChanged(playerInterface, {{QStringLiteral("Metadata"), metadata()}});
}

void MprisService::setVolume(double volume)
{
    volume = qBound(0.0, volume, 1.0);
    // qFuzzyCompare compares relative to the smaller value, so next to 0 nearly nothing counts as
    // equal. Shifted by 1, volumes of 0 and 1e-14 compare as 1 and 1.00000000000001, which are
    // equal.
    if (qFuzzyCompare(volume + 1.0, m_volume + 1.0))
        return;
    m_volume = volume;
    propertiesChanged(playerInterface, {{QStringLiteral("Volume"), m_volume}});
}

void MprisService::requestVolume(double volume)
{
    // NaN has no place in the range, so the current volume is requested instead. The stored volume
    // changes only when the window calls setVolume().
    emit volumeRequested(std::isnan(volume) ? m_volume : qBound(0.0, volume, 1.0));
}

// Raise and Quit answer the caller first: the window may ask the user to confirm quitting in
// a modal dialog, and the bus call would otherwise wait for that answer and time out.
void MprisService::requestRaise()
{
    QMetaObject::invokeMethod(this, &MprisService::raiseRequested, Qt::QueuedConnection);
}

void MprisService::requestQuit()
{
    QMetaObject::invokeMethod(this, &MprisService::quitRequested, Qt::QueuedConnection);
}

void MprisService::requestPlay()
{
    // Play while already playing and not paused does nothing.
    if (m_playing && m_paused)
        emit resumeRequested();
    else if (!m_playing)
        emit playRequested();
}

void MprisService::requestPause()
{
    // Without the rolling buffer a pause is a stop. With it, a second pause is ignored.
    if (m_seekable && m_playing && !m_paused)
        emit pauseRequested();
    else if (!m_seekable)
        requestStop();
}

void MprisService::requestSeek(qlonglong offsetMicroseconds)
{
    // Microseconds become seconds: -5000000 asks for a move of -5.0, which is backwards. The ends
    // of the buffer are not checked here.
    if (m_seekable)
        emit seekRequested(double(offsetMicroseconds) / 1e6);
}

// A position for another track than the current one is ignored, as the protocol asks.
void MprisService::requestPosition(const QDBusObjectPath &track, qlonglong microseconds)
{
    if (m_seekable && track == trackId() && microseconds >= 0)
        emit positionRequested(double(microseconds) / 1e6);
}

void MprisService::setSeekable(bool seekable)
{
    if (seekable == m_seekable)
        return;
    m_seekable = seekable;
    // Without the buffer there is no pause, so a paused station goes back from "Paused" to
    // "Playing". That is why the status is sent along with CanSeek.
    if (!seekable)
        m_paused = false;
    propertiesChanged(playerInterface, {{QStringLiteral("CanSeek"), m_seekable},
                                        {QStringLiteral("PlaybackStatus"), playbackStatus()}});
}

void MprisService::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    // Worked out before the flag changes, since the clock counts only while not paused. Paused 5 s
    // after a report of 20 s, the position is held at 25 s; the restart on resuming leaves out the
    // time spent paused.
    m_position = double(positionMicroseconds()) / 1e6;
    m_positionClock.restart();
    m_paused = paused;
    propertiesChanged(playerInterface, {{QStringLiteral("PlaybackStatus"), playbackStatus()}});
}

void MprisService::setPosition(double streamSeconds)
{
    m_position = streamSeconds;
    m_positionClock.restart();
    if (!m_bus)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        objectPath, QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("Seeked"));
    // Read back through the same method as the Position property, so both agree; it is 0 while not
    // seekable.
    signal << positionMicroseconds();
    m_bus->send(signal);
}

void MprisService::setHeard(double streamSeconds)
{
    m_position = streamSeconds;
    m_positionClock.restart();
}

qlonglong MprisService::positionMicroseconds() const
{
    if (!m_seekable)
        return 0;
    double at = m_position;
    // Reported at 12.5 s and read 1500 ms later, the position is 14.0 s, given as 14000000. The
    // clock is invalid until the first report, and then nothing is added.
    if (m_playing && !m_paused && m_positionClock.isValid())
        at += double(m_positionClock.elapsed()) / 1000.0;
    return qlonglong(at * 1e6);
}

void MprisService::requestStop()
{
    // A paused station still counts as playing, so Stop works on it too.
    if (m_playing)
        emit stopRequested();
}

void MprisService::requestPlayPause()
{
    // With the buffer this switches between pause and resume, without it between stop and play.
    if (m_seekable && m_playing)
        m_paused ? requestPlay() : requestPause();
    else if (m_playing)
        requestStop();
    else
        requestPlay();
}

void MprisService::propertiesChanged(const QString &interface, const QVariantMap &changed)
{
    if (!m_bus)
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(objectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // The last argument lists properties that changed without a value. It is empty because the new
    // values travel in the signal, but the signature needs it.
    signal << interface << changed << QStringList();
    m_bus->send(signal);
}

// The service is both parent and target, so the pointer stays valid for the adaptor's whole life.
MprisRootAdaptor::MprisRootAdaptor(MprisService *service)
    : QDBusAbstractAdaptor(service), m_service(service)
{
}

QString MprisRootAdaptor::identity() const
{
    return QStringLiteral("Tunecatch");
}

QString MprisRootAdaptor::desktopEntry() const
{
    return MprisService::desktopEntry;
}

void MprisRootAdaptor::Raise()
{
    m_service->requestRaise();
}

void MprisRootAdaptor::Quit()
{
    m_service->requestQuit();
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService *service)
    : QDBusAbstractAdaptor(service), m_service(service)
{
}

// Unlike Raise and Quit, the playback calls emit their signals at once, so a directly connected
// slot runs before the caller gets its reply.
void MprisPlayerAdaptor::Play()
{
    m_service->requestPlay();
}

void MprisPlayerAdaptor::Pause()
{
    m_service->requestPause();
}

void MprisPlayerAdaptor::Stop()
{
    m_service->requestStop();
}

void MprisPlayerAdaptor::PlayPause()
{
    m_service->requestPlayPause();
}
