/*
 * Reads and writes station playlists. PlaylistFile::read brings in a local file within the size
 * limit; parsePlaylist takes bytes from a file or a fetch, decodes them, splits them into trimmed
 * lines, decides between PLS and M3U and keeps the usable addresses. writeM3u turns entries back
 * into text. TuneInPlaylist::parse stands apart: it goes by line position on the raw bytes and
 * trims nothing, so the two parsers can read the same body differently.
 */
#include "directory/playlist.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>

namespace
{
// A whole decimal number or 0. Surrounding white space is not part of a number here: the
// count of a CRLF playlist ends in CR and so reads as 0.
int wholeDecimal(const QByteArray &text)
{
    // One leading sign is stepped over; empty text or a sign alone is 0. The digits are checked by
    // hand because toInt() itself ignores surrounding white space.
    qsizetype i = (text.startsWith('-') || text.startsWith('+')) ? 1 : 0;
    if (i == text.size())
        return 0;
    for (qsizetype j = i; j < text.size(); ++j) {
        if (text.at(j) < '0' || text.at(j) > '9')
            return 0;
    }
    bool ok = false;
    // Digits too large for an int, such as 99999999999, leave ok false and give 0.
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}
} // namespace

TuneInPlaylist TuneInPlaylist::parse(const QByteArray &body)
{
    TuneInPlaylist result;
    if (body.isEmpty())
        return result;
    const QList<QByteArray> lines = body.split('\n');
    // Each early return leaves entries at 0, so available() is false. The first line is not
    // examined at all.
    if (lines.size() < 2)
        return result;
    const QByteArray &countLine = lines.at(1);
    const qsizetype eq = countLine.indexOf('=');
    if (eq < 0)
        return result;
    result.entries = wholeDecimal(countLine.mid(eq + 1));
    // A missing third line or marker leaves address empty while entries may be 1 or more, so
    // available() does not promise an address.
    if (lines.size() >= 3) {
        const QByteArray marker("File1=");
        const QByteArray &entry = lines.at(2);
        const qsizetype at = entry.indexOf(marker);
        if (at >= 0)
            result.address = QString::fromLatin1(entry.mid(at + marker.size()));
    }
    return result;
}

namespace
{
QString playlistText(const QByteArray &body)
{
    QByteArray bytes = body;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // The bytes are a complete text, so the decoder is not to wait for the rest of a sequence cut
    // off at the end.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // A single invalid sequence turns the whole text to Latin-1, where each byte is a character
    // and decoding cannot fail.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

bool isStreamAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QStringList playlistLines(const QByteArray &body)
{
    // Trimming removes the CR of a CR LF ending and any indentation, so the parser can compare
    // whole lines and line starts.
    QStringList lines = playlistText(body).split(u'\n');
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}
} // namespace

bool PlaylistFile::read(const QString &path, QByteArray *body, QString *error)
{
    // *body is cleared first and filled last, so each failure below leaves it empty.
    body->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    // One byte more than the limit tells a file of exactly the limit from a larger one, also
    // for files whose size is not known beforehand (a pipe).
    QByteArray bytes = file.read(maxPlaylistBytes + 1);
    if (bytes.size() > maxPlaylistBytes) {
        *error = tooLargeMessage();
        return false;
    }
    // read() may return the bytes it got before an error, so the error is checked before they are
    // passed on as the whole file.
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    *body = std::move(bytes);
    return true;
}

QString PlaylistFile::tooLargeMessage()
{
    return tr("The playlist is too large: more than %1 MiB.").arg(maxPlaylistBytes / (1024 * 1024));
}

QList<PlaylistEntry> parsePlaylist(const QByteArray &body)
{
    const QStringList lines = playlistLines(body);
    QList<PlaylistEntry> entries;
    // A .pls without its "[playlist]" line is still told by its numbered File lines.
    static const QRegularExpression fileLine(QStringLiteral("^file\\d+\\s*="),
                                             QRegularExpression::CaseInsensitiveOption);
    // One matching line anywhere decides for PLS; M3U is what remains.
    const bool pls = std::any_of(lines.begin(), lines.end(), [](const QString &line) {
        return line.compare(QLatin1String("[playlist]"), Qt::CaseInsensitive) == 0 ||
               fileLine.match(line).hasMatch();
    });
    if (pls) {
        // Sorted by number, so File2 before File1 still comes out second, and Title1 meets File1
        // whichever comes first. A repeated key replaces the earlier value.
        QMap<int, PlaylistEntry> numbered;
        for (const QString &line : lines) {
            // Cut at the first "=" only, so an address with "=" in its query stays whole.
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0)
                continue;
            const QString key = line.left(eq).trimmed().toLower();
            const QString value = line.mid(eq + 1).trimmed();
            bool ok = false;
            if (key.startsWith(QLatin1String("file"))) {
                // file12 gives 12; a key such as filename is no number after its first four
                // letters and adds nothing to the map.
                const int n = key.mid(4).toInt(&ok);
                if (ok)
                    numbered[n].address = value;
            } else if (key.startsWith(QLatin1String("title"))) {
                const int n = key.mid(5).toInt(&ok);
                if (ok)
                    numbered[n].title = value;
            }
        }
        // An entry that got only a title has an empty address and drops out here.
        for (const PlaylistEntry &entry : std::as_const(numbered)) {
            if (isStreamAddress(entry.address))
                entries.append(entry);
        }
        return entries;
    }
    // Holds the title of the last #EXTINF line until an address line uses it; blank lines and
    // other comments in between do not clear it.
    QString title;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'#')) {
            if (line.startsWith(QLatin1String("#EXTINF:"), Qt::CaseInsensitive)) {
                // Cut at the first comma after the length, so "#EXTINF:-1,Jazz, live" gives "Jazz,
                // live".
                const qsizetype comma = line.indexOf(u',');
                title = comma < 0 ? QString() : line.mid(comma + 1).trimmed();
            }
            continue;
        }
        if (isStreamAddress(line))
            entries.append(PlaylistEntry{line, title});
        // Cleared even when the line was refused, or its title would pass to the next station.
        title.clear();
    }
    return entries;
}

QByteArray writeM3u(const QList<PlaylistEntry> &entries)
{
    QString text = QStringLiteral("#EXTM3U\n");
    for (const PlaylistEntry &entry : entries) {
        QString title = entry.title;
        // A line break inside a title would put its rest on a line of its own, to be read as an
        // address. The address is written as it is and must be a single line.
        title.replace(u'\n', u' ').replace(u'\r', u' ');
        text += QStringLiteral("#EXTINF:-1,") + title + u'\n' + entry.address + u'\n';
    }
    return text.toUtf8();
}
