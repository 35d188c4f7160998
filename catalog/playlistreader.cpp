/*
 * Turns the text lines of a playlist into catalogue stations. The options are checked before the
 * file is read; then one of two parsers, picked by suffix, fills a common list of entries, so the
 * address check and the building of stations are shared by both formats. Stations are appended
 * only after the last error check, so a false return leaves *stations as it was.
 */
#include "catalog/playlistreader.h"

#include "catalog/diagnostics.h"
#include "catalog/genrenames.h"
#include "catalog/textinput.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

bool readPlaylist(const QString &path, const PlaylistOptions &options,
                  QList<CatalogStation> *stations, Diagnostics *diag)
{
    InputMessages errors(path, diag);
    if (options.genres.isEmpty()) {
        diag->error(path, QStringLiteral("no genre given for this playlist (use --genre)"));
        return false;
    }
    if (!isContentType(options.format)) {
        diag->error(path, QStringLiteral("format \"%1\" is not a content type such as audio/mpeg")
                              .arg(options.format));
        return false;
    }
    QList<TextLine> lines;
    if (!readTextLines(path, &lines, &errors, diag))
        return false;

    // line stays 0 until an address has been read. Text lines are numbered from 1, so 0 can stand
    // for "no address seen".
    struct Entry {
        QString url;
        QString title;
        int line = 0;
    };
    QList<Entry> entries;
    // A file with another suffix than .pls, or with none, is read as M3U.
    const bool pls = path.endsWith(QLatin1String(".pls"), Qt::CaseInsensitive);

    if (pls) {
        // Entries are numbered (File1, Title1, ...) and may come in any order.
        QMap<int, Entry> numbered;
        // Anchored at both ends, so the whole key must match: "file12" gives File and entry number
        // 12. Length is matched to keep it from being reported as an unknown key; its value is not
        // used.
        static const QRegularExpression key(QStringLiteral("^(File|Title|Length)(\\d+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
        for (const TextLine &line : std::as_const(lines)) {
            if (errors.tooMany())
                break;
            const QString text = line.text.trimmed();
            if (text.isEmpty() || text.startsWith(QLatin1Char(';')) ||
                (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))))
                continue;
            const qsizetype eq = text.indexOf(QLatin1Char('='));
            if (eq <= 0) {
                errors.error(line.number, QStringLiteral("not a \"key=value\" line of a playlist"));
                continue;
            }
            const QString name = text.left(eq).trimmed();
            const QString value = text.mid(eq + 1).trimmed();
            const QRegularExpressionMatch m = key.match(name);
            if (!m.hasMatch()) {
                if (name.compare(QLatin1String("NumberOfEntries"), Qt::CaseInsensitive) != 0 &&
                    name.compare(QLatin1String("Version"), Qt::CaseInsensitive) != 0)
                    errors.warning(line.number,
                                   QStringLiteral("unknown key \"%1\" ignored").arg(name));
                continue;
            }
            const int n = m.captured(2).toInt();
            // operator[] makes the entry when its number is first met, so Title1 and File1 meet in
            // one entry whichever comes first. A repeated key overwrites the earlier value.
            Entry &entry = numbered[n];
            if (m.captured(1).compare(QLatin1String("File"), Qt::CaseInsensitive) == 0) {
                entry.url = value;
                entry.line = line.number;
            } else if (m.captured(1).compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0) {
                entry.title = value;
            }
        }
        // QMap iterates by ascending number, so entry 2 comes before entry 10 whatever the order
        // of the lines.
        for (auto it = numbered.cbegin(); it != numbered.cend(); ++it) {
            if (it->line == 0)
                errors.warning(
                    1, QStringLiteral("entry %1 has a title but no File%1 line").arg(it.key()));
            else
                entries.append(*it);
        }
    } else {
        // Holds the title of the last #EXTINF line until the address line it belongs to.
        QString title;
        for (const TextLine &line : std::as_const(lines)) {
            if (errors.tooMany())
                break;
            const QString text = line.text.trimmed();
            if (text.isEmpty())
                continue;
            if (text.startsWith(QLatin1Char('#'))) {
                if (text.startsWith(QLatin1String("#EXTINF:"), Qt::CaseInsensitive)) {
                    const qsizetype comma = text.indexOf(QLatin1Char(','));
                    // Cut at the first comma, so "#EXTINF:-1,Jazz, live" gives "Jazz, live".
                    // Without a comma a title still held from an earlier line is dropped.
                    title = comma < 0 ? QString() : text.mid(comma + 1).trimmed();
                }
                continue;
            }
            entries.append(Entry{text, title, line.number});
            // An address without an #EXTINF line of its own must not inherit the previous title.
            title.clear();
        }
    }

    for (const Entry &entry : std::as_const(entries)) {
        if (!isStreamAddress(entry.url))
            errors.error(
                entry.line,
                QStringLiteral("\"%1\" is not an http or https address").arg(entry.url.left(200)));
    }
    // Added only when nothing else was reported, as an earlier error already explains an empty
    // list.
    if (entries.isEmpty() && !errors.count())
        errors.error(1, QStringLiteral("the playlist names no stream address"));
    if (errors.count())
        return false;

    // Genres belong to the options, not to a line of the file, so they are normalised once and
    // their warnings name --genre as the place.
    const QStringList genres = normaliseGenres(
        options.genres, [&](const QString &w) { diag->warning(QStringLiteral("--genre"), w); });
    auto makeStation = [&](const QString &name, const Entry &first) {
        CatalogStation station;
        station.name = name;
        station.format = options.format;
        station.popularity = options.popularity;
        station.genres = genres;
        station.origin = errors.where(first.line);
        // Its ids are the catalogue's own, so no directory knows the station by them.
        station.source = UserSource;
        return station;
    };
    if (options.perEntry) {
        // options.name is not used here: it would give all the stations the same name.
        for (const Entry &entry : std::as_const(entries)) {
            CatalogStation station = makeStation(
                entry.title.isEmpty() ? QFileInfo(path).completeBaseName() : entry.title, entry);
            station.urls.append(entry.url);
            stations->append(std::move(station));
        }
    } else {
        // An empty playlist has already returned with an error, so entries.first() exists.
        QString name = options.name;
        if (name.isEmpty())
            name = entries.first().title;
        if (name.isEmpty())
            name = QFileInfo(path).completeBaseName();
        CatalogStation station = makeStation(name, entries.first());
        for (const Entry &entry : std::as_const(entries)) {
            // An address listed twice is kept once, at its first place, so the order of the
            // playlist is preserved.
            if (!station.urls.contains(entry.url))
                station.urls.append(entry.url);
        }
        stations->append(std::move(station));
    }
    return true;
}
