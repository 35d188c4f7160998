/*
 * Answers typed text with stations from an SQLite FTS5 index that is derived from the catalogue
 * file. prepare() has to succeed before search() can find anything: it opens the object's own
 * connection, compares a stamp of the catalogue file with the stored one and, when they differ,
 * has build() fill the tables. search() then turns the text into a MATCH expression with
 * ftsQuery() and reads the matching rows in rank order. builtStamp ties these steps together:
 * while it is empty there is no usable index, and search() and size() test it first.
 */
#include "directory/stationsearch.h"

#include "directory/stationcatalog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(lcDirectory)

namespace
{
// Bumped whenever the index's tables or the stations it holds change, so that an index built by
// an older program is built again.
const char indexVersion[] = "4";

// The text of an optional catalogue column, or nothing for a catalogue without it.
QString optionalText(const QSet<QString> &columns, const char *name)
{
    // A catalogue without the column still gives a valid SELECT: "tags" becomes
    // COALESCE(s.tags,'') when the column exists and the literal '' when it does not.
    const QString column = QLatin1String(name);
    return columns.contains(column) ? QStringLiteral("COALESCE(s.%1,'')").arg(column)
                                    : QStringLiteral("''");
}

// One letter or digit is enough: "AC/DC" passes, "&" does not.
bool hasWordCharacter(const QString &word)
{
    for (const QChar c : word) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}
} // namespace

QString ftsQuery(const QString &typed)
{
    QStringList terms;
    const QStringList words =
        typed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (QString word : words) {
        if (!hasWordCharacter(word))
            continue;
        // Inside an FTS5 string a quote is written twice, so the doubling has to come before the
        // outer quotes are added. The typed word "n (with its leading quote) becomes """n"*.
        word.replace(u'"', QStringLiteral("\"\""));
        terms << u'"' + word + QStringLiteral("\"*");
    }
    // FTS5 reads terms side by side as AND: jazz fm becomes "jazz"* "fm"*, and a station has to
    // match both.
    return terms.join(u' ');
}

// The object's address in hexadecimal is part of the connection name, so two searches alive at
// once do not share a connection. Nothing is opened until prepare().
StationSearch::StationSearch(const QString &indexPath)
    : filePath(indexPath.isEmpty() ? defaultIndexPath() : indexPath),
      connectionName(
          QStringLiteral("tunecatch-search-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
{
}

StationSearch::~StationSearch()
{
    if (QSqlDatabase::contains(connectionName)) {
        // The handle is a temporary that is gone by the end of this statement; Qt wants no handle
        // left when removeDatabase() runs. The false keeps a closed connection from being opened
        // just to be closed.
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
}

QString StationSearch::defaultIndexPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? QStringLiteral(":memory:") : folder + QLatin1String("/search.db");
}

// Returns false so that a caller can record the error and leave in one statement.
bool StationSearch::fail(const QString &what)
{
    lastError = what;
    qCDebug(lcDirectory) << "station search:" << what;
    return false;
}

// May be called again at any time: a connection already open is kept as it is, and one closed by
// discardIndexFile() is still registered and is opened again under the same name.
bool StationSearch::openIndex()
{
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    if (db.isOpen())
        return true;
    // SQLite creates a missing file but not a missing folder.
    if (filePath != QLatin1String(":memory:"))
        QDir().mkpath(QFileInfo(filePath).absolutePath());
    // URI file names let the catalogue be attached read-only.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    db.setDatabaseName(filePath);
    if (!db.open())
        return fail(db.lastError().text());
    QSqlQuery query(db);
    // The index is made again from the catalogue whenever it is missing or damaged: it needs
    // no journal and no waiting for the disk.
    query.exec(QStringLiteral("PRAGMA journal_mode=OFF"));
    query.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    // SQLite may open a damaged file without complaint and fail only at a statement, so this one
    // also shows whether the file can be used.
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS meta "
                                   "(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"))) {
        // Closed again so that the isOpen() test above does not take this connection for a ready
        // one at the next call.
        db.close();
        return fail(query.lastError().text());
    }
    // Takes over the stamp of an index built in an earlier run. Without such a row builtStamp
    // stays empty and prepare() builds.
    if (query.exec(QStringLiteral("SELECT value FROM meta WHERE key='stamp'")) && query.next())
        builtStamp = query.value(0).toString();
    return true;
}

