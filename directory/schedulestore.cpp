/*
 * Keeps schedules as rows of one SQL table, reached through a named database connection. The
 * public operations on rows first call open(), which reuses an open connection or opens the file
 * and makes sure of the table, and then take the same connection by its name. Only add() asks for
 * a missing file to be created. A failed statement is written to the debug log and shows to the
 * caller as an empty list, 0 or false.
 */
#include "directory/schedulestore.h"

#include "directory/stationprefs.h"

#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

Q_LOGGING_CATEGORY(lcSchedule, "tunecatch.schedule")

ScheduleStore::ScheduleStore(const QString &path) : UserDatabase(path, "schedules") {}

bool ScheduleStore::open(bool create) const
{
    if (filePath.isEmpty())
        return false;
    // false keeps database() from opening a closed connection by itself, which would pass over the
    // create choice.
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (db.isOpen())
        return true;
    db = openUserDatabase(connectionName, filePath, create);
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    // The start is kept as local date and time text: a weekly run stays at its hour across a
    // change of daylight saving time.
    if (!query.exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS schedules ("
                           "id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
                           "address TEXT NOT NULL, start TEXT NOT NULL, "
                           "length_seconds INTEGER NOT NULL, weekdays INTEGER NOT NULL)"))) {
        qCDebug(lcSchedule) << query.lastError();
        // Closed again, or the next call would find the connection open, return true early and
        // work without the table.
        db.close();
        return false;
    }
    return true;
}

QList<Schedule> ScheduleStore::schedules() const
{
    QList<Schedule> found;
    if (!open(false))
        return found;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    if (!query.exec(QStringLiteral("SELECT id, name, address, start, length_seconds, weekdays "
                                   "FROM schedules ORDER BY id"))) {
        qCDebug(lcSchedule) << query.lastError();
        return found;
    }
    while (query.next()) {
        Schedule s;
        s.id = query.value(0).toLongLong();
        s.stationName = query.value(1).toString();
        s.address = query.value(2).toString();
        s.start = QDateTime::fromString(query.value(3).toString(), Qt::ISODate);
        s.lengthSeconds = query.value(4).toInt();
        // Only the low seven bits count: a stored 0xff is read as 0x7f. add() applies the same
        // mask when writing.
        s.weekdays = query.value(5).toInt() & 0x7f;
        found.append(s);
    }
    return found;
}

// The id inside schedule is ignored, as the table assigns one. AUTOINCREMENT does not hand out the
// id of a removed schedule again, so an old id cannot come to mean a new one.
qint64 ScheduleStore::add(const Schedule &schedule)
{
    if (!open(true))
        return 0;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("INSERT INTO schedules (name, address, start, length_seconds, "
                                 "weekdays) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(schedule.stationName);
    query.addBindValue(schedule.address);
    // Converted first because a UTC time would be written with a "Z". Local time is written
    // without an offset, and schedules() reads such text back as local time.
    query.addBindValue(schedule.start.toLocalTime().toString(Qt::ISODate));
    query.addBindValue(schedule.lengthSeconds);
    query.addBindValue(schedule.weekdays & 0x7f);
    if (!query.exec()) {
        qCDebug(lcSchedule) << query.lastError();
        return 0;
    }
    return query.lastInsertId().toLongLong();
}

bool ScheduleStore::remove(qint64 id)
{
    if (!open(false))
        return false;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("DELETE FROM schedules WHERE id=?"));
    query.addBindValue(id);
    if (!query.exec()) {
        qCDebug(lcSchedule) << query.lastError();
        return false;
    }
    // Deleting an unknown id is no SQL error but affects no row, so it gives false as well.
    return query.numRowsAffected() > 0;
}
