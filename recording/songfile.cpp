#include "recording/songfile.h"

#include <QDir>
#include <QFileInfo>

namespace SongFile
{

const QString mp3Suffix = QStringLiteral(".mp3");
const QString aacSuffix = QStringLiteral(".aac");
const QString m4aSuffix = QStringLiteral(".m4a");

const QStringList &songSuffixes()
{
    static const QStringList suffixes{mp3Suffix, aacSuffix, m4aSuffix};
    return suffixes;
}

QString songSuffixOf(const QString &fileName)
{
    for (const QString &suffix : songSuffixes())
        if (fileName.endsWith(suffix, Qt::CaseInsensitive))
            return fileName.right(suffix.size());
    return QString();
}

namespace
{
// Room kept for the " (N)" that uniquePath may add before ".mp3".
constexpr int counterReserve = 8;

int localBytes(const QString &text)
{
    return int(text.toLocal8Bit().size());
}

// The longest prefix of text that fits in budget bytes, never splitting a surrogate pair.
QString fitPrefix(const QString &text, int budget)
{
    if (localBytes(text) <= budget)
        return text;
    int lo = 0, hi = int(text.size());
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (localBytes(text.left(mid)) <= budget)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo > 0 && text.at(lo - 1).isHighSurrogate())
        --lo;
    return text.left(lo);
}

} // namespace

QString nameForTitle(const QString &title, const QDateTime &when, const QString &suffix)
{
    QString safe = title;
    for (QChar c : {u'*', u'?', u'<', u'>', u'/', u'\\', u':', u'|'})
        safe.replace(c, u'_');
    // A name that starts with a dot is hidden on Linux and in most file managers.
    if (safe.startsWith(u'.'))
        safe[0] = u'_';
    const QString tail = u' ' + when.toString(QStringLiteral("yyyy-MM-dd hh-mm-ss")) + suffix;
    const int budget = maxNameBytes - counterReserve - localBytes(tail);
    return fitPrefix(safe, budget) + tail;
}

QString uniquePath(const QString &folder, const QString &fileName)
{
    const QString base = folder + QDir::separator();
    QString candidate = base + fileName;
    if (!QFileInfo::exists(candidate))
        return candidate;
    QString stem = fileName;
    const QString ext = songSuffixOf(fileName);
    stem.chop(ext.size());
    for (int n = 2;; ++n) {
        candidate = base + stem + QStringLiteral(" (%1)").arg(n) + ext;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace SongFile
