#include "directory/tunein.h"

#include "directory/playlist.h"
#include "net/webfetch.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDirectory, "tunecatch.directory")

TuneIn::TuneIn(QNetworkAccessManager *networkManager, QObject *parent)
    : QObject(parent), manager(networkManager)
{
}

TuneIn::~TuneIn()
{
    if (pending)
        pending->abort();
}

void TuneIn::setDirectoryUrl(const QString &url)
{
    directoryUrl = url;
    while (directoryUrl.endsWith(u'/'))
        directoryUrl.chop(1);
}

QUrl TuneIn::requestUrl(const QString &id) const
{
    // The identifier is percent-encoded so that no catalogue entry can add to or change the
    // request; the catalogue's plain numbers pass unchanged.
    return QUrl(directoryUrl + QStringLiteral("/sbin/tunein-station.pls?id=%1")
                                   .arg(QString::fromLatin1(QUrl::toPercentEncoding(id))));
}

void TuneIn::tuneIn(const QString &id)
{
    const bool wasPending = pending != nullptr;
    if (pending) {
        pending->abort();
        pending->deleteLater();
    }
    FetchLimits limits;
    limits.maxBytes = maxPlaylistBytes;
    pending = new WebFetch(manager, requestUrl(id), limits, this);
    connect(pending, &WebFetch::finished, this, &TuneIn::answered);
    pending->start();
    if (!wasPending)
        emit pendingChanged(true);
}

void TuneIn::cancel()
{
    if (!pending)
        return;
    pending->abort();
    pending->deleteLater();
    pending = nullptr;
    emit pendingChanged(false);
}

void TuneIn::answered(const FetchResult &result)
{
    // Only the pending request is connected; an aborted one reports nothing.
    WebFetch *done = pending;
    pending = nullptr;
    if (done)
        done->deleteLater();
    emit pendingChanged(false);
    if (!result.ok)
        qCDebug(lcDirectory).noquote() << "Tune-in failed:" << result.error;
    const TuneInPlaylist playlist = TuneInPlaylist::parse(result.ok ? result.body : QByteArray());
    if (!playlist.available()) {
        emit unavailable();
        return;
    }
    emit addressFound(playlist.address);
}
