/*
 * Reads stations from CSV files, playlists or a JSON array of station records, or makes synthetic
 * ones, and writes them to an SQLite catalogue. A reader reports problems to a Diagnostics and
 * appends to the caller's list only after its whole file has passed, so a file with an error adds
 * nothing. writeCatalog fills a temporary file beside the target through a CatalogWriter and
 * renames it over the target as the last step, so a failure before that leaves the old catalogue
 * as it was. A station id of 0 or less means "not numbered yet"; the writer assigns those.
 */
#include "catalogbuilder.h"

#include "genrenames.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <system_error>

namespace
{

// A megabyte of junk should give a screenful of reasons, not a million lines.
constexpr int MaxErrorsPerFile = 20;
// Counted in records. The JSON reader reports at this interval, the writer at five times this,
// which is 50000 stations.
constexpr int ProgressEvery = 10000;

// The stream is made on first use and then shared by the Diagnostics objects that were given no
// stream of their own.
QTextStream &standardError()
{
    static QTextStream err(stderr);
    return err;
}

// Counts the errors of one input file and stops a reader once there are too many.
class FileErrors
{
public:
    FileErrors(const QString &path, Diagnostics *diag) : m_path(path), m_diag(diag) {}

    // Counting goes on after printing stops: errors 1 to 20 are printed, the 21st prints the
    // giving-up line instead, and later ones are silent. tooMany() turns true at that 21st error,
    // and the reading loops end on it.
    void error(int line, const QString &text)
    {
        ++m_count;
        if (m_count <= MaxErrorsPerFile)
            m_diag->error(where(line), text);
        if (m_count == MaxErrorsPerFile + 1)
            m_diag->error(m_path, QStringLiteral("too many errors, giving up on this file"));
    }
    // Warnings have their own counter and limit. They never make tooMany() true, so a file full of
    // them is still read to its end.
    void warning(int line, const QString &text)
    {
        ++m_warnings;
        if (m_warnings <= MaxErrorsPerFile)
            m_diag->warning(where(line), text);
        if (m_warnings == MaxErrorsPerFile + 1)
            m_diag->warning(m_path, QStringLiteral("more warnings not shown"));
    }
    QString where(int line) const { return m_path + QLatin1Char(':') + QString::number(line); }
    bool tooMany() const { return m_count > MaxErrorsPerFile; }
    int count() const { return m_count; }

private:
    QString m_path;
    // Not owned; it has to outlive this object.
    Diagnostics *m_diag;
    int m_count = 0;
    int m_warnings = 0;
};

// The line number travels with the text because refused lines are left out of the list, so a
// position in the list does not tell the line in the file.
struct TextLine {
    int number;
    QString text;
};

bool readFile(const QString &path, QByteArray *data, Diagnostics *diag)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        diag->error(path, QStringLiteral("cannot read: %1").arg(file.errorString()));
        return false;
    }
    *data = file.readAll();
    // readAll() returns whatever it got and cannot signal a failure itself, so the error state is
    // asked afterwards. Without this a file cut short by a read error would pass as complete.
    if (file.error() != QFileDevice::NoError) {
        diag->error(path, QStringLiteral("cannot read: %1").arg(file.errorString()));
        return false;
    }
    return true;
}

// Splits a text file into lines, refusing lines that are not UTF-8 text. Line ends may be
// LF or CR LF; a UTF-8 byte order mark at the start is dropped.
bool readTextLines(const QString &path, QList<TextLine> *lines, FileErrors *errors,
                   Diagnostics *diag)
{
    QByteArray data;
    if (!readFile(path, &data, diag))
        return false;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    qsizetype start = 0;
    int number = 0;
    // A line end at the very end of the file starts no further line, and an empty file gives no
    // lines and counts as success.
    while (start < data.size() && !errors->tooMany()) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0)
            end = data.size();
        ++number;
        QByteArrayView bytes(data.constData() + start, end - start);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        // Steps over the line feed. On a last line without one, end is the data size, so start
        // passes it and the loop ends: "a\nb" has size 3, and start goes 0, 2, 4.
        start = end + 1;
        // This needs a check of its own, since a zero byte is valid UTF-8 and the decoder would
        // let it through.
        if (bytes.contains('\0')) {
            errors->error(number, QStringLiteral("contains a NUL byte; not a text line"));
            continue;
        }
        // A new decoder for each line keeps one bad line from marking the following ones as bad.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(bytes);
        if (decoder.hasError()) {
            errors->error(number, QStringLiteral("not UTF-8 text"));
            continue;
        }
        lines->append(TextLine{number, std::move(text)});
    }
    // On failure the good lines are already in the list; callers go by the return value and drop
    // them.
    return errors->count() == 0;
}

