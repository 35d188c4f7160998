#pragma once

#include <QByteArray>
#include <QtGlobal>

class QUrl;

// The GET request that asks a stream server for its audio with interleaved metadata.
class ShoutCastRequest final
{
public:
    explicit ShoutCastRequest(const QUrl &url);

    // The path and the query go out percent-encoded, as the address carries them, so that no
    // byte of them can end the request line or start another; the fragment is not sent.
    // Host names the port when it is not the scheme's default (80 http, 443 https), and an
    // IPv6 literal in brackets.
    QByteArray bytes;

    // False for an address whose decoded path or query holds a control character: a server
    // would decode it back into the request it was meant to break.
    static bool isSendable(const QUrl &url);
    // The address asks for TLS (https, any case).
    static bool isEncrypted(const QUrl &url);
    // The address's own port, or the default of its scheme (443 for https, else 80).
    static quint16 port(const QUrl &url);
};
