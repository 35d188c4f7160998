/*
 * Keeps title encodings, favourites and recently played stations in a SQLite file of the
 * listener's own, and makes the keys they are stored under. Each method opens the file when it
 * needs it: reads and removals never make a missing file, while storing something may. Once open,
 * the named connection stays open and later calls reuse it. Favourites and recent stations have
 * the same columns and share one reader, but their positions are read in opposite directions:
 * favourites from the lowest, recent stations from the highest.
 */
#include "directory/stationprefs.h"

#include "directory/stationcatalog.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(lcDirectory)

namespace
{
// These run at each opening, so every statement must do nothing when its table is there. The
// primary key on station is what lets the writes below replace or update a row instead of adding a
// second one.
const char *const schema[] = {
    "CREATE TABLE IF NOT EXISTS station_settings ("
    "station TEXT PRIMARY KEY NOT NULL, title_encoding TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS favourites (station TEXT PRIMARY KEY NOT NULL, "
    "name TEXT NOT NULL, address TEXT NOT NULL, position INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS recent (station TEXT PRIMARY KEY NOT NULL, "
    "name TEXT NOT NULL, address TEXT NOT NULL, position INTEGER NOT NULL)",
};
} // namespace

StationPreferences::StationPreferences(const QString &path) : UserDatabase(path, "user") {}

// A connection already open is returned as it is, without a look at path, so one name must stand
// for one file.
QSqlDatabase openUserDatabase(const QString &connectionName, const QString &path, bool create)
{
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    if (db.isOpen() || path.isEmpty())
        return db;
    if (!QFileInfo(path).isFile()) {
        if (!create)
            return db;
        // SQLite makes a missing file but not its folder.
        QDir().mkpath(QFileInfo(path).absolutePath());
    }
    db.setDatabaseName(path);
    if (!db.open())
        qCDebug(lcDirectory) << db.lastError();
    return db;
}

QString StationPreferences::defaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QLatin1String("/user.db");
}

bool openUserTables(const QString &connectionName, const QString &path, bool create,
                    const QList<const char *> &statements)
{
    if (path.isEmpty())
        return false;
    // The statements run only when this call does the opening. Callers sharing a connection name
    // must pass the same statements, or the later ones go without their tables.
    if (QSqlDatabase::database(connectionName, false).isOpen())
        return true;
    QSqlDatabase db = openUserDatabase(connectionName, path, create);
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    for (const char *statement : statements) {
        if (!query.exec(QLatin1String(statement))) {
            qCDebug(lcDirectory) << query.lastError();
            // Left open, the connection would pass the check above at the next call and count as
            // having its tables.
            db.close();
            return false;
        }
    }
    return true;
}

bool StationPreferences::open(bool create) const
{
    return openUserTables(connectionName, filePath, create,
                          QList<const char *>(std::begin(schema), std::end(schema)));
}

QByteArray StationPreferences::titleEncoding(const QString &stationKey) const
{
    if (stationKey.isEmpty() || !open(false))
        return QByteArray();
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("SELECT title_encoding FROM station_settings WHERE station=?"));
    query.addBindValue(stationKey);
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return QByteArray();
    }
    // No row means automatic, as setTitleEncoding() deletes the row for an empty encoding.
    return query.next() ? query.value(0).toString().toLatin1() : QByteArray();
}

bool StationPreferences::setTitleEncoding(const QString &stationKey, const QByteArray &encoding)
{
    if (stationKey.isEmpty())
        return false;
    // Going back to automatic needs no file where there is none.
    if (!open(!encoding.isEmpty()))
        return encoding.isEmpty();
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    if (encoding.isEmpty()) {
        query.prepare(QStringLiteral("DELETE FROM station_settings WHERE station=?"));
        query.addBindValue(stationKey);
    } else {
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO station_settings "
                                     "(station, title_encoding) VALUES (?, ?)"));
        query.addBindValue(stationKey);
        query.addBindValue(QString::fromLatin1(encoding));
    }
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return false;
    }
    return true;
}

