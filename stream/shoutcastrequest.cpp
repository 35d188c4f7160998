#include "stream/shoutcastrequest.h"

#include <QString>
#include <QUrl>

ShoutCastRequest::ShoutCastRequest(const QUrl &url)
{
    QString target = url.path(QUrl::FullyEncoded);
    if (target.isEmpty())
        target = QStringLiteral("/");
    // The query goes out as the address carries it (a station's token or listener id); the
    // fragment belongs to the client alone.
    if (url.hasQuery())
        target += QLatin1Char('?') + url.query(QUrl::FullyEncoded);

    // An IPv6 literal is written in brackets; the port only when it is not the scheme's own,
    // as virtual hosts match the field as the address wrote it.
    QString host = url.host(QUrl::FullyEncoded);
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    const int defaultPort = isEncrypted(url) ? 443 : 80;
    if (url.port() >= 0 && url.port() != defaultPort)
        host += QLatin1Char(':') + QString::number(url.port());

    QString text = QStringLiteral("GET %1 HTTP/1.1\r\nHost: %2\r\nKeep-Alive:\r\n"
                                  "Connection: TE, Keep-Alive\r\n")
                       .arg(target, host);
    const QString user = url.userName();
    const QString password = url.password();
    if (!user.isEmpty() && !password.isEmpty()) {
        const QByteArray credentials = (user + QLatin1Char(':') + password).toLocal8Bit();
        text += QStringLiteral("Authorization: Basic ") +
                QString::fromLatin1(credentials.toBase64()) + QStringLiteral("\r\n");
    }
    text += QStringLiteral("TE: trailers\r\nicy-metadata:1\r\n\r\n");
    bytes = text.toLatin1();
}

bool ShoutCastRequest::isSendable(const QUrl &url)
{
    const auto clean = [](const QString &text) {
        for (const QChar c : text) {
            const ushort u = c.unicode();
            if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
                return false;
        }
        return true;
    };
    return clean(url.path(QUrl::FullyDecoded)) && clean(url.query(QUrl::FullyDecoded));
}

bool ShoutCastRequest::isEncrypted(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

quint16 ShoutCastRequest::port(const QUrl &url)
{
    return quint16(url.port(isEncrypted(url) ? 443 : 80));
}
