/*
 * Turns a station into an address to play, by asking one of two web services or by handing back
 * the stored address. Each tuneIn() first calls drop() to make the previous one stale, then starts
 * a fetch or queues a replay. It ends in answered(), lookupTimedOut() or replay(), which emit
 * pendingChanged(false) before the result, or in cancel(), which gives no result. pending and
 * replaying say what is under way, and ticket marks queued replays that are out of date.
 */
#include "directory/tunein.h"

#include "directory/playlist.h"
#include "net/servicebase.h"
#include "net/webfetch.h"
#include "stream/weburl.h"
#include "tunecatchversion.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTimer>
#include <QUuid>

// The category is defined once here; stationsearch.cpp declares it and logs to it too.
Q_LOGGING_CATEGORY(lcDirectory, "tunecatch.directory")

TuneIn::TuneIn(QNetworkAccessManager *networkManager, QObject *parent)
    : QObject(parent), manager(networkManager), deadline(new QTimer(this))
{
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, &TuneIn::lookupTimedOut);
}

TuneIn::~TuneIn()
{
    if (pending)
        pending->abort();
}

void TuneIn::setDirectoryUrl(const QString &url)
{
    directoryUrl = serviceBase(url);
}

void TuneIn::setRadioBrowserUrl(const QString &url)
{
    radioBrowserUrl = serviceBase(url);
}

QUrl TuneIn::requestUrl(const QString &id) const
{
    // The identifier is percent-encoded so that no catalogue entry can add to or change the
    // request; the catalogue's plain numbers pass unchanged.
    return QUrl(directoryUrl + QStringLiteral("/sbin/tunein-station.pls?id=%1")
                                   .arg(QString::fromLatin1(QUrl::toPercentEncoding(id))));
}

QUrl TuneIn::radioBrowserRequestUrl(const QString &uuid) const
{
    // Only a real UUID goes into the path: catalogue text such as "../stations" must not be
    // able to name another call of the service.
    const QUuid parsed = QUuid::fromString(uuid.trimmed());
    // The empty URL makes tuneIn() replay the stored address without asking the service.
    if (parsed.isNull())
        return QUrl();
    return QUrl(radioBrowserUrl + QStringLiteral("/json/url/") +
                parsed.toString(QUuid::WithoutBraces));
}

QString TuneIn::parseRadioBrowserAnswer(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // answered() passes an empty body for a failed request; that is no JSON object, so it ends
    // here as "no address".
    if (!document.isObject())
        return QString();
    const QJsonObject answer = document.object();
    // Older servers sent "ok" as the string "true".
    const QJsonValue ok = answer.value(QLatin1String("ok"));
    // toBool() gives false for a string and toString() gives nothing for a boolean, so each test
    // covers one form. A number such as 1 is refused.
    if (!(ok.toBool(false) || ok.toString() == QLatin1String("true")))
        return QString();
    const QString address = answer.value(QLatin1String("url")).toString();
    // StrictMode makes a malformed address invalid instead of having QUrl repair it.
    if (!isWebUrl(QUrl(address, QUrl::StrictMode)))
        return QString();
    return address;
}

void TuneIn::tuneIn(const QString &id)
{
    tuneIn(id, StationOrigin(), QString());
}

void TuneIn::tuneIn(const QString &id, const StationOrigin &origin, const QString &storedAddress)
{
    // Read before drop() clears the state: a tune-in that replaces a pending one changes nothing
    // for listeners, so pendingChanged(true) is left out.
    const bool wasPending = isPending();
    drop();
    const QUrl radioBrowser =
        origin.source == RadioBrowserSource ? radioBrowserRequestUrl(origin.uuid) : QUrl();
    if (origin.source == UserSource ||
        (origin.source == RadioBrowserSource && radioBrowser.isEmpty())) {
        replaying = true;
        // The queued call carries the ticket of this tune-in. If it took 5 and another tuneIn() or
        // cancel() raises the counter to 6, replay() finds 5 and does nothing.
        const quint64 mine = ticket;
        QMetaObject::invokeMethod(
            this, [this, mine, storedAddress] { replay(mine, storedAddress); },
            Qt::QueuedConnection);
    } else if (!radioBrowser.isEmpty()) {
        // Kept for answered() and lookupTimedOut(), which play it when the lookup brings no
        // address. Only this branch starts the deadline.
        fallbackAddress = storedAddress;
        fetch(radioBrowser, Kind::RadioBrowser);
        deadline->start(radioBrowserTimeout);
    } else {
        // Classic, and any source this version does not know.
        fetch(requestUrl(id), Kind::Classic);
    }
    if (!wasPending)
        emit pendingChanged(true);
}