// One line of CSV: fields separated by commas, optionally in double quotes with "" for a
// quote inside. Spaces around a field are dropped. Fields do not span lines.
bool splitCsvLine(const QString &line, QStringList *fields, QString *why)
{
    fields->clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    for (;;) {
        while (i < n && line.at(i).isSpace())
            ++i;
        QString field;
        if (i < n && line.at(i) == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line.at(i++);
                if (c == QLatin1Char('"')) {
                    // A quote directly followed by another stands for one quote in the text and
                    // the field goes on; a quote followed by anything else closes it.
                    if (i < n && line.at(i) == QLatin1Char('"')) {
                        field.append(c);
                        ++i;
                    } else {
                        closed = true;
                        break;
                    }
                } else {
                    field.append(c);
                }
            }
            if (!closed) {
                *why = QStringLiteral("a quoted field is not closed on this line");
                return false;
            }
            while (i < n && line.at(i).isSpace())
                ++i;
            // Only a comma or the end of the line may follow the closing quote, so "a"b is refused
            // rather than read as ab.
            if (i < n && line.at(i) != QLatin1Char(',')) {
                *why = QStringLiteral("text after a closing quote in field %1")
                           .arg(fields->size() + 1);
                return false;
            }
        } else {
            const qsizetype comma = line.indexOf(QLatin1Char(','), i);
            const qsizetype end = comma < 0 ? n : comma;
            field = line.mid(i, end - i).trimmed();
            // A stray quote would leave it unclear where the field ends, as a comma after it may
            // have been meant as text.
            if (field.contains(QLatin1Char('"'))) {
                *why = QStringLiteral("a quote inside unquoted field %1; quote the whole field")
                           .arg(fields->size() + 1);
                return false;
            }
            i = end;
        }
        // The field is stored before the test for the end. After a trailing comma i equals n, so
        // one more round runs and adds the empty last field.
        fields->append(field);
        if (i >= n)
            return true;
        ++i; // the comma
    }
}

// Empty text, a sign of minus before a number, a fraction or a number too large for 64 bits fails,
// and then *value keeps what it held.
bool parseCount(const QString &text, qint64 *value)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok || v < 0)
        return false;
    *value = v;
    return true;
}

// Checks the shape only: one slash with text on both sides and no space. audio/mpeg passes; audio,
// audio/ and a/b/c do not. A slash position of -1 (none) or 0 (first) is caught by the same test.
bool isContentType(const QString &text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash <= 0 || slash == text.size() - 1 || text.count(QLatin1Char('/')) != 1)
        return false;
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// Maps genre names onto the tree's spelling; names the tree does not have are kept as
// written (with a warning), since a newer tree may list them.
QStringList normaliseGenres(const QStringList &names, const std::function<void(QString)> &warn)
{
    QStringList genres;
    for (const QString &raw : names) {
        const QString name = raw.trimmed();
        // Splitting an empty field yields one empty name, so this is what makes an empty genre
        // column come out as an empty list.
        if (name.isEmpty())
            continue;
        QString canonical = canonicalGenre(name);
        if (canonical.isEmpty()) {
            warn(QStringLiteral("unknown genre \"%1\" (not in the genre tree); kept").arg(name));
            canonical = name;
        }
        // Duplicates are looked for after the mapping, so two spellings of one genre count as the
        // same.
        if (!genres.contains(canonical))
            genres.append(canonical);
    }
    return genres;
}

QString sqlErrorText(const QSqlError &error)
{
    return error.text().isEmpty() ? QStringLiteral("unknown database error") : error.text();
}

} // namespace

// A null stream selects standard error. The stream is not owned and must live as long as this
// object.
Diagnostics::Diagnostics(QTextStream *out) : m_out(out ? out : &standardError()) {}

void Diagnostics::error(const QString &where, const QString &text)
{
    ++m_errors;
    print(QStringLiteral("%1: error: %2").arg(where, text));
}

void Diagnostics::warning(const QString &where, const QString &text)
{
    ++m_warnings;
    print(QStringLiteral("%1: warning: %2").arg(where, text));
}

// Progress lines are not counted as problems, and they are the only ones the quiet setting holds
// back.
void Diagnostics::progress(const QString &text)
{
    if (!m_quiet)
        print(text);
}

// Qt::endl also flushes, so a line shows up at once even during a long run.
void Diagnostics::print(const QString &line)
{
    *m_out << line << Qt::endl;
}

bool isStreamAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    // The host test refuses text such as http:a.example/, which has the right scheme but, lacking
    // the two slashes, is read as a path.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString formatForCodec(const QString &codec)
{
    static const QHash<QString, QString> types = {
        {QStringLiteral("MP3"), QStringLiteral("audio/mpeg")},
        {QStringLiteral("AAC"), QStringLiteral("audio/aac")},
        {QStringLiteral("AAC+"), QStringLiteral("audio/aacp")},
        {QStringLiteral("OGG"), QStringLiteral("audio/ogg")},
        {QStringLiteral("OPUS"), QStringLiteral("audio/ogg")},
        {QStringLiteral("FLAC"), QStringLiteral("audio/flac")},
        {QStringLiteral("WMA"), QStringLiteral("audio/x-ms-wma")},
        {QStringLiteral("FLV"), QStringLiteral("video/x-flv")},
    };
    // Case and outer spaces do not matter: " aac+" becomes AAC+ and gives audio/aacp. An unknown
    // or empty codec yields the general binary type, so the result is never empty and a record is
    // not refused for its codec.
    return types.value(codec.trimmed().toUpper(), QStringLiteral("application/octet-stream"));
}

