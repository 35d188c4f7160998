/*
 * Finds the station catalogue's file and reads stations from it with SELECT statements on a
 * connection the caller supplies. The path functions choose between the user's file and the
 * bundled one. Where a column is optional, the table's record is checked first and NULL or a
 * default takes its place, so that catalogues without it can still be read. The queries that
 * return bool change their result only on success and otherwise pass on the driver's error, if the
 * caller asked for it.
 */
#include "directory/stationcatalog.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>

namespace
{
const char catalogFileName[] = "stations.db";
} // namespace

QString stationCatalogPath()
{
    // isFile() keeps a folder of that name from being chosen. The fallback is a relative name and
    // so depends on the working folder at the time it is opened.
    const QString user = userCatalogPath();
    if (!user.isEmpty() && QFileInfo(user).isFile())
        return user;
    return QString::fromLatin1(catalogFileName);
}

QString userCatalogPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without this check an empty folder would give /stations.db, a file in the root folder.
    if (folder.isEmpty())
        return QString();
    return folder + u'/' + QLatin1String(catalogFileName);
}

QString bundledCatalogPath()
{
    // Made absolute from the working folder of this moment, so the result names the same file even
    // if the working folder changes later.
    return QDir::current().absoluteFilePath(QString::fromLatin1(catalogFileName));
}

QString sqlString(const QSqlDatabase &db, const QString &text)
{
    QSqlField field{QString(), QMetaType(QMetaType::QString)};
    field.setValue(text);
    // false means trailing spaces are not trimmed, which keeps comparisons with stored text exact.
    // Rock 'n' Roll becomes 'Rock ''n'' Roll'.
    return db.driver()->formatValue(field, false);
}

namespace
{
// An optional column of the stations table as a select expression, NULL when it is missing.
QString optionalColumn(const QSqlRecord &columns, const char *name)
{
    const QString column = QLatin1String(name);
    // The "s." belongs to the alias for stations in queryGenreStations and fits only a statement
    // that uses it. NULL holds the column's place, so the positions of the values do not shift.
    return columns.contains(column) ? QStringLiteral("s.") + column : QStringLiteral("NULL");
}
} // namespace

QList<QLatin1String> listedFormats(bool withAac, bool withOgg)
{
    // The MP3 format is in the list whatever the flags, so "IN (...)" never ends up with empty
    // brackets.
    QList<QLatin1String> formats{MpegFormat};
    if (withAac)
        formats << AacFormat << AacPlusFormat << HlsFormat;
    if (withOgg)
        formats << OggFormat;
    return formats;
}

QString listedFormatsSql(const QSqlDatabase &db, bool withAac, bool withOgg)
{
    QStringList literals;
    for (const QLatin1String format : listedFormats(withAac, withOgg))
        literals << sqlString(db, format);
    return literals.join(u',');
}

