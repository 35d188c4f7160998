/*
 * Downloads a station directory one page at a time and turns its records into catalogue stations.
 * run() drives the loop: searchUrl() builds the address, fetch() waits for the body, and the
 * shared record functions decode it into the Result. A non-empty error is what marks a run as
 * failed, and it also empties the station list, so callers get a complete result or none. A cancel
 * request travels the same way, as a failed fetch() that also sets Result::cancelled.
 */
#include "catalog/radiobrowserimport.h"

#include "catalog/radiobrowserrecord.h"
#include "net/servicebase.h"
#include "stream/weburl.h"
#include "tunecatchversion.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

// The manager is borrowed, not owned, and must outlive the calls to run().
RadioBrowserImport::RadioBrowserImport(QNetworkAccessManager *network) : m_network(network) {}

QByteArray RadioBrowserImport::userAgent()
{
    // radio-browser asks every client to name itself and its version.
    return QByteArrayLiteral("Tunecatch/" TUNECATCH_VERSION " (tunecatch-catalog)");
}

QUrl RadioBrowserImport::searchUrl(const QUrl &base, int pageSize, int offset)
{
    QUrl url = base;
    url.setPath(serviceBase(base.path()) + QStringLiteral("/json/stations/search"));
    // Most voted first: votes change slowly, so the order holds while the pages are fetched
    // one after another; click counts move with every listener and would shift stations
    // between pages.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("hidebroken"), QStringLiteral("true"));
    query.addQueryItem(QStringLiteral("order"), QStringLiteral("votes"));
    query.addQueryItem(QStringLiteral("reverse"), QStringLiteral("true"));
    query.addQueryItem(QStringLiteral("limit"), QString::number(pageSize));
    query.addQueryItem(QStringLiteral("offset"), QString::number(offset));
    // Replaces whatever query the base had, which is why run() refuses a base that carries one.
    url.setQuery(query);
    url.setFragment(QString());
    return url;
}

RadioBrowserImport::Result
RadioBrowserImport::run(const QUrl &base, int limit,
                        const std::function<void(int stations, int pages)> &progress,
                        const std::atomic_bool *cancel)
{
    Result result;
    if (!isWebUrl(base) || base.hasQuery()) {
        result.error = QStringLiteral("%1 is not an http or https server address")
                           .arg(base.toString().left(200));
        return result;
    }
    // Asks for no more than the limit needs: a limit of 20 with a page size of 500 gives pages of
    // 20. The clamp also lifts a page size of 0 or less to 1. The size must stay the same for the
    // whole run, since a page shorter than it is taken as the last.
    const int pageSize =
        std::clamp(limit > 0 ? std::min(m_pageSize, limit) : m_pageSize, 1, int(MaxPageSize));
    QSet<QString> uuids;
    int offset = 0;
    for (;;) {
        const int page = result.pages + 1;
        const QUrl url = searchUrl(base, pageSize, offset);
        const QString where = QStringLiteral("page %1 (%2)").arg(page).arg(url.toString());
        // Bounds the loop against a server that never sends a short page.
        if (page > MaxPages) {
            result.error =
                QStringLiteral("%1: more than %2 pages; stopped").arg(where).arg(MaxPages);
            break;
        }
        QByteArray body;
        QString why;
        QJsonArray records;
        // The body is parsed only when it arrived whole; whichever step fails leaves its reason in
        // why.
        if (!fetch(url, &body, &why, &result.cancelled, cancel) ||
            !parseStationList(body, &records, &why)) {
            result.error = where + QStringLiteral(": ") + why;
            break;
        }
        ++result.pages;
        for (qsizetype i = 0; i < records.size(); ++i) {
            CatalogStation station;
            QStringList problems;
            station.origin = QStringLiteral("page %1, record %2").arg(page).arg(i + 1);
            // The origin is set before this call and the name is filled in even for a refused
            // record, so the warning below can give both.
            switch (stationFromRecord(records.at(i), &station, &problems)) {
            // Left out without a count or a warning. The query already asks the server to hide
            // these, so this catches those it sends all the same.
            case RecordKind::Broken:
                break;
            case RecordKind::Refused:
                ++result.skipped;
                if (m_warn)
                    m_warn(station.name.isEmpty()
                               ? station.origin
                               : QStringLiteral("%1 (\"%2\")").arg(station.origin, station.name),
                           problems.join(QLatin1String("; ")) + QStringLiteral("; skipped"));
                break;
            case RecordKind::Station:
                if (!isPlayableFormat(station.format)) {
                    ++result.otherFormats;
                    break;
                }
                // A station that moved up a place while we paged comes twice.
                if (!station.uuid.isEmpty()) {
                    if (uuids.contains(station.uuid))
                        break;
                    uuids.insert(station.uuid);
                }
                result.stations.append(std::move(station));
                break;
            }
            // The limit counts stations kept, not records read. A break inside the switch leaves
            // only the switch, so this test also runs after a record that was dropped.
            if (limit > 0 && result.stations.size() >= limit)
                break;
        }
        // Advances by the records received, not by those kept, because the server counts in its
        // own list: 500 records with 450 kept still makes the next offset 500.
        offset += int(records.size());
        if (progress)
            progress(int(result.stations.size()), result.pages);
        // A full page may happen to be the last; the next one then comes back empty, which is
        // shorter than pageSize and ends the loop.
        if (records.size() < pageSize || (limit > 0 && result.stations.size() >= limit))
            break;
    }
    if (result.ok() && result.stations.isEmpty())
        result.error = QStringLiteral("page %1 (%2): the server listed no stations")
                           .arg(result.pages)
                           .arg(searchUrl(base, pageSize, offset).toString());
    if (!result.ok())
        result.stations.clear();
    return result;
}