bool readCsv(const QString &path, QList<CatalogStation> *stations, Diagnostics *diag)
{
    FileErrors errors(path, diag);
    QList<TextLine> lines;
    if (!readTextLines(path, &lines, &errors, diag))
        return false;

    static const QStringList columns = {QStringLiteral("id"),     QStringLiteral("name"),
                                        QStringLiteral("format"), QStringLiteral("popularity"),
                                        QStringLiteral("genres"), QStringLiteral("urls")};
    QHash<QString, int> column; // column name -> field index
    // Stays 0 until the header has been read. The first line that is neither blank nor a comment
    // is taken as the header, and its columns may come in any order.
    int headerLine = 0;
    // Maps an id to the line that used it first, for the message about a second use.
    QHash<qint64, int> idLines;
    // Rows wait here and reach the caller's list only when the whole file is without errors.
    QList<CatalogStation> accepted;

    for (const TextLine &line : std::as_const(lines)) {
        if (errors.tooMany())
            break;
        const QString trimmed = line.text.trimmed();
        // The test looks at the raw line, so a row whose first field begins with # is read as a
        // comment unless that field is quoted.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields;
        QString why;
        if (!splitCsvLine(line.text, &fields, &why)) {
            errors.error(line.number, why);
            continue;
        }
        if (!headerLine) {
            headerLine = line.number;
            // A header field is either entered in the map or reported. After a header without
            // errors the map therefore holds exactly the six expected columns, one for each field
            // of the line.
            for (int i = 0; i < fields.size(); ++i) {
                const QString name = fields.at(i).toLower();
                if (!columns.contains(name))
                    errors.error(line.number, QStringLiteral("unknown column \"%1\" in the header "
                                                             "(expected %2)")
                                                  .arg(fields.at(i), columns.join(u',')));
                else if (column.contains(name))
                    errors.error(line.number,
                                 QStringLiteral("column \"%1\" appears twice").arg(name));
                else
                    column.insert(name, i);
            }
            for (const QString &name : columns) {
                if (!column.contains(name))
                    errors.error(line.number,
                                 QStringLiteral("the header lacks the column \"%1\"").arg(name));
            }
            if (errors.count())
                return false; // without a header no row can be read
            continue;
        }
        // The map has as many entries as the header has fields, so this also keeps the lookups by
        // index below within the row.
        if (fields.size() != column.size()) {
            errors.error(line.number, QStringLiteral("expected %1 fields, found %2")
                                          .arg(column.size())
                                          .arg(fields.size()));
            continue;
        }
        // A name that is not in the map would give index 0 and silently read the first field, so
        // pass only names listed in columns.
        auto field = [&](const char *name) { return fields.at(column.value(QLatin1String(name))); };
        // A row goes through all its checks even after a failure, so its faults are reported
        // together. Comparing the count with this value later tells whether the row passed.
        const int before = errors.count();

        CatalogStation station;
        station.origin = errors.where(line.number);
        bool ok = false;
        station.id = field("id").toLongLong(&ok);
        if (field("id").isEmpty())
            errors.error(line.number, QStringLiteral("missing id"));
        else if (!ok || station.id <= 0)
            errors.error(
                line.number,
                QStringLiteral("id \"%1\" is not a positive whole number").arg(field("id")));
        else if (idLines.contains(station.id))
            errors.error(line.number, QStringLiteral("id %1 is already used on line %2")
                                          .arg(station.id)
                                          .arg(idLines.value(station.id)));
        else
            idLines.insert(station.id, line.number);

        station.name = field("name");
        if (station.name.isEmpty())
            errors.error(line.number, QStringLiteral("missing name"));

        station.format = field("format");
        if (station.format.isEmpty())
            errors.error(line.number, QStringLiteral("missing format"));
        else if (!isContentType(station.format))
            errors.error(line.number,
                         QStringLiteral("format \"%1\" is not a content type such as audio/mpeg")
                             .arg(station.format));

        if (field("popularity").isEmpty())
            errors.error(line.number, QStringLiteral("missing popularity"));
        else if (!parseCount(field("popularity"), &station.popularity))
            errors.error(line.number,
                         QStringLiteral("popularity \"%1\" is not a whole number of 0 or more")
                             .arg(field("popularity")));

        // An unknown genre is only a warning and is kept, so it does not cost the file its
        // acceptance.
        station.genres = normaliseGenres(field("genres").split(QLatin1Char(';')),
                                         [&](const QString &w) { errors.warning(line.number, w); });
        if (station.genres.isEmpty())
            errors.warning(line.number,
                           QStringLiteral("no genre: the station will never be listed"));

        static const QRegularExpression urlSeparators(QStringLiteral("[\\s;]+"));
        for (const QString &url : field("urls").split(urlSeparators, Qt::SkipEmptyParts)) {
            if (isStreamAddress(url))
                station.urls.append(url);
            else
                errors.error(line.number,
                             QStringLiteral("\"%1\" is not an http or https address").arg(url));
        }
        // Without the second condition a row whose only address was refused would also be told
        // that it has none. A row that merely lacks addresses is accepted.
        if (station.urls.isEmpty() && errors.count() == before)
            errors.warning(line.number, QStringLiteral("no stream address"));

        if (errors.count() == before)
            accepted.append(std::move(station));
    }
    // Reached with no header when the file is empty or holds nothing but blank lines and comments.
    if (!headerLine) {
        errors.error(1, QStringLiteral("no header line (expected %1)").arg(columns.join(u',')));
        return false;
    }
    if (errors.count())
        return false;
    stations->append(accepted);
    return true;
}

