#pragma once

#include <QByteArray>

class QUrl;

// The GET request that asks a stream server for its audio with interleaved metadata.
class ShoutCastRequest final
{
public:
    explicit ShoutCastRequest(const QUrl &url);

    QByteArray bytes;
};
