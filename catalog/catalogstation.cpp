/*
 * Decides by comparison alone whether text is an address to connect to and whether a format name
 * is a known one, so "Audio/MPEG " passes as MP3.
 */
#include "catalog/catalogstation.h"

#include "stream/weburl.h"

#include <QUrl>

bool isStreamAddress(const QString &text)
{
    return isWebUrl(QUrl(text, QUrl::StrictMode));
}

bool isPlayableFormat(const QString &format)
{
    // The helpers trim again because callers also hand them raw text.
    const QString type = format.trimmed();
    return type.compare(MpegFormat, Qt::CaseInsensitive) == 0 || isAacFormat(type) ||
           isOggFormat(type);
}

bool isOggFormat(const QString &format)
{
    return format.trimmed().compare(OggFormat, Qt::CaseInsensitive) == 0;
}

bool isAacFormat(const QString &format)
{
    const QString type = format.trimmed();
    for (const QLatin1String known : {AacFormat, AacPlusFormat, HlsFormat})
        if (type.compare(known, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