bool readPlaylist(const QString &path, const PlaylistOptions &options,
                  QList<CatalogStation> *stations, Diagnostics *diag)
{
    FileErrors errors(path, diag);
    // A playlist carries neither genre nor content type, so both come from the options and are
    // checked before the file is opened.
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

    // The line stays 0 until an address is seen, which is how a numbered entry without a File line
    // is recognised.
    struct Entry {
        QString url;
        QString title;
        int line = 0;
    };
    QList<Entry> entries;
    // The file name alone decides the form: .pls is read as key=value lines, anything else as one
    // address per line with # lines between.
    const bool pls = path.endsWith(QLatin1String(".pls"), Qt::CaseInsensitive);

    if (pls) {
        // Entries are numbered (File1, Title1, ...) and may come in any order.
        QMap<int, Entry> numbered;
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
                // These two keys are well-formed parts of a playlist that are not used here, so
                // they are dropped without a warning.
                if (name.compare(QLatin1String("NumberOfEntries"), Qt::CaseInsensitive) != 0 &&
                    name.compare(QLatin1String("Version"), Qt::CaseInsensitive) != 0)
                    errors.warning(line.number,
                                   QStringLiteral("unknown key \"%1\" ignored").arg(name));
                continue;
            }
            const int n = m.captured(2).toInt();
            // The entry is made at the first mention of its number, so Title2 may stand before
            // File2. The map sorts by number, which puts File2 ahead of File10.
            Entry &entry = numbered[n];
            if (m.captured(1).compare(QLatin1String("File"), Qt::CaseInsensitive) == 0) {
                entry.url = value;
                entry.line = line.number;
            } else if (m.captured(1).compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0) {
                entry.title = value;
            }
        }
        for (auto it = numbered.cbegin(); it != numbered.cend(); ++it) {
            if (it->line == 0)
                errors.warning(
                    1, QStringLiteral("entry %1 has a title but no File%1 line").arg(it.key()));
            else
                entries.append(*it);
        }
    } else {
        // Holds the title of the latest #EXTINF line until the next address takes it.
        QString title;
        for (const TextLine &line : std::as_const(lines)) {
            if (errors.tooMany())
                break;
            const QString text = line.text.trimmed();
            if (text.isEmpty())
                continue;
            if (text.startsWith(QLatin1Char('#'))) {
                if (text.startsWith(QLatin1String("#EXTINF:"), Qt::CaseInsensitive)) {
                    // The title is what follows the first comma: "#EXTINF:-1,Night Jazz" gives
                    // Night Jazz. Without a comma the title is empty.
                    const qsizetype comma = text.indexOf(QLatin1Char(','));
                    title = comma < 0 ? QString() : text.mid(comma + 1).trimmed();
                }
                continue;
            }
            entries.append(Entry{text, title, line.number});
            // Without this an address that has no #EXTINF line of its own would inherit the title
            // of the one before it.
            title.clear();
        }
    }

    // All addresses are tested before a station is made, so one bad entry refuses the playlist as
    // a whole. The message shows at most 200 characters, as a line of junk can be very long.
    for (const Entry &entry : std::as_const(entries)) {
        if (!isStreamAddress(entry.url))
            errors.error(
                entry.line,
                QStringLiteral("\"%1\" is not an http or https address").arg(entry.url.left(200)));
    }
    // Past the next test entries holds at least one element, which the calls to entries.first()
    // below rely on.
    if (entries.isEmpty() && !errors.count())
        errors.error(1, QStringLiteral("the playlist names no stream address"));
    if (errors.count())
        return false;

    // Done once for the playlist, so an unknown genre is warned about once and not again for each
    // entry.
    const QStringList genres = normaliseGenres(
        options.genres, [&](const QString &w) { diag->warning(QStringLiteral("--genre"), w); });
    // Fills what the stations of this playlist have in common. The caller adds the addresses, and
    // no id is set, which leaves the numbering to the writer.
    auto makeStation = [&](const QString &name, const Entry &first) {
        CatalogStation station;
        station.name = name;
        station.format = options.format;
        station.popularity = options.popularity;
        station.genres = genres;
        station.origin = errors.where(first.line);
        return station;
    };
    if (options.perEntry) {
        // Here every entry becomes a station of its own, named by its title or else by the file;
        // options.name plays no part.
        for (const Entry &entry : std::as_const(entries)) {
            CatalogStation station = makeStation(
                entry.title.isEmpty() ? QFileInfo(path).completeBaseName() : entry.title, entry);
            station.urls.append(entry.url);
            stations->append(std::move(station));
        }
    } else {
        // The name is the first of these that is not empty: the option, the title of the first
        // entry, the file name without its last suffix. For night.jazz.pls the last one gives
        // night.jazz.
        QString name = options.name;
        if (name.isEmpty())
            name = entries.first().title;
        if (name.isEmpty())
            name = QFileInfo(path).completeBaseName();
        CatalogStation station = makeStation(name, entries.first());
        // The entries become alternative addresses of one station, in playlist order, with
        // repeated ones left out.
        for (const Entry &entry : std::as_const(entries)) {
            if (!station.urls.contains(entry.url))
                station.urls.append(entry.url);
        }
        stations->append(std::move(station));
    }
    return true;
}

