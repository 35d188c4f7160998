#pragma once

#include <QByteArray>
#include <QtGlobal>

class QUrl;

// The GET request that asks a stream server for its audio with interleaved metadata.
class ShoutCastRequest final
{
public:
    explicit ShoutCastRequest(const QUrl &url);

    // The path goes out percent-encoded, as the address carries it, so that no byte of it can
    // end the request line or start another; the query and the fragment are not sent.
    QByteArray bytes;

    // False for an address whose decoded path holds a control character: a server would
    // decode it back into the request it was meant to break.
    static bool isSendable(const QUrl &url);
    // The address asks for TLS (https, any case).
    static bool isEncrypted(const QUrl &url);
    // The address's own port, or the default of its scheme (443 for https, else 80).
    static quint16 port(const QUrl &url);
};
