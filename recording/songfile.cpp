/*
 * Builds the file names of recorded songs and recognises them again. A title is cleaned, cut to a
 * byte budget and given a time stamp and suffix; a separate step numbers the name if the folder
 * already holds it. Names of files still being written are the final name between two marks, and
 * can be turned back into it. Nothing here creates or renames a file.
 */
#include "recording/songfile.h"

#include <QDir>
#include <QFileInfo>

namespace SongFile
{

const QString mp3Suffix = QStringLiteral(".mp3");
const QString aacSuffix = QStringLiteral(".aac");
const QString m4aSuffix = QStringLiteral(".m4a");
const QString oggSuffix = QStringLiteral(".ogg");
const QString opusSuffix = QStringLiteral(".opus");
const QString partialPrefix = QStringLiteral(".");
const QString partialSuffix = QStringLiteral(".part");

const QStringList &songSuffixes()
{
    static const QStringList suffixes{mp3Suffix, aacSuffix, m4aSuffix, oggSuffix, opusSuffix};
    return suffixes;
}

// Returns the ending as the name spells it, so "A.MP3" gives ".MP3" and callers can chop or
// re-append it unchanged.
QString songSuffixOf(const QString &fileName)
{
    for (const QString &suffix : songSuffixes())
        if (fileName.endsWith(suffix, Qt::CaseInsensitive))
            return fileName.right(suffix.size());
    return QString();
}

QString partialName(const QString &fileName)
{
    return partialPrefix + fileName + partialSuffix;
}

QString nameOfPartial(const QString &fileName)
{
    if (!fileName.startsWith(partialPrefix) || !fileName.endsWith(partialSuffix))
        return QString();
    // For ".part" the two marks overlap and the length is -1; mid() then returns the rest, "part",
    // which has no song suffix and is rejected below.
    const QString name = fileName.mid(partialPrefix.size(), fileName.size() - partialPrefix.size() -
                                                                partialSuffix.size());
    const QString suffix = songSuffixOf(name);
    // A bare suffix is no song: "..mp3.part" leaves ".mp3" and gives an empty result.
    return suffix.isEmpty() || suffix.size() == name.size() ? QString() : name;
}

bool isPartialName(const QString &fileName)
{
    return !nameOfPartial(fileName).isEmpty();
}

namespace
{
// Room kept for the " (N)" that uniquePath may add before ".mp3", and for the longer of the
// partial marks (".", ".part") and ".incomplete".
constexpr int counterReserve = 8;
constexpr int markReserve = 11;

int localBytes(const QString &text)
{
    return int(text.toUtf8().size());
}

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isBidiControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The longest prefix of text that fits in budget bytes, never splitting a surrogate pair.
QString fitPrefix(const QString &text, int budget)
{
    if (localBytes(text) <= budget)
        return text;
    int lo = 0, hi = int(text.size());
    // Binary search over UTF-16 units, measured in UTF-8 bytes. Rounding mid up keeps the loop
    // moving when hi is lo + 1. A negative budget ends at 0, an empty name.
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

QString safeName(const QString &text, int maxBytes)
{
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            safe.append(c);
            safe.append(text.at(++i));
            continue;
        }
        // Pairs were copied whole above, so a surrogate seen here is unpaired and is dropped.
        if (c.isSurrogate() || isBidiControl(c.unicode()))
            continue;
        switch (c.unicode()) {
        case u'*':
        case u'?':
        case u'<':
        case u'>':
        case u'/':
        case u'\\':
        case u':':
        case u'|':
            safe.append(u'_');
            continue;
        default:
            break;
        }
        safe.append(isControl(c.unicode()) ? QChar(u'_') : c);
    }
    // A name that starts with a dot is hidden on Linux and in most file managers.
    if (safe.startsWith(u'.'))
        safe[0] = u'_';
    // Cutting comes last, once every replacement is made, so the budget applies to the final
    // characters.
    return fitPrefix(safe, maxBytes);
}

QString nameForTitle(const QString &title, const QDateTime &when, const QString &suffix)
{
    const QString tail = u' ' + when.toString(QStringLiteral("yyyy-MM-dd hh-mm-ss")) + suffix;
    // With ".mp3" the tail takes 24 bytes, so the title gets maxNameBytes - 8 - 11 - 24.
    const int budget = maxNameBytes - counterReserve - markReserve - localBytes(tail);
    return safeName(title, budget) + tail;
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
    // Numbering starts at 2: "A.mp3", then "A (2).mp3". Without a known suffix the number goes at
    // the very end.
    for (int n = 2;; ++n) {
        candidate = base + stem + QStringLiteral(" (%1)").arg(n) + ext;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace SongFile