bool readRadioBrowserJson(const QString &path, QList<CatalogStation> *stations, Diagnostics *diag)
{
    QByteArray data;
    if (!readFile(path, &data, diag))
        return false;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const int offset = std::clamp(parseError.offset, 0, int(data.size()));
        const int line = int(data.left(offset).count('\n')) + 1;
        diag->error(path + QLatin1Char(':') + QString::number(line),
                    QStringLiteral("not JSON: %1 (at byte %2)")
                        .arg(parseError.errorString())
                        .arg(parseError.offset));
        return false;
    }
    if (!doc.isArray()) {
        diag->error(path, QStringLiteral("expected a JSON array of stations"));
        return false;
    }
    const QJsonArray array = doc.array();
    int errorCount = 0;
    // Works like FileErrors but names a record, counted from 1, in place of a line. The 21st error
    // prints the giving-up line, and the loop below then ends.
    auto recordError = [&](qsizetype index, const QString &text) {
        ++errorCount;
        if (errorCount <= MaxErrorsPerFile)
            diag->error(QStringLiteral("%1: record %2").arg(path).arg(index + 1), text);
        else if (errorCount == MaxErrorsPerFile + 1)
            diag->error(path, QStringLiteral("too many errors, giving up on this file"));
    };

    QList<CatalogStation> accepted;
    int skipped = 0;
    int withoutGenre = 0;
    // Small files stay silent. With 25000 records the loop reports at 10000 and at 20000.
    const bool showProgress = array.size() >= ProgressEvery;
    for (qsizetype i = 0; i < array.size() && errorCount <= MaxErrorsPerFile; ++i) {
        if (showProgress && i > 0 && i % ProgressEvery == 0)
            diag->progress(
                QStringLiteral("%1: %2 of %3 records").arg(path).arg(i).arg(array.size()));
        const QJsonValue value = array.at(i);
        if (!value.isObject()) {
            recordError(i, QStringLiteral("not a JSON object"));
            continue;
        }
        const QJsonObject record = value.toObject();
        // The flag is accepted as a number, a boolean or text. Only a clear zero or false skips
        // the record; one without the field is kept. The skip comes before the other checks, so
        // faults in a skipped record do not fail the file.
        const QJsonValue check = record.value(QLatin1String("lastcheckok"));
        if ((check.isDouble() && check.toDouble() == 0) || (check.isBool() && !check.toBool()) ||
            (check.isString() && check.toString().trimmed() == QLatin1String("0"))) {
            ++skipped;
            continue;
        }

        const int before = errorCount;
        CatalogStation station;
        station.origin = QStringLiteral("%1: record %2").arg(path).arg(i + 1);
        station.name = record.value(QLatin1String("name")).toString().trimmed();
        if (station.name.isEmpty())
            recordError(i, QStringLiteral("missing name"));

        // toString() gives an empty string for a missing field or one of another type, so such a
        // url_resolved leads on to url.
        QString url = record.value(QLatin1String("url_resolved")).toString().trimmed();
        if (url.isEmpty())
            url = record.value(QLatin1String("url")).toString().trimmed();
        if (url.isEmpty())
            recordError(i, QStringLiteral("missing url_resolved and url"));
        else if (!isStreamAddress(url))
            recordError(
                i, QStringLiteral("\"%1\" is not an http or https address").arg(url.left(200)));
        else
            station.urls.append(url);

        station.format = formatForCodec(record.value(QLatin1String("codec")).toString());

        const QJsonValue clicks = record.value(QLatin1String("clickcount"));
        if (clicks.isDouble()) {
            const double d = clicks.toDouble();
            // A double holds every whole number exactly up to 2^53, about 9.007e15. The limit of
            // 9.0e15 lies below that, so the conversion to qint64 changes nothing.
            if (d < 0 || d != std::floor(d) || d > 9.0e15)
                recordError(
                    i, QStringLiteral("clickcount %1 is not a whole number of 0 or more").arg(d));
            else
                station.popularity = qint64(d);
        } else if (clicks.isString()) {
            if (!parseCount(clicks.toString(), &station.popularity))
                recordError(i,
                            QStringLiteral("clickcount \"%1\" is not a whole number of 0 or more")
                                .arg(clicks.toString().left(50)));
        } else if (!clicks.isUndefined() && !clicks.isNull()) {
            // Reached for a boolean, an array or an object. A missing or null clickcount is no
            // error and leaves the popularity at its initial value.
            recordError(i, QStringLiteral("clickcount is not a number"));
        }

        // Tags are free-form; only those that name a genre of the tree are of use.
        for (const QString &tag :
             record.value(QLatin1String("tags")).toString().split(QLatin1Char(','))) {
            const QString genre = canonicalGenre(tag);
            if (!genre.isEmpty() && !station.genres.contains(genre))
                station.genres.append(genre);
        }
        if (errorCount != before)
            continue;
        // Stations without a genre are still accepted. They are only counted for the closing line,
        // as a warning for each could flood the output.
        if (station.genres.isEmpty())
            ++withoutGenre;
        accepted.append(std::move(station));
    }
    // One bad record refuses the whole file; the good ones in accepted are then dropped.
    if (errorCount)
        return false;
    diag->progress(QStringLiteral("%1: %2 stations read, %3 skipped as broken (lastcheckok 0), "
                                  "%4 without a known genre")
                       .arg(path)
                       .arg(accepted.size())
                       .arg(skipped)
                       .arg(withoutGenre));
    stations->append(accepted);
    return true;
}

