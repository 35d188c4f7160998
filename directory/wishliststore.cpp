/*
 * Keeps wishlist entries and watched stations in two tables of one SQL database file. Public
 * methods first check their input, then call open(), and only then run a statement on the
 * connection named by connectionName. Adding an entry or watching a station opens with create set;
 * reading, changing and removing do not. Failures come back as false, 0 or an empty list, so a
 * caller cannot tell an unreadable file from an empty one.
 */
#include "directory/wishliststore.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(lcDirectory)

namespace
{
// IF NOT EXISTS lets these statements meet a file that already has the tables. It also means that
// a column changed here does not reach a table made earlier.
const char *const schema[] = {
    "CREATE TABLE IF NOT EXISTS wishlist (id INTEGER PRIMARY KEY, artist TEXT NOT NULL, "
    "title TEXT NOT NULL, exclusions TEXT NOT NULL, again INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS watched_stations (station TEXT PRIMARY KEY, name TEXT NOT NULL, "
    "address TEXT NOT NULL, added INTEGER NOT NULL)",
};

// Exclusions are words: none holds a line break.
const QChar exclusionSeparator = QLatin1Char('\n');

// An empty text is bound as NULL unless it is made a text.
QString text(const QString &value)
{
    // The text columns are NOT NULL, so a null string bound as it is would make the whole
    // statement fail.
    return value.isNull() ? QStringLiteral("") : value;
}

QString joined(const QStringList &exclusions)
{
    QStringList clean;
    // A line break inside an exclusion would split it in two on reading. The list "live",
    // "radio\nedit" is stored as "live\nradio edit" and comes back as two exclusions, not three.
    for (const QString &excluded : exclusions)
        clean << QString(excluded).replace(exclusionSeparator, QLatin1Char(' '));
    return clean.join(exclusionSeparator);
}

} // namespace

WishlistStore::WishlistStore(const QString &path) : UserDatabase(path, "wishlist") {}

bool WishlistStore::open(bool create) const
{
    return openUserTables(connectionName, filePath, create,
                          QList<const char *>(std::begin(schema), std::end(schema)));
}

bool WishlistStore::exec(const QString &statement, const QVariantList &values) const
{
    // The false keeps Qt from opening the connection by itself, so open() must have succeeded
    // before.
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(statement);
    // Values are bound by position: their order must be that of the question marks.
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return false;
    }
    return true;
}

QList<WishEntry> WishlistStore::entries() const
{
    QList<WishEntry> found;
    if (!open(false))
        return found;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT id, artist, title, exclusions, again FROM wishlist ORDER BY id"))) {
        qCDebug(lcDirectory) << query.lastError();
        return found;
    }
    while (query.next()) {
        WishEntry entry;
        entry.id = query.value(0).toLongLong();
        entry.artist = query.value(1).toString();
        entry.title = query.value(2).toString();
        const QString exclusions = query.value(3).toString();
        // Splitting an empty text would give a list with one empty exclusion instead of an empty
        // list.
        if (!exclusions.isEmpty())
            entry.exclusions = exclusions.split(exclusionSeparator);
        entry.again = query.value(4).toBool();
        found << entry;
    }
    return found;
}

qint64 WishlistStore::add(const WishEntry &entry)
{
    // open() stands last, so that a refused entry does not create the file.
    if ((entry.artist.isEmpty() && entry.title.isEmpty()) || !open(true))
        return 0;
    for (const WishEntry &kept : entries()) {
        if (kept == entry)
            return kept.id;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral(
        "INSERT INTO wishlist (artist, title, exclusions, again) VALUES (?, ?, ?, ?)"));
    query.addBindValue(text(entry.artist));
    query.addBindValue(text(entry.title));
    query.addBindValue(text(joined(entry.exclusions)));
    query.addBindValue(entry.again ? 1 : 0);
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return 0;
    }
    // The id column is SQLite's row id, numbered from 1 here, which leaves 0 free for failure.
    // Without AUTOINCREMENT the highest number is given again once freed: with 1, 2 and 3 kept,
    // removing 3 makes the next entry 3.
    return query.lastInsertId().toLongLong();
}

bool WishlistStore::update(const WishEntry &entry)
{
    if (entry.id <= 0 || (entry.artist.isEmpty() && entry.title.isEmpty()) || !open(false))
        return false;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral(
        "UPDATE wishlist SET artist = ?, title = ?, exclusions = ?, again = ? WHERE id = ?"));
    query.addBindValue(text(entry.artist));
    query.addBindValue(text(entry.title));
    query.addBindValue(text(joined(entry.exclusions)));
    query.addBindValue(entry.again ? 1 : 0);
    query.addBindValue(entry.id);
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return false;
    }
    // SQLite counts a matched row even if its values stay the same, so 0 means that no entry has
    // this id.
    return query.numRowsAffected() == 1;
}

bool WishlistStore::remove(qint64 id)
{
    if (!open(false))
        return false;
    // Deleting an id that is not there is no SQL error and also returns true.
    return exec(QStringLiteral("DELETE FROM wishlist WHERE id = ?"), {id});
}

QList<KeptStation> WishlistStore::watched() const
{
    QList<KeptStation> found;
    if (!open(false))
        return found;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.setForwardOnly(true);
    // The row id settles the order of stations added in the same millisecond.
    if (!query.exec(QStringLiteral(
            "SELECT station, name, address FROM watched_stations ORDER BY added, rowid"))) {
        qCDebug(lcDirectory) << query.lastError();
        return found;
    }
    while (query.next())
        found << KeptStation{query.value(0).toString(), query.value(1).toString(),
                             query.value(2).toString()};
    return found;
}

bool WishlistStore::isWatched(const QString &stationKey) const
{
    if (stationKey.isEmpty() || !open(false))
        return false;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("SELECT 1 FROM watched_stations WHERE station = ?"));
    query.addBindValue(stationKey);
    // False also covers a query that failed, which is not logged here.
    return query.exec() && query.next();
}

bool WishlistStore::watch(const KeptStation &station)
{
    if (station.key.isEmpty() || station.address.isEmpty() || !open(true))
        return false;
    // The update leaves the added column alone, and watched() sorts by it, so the station does not
    // move to the end.
    if (isWatched(station.key))
        return exec(
            QStringLiteral("UPDATE watched_stations SET name = ?, address = ? WHERE station = ?"),
            {text(station.name), station.address, station.key});
    return exec(
        QStringLiteral("INSERT INTO watched_stations (station, name, address, added) "
                       "VALUES (?, ?, ?, ?)"),
        {station.key, text(station.name), station.address, QDateTime::currentMSecsSinceEpoch()});
}

bool WishlistStore::unwatch(const QString &stationKey)
{
    if (!open(false))
        return false;
    return exec(QStringLiteral("DELETE FROM watched_stations WHERE station = ?"), {stationKey});
}