// The statement must select key, name and address in that order, as the values are taken by
// position.
QList<KeptStation> StationPreferences::kept(const QString &statement) const
{
    QList<KeptStation> found;
    if (!open(false))
        return found;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    if (!query.exec(statement)) {
        qCDebug(lcDirectory) << query.lastError();
        return found;
    }
    while (query.next())
        found.append(KeptStation{query.value(0).toString(), query.value(1).toString(),
                                 query.value(2).toString()});
    return found;
}

QList<KeptStation> StationPreferences::favourites() const
{
    return kept(QStringLiteral("SELECT station, name, address FROM favourites ORDER BY position"));
}

bool StationPreferences::isFavourite(const QString &stationKey) const
{
    if (stationKey.isEmpty() || !open(false))
        return false;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("SELECT 1 FROM favourites WHERE station=?"));
    query.addBindValue(stationKey);
    return query.exec() && query.next();
}

bool StationPreferences::addFavourite(const KeptStation &station)
{
    if (station.key.isEmpty() || !open(true))
        return false;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    // New stations go to the end: COALESCE turns the NULL of an empty table into 0, so the first
    // gets position 1, and with 1 and 3 left the next gets 4. A conflict does not touch position,
    // which keeps a known station in its place.
    query.prepare(QStringLiteral(
        "INSERT INTO favourites (station, name, address, position) VALUES "
        "(?, ?, ?, (SELECT COALESCE(MAX(position), 0) + 1 FROM favourites)) "
        "ON CONFLICT(station) DO UPDATE SET name=excluded.name, address=excluded.address"));
    query.addBindValue(station.key);
    query.addBindValue(station.name);
    query.addBindValue(station.address);
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return false;
    }
    // Runs after the write, so a callback that reads favourites() sees the change. Calling an
    // empty std::function would throw, hence the test.
    if (favouritesChanged)
        favouritesChanged();
    return true;
}

bool StationPreferences::removeFavourite(const QString &stationKey)
{
    if (stationKey.isEmpty())
        return false;
    // Nothing can be removed from a file that is not there, so that counts as done, without the
    // callback.
    if (!open(false))
        return true;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("DELETE FROM favourites WHERE station=?"));
    query.addBindValue(stationKey);
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return false;
    }
    if (favouritesChanged)
        favouritesChanged();
    return true;
}

QList<KeptStation> StationPreferences::recent() const
{
    return kept(QStringLiteral("SELECT station, name, address FROM recent "
                               "ORDER BY position DESC LIMIT %1")
                    .arg(recentLimit));
}

bool StationPreferences::addRecent(const KeptStation &station)
{
    if (station.key.isEmpty() || !open(true))
        return false;
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery query(db);
    // Unlike a favourite, a station played again moves: its old row is replaced by one with the
    // highest position. With A at 1, B at 2 and C at 3, playing A gives it 4, and recent() lists
    // A, C, B.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO recent (station, name, address, position) "
                                 "VALUES (?, ?, ?, (SELECT COALESCE(MAX(position), 0) + 1 "
                                 "FROM recent))"));
    query.addBindValue(station.key);
    query.addBindValue(station.name);
    query.addBindValue(station.address);
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return false;
    }
    // Trimming follows the insert so that the new station is counted: of 21 rows, the 20 with the
    // highest positions stay and the lowest goes.
    query.prepare(QStringLiteral("DELETE FROM recent WHERE station NOT IN "
                                 "(SELECT station FROM recent ORDER BY position DESC LIMIT ?)"));
    query.addBindValue(recentLimit);
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return false;
    }
    return true;
}

QString stationKey(const QSqlDatabase &catalog, const QString &stationId)
{
    StationOrigin origin;
    // A failed query ends here without trying the address: an imported station would otherwise get
    // an address key this once, and choices stored under its uuid would not be found.
    if (!queryStationOrigin(catalog, stationId, &origin, nullptr))
        return QString();
    if (origin.source == RadioBrowserSource && !origin.uuid.isEmpty())
        return QStringLiteral("radio-browser:") + origin.uuid;
    QString address;
    if (!queryStationAddress(catalog, stationId, &address, nullptr) || address.isEmpty())
        return QString();
    return QStringLiteral("address:") + address;
}
