#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

struct FetchLimits {
    qint64 maxBytes = 2 * 1024 * 1024; // body bytes kept; more fails the fetch
    int timeoutMs = 30000;             // transfer timeout: this long without any progress fails
    int maxRedirects = 20;             // redirects followed in a row
};

struct FetchResult {
    bool ok = false;        // no network error and an http 2xx status (or no status for non-http)
    QByteArray body;        // empty when the body was too large or a redirect was not followed
    QUrl requestUrl;        // the address given to the constructor
    QUrl finalUrl;          // the address of the last request, after redirects
    int httpStatus = 0;     // 0 when no http answer came
    QString error;          // empty when ok; a diagnostic, not translated
    QByteArray contentType; // the Content-Type header of the last answer, as sent
    bool tooLarge = false;  // the body passed maxBytes (declared or received)
};
Q_DECLARE_METATYPE(FetchResult)

// One GET request with its redirects, through a lent QNetworkAccessManager whose owner has
// set ManualRedirectPolicy. Redirects are followed here so that only web addresses are
// followed and their number is bounded; the body is capped and every reply is deleted.
class WebFetch : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(WebFetch)

public:
    WebFetch(QNetworkAccessManager *manager, const QUrl &url, const FetchLimits &limits,
             QObject *parent = nullptr);
    ~WebFetch() override;

    // Sent with the first request and with every redirect; call before start().
    void setRawHeader(const QByteArray &name, const QByteArray &value);
    void start();
    // Stops the transfer; finished() is not emitted after this.
    void abort();

    QUrl url() const { return requestUrl; }

signals:
    // Exactly once per start(), unless aborted. A receiver may delete this object
    // (preferably with deleteLater()).
    void finished(const FetchResult &result);

private:
    void send(const QUrl &url);
    void replyMetaDataChanged();
    void replyReadyRead();
    void replyFinished();
    void dropReply();
    void fail(const QString &error, int status, bool tooLarge = false);
    void deliver(FetchResult result);

    QNetworkAccessManager *manager;
    QUrl requestUrl;
    FetchLimits limits;
    QList<QPair<QByteArray, QByteArray>> headers;
    QPointer<QNetworkReply> reply;
    QByteArray body;
    int redirects = 0;
    bool running = false;
};
