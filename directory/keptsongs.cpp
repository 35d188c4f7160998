/*
 * Keeps the list of saved songs in a table with one row per file path. Only add() may create the
 * database; the other methods open it without creating and report nothing found or nothing done
 * when that fails. The row id ties them together: add() returns it, songs() hands it out, and
 * remove() takes it, as dropMissing() does for its own clean-up.
 */
#include "directory/keptsongs.h"

#include "directory/stationprefs.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(lcDirectory)

namespace
{
// The UNIQUE path is what makes the INSERT OR REPLACE in add() replace a song's row. The column
// kept holds milliseconds since the epoch.
const char schema[] = "CREATE TABLE IF NOT EXISTS kept_songs (id INTEGER PRIMARY KEY, "
                      "title TEXT NOT NULL, station TEXT NOT NULL, path TEXT NOT NULL UNIQUE, "
                      "seconds INTEGER NOT NULL, kept INTEGER NOT NULL, cover BLOB)";
} // namespace

KeptSongs::KeptSongs(const QString &path) : UserDatabase(path, "songs") {}

bool KeptSongs::open(bool create) const
{
    return openUserTables(connectionName, filePath, create, {schema});
}

qint64 KeptSongs::add(const KeptSong &song)
{
    if (song.path.isEmpty() || !open(true))
        return 0;
    // Replacing deletes the old row and inserts a new one with a new id, so an id remembered for
    // this file from before must not be used again.
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO kept_songs "
                                 "(title, station, path, seconds, kept, cover) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"));
    // An empty text is bound as NULL unless it is made a text.
    const auto text = [](const QString &value) {
        return value.isNull() ? QStringLiteral("") : value;
    };
    // Both columns are NOT NULL, so a null text bound as it is would make the insert fail.
    query.addBindValue(text(song.title));
    query.addBindValue(text(song.station));
    query.addBindValue(song.path);
    query.addBindValue(qMax(0, song.seconds));
    // A song without a valid time counts as kept now, which gives it a proper place in the order
    // of songs().
    const QDateTime kept = song.kept.isValid() ? song.kept : QDateTime::currentDateTime();
    query.addBindValue(kept.toMSecsSinceEpoch());
    // A cover above 32 * 1024 = 32768 bytes is left out whole, as a cut picture would be of no
    // use; the song is still listed.
    query.addBindValue(song.cover.size() <= thumbnailBytes ? song.cover : QByteArray());
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return 0;
    }
    return query.lastInsertId().toLongLong();
}

QList<KeptSong> KeptSongs::songs(int limit) const
{
    QList<KeptSong> found;
    if (!open(false))
        return found;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.setForwardOnly(true);
    // Songs kept in the same millisecond are ordered by id, the later row first.
    query.prepare(QStringLiteral("SELECT id, title, station, path, seconds, kept, cover "
                                 "FROM kept_songs ORDER BY kept DESC, id DESC LIMIT ?"));
    query.addBindValue(limit);
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return found;
    }
    while (query.next()) {
        KeptSong song;
        song.id = query.value(0).toLongLong();
        song.title = query.value(1).toString();
        song.station = query.value(2).toString();
        song.path = query.value(3).toString();
        song.seconds = query.value(4).toInt();
        song.kept = QDateTime::fromMSecsSinceEpoch(query.value(5).toLongLong());
        song.cover = query.value(6).toByteArray();
        found.append(song);
    }
    return found;
}

// True means that the statement ran, also when no row had this id.
bool KeptSongs::remove(qint64 id)
{
    if (!open(false))
        return false;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("DELETE FROM kept_songs WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return false;
    }
    return true;
}

int KeptSongs::dropMissing()
{
    if (!open(false))
        return 0;
    // The ids are gathered first and the block ends the query, so that no rows are deleted while
    // the SELECT is still reading the table.
    QList<qint64> gone;
    {
        QSqlQuery query(QSqlDatabase::database(connectionName, false));
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT id, path FROM kept_songs")))
            return 0;
        while (query.next())
            if (!QFileInfo(query.value(1).toString()).isFile())
                gone << query.value(0).toLongLong();
    }
    int dropped = 0;
    for (const qint64 id : std::as_const(gone))
        dropped += remove(id) ? 1 : 0;
    return dropped;
}
