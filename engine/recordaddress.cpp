#include "engine/recordaddress.h"

#include "recording/songfile.h"

#include <QDateTime>

namespace RecordAddress
{

namespace
{

bool isWeb(const QUrl &url)
{
    return url.isValid() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QString suffixOf(const QString &address)
{
    const QUrl url(address);
    const QString path = url.isValid() && !url.scheme().isEmpty() ? url.path() : address;
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = path.lastIndexOf(u'/');
    if (dot < 0 || dot < slash)
        return QString();
    return path.mid(dot + 1).toLower();
}

// The song file-name rule for a folder: no control, direction-override or path character, no
// leading dot, at most 255 bytes.
QString safeName(const QString &name)
{
    return SongFile::safeName(name.trimmed()).trimmed();
}

} // namespace

Kind kindOf(const QString &address)
{
    const QString suffix = suffixOf(address);
    if (suffix == QLatin1String("m3u8"))
        return Kind::Hls;
    if (suffix == QLatin1String("pls") || suffix == QLatin1String("m3u"))
        return Kind::Playlist;
    return isWeb(QUrl(address)) ? Kind::Stream : Kind::Unsupported;
}

QUrl playlistUrl(const QString &address)
{
    const QUrl url(address);
    if (isWeb(url) || url.isLocalFile())
        return url;
    return QUrl::fromLocalFile(address);
}

QString stationFolderName(const QString &stationName, const QUrl &address)
{
    QString name = safeName(stationName);
    // "." and ".." are no folder of their own; the rule already turned a leading dot.
    if (name.isEmpty() || name == QLatin1String("_") || name == QLatin1String("_."))
        name = safeName(address.host());
    if (name.isEmpty())
        name = QStringLiteral("station");
    return name;
}

} // namespace RecordAddress