QList<CatalogStation> syntheticStations(int count, quint32 seed)
{
    const QStringList names = uniqueGenreNames();
    // The stations follow from the seed and the order of the draws: format, popularity, then
    // genres. Adding or moving a draw changes the result for a given seed. The distributions may
    // also differ between standard libraries.
    std::mt19937 random(seed);
    // Both ends of the range are included, hence the - 1.
    std::uniform_int_distribution<int> pickGenre(0, int(names.size()) - 1);
    std::uniform_int_distribution<qint64> pickPopularity(0, 1000000);
    // Ten equally likely values, of which 0 picks audio/aac, so about one station in ten gets it.
    std::uniform_int_distribution<int> pickFormat(0, 9);

    QList<CatalogStation> stations;
    stations.reserve(count);
    for (int i = 1; i <= count; ++i) {
        CatalogStation station;
        station.name = QStringLiteral("Synthetic station %1").arg(i);
        station.format =
            pickFormat(random) == 0 ? QStringLiteral("audio/aac") : QStringLiteral("audio/mpeg");
        station.popularity = pickPopularity(random);
        // A genre drawn twice is drawn again until there are three different ones. This ends only
        // if the genre list has at least three names.
        while (station.genres.size() < 3) {
            const QString &genre = names.at(pickGenre(random));
            if (!station.genres.contains(genre))
                station.genres.append(genre);
        }
        // .invalid never resolves, so a synthetic catalogue can never reach a real host.
        station.urls.append(QStringLiteral("http://station%1.synthetic.invalid/").arg(i));
        station.origin = QStringLiteral("synthetic station %1").arg(i);
        stations.append(std::move(station));
    }
    return stations;
}

namespace
{

// Run in this order for a new catalogue; a merge keeps the tables it finds. The table and column
// names must agree with the list in checkExistingSchema and with the statements in CatalogWriter.
const char *const SchemaStatements[] = {
    "CREATE TABLE genres(id INTEGER PRIMARY KEY, genre TEXT NOT NULL UNIQUE)",
    "CREATE TABLE stations(id INTEGER PRIMARY KEY, name TEXT NOT NULL, format TEXT NOT NULL, "
    "popularity INTEGER NOT NULL DEFAULT 0)",
    // The genre query walks from a genre to its stations: (genre_id, station_id) as the key
    // makes that a range search that never touches the table itself.
    "CREATE TABLE stations_genres(genre_id INTEGER NOT NULL REFERENCES genres(id), "
    "station_id INTEGER NOT NULL REFERENCES stations(id), PRIMARY KEY(genre_id, station_id)) "
    "WITHOUT ROWID",
    "CREATE TABLE stations_addr(station_id INTEGER NOT NULL REFERENCES stations(id), "
    "url TEXT NOT NULL)",
    "CREATE INDEX stations_addr_station ON stations_addr(station_id)",
};

struct RequiredTable {
    const char *name;
    QStringList columns;
};

// Compares names only, not column types, and accepts extra tables and columns. It goes on after a
// fault, so one run lists all that is lacking.
bool checkExistingSchema(const QSqlDatabase &db, const QString &path, Diagnostics *diag)
{
    const RequiredTable tables[] = {
        {"genres", {QStringLiteral("id"), QStringLiteral("genre")}},
        {"stations_genres", {QStringLiteral("genre_id"), QStringLiteral("station_id")}},
        {"stations",
         {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("format"),
          QStringLiteral("popularity")}},
        {"stations_addr", {QStringLiteral("station_id"), QStringLiteral("url")}},
    };
    bool ok = true;
    for (const RequiredTable &table : tables) {
        const QSqlRecord record = db.record(QLatin1String(table.name));
        // An empty record is what Qt returns for a table that does not exist.
        if (record.isEmpty()) {
            diag->error(path, QStringLiteral("not a station catalogue: no table \"%1\"")
                                  .arg(QLatin1String(table.name)));
            ok = false;
            continue;
        }
        for (const QString &column : table.columns) {
            if (!record.contains(column)) {
                diag->error(path, QStringLiteral("not a station catalogue: table \"%1\" has no "
                                                 "column \"%2\"")
                                      .arg(QLatin1String(table.name), column));
                ok = false;
            }
        }
    }
    return ok;
}

// Fills one catalogue over an open connection. run() is the only entry point and is meant for a
// single call, since the genre ids, known addresses and largest id gathered on the way stay in the
// object.
class CatalogWriter
{
public:
    CatalogWriter(QSqlDatabase db, Diagnostics *diag) : m_db(db), m_diag(diag) {}

    bool run(const QString &target, QList<CatalogStation> &stations, bool merge)
    {
        // Keeps the rollback journal in memory instead of in a file. SQLite does not change this
        // mode inside a transaction, so it has to come before transaction().
        if (!exec(QStringLiteral("PRAGMA journal_mode=MEMORY")))
            return false;
        if (merge) {
            // The schema check comes first because loadExisting() reads the columns it looks for.
            if (!checkExistingSchema(m_db, target, m_diag) || !loadExisting(target))
                return false;
        }
        // One transaction covers the tables and all rows, so they are stored together or not at
        // all. It also spares SQLite a commit for each insert, which would be far slower.
        if (!m_db.transaction())
            return dbError(m_db.lastError());
        if (!merge) {
            for (const char *statement : SchemaStatements) {
                if (!exec(QLatin1String(statement)))
                    return false;
            }
            // A new catalogue gets the whole genre list, including genres no station uses. A merge
            // adds only those its stations bring along.
            for (const QString &name : uniqueGenreNames()) {
                if (!genreId(name))
                    return false;
            }
        }
        // The ids have to be final before the inserts, as the genre links and addresses refer to a
        // station by its id.
        if (!assignIds(stations, merge) || !insertStations(stations))
            return false;
        if (!m_db.commit())
            return dbError(m_db.lastError());
        // Collects the statistics SQLite uses to plan queries, so it runs after the rows are in.
        // If it fails, the run as a whole counts as failed.
        return exec(QStringLiteral("ANALYZE"));
    }

private:
    // Always returns false, so a caller can report and leave in one statement.
    bool dbError(const QSqlError &error)
    {
        m_diag->error(QStringLiteral("database"), sqlErrorText(error));
        return false;
    }