QString logoAddress(const QString &stored)
{
    if (stored.isEmpty())
        return QString();
    // The URL serves only as a test: the stored text itself is returned, not a form rewritten by
    // QUrl.
    const QUrl url(stored, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
                   (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
               ? stored
               : QString();
}

bool queryGenreStations(const QSqlDatabase &db, const QString &genre, QList<StationRow> *rows,
                        QSqlError *error, bool withAac, bool withOgg)
{
    Q_ASSERT(rows);
    const QSqlRecord columns = db.record(QStringLiteral("stations"));
    const QString formats = listedFormatsSql(db, withAac, withOgg);
    // All five texts go into one arg() call, which fills the markers in a single pass. With
    // chained calls a genre containing "%2" would have the format list put into it. The selected
    // columns must keep the order in which value(0) to value(5) are read below.
    const QString statement =
        QStringLiteral("SELECT s.id,s.name,s.format,%3,%4,%5 FROM stations s, stations_genres sg, "
                       "genres g where g.genre=%1 and s.format in (%2) and "
                       "sg.genre_id=g.id and s.id=sg.station_id order by s.popularity desc")
            .arg(sqlString(db, genre), formats, optionalColumn(columns, "bitrate"),
                 optionalColumn(columns, "country"), optionalColumn(columns, "favicon"));

    QSqlQuery query(db);
    // Forward-only keeps the driver from caching every row a second time.
    query.setForwardOnly(true);
    if (!query.prepare(statement) || !query.exec()) {
        if (error)
            *error = query.lastError();
        return false;
    }

    // Rows are gathered here and moved to *rows only at the end, so a failure half-way leaves the
    // caller's list untouched.
    QList<StationRow> found;
    while (query.next()) {
        // address stays empty: the stream address is in another table, where queryStationAddress
        // finds it by id. A NULL bitrate reads as 0 and a NULL country as empty text.
        found.append(StationRow{query.value(0).toString(), query.value(1).toString(),
                                query.value(2).toString(), query.value(3).toInt(),
                                query.value(4).toString(), QString(),
                                logoAddress(query.value(5).toString())});
    }
    if (query.lastError().isValid()) {
        // A step can fail part-way (corrupt page, I/O error): a half list is no answer.
        if (error)
            *error = query.lastError();
        return false;
    }
    *rows = std::move(found);
    return true;
}

QString queryStationHomePage(const QSqlDatabase &db, const QString &stationId)
{
    // An empty result covers a missing column, an unknown station and a failed query alike; this
    // function does not report errors.
    if (!db.record(QStringLiteral("stations")).contains(QStringLiteral("homepage")))
        return QString();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT homepage FROM stations WHERE id = ?"));
    query.addBindValue(stationId);
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

bool queryStationAddress(const QSqlDatabase &db, const QString &stationId, QString *url,
                         QSqlError *error)
{
    Q_ASSERT(url);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT url FROM stations_addr WHERE station_id = ?"))) {
        if (error)
            *error = query.lastError();
        return false;
    }
    // prepare() and exec() are checked apart because the value is bound between them; a missing
    // table shows at the first.
    query.addBindValue(stationId);
    if (!query.exec()) {
        if (error)
            *error = query.lastError();
        return false;
    }
    // Only the first row is used. The statement sets no order, so with several addresses the
    // database decides which one that is.
    if (query.next()) {
        *url = query.value(0).toString();
        return true;
    }
    // next() is false both at the end of the rows and on a failure; lastError() tells them apart,
    // so a broken file is not taken for a station without an address.
    if (query.lastError().isValid()) {
        if (error)
            *error = query.lastError();
        return false;
    }
    url->clear();
    return true;
}

bool queryStationOrigin(const QSqlDatabase &db, const QString &stationId, StationOrigin *origin,
                        QSqlError *error)
{
    Q_ASSERT(origin);
    // Older catalogues lack the columns; every station in them came from the classic
    // directory.
    const QSqlRecord columns = db.record(QStringLiteral("stations"));
    // record() returns an empty record instead of an error. Without the probe below, an unreadable
    // file would look like a catalogue that merely lacks the source column, and its stations would
    // pass as classic.
    if (columns.isEmpty()) {
        // No such table, or the file is no catalogue: the same failure a query would report.
        QSqlQuery probe(db);
        // LIMIT 0 asks for no rows; all that matters is whether the statement runs.
        if (!probe.exec(QStringLiteral("SELECT * FROM stations LIMIT 0"))) {
            if (error)
                *error = probe.lastError();
            return false;
        }
    }
    if (!columns.contains(QStringLiteral("source"))) {
        *origin = StationOrigin();
        return true;
    }
    // NULL stands in for a missing uuid column, so value(1) exists with both statements and reads
    // as empty.
    const bool hasUuid = columns.contains(QStringLiteral("uuid"));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString statement =
        hasUuid ? QStringLiteral("SELECT source, uuid FROM stations WHERE id = ?")
                : QStringLiteral("SELECT source, NULL FROM stations WHERE id = ?");
    if (!query.prepare(statement)) {
        if (error)
            *error = query.lastError();
        return false;
    }
    query.addBindValue(stationId);
    if (!query.exec()) {
        if (error)
            *error = query.lastError();
        return false;
    }
    // Starts out as classic, so an unknown id, which gives no row, and an empty source both keep
    // that value.
    StationOrigin found;
    if (query.next()) {
        const QString source = query.value(0).toString();
        if (!source.isEmpty())
            found.source = source;
        found.uuid = query.value(1).toString();
    } else if (query.lastError().isValid()) {
        if (error)
            *error = query.lastError();
        return false;
    }
    *origin = std::move(found);
    return true;
}
