#include "stream/shoutcastrequest.h"

#include <QString>
#include <QUrl>

ShoutCastRequest::ShoutCastRequest(const QUrl &url)
{
    QString path = url.path(QUrl::FullyEncoded);
    if (path.isEmpty())
        path = QStringLiteral("/");

    QString text = QStringLiteral("GET %1 HTTP/1.1\r\nHost: %2\r\nKeep-Alive:\r\n"
                                  "Connection: TE, Keep-Alive\r\n")
                       .arg(path, url.host());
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
    const QString path = url.path(QUrl::FullyDecoded);
    for (const QChar c : path) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            return false;
    }
    return true;
}

bool ShoutCastRequest::isEncrypted(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

quint16 ShoutCastRequest::port(const QUrl &url)
{
    return quint16(url.port(isEncrypted(url) ? 443 : 80));
}