    bool exec(const QString &statement)
    {
        QSqlQuery query(m_db);
        if (!query.exec(statement))
            return dbError(query.lastError());
        return true;
    }

    bool loadExisting(const QString &target)
    {
        QSqlQuery query(m_db);
        // Rows are read once from first to last, so the query need not keep those already passed.
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT id, genre FROM genres")))
            return dbError(query.lastError());
        while (query.next())
            m_genres.insert(query.value(1).toString(), query.value(0).toLongLong());
        // The cast makes ids stored as text compare as numbers; as text, 9 would come after 10.
        if (!query.exec(QStringLiteral("SELECT max(CAST(id AS INTEGER)) FROM stations")) ||
            !query.next())
            return dbError(query.lastError());
        // For an empty table max() still gives one row, holding NULL, which reads as 0, so
        // numbering then starts at 1.
        m_largestId = query.value(0).toLongLong();
        if (!query.exec(QStringLiteral("SELECT url FROM stations_addr")))
            return dbError(query.lastError());
        while (query.next())
            m_knownUrls.insert(query.value(0).toString());
        m_diag->progress(
            QStringLiteral("%1: merging after station id %2").arg(target).arg(m_largestId));
        return true;
    }

    bool assignIds(QList<CatalogStation> &stations, bool merge)
    {
        if (merge) {
            // A station already in the catalogue (same address) is not added a second time.
            QList<CatalogStation> fresh;
            for (CatalogStation &station : stations) {
                // One known address is enough to leave the station out, even if its others are
                // new. Addresses are compared as exact text, and only with those already in the
                // catalogue, not with those of the other new stations.
                const auto known =
                    std::find_if(station.urls.cbegin(), station.urls.cend(),
                                 [&](const QString &u) { return m_knownUrls.contains(u); });
                if (known != station.urls.cend()) {
                    m_diag->warning(station.origin,
                                    QStringLiteral("address %1 is already in the catalogue; "
                                                   "station not added")
                                        .arg(*known));
                    continue;
                }
                // An id from the input could belong to a different station in the catalogue, so a
                // merge drops it and numbers the station anew.
                station.id = 0;
                fresh.append(std::move(station));
            }
            stations = std::move(fresh);
        }
        QHash<qint64, QString> used;
        // Given ids are all gathered before a new one is handed out, so no new id can hit one that
        // appears later in the list. Ids 5, 0, 2, 0 in a new catalogue become 5, 6, 2, 7.
        for (const CatalogStation &station : std::as_const(stations)) {
            if (station.id <= 0)
                continue;
            const auto previous = used.constFind(station.id);
            // The CSV reader finds repeats within one file; this finds those between files, and
            // the origins tell the user where both are.
            if (previous != used.cend()) {
                m_diag->error(
                    station.origin,
                    QStringLiteral("id %1 is already used at %2").arg(station.id).arg(*previous));
                return false;
            }
            used.insert(station.id, station.origin);
            m_largestId = std::max(m_largestId, station.id);
        }
        for (CatalogStation &station : stations) {
            if (station.id <= 0)
                station.id = ++m_largestId;
        }
        return true;
    }

    // The id of a genre, adding the genre when the catalogue does not have it yet.
    qint64 genreId(const QString &name)
    {
        const auto found = m_genres.constFind(name);
        if (found != m_genres.cend())
            return *found;
        QSqlQuery insert(m_db);
        insert.prepare(QStringLiteral("INSERT INTO genres(genre) VALUES(?)"));
        insert.addBindValue(name);
        if (!insert.exec()) {
            dbError(insert.lastError());
            // 0 stands for failure, which works because SQLite starts its own numbering at 1.
            // Callers test for it and stop.
            return 0;
        }
        const qint64 id = insert.lastInsertId().toLongLong();
        // Without this the next station of the same genre would try to insert it again and fail on
        // the UNIQUE column.
        m_genres.insert(name, id);
        return id;
    }

    bool insertStations(const QList<CatalogStation> &stations)
    {
        // The three statements are prepared once and then run again with new values, so SQLite
        // does not parse them for each row.
        QSqlQuery station(m_db);
        QSqlQuery link(m_db);
        QSqlQuery address(m_db);
        if (!station.prepare(QStringLiteral(
                "INSERT INTO stations(id, name, format, popularity) VALUES(?, ?, ?, ?)")))
            return dbError(station.lastError());
        // OR IGNORE passes over a genre listed twice for a station, where the primary key would
        // otherwise fail the whole run.
        if (!link.prepare(QStringLiteral(
                "INSERT OR IGNORE INTO stations_genres(genre_id, station_id) VALUES(?, ?)")))
            return dbError(link.lastError());
        if (!address.prepare(
                QStringLiteral("INSERT INTO stations_addr(station_id, url) VALUES(?, ?)")))
            return dbError(address.lastError());

        const bool showProgress = stations.size() >= 5 * ProgressEvery;
        qsizetype done = 0;
        for (const CatalogStation &s : stations) {
            // The station row goes in ahead of the links and addresses that refer to its id.
            station.bindValue(0, s.id);
            station.bindValue(1, s.name);
            station.bindValue(2, s.format);
            station.bindValue(3, s.popularity);
            if (!station.exec())
                return dbError(station.lastError());
            for (const QString &genre : s.genres) {
                const qint64 id = genreId(genre);
                if (!id)
                    return false;
                link.bindValue(0, id);
                link.bindValue(1, s.id);
                if (!link.exec())
                    return dbError(link.lastError());
            }
            for (const QString &url : s.urls) {
                address.bindValue(0, s.id);
                address.bindValue(1, url);
                if (!address.exec())
                    return dbError(address.lastError());
            }
            // The counter moves only when progress is shown, which takes at least 50000 stations;
            // a line then appears at every 50000th.
            if (showProgress && ++done % (5 * ProgressEvery) == 0)
                m_diag->progress(
                    QStringLiteral("%1 of %2 stations written").arg(done).arg(stations.size()));
        }
        return true;
    }

