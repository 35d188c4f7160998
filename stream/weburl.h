#pragma once

#include <QString>
#include <QUrl>

// True for a valid http or https address with a host: the only kind of address the program
// and its tools fetch, follow or store. Anything else (file:, ftp:, data:, a bare path) is
// refused wherever an address comes from outside.
inline bool isWebUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
