/*
 * Sorts typed text by its form alone; nothing is opened or fetched here. Web addresses are settled
 * inside the branches, while paths and file: addresses go on to the suffix check at the end. The
 * kind stays Invalid on every return that sets an error.
 */
#include "directory/openaddress.h"

#include <QDir>
#include <QFileInfo>

namespace
{
bool isPlaylistName(const QString &path, bool withM3u8)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("pls") || suffix == QLatin1String("m3u") ||
           (withM3u8 && suffix == QLatin1String("m3u8"));
}
} // namespace

OpenAddress OpenAddress::classify(const QString &typed)
{
    OpenAddress result;
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        result.error = tr("Enter a stream address, a playlist address or a playlist file.");
        return result;
    }
    QString localPath;
    if (text.startsWith(u'/') || text.startsWith(QLatin1String("~/"))) {
        // With the home folder /home/user, ~/a.pls becomes /home/user/a.pls: mid(1) drops just the
        // tilde.
        localPath = text.startsWith(u'~') ? QDir::homePath() + text.mid(1) : text;
    } else {
        const QUrl url(text, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && scheme == QLatin1String("file")) {
            localPath = url.toLocalFile();
        } else if (url.isValid() &&
                   (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
            if (url.host().isEmpty()) {
                result.error = tr("The address %1 names no server.").arg(text);
                return result;
            }
            result.url = url;
            // path() leaves out the query, so an address ending in list.m3u?id=5 still counts as a
            // playlist.
            result.kind = isPlaylistName(url.path(), false) ? RemotePlaylist : Stream;
            return result;
        } else if (url.isValid() && !scheme.isEmpty() && scheme.size() > 1) {
            // A one-letter scheme, such as the c of c:/a.pls, does not come here but gets the
            // message below.
            result.error = tr("Only http and https addresses can be played: %1").arg(text);
            return result;
        } else {
            result.error =
                tr("%1 is neither a web address (http://...) nor a playlist file.").arg(text);
            return result;
        }
    }
    if (!isPlaylistName(localPath, true)) {
        result.error =
            tr("Only .pls and .m3u playlists can be opened from a file: %1").arg(localPath);
        return result;
    }
    result.kind = LocalPlaylist;
    result.localPath = localPath;
    return result;
}
