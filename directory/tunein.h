#pragma once

#include "directory/stationcatalog.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QTimer;
class WebFetch;
struct FetchResult;

// Finds a station's current address the way its origin calls for: a classic station's
// tune-in playlist from the station directory service, a radio-browser station's address
// from radio-browser (which also counts the listen, as the service asks of its clients), and a
// station of the user's own by its stored address. A radio-browser station whose lookup
// brings no address (no answer within radioBrowserTimeout, an error, an answer without a
// usable address) plays its stored address. One tune-in is pending at most: a new tune-in, or
// cancel(), makes the pending one stale, and a stale answer is never reported. Every answer, even
// the stored address, arrives from the event loop, never inside tuneIn().
class TuneIn final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TuneIn)

public:
    // Largest answer read; anything longer is not a tune-in playlist or a url answer.
    static constexpr qint64 maxPlaylistBytes = 64 * 1024;
    // How long radio-browser's url lookup may take before the stored address is played.
    static constexpr int defaultRadioBrowserTimeoutMs = 3000;

    explicit TuneIn(QNetworkAccessManager *manager, QObject *parent = nullptr);
    ~TuneIn() override;

    // The classic service's base address: scheme, host, optional port, no trailing slash.
    void setDirectoryUrl(const QString &url);
    // radio-browser's API server, in the same form.
    void setRadioBrowserUrl(const QString &url);
    void setRadioBrowserTimeout(int milliseconds) { radioBrowserTimeout = milliseconds; }
    // The classic request address for a station identifier.
    QUrl requestUrl(const QString &id) const;
    // The radio-browser request address for a station uuid; empty when uuid is no UUID.
    QUrl radioBrowserRequestUrl(const QString &uuid) const;
    bool isPending() const { return pending != nullptr || replaying; }

    // The address in radio-browser's answer to /json/url/UUID, an object such as
    // {"ok": true, "message": "retrieved station url", "url": "http://..."}; empty when the
    // answer is not ok or its url is no http or https address.
    static QString parseRadioBrowserAnswer(const QByteArray &body);

public slots:
    // A classic station by its identifier.
    void tuneIn(const QString &id);
    // A station of any origin. A radio-browser station without a usable uuid, like a user
    // station, replays storedAddress; so does one whose lookup fails.
    void tuneIn(const QString &id, const StationOrigin &origin, const QString &storedAddress);
    void cancel();

signals:
    void addressFound(const QString &address);
    // The service answered, but with no address for the station (or did not answer), or a
    // stored address is no web address.
    void unavailable();
    void pendingChanged(bool pending);

private:
    enum class Kind { Classic, RadioBrowser };

    // Ends the pending tune-in, if any, without reporting it.
    void drop();
    void fetch(const QUrl &url, Kind kind);
    void answered(const FetchResult &result);
    void lookupTimedOut();
    static QString storedOrNothing(const QString &address);
    void replay(quint64 forTicket, const QString &address);
    void report(const QString &address);

    QNetworkAccessManager *manager;
    QString directoryUrl;
    QString radioBrowserUrl;
    WebFetch *pending = nullptr;
    QTimer *deadline = nullptr;
    int radioBrowserTimeout = defaultRadioBrowserTimeoutMs;
    QString fallbackAddress; // the stored address of the radio-browser station looked up
    Kind pendingKind = Kind::Classic;
    // A stored address on its way through the event loop; ticket tells it from a stale one.
    bool replaying = false;
    quint64 ticket = 0;
};