// Makes the asynchronous request look synchronous by waiting in a local event loop. Returns true
// with *body set, or false with *error set; *cancelled is set as well when the caller's flag ended
// the request.
bool RadioBrowserImport::fetch(const QUrl &url, QByteArray *body, QString *error, bool *cancelled,
                               const std::atomic_bool *cancel)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setRawHeader("Accept", "application/json");
    // Never from https to http; radio-browser's servers redirect among themselves.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(m_timeout);

    QNetworkReply *reply = m_network->get(request);
    bool tooLarge = false;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Counts the bytes that really arrived, since a server need not announce a length. tooLarge is
    // set before abort() because abort() makes the reply finish, and the flag is then the only
    // sign of why.
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > MaxPageBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    // An atomic flag sends no signal, so a timer looks at it every 50 ms while the loop runs.
    QTimer poll;
    if (cancel) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (cancel->load() && !*cancelled) {
                *cancelled = true;
                reply->abort();
            }
        });
        poll.start(50);
    }
    // If the reply had already finished, its quit() would have come before exec() and the loop
    // would never end.
    if (!reply->isFinished())
        loop.exec();
    poll.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool ok = false;
    // The order of these tests matters. Cancelling, the size limit and the transfer timeout all
    // end as OperationCanceledError, so the two flags are tested first and what remains is the
    // timeout. The HTTP status goes before the general error because Qt reports an answer such as
    // 404 as an error too, and the status says more.
    if (*cancelled) {
        *error = QStringLiteral("cancelled");
    } else if (tooLarge) {
        *error = QStringLiteral("larger than %1 MiB").arg(MaxPageBytes >> 20);
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        *error = QStringLiteral("no answer within %1 s").arg(m_timeout / 1000.0);
    } else if (status >= 400) {
        const QString reason =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        *error = QStringLiteral("the server answered HTTP %1%2")
                     .arg(status)
                     .arg(reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason));
    } else if (reply->error() != QNetworkReply::NoError) {
        *error = reply->errorString();
    } else if (status >= 300) {
        *error =
            QStringLiteral("the server answered HTTP %1 and no redirect was followed").arg(status);
    } else {
        *body = reply->readAll();
        ok = true;
    }
    // The reply returned by get() belongs to the caller; body and error text have been taken from
    // it by now.
    delete reply;
    return ok;
}
