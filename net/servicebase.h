#pragma once

#include <QString>

// A service's base address as the settings give it (scheme, host, optional port), without
// surrounding blanks and trailing slashes: request paths, which start with "/", are appended
// to it. Also used on a URL's path for the same purpose.
inline QString serviceBase(const QString &address)
{
    QString out = address.trimmed();
    while (out.endsWith(u'/'))
        out.chop(1);
    return out;
}