bool StationSearch::prepare(const QString &catalogPath, bool force)
{
    const QFileInfo info(catalogPath);
    if (!info.isFile())
        return fail(QStringLiteral("no catalogue file: ") + catalogPath);
    // A file that cannot be opened is removed and tried once more. An index in memory has no file
    // to remove, so there the first failure is final.
    if (!openIndex() && !(discardIndexFile() && openIndex()))
        return false;
    // Version, path, size and modification time in one text, such as
    // 4|/data/stations.db|1048576|1700000000000. A change in one of the four makes the texts
    // differ and leads to a new build.
    const QString stamp = QStringLiteral("%1|%2|%3|%4")
                              .arg(QLatin1String(indexVersion), info.absoluteFilePath())
                              .arg(info.size())
                              .arg(info.lastModified().toMSecsSinceEpoch());
    if (!force && stamp == builtStamp)
        return true;
    if (build(info.absoluteFilePath(), stamp))
        return true;
    // An index file left damaged (the program ended while making it) is made anew.
    return discardIndexFile() && openIndex() && build(info.absoluteFilePath(), stamp);
}

bool StationSearch::discardIndexFile()
{
    // False here also stops the second attempts in prepare(), which would only repeat the first.
    if (filePath == QLatin1String(":memory:") || !QFileInfo::exists(filePath))
        return false;
    // Closed before the removal because some systems, Windows among them, refuse to delete a file
    // that is open.
    QSqlDatabase::database(connectionName, false).close();
    builtStamp.clear();
    return QFile::remove(filePath);
}

// Needs the connection opened by openIndex(). It attaches the catalogue, makes both tables anew,
// writes the stamp and detaches again.
bool StationSearch::build(const QString &catalogPath, const QString &stamp)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery query(db);
    // A failed build leaves no index that claims to match the catalogue.
    builtStamp.clear();
    // Runs before the transaction starts, so the stored stamp is gone before a table is touched.
    // If the program ends halfway, the next run finds no stamp and builds again.
    query.exec(QStringLiteral("DELETE FROM meta WHERE key='stamp'"));

    QUrl uri = QUrl::fromLocalFile(catalogPath);
    uri.setQuery(QStringLiteral("mode=ro"));
    query.prepare(QStringLiteral("ATTACH DATABASE ? AS catalogue"));
    query.addBindValue(uri.toString(QUrl::FullyEncoded));
    if (!query.exec())
        return fail(query.lastError().text());
    // Every way out after a successful ATTACH has to call this, or the name "catalogue" stays
    // taken on this connection and the next build cannot attach. It comes after commit or
    // rollback, since SQLite does not detach a database that an open transaction is using.
    const auto detach = [&db] { QSqlQuery(db).exec(QStringLiteral("DETACH DATABASE catalogue")); };

    QSet<QString> columns;
    if (!query.exec(QStringLiteral("PRAGMA catalogue.table_info(stations)"))) {
        detach();
        return fail(query.lastError().text());
    }
    while (query.next())
        columns.insert(query.value(1).toString());
    // For a missing table table_info gives no rows rather than an error, so the empty set is the
    // test.
    if (columns.isEmpty()) {
        detach();
        return fail(QStringLiteral("the catalogue has no stations table"));
    }

    // The order matters: station is filled first, then 'rebuild' reads its text into station_text,
    // which keeps only the index and no copy of the text. The INSERT names no rank, so SQLite
    // numbers the rows from 1 as they arrive, and ORDER BY popularity makes the most popular
    // station rank 1. The placeholders follow the argument list, not their place in the text: %5
    // is the formats, %6 the logo.
    const QStringList statements = {
        QStringLiteral("DROP TABLE IF EXISTS station_text"),
        QStringLiteral("DROP TABLE IF EXISTS station"),
        // rank is the station's place by popularity: the index returns rowids in order.
        QStringLiteral("CREATE TABLE station (rank INTEGER PRIMARY KEY, id TEXT NOT NULL, "
                       "name TEXT, genres TEXT, tags TEXT, country TEXT, language TEXT, "
                       "format TEXT, bitrate INTEGER, logo TEXT)"),
        QStringLiteral("CREATE VIRTUAL TABLE station_text USING fts5(name, genres, tags, "
                       "country, language, content='station', content_rowid='rank', "
                       "tokenize='unicode61 remove_diacritics 2', prefix='1 2')"),
        QStringLiteral(
            "INSERT INTO station (id, name, genres, tags, country, language, format, bitrate, "
            "logo) SELECT s.id, s.name, sg.genres, %1, %2, %3, s.format, %4, %6 "
            "FROM catalogue.stations s LEFT JOIN "
            // The genre links are keyed by genre first: one pass over them, grouped by
            // station, not one search per station.
            "(SELECT l.station_id AS station_id, group_concat(g.genre, ' ') AS genres "
            "FROM catalogue.stations_genres l JOIN catalogue.genres g ON g.id = l.genre_id "
            "GROUP BY l.station_id) sg ON sg.station_id = s.id "
            // Every station that can play is indexed; which of them a search lists is
            // decided when it searches.
            "WHERE s.format IN (%5) ORDER BY s.popularity DESC, s.id")
            .arg(optionalText(columns, "tags"), optionalText(columns, "country"),
                 optionalText(columns, "language"),
                 columns.contains(QStringLiteral("bitrate")) ? QStringLiteral("s.bitrate")
                                                             : QStringLiteral("NULL"),
                 listedFormatsSql(db, true, true),
                 columns.contains(QStringLiteral("favicon")) ? QStringLiteral("s.favicon")
                                                             : QStringLiteral("NULL")),
        QStringLiteral("INSERT INTO station_text(station_text) VALUES('rebuild')"),
    };
    if (!db.transaction()) {
        detach();
        return fail(db.lastError().text());
    }
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            const QString error = query.lastError().text();
            db.rollback();
            detach();
            return fail(error);
        }
    }
    // Written last and in the same transaction as the tables, so the stamp is stored only once
    // they are complete.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('stamp', ?)"));
    query.addBindValue(stamp);
    if (!query.exec() || !db.commit()) {
        const QString error = query.lastError().text();
        db.rollback();
        detach();
        return fail(error);
    }
    query.finish();
    detach();
    builtStamp = stamp;
    // Clears what a failed first attempt in prepare() may have left.
    lastError.clear();
    return true;
}