    // A handle that shares the connection with the caller's, so this object must be gone before
    // the connection is removed.
    QSqlDatabase m_db;
    Diagnostics *m_diag;
    QHash<QString, qint64> m_genres;
    // Filled only for a merge.
    QSet<QString> m_knownUrls;
    // The greatest id found in the catalogue or among the given ones; new ids count up from here.
    qint64 m_largestId = 0;
};

// Expects the target to be open for writing and copies in pieces of 1 << 20, or 1048576, bytes, so
// a large catalogue is never held in memory whole.
bool copyInto(const QString &from, QFile *to, Diagnostics *diag)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        diag->error(from, QStringLiteral("cannot read: %1").arg(source.errorString()));
        return false;
    }
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            diag->error(from, QStringLiteral("cannot read: %1").arg(source.errorString()));
            return false;
        }
        if (to->write(chunk) != chunk.size()) {
            diag->error(to->fileName(), QStringLiteral("cannot write: %1").arg(to->errorString()));
            return false;
        }
    }
    // Written data may still sit in the buffer, so the flush is what brings a late write failure,
    // such as a full disk, to light.
    return to->flush();
}

} // namespace

// The list is taken by value because the writer sets ids in it and, in a merge, removes stations;
// the caller's own list stays unchanged.
bool writeCatalog(const QString &path, QList<CatalogStation> stations, bool merge,
                  Diagnostics *diag)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    if (!folder.exists()) {
        diag->error(path, QStringLiteral("the folder %1 does not exist").arg(folder.path()));
        return false;
    }
    if (target.isDir()) {
        diag->error(path, QStringLiteral("is a folder"));
        return false;
    }
    // Merging into a file that does not exist is no error: a new catalogue with its full schema is
    // made instead.
    const bool mergeExisting = merge && target.exists();
    if (merge && !mergeExisting)
        diag->progress(QStringLiteral("%1: no catalogue yet, making a new one").arg(path));

    // The file sits in the target's own folder because a rename can replace a file in one step
    // only within one file system. Qt puts unique characters in place of the XXXXXX.
    QTemporaryFile temp(folder.filePath(target.fileName() + QStringLiteral(".XXXXXX.tmp")));
    // Otherwise the object would delete by name when it goes out of scope; the guard below decides
    // about removal instead.
    temp.setAutoRemove(false);
    if (!temp.open()) {
        diag->error(path, QStringLiteral("cannot make a temporary file in %1: %2")
                              .arg(folder.path(), temp.errorString()));
        return false;
    }
    const QString tempPath = temp.fileName();
    bool renamed = false;
    // Covers every return from here on. The second name is the one SQLite gives a rollback journal
    // kept on disk; removing a file that is not there does no harm.
    const auto cleanUp = qScopeGuard([&] {
        if (!renamed) {
            QFile::remove(tempPath);
            QFile::remove(tempPath + QStringLiteral("-journal"));
        }
    });
    if (mergeExisting && !copyInto(path, &temp, diag))
        return false;
    // Done before SQLite opens the file by name, so no buffered data or open handle is left. For a
    // new catalogue the file is still empty, which SQLite takes as an empty database.
    temp.close();

    // Each call gets its own connection, so the builder can run next to other users of QtSql.
    static QAtomicInteger<quint32> serial;
    // addDatabase() replaces a connection that has the same name, so the running number keeps
    // calls apart.
    const QString connection =
        QStringLiteral("tunecatch-catalog-writer-%1").arg(serial.fetchAndAddRelaxed(1));
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(tempPath);
        if (!db.open()) {
            diag->error(tempPath, sqlErrorText(db.lastError()));
        } else {
            CatalogWriter writer(db, diag);
            // On failure the open transaction dies with the connection and the file with it.
            written = writer.run(path, stations, mergeExisting);
            db.close();
        }
    }
    // Has to come after the block above, where db and the writer hold handles to the connection;
    // Qt warns and breaks their queries if it is removed while in use.
    QSqlDatabase::removeDatabase(connection);
    if (!written)
        return false;

    // A temporary file is readable by its owner alone, so a new catalogue is opened to group and
    // others for reading. One that replaces an existing file takes over that file's permissions.
    QFile::Permissions permissions =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (target.exists())
        permissions = QFile::permissions(path);
    QFile::setPermissions(tempPath, permissions);

    std::error_code ec;
    // This rename replaces an existing target, which QFile::rename() refuses to do. With the error
    // code argument, a failure of the rename is returned instead of thrown.
    std::filesystem::rename(
        std::filesystem::path(QFile::encodeName(tempPath).toStdString()),
        std::filesystem::path(QFile::encodeName(target.absoluteFilePath()).toStdString()), ec);
    if (ec) {
        diag->error(path, QStringLiteral("cannot put the catalogue in place: %1")
                              .arg(QString::fromLocal8Bit(ec.message().c_str())));
        return false;
    }
    // From here the guard leaves the files alone, as the temporary name no longer exists.
    renamed = true;
    return true;
}
