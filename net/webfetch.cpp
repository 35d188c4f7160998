#include "net/webfetch.h"

#include "stream/weburl.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace
{
// The reply keeps at most this much unread; the socket is not read further until we take
// it, so a huge answer never sits in memory beyond the cap.
constexpr qint64 ReadBufferBytes = 256 * 1024;
} // namespace

WebFetch::WebFetch(QNetworkAccessManager *lentManager, const QUrl &url,
                   const FetchLimits &fetchLimits, QObject *parent)
    : QObject(parent), manager(lentManager), requestUrl(url), limits(fetchLimits)
{
}

WebFetch::~WebFetch()
{
    dropReply();
}

void WebFetch::setRawHeader(const QByteArray &name, const QByteArray &value)
{
    for (auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    headers.append({name, value});
}

void WebFetch::start()
{
    dropReply();
    redirects = 0;
    running = true;
    send(requestUrl);
}

void WebFetch::abort()
{
    running = false;
    dropReply();
}

void WebFetch::send(const QUrl &url)
{
    QNetworkRequest request(url);
    // The owner sets the manual policy on the manager too; on the request it also holds
    // for a manager lent by someone who did not.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(limits.timeoutMs);
    for (const auto &header : std::as_const(headers))
        request.setRawHeader(header.first, header.second);
    body.clear();
    reply = manager->get(request);
    reply->setReadBufferSize(qMin(ReadBufferBytes, limits.maxBytes + 1));
    connect(reply, &QNetworkReply::metaDataChanged, this, &WebFetch::replyMetaDataChanged);
    connect(reply, &QNetworkReply::readyRead, this, &WebFetch::replyReadyRead);
    connect(reply, &QNetworkReply::finished, this, &WebFetch::replyFinished);
}

void WebFetch::replyMetaDataChanged()
{
    // A declared length over the cap fails at once instead of after the first cap's worth of
    // bytes. Compressed bodies declare their compressed length; replyReadyRead catches those.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limits.maxBytes) {
        fail(QStringLiteral("The answer is larger than %1 bytes").arg(limits.maxBytes),
             reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), true);
    }
}

void WebFetch::replyReadyRead()
{
    body += reply->read(limits.maxBytes + 1 - body.size());
    if (body.size() > limits.maxBytes) {
        fail(QStringLiteral("The answer is larger than %1 bytes").arg(limits.maxBytes),
             reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), true);
    }
}

void WebFetch::replyFinished()
{
    if (!running || !reply)
        return;
    if (reply->bytesAvailable() > 0) {
        replyReadyRead();
        if (!running)
            return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray location = reply->rawHeader("Location");
    if (status >= 300 && status < 400 && !location.isEmpty()) {
        const QUrl target = reply->url().resolved(QUrl(QString::fromUtf8(location)));
        if (redirects < limits.maxRedirects && isWebUrl(target)) {
            ++redirects;
            dropReply();
            send(target);
            return;
        }
        fail(redirects >= limits.maxRedirects
                 ? QStringLiteral("Too many redirects (%1)").arg(redirects + 1)
                 : QStringLiteral("Redirect to %1 not followed").arg(target.toDisplayString()),
             status);
        return;
    }

    FetchResult result;
    result.requestUrl = requestUrl;
    result.finalUrl = reply->url();
    result.httpStatus = status;
    result.contentType = reply->rawHeader("Content-Type");
    const QNetworkReply::NetworkError error = reply->error();
    const bool statusOk = status == 0 || (status >= 200 && status < 300);
    result.ok = error == QNetworkReply::NoError && statusOk;
    if (error == QNetworkReply::OperationCanceledError) {
        // Only the transfer timeout cancels a reply that is still connected to us: our own
        // aborts disconnect first.
        result.error = QStringLiteral("No progress within %1 ms").arg(limits.timeoutMs);
    } else if (error != QNetworkReply::NoError) {
        result.error = reply->errorString();
    } else if (!statusOk) {
        result.error = QStringLiteral("HTTP status %1").arg(status);
    }
    result.body = std::move(body);
    body.clear();
    dropReply();
    deliver(std::move(result));
}

void WebFetch::dropReply()
{
    if (!reply)
        return;
    QNetworkReply *old = reply;
    reply = nullptr;
    disconnect(old, nullptr, this, nullptr);
    if (old->isRunning())
        old->abort();
    old->deleteLater();
}

void WebFetch::fail(const QString &error, int status, bool tooLarge)
{
    FetchResult result;
    result.requestUrl = requestUrl;
    result.finalUrl = reply ? reply->url() : QUrl();
    result.httpStatus = status;
    result.error = error;
    result.tooLarge = tooLarge;
    body.clear();
    dropReply();
    deliver(std::move(result));
}

void WebFetch::deliver(FetchResult result)
{
    running = false;
    // Last statement: a receiver may delete this object.
    emit finished(result);
}