bool StationSearch::search(const QString &typed, int limit, QList<StationRow> *rows, bool withAac,
                           bool withOgg)
{
    Q_ASSERT(rows);
    const QString match = ftsQuery(typed);
    // Blank text and text such as "&" end here as a success with no rows, even when no index has
    // been built.
    if (match.isEmpty()) {
        rows->clear();
        return true;
    }
    if (builtStamp.isEmpty())
        return fail(QStringLiteral("no search index"));
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The formats are filtered before the limit: a page of AAC matches must not crowd out the
    // MP3 stations that are listed.
    query.prepare(
        QStringLiteral(
            "SELECT s.id, s.name, s.format, s.bitrate, s.country, s.logo FROM station s WHERE "
            "s.rank IN (SELECT rowid FROM station_text WHERE station_text MATCH ? AND "
            "rowid IN (SELECT rank FROM station WHERE format IN (%1)) ORDER BY rowid "
            "LIMIT ?) ORDER BY s.rank")
            .arg(listedFormatsSql(db, withAac, withOgg)));
    // The values are bound by position, the MATCH text first and the limit second. The inner query
    // picks the lowest ranks that match; the outer ORDER BY is still needed because IN promises no
    // order. SQLite takes a negative limit as no limit.
    query.addBindValue(match);
    query.addBindValue(limit);
    if (!query.exec())
        return fail(query.lastError().text());
    // Collected apart from *rows, so that a failure halfway leaves the caller's list as it was.
    QList<StationRow> found;
    while (query.next()) {
        StationRow row{query.value(0).toString(), query.value(1).toString()};
        row.format = query.value(2).toString();
        // A NULL bitrate becomes 0.
        row.bitrate = query.value(3).toInt();
        row.country = query.value(4).toString();
        row.logo = logoAddress(query.value(5).toString());
        found.append(row);
    }
    // next() returns false at the end and on an error alike; only lastError() tells them apart.
    if (query.lastError().isValid())
        return fail(query.lastError().text());
    *rows = std::move(found);
    return true;
}

// Gives 0 when there is no index or the count fails, and leaves lastError alone.
int StationSearch::size() const
{
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    if (builtStamp.isEmpty() || !query.exec(QStringLiteral("SELECT count(*) FROM station")) ||
        !query.next())
        return 0;
    return query.value(0).toInt();
}