void TuneIn::cancel()
{
    // Without this test, listeners would hear of an end when nothing was pending.
    if (!isPending())
        return;
    drop();
    emit pendingChanged(false);
}

void TuneIn::drop()
{
    // A queued replay cannot be taken back from the event loop, so it is outdated by number
    // instead. No signal is sent here; callers report the change themselves.
    ++ticket;
    replaying = false;
    deadline->stop();
    if (pending) {
        pending->abort();
        pending->deleteLater();
        pending = nullptr;
    }
}

void TuneIn::fetch(const QUrl &url, Kind kind)
{
    FetchLimits limits;
    limits.maxBytes = maxPlaylistBytes;
    pending = new WebFetch(manager, url, limits, this);
    pendingKind = kind;
    // The headers have to be set before start() sends the request.
    if (kind == Kind::RadioBrowser) {
        // radio-browser asks every client to name itself and its version.
        pending->setRawHeader("User-Agent", QByteArrayLiteral("Tunecatch/" TUNECATCH_VERSION));
        pending->setRawHeader("Accept", "application/json");
    }
    connect(pending, &WebFetch::finished, this, &TuneIn::answered);
    pending->start();
}

void TuneIn::answered(const FetchResult &result)
{
    // Only the pending request is connected; an aborted one reports nothing.
    WebFetch *done = pending;
    // Cleared before the signal, so that isPending() is already false for slots of
    // pendingChanged().
    pending = nullptr;
    deadline->stop();
    // Deleted later, because the fetch may still be inside its own finished signal.
    if (done)
        done->deleteLater();
    emit pendingChanged(false);
    if (!result.ok)
        qCDebug(lcDirectory).noquote() << "Tune-in failed:" << result.error;
    // For radio-browser, a failed request goes on as an empty body and so takes the same path to
    // the stored address as an answer without one.
    const QByteArray body = result.ok ? result.body : QByteArray();
    if (pendingKind == Kind::RadioBrowser) {
        const QString address = parseRadioBrowserAnswer(body);
        if (address.isEmpty())
            qCDebug(lcDirectory) << "radio-browser gave no address; playing the stored one";
        report(address.isEmpty() ? storedOrNothing(fallbackAddress) : address);
        return;
    }
    const TuneInPlaylist playlist = TuneInPlaylist::parse(body);
    if (!playlist.available()) {
        emit unavailable();
        return;
    }
    emit addressFound(playlist.address);
}

// radio-browser did not answer in time: the lookup is given up and the stored address plays.
void TuneIn::lookupTimedOut()
{
    if (!pending)
        return;
    qCDebug(lcDirectory) << "radio-browser did not answer within" << radioBrowserTimeout
                         << "ms; playing the stored address";
    const QString address = fallbackAddress;
    // drop() aborts the request, so a late answer cannot report a second address after the stored
    // one.
    drop();
    emit pendingChanged(false);
    report(storedOrNothing(address));
}

QString TuneIn::storedOrNothing(const QString &address)
{
    // An unusable stored address becomes empty, which report() turns into unavailable().
    return isWebUrl(QUrl(address, QUrl::StrictMode)) ? address : QString();
}

void TuneIn::replay(quint64 forTicket, const QString &address)
{
    if (!replaying || forTicket != ticket)
        return;
    // Cleared before the signal, for the same reason as pending in answered().
    replaying = false;
    emit pendingChanged(false);
    report(storedOrNothing(address));
}

void TuneIn::report(const QString &address)
{
    if (address.isEmpty())
        emit unavailable();
    else
        emit addressFound(address);
}
