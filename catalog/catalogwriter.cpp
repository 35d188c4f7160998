/*
 * Writes stations into an SQLite catalogue, either a new one or a copy of an existing one. All
 * work happens on a temporary file in the target's folder, which takes the target's name only
 * after every step has succeeded, so a failed run leaves the old catalogue as it was. writeCatalog
 * chooses between merging and starting anew, and writeCatalogFrom prepares the file, the
 * connection and the final rename. In between, CatalogWriter loads what the catalogue already
 * holds, settles the ids and inserts the rows in one transaction. Errors go to the Diagnostics
 * object where they arise, and the callers pass on only false.
 */
#include "catalog/catalogwriter.h"

#include "catalog/diagnostics.h"
#include "catalog/genrenames.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{

// Both the step between progress messages and the smallest number of stations that gets any:
// 120000 stations report at 50000 and 100000, 49999 report nothing.
constexpr int ProgressEvery = 50000;

// A driver may report a failure with no text, and the message would then end in nothing.
QString sqlErrorText(const QSqlError &error)
{
    return error.text().isEmpty() ? QStringLiteral("unknown database error") : error.text();
}

// Catalogues made before stations recorded their source lack these two columns; readers
// take a missing source as 'classic', so merging into such a catalogue adds them with that
// default and the stations already there keep meaning what they meant.
const char *const SourceColumns[] = {
    "ALTER TABLE stations ADD COLUMN source TEXT NOT NULL DEFAULT 'classic'",
    "ALTER TABLE stations ADD COLUMN uuid TEXT",
};
// Nor do older catalogues have what the station list shows beside a name; the stations there
// have nothing for them (NULL).
const struct {
    const char *name;
    const char *statement;
} DetailColumns[] = {
    {"bitrate", "ALTER TABLE stations ADD COLUMN bitrate INTEGER"},
    {"country", "ALTER TABLE stations ADD COLUMN country TEXT"},
    {"language", "ALTER TABLE stations ADD COLUMN language TEXT"},
    {"tags", "ALTER TABLE stations ADD COLUMN tags TEXT"},
    {"homepage", "ALTER TABLE stations ADD COLUMN homepage TEXT"},
    {"favicon", "ALTER TABLE stations ADD COLUMN favicon TEXT"},
};

// The schema of a new catalogue, which already holds the columns the two lists above add to older
// ones. A new station column therefore belongs here, in DetailColumns and in the INSERT of
// insertStations.
const char *const SchemaStatements[] = {
    "CREATE TABLE genres(id INTEGER PRIMARY KEY, genre TEXT NOT NULL UNIQUE)",
    "CREATE TABLE stations(id INTEGER PRIMARY KEY, name TEXT NOT NULL, format TEXT NOT NULL, "
    "popularity INTEGER NOT NULL DEFAULT 0, source TEXT NOT NULL DEFAULT 'classic', uuid TEXT, "
    "bitrate INTEGER, country TEXT, language TEXT, tags TEXT, homepage TEXT, favicon TEXT)",
    // The genre query walks from a genre to its stations: (genre_id, station_id) as the key
    // makes that a range search that never touches the table itself.
    "CREATE TABLE stations_genres(genre_id INTEGER NOT NULL REFERENCES genres(id), "
    "station_id INTEGER NOT NULL REFERENCES stations(id), PRIMARY KEY(genre_id, station_id)) "
    "WITHOUT ROWID",
    "CREATE TABLE stations_addr(station_id INTEGER NOT NULL REFERENCES stations(id), "
    "url TEXT NOT NULL)",
    "CREATE INDEX stations_addr_station ON stations_addr(station_id)",
};

// The least a file must have to be merged into. Columns that run() can add itself are not listed,
// or older catalogues would be refused.
struct RequiredTable {
    const char *name;
    QStringList columns;
};

// Goes through all tables and columns before it returns, so one run reports everything that is
// absent. The path serves only the messages.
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
        if (record.isEmpty()) {
            diag->error(path, QStringLiteral("not a station catalogue: no table \"%1\"")
                                  .arg(QLatin1String(table.name)));
            ok = false;
            // Without the table, each of its columns would be reported as well.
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

// One object serves one run: the sets, the genre map and the largest id start empty and describe
// the catalogue being written. The database must be open already, and the caller closes it.
class CatalogWriter
{
public:
    CatalogWriter(QSqlDatabase db, Diagnostics *diag) : m_db(db), m_diag(diag) {}

    // The target only names the catalogue in messages; the rows go to the open database. When
    // merging, the list is changed in place: stations already known are dropped from it and the
    // rest get new ids.
    bool run(const QString &target, QList<CatalogStation> &stations, bool merge)
    {
        // Keeps the rollback journal in memory rather than in a file beside the database. That
        // risks only the temporary file if the program dies midway. SQLite cannot change the
        // journal mode inside a transaction, so this comes first.
        if (!exec(QStringLiteral("PRAGMA journal_mode=MEMORY")))
            return false;
        if (merge) {
            // The schema check has to pass first, because loadExisting selects from the tables and
            // columns it confirms.
            if (!checkExistingSchema(m_db, target, m_diag) || !loadExisting(target))
                return false;
        }
        // One transaction around schema changes and inserts makes them succeed or fail together,
        // and spares SQLite a commit for each row.
        if (!m_db.transaction())
            return dbError(m_db.lastError());
        if (merge && !m_hasSource) {
            for (const char *statement : SourceColumns) {
                if (!exec(QLatin1String(statement)))
                    return false;
            }
        }
        if (merge) {
            // Each column is looked up by itself, so a catalogue that has only some of them gets
            // just the others.
            const QSqlRecord columns = m_db.record(QStringLiteral("stations"));
            for (const auto &column : DetailColumns) {
                if (!columns.contains(QLatin1String(column.name)) &&
                    !exec(QLatin1String(column.statement)))
                    return false;
            }
        }
        if (!merge) {
            for (const char *statement : SchemaStatements) {
                if (!exec(QLatin1String(statement)))
                    return false;
            }
            // A new catalogue starts with a row for every one of these names, whether or not a
            // station uses it. Other genres are added as stations bring them.
            for (const QString &name : uniqueGenreNames()) {
                if (!genreId(name))
                    return false;
            }
        }
        // The ids must be final before the first insert, since the genre links and addresses refer
        // to stations by them.
        if (!assignIds(stations, merge) || !insertStations(stations))
            return false;
        if (!m_db.commit())
            return dbError(m_db.lastError());
        // Gathers the statistics SQLite's query planner uses, after the commit so that it sees the
        // finished tables. A failure here still fails the run, and the caller then discards the
        // file.
        return exec(QStringLiteral("ANALYZE"));
    }

private:
    // Reports the error and returns false every time, so that a caller can report and leave in a
    // single return statement.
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

    // Reads what the merge compares against: genre ids, the largest station id, addresses and
    // uuids. It runs before the source columns are added, so m_hasSource tells how the catalogue
    // was found.
    bool loadExisting(const QString &target)
    {
        QSqlQuery query(m_db);
        // The rows are read once from first to last, so Qt need not keep those already passed. It
        // must be set before exec.
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT id, genre FROM genres")))
            return dbError(query.lastError());
        while (query.next())
            m_genres.insert(query.value(1).toString(), query.value(0).toLongLong());
        if (!query.exec(QStringLiteral("SELECT max(CAST(id AS INTEGER)) FROM stations")) ||
            !query.next())
            return dbError(query.lastError());
        // A table without stations gives one row holding NULL, which converts to 0, so the first
        // id assigned is 1.
        m_largestId = query.value(0).toLongLong();
        if (!query.exec(QStringLiteral("SELECT url FROM stations_addr")))
            return dbError(query.lastError());
        while (query.next())
            m_knownUrls.insert(query.value(0).toString());
        // The uuid column stands for both source columns here, since run() adds the two together.
        m_hasSource = m_db.record(QStringLiteral("stations")).contains(QStringLiteral("uuid"));
        if (m_hasSource) {
            if (!query.exec(QStringLiteral("SELECT uuid FROM stations WHERE uuid IS NOT NULL")))
                return dbError(query.lastError());
            while (query.next())
                m_knownUuids.insert(query.value(0).toString());
        }
        m_diag->progress(
            QStringLiteral("%1: merging after station id %2").arg(target).arg(m_largestId));
        return true;
    }

    // Drops known stations when merging, then gives an id to every station without one. Returns
    // false only when two stations ask for the same id.
    bool assignIds(QList<CatalogStation> &stations, bool merge)
    {
        if (merge) {
            // A station already in the catalogue (same address) is not added a second time.
            QList<CatalogStation> fresh;
            // Addresses are compared as exact text, and a single match is enough to leave the
            // station out, even if its other addresses are new.
            for (CatalogStation &station : stations) {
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
                if (!station.uuid.isEmpty() && m_knownUuids.contains(station.uuid)) {
                    m_diag->warning(station.origin,
                                    QStringLiteral("station %1 is already in the catalogue; "
                                                   "station not added")
                                        .arg(station.uuid));
                    continue;
                }
                // The incoming id may belong to another station in this catalogue, so the second
                // loop below numbers every merged station afresh.
                station.id = 0;
                // The classic tune-in asks for a station by its id, which merging replaces:
                // such a station can only replay its stored address now.
                if (station.source == ClassicSource)
                    station.source = UserSource;
                fresh.append(std::move(station));
            }
            stations = std::move(fresh);
        }
        // Two passes keep assigned ids clear of given ones. For the ids 5, 0, 9, 0 the first pass
        // raises m_largestId to 9, and the second hands out 10 and 11. In a single pass the second
        // station would get 6, which a later station might ask for. Negative ids count as absent,
        // like 0.
        QHash<qint64, QString> used;
        for (const CatalogStation &station : std::as_const(stations)) {
            if (station.id <= 0)
                continue;
            const auto previous = used.constFind(station.id);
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
        // Failure is told by 0, which SQLite does not hand out here, as it numbers the rows of an
        // empty table from 1. The error has been reported by then.
        QSqlQuery insert(m_db);
        insert.prepare(QStringLiteral("INSERT INTO genres(genre) VALUES(?)"));
        insert.addBindValue(name);
        if (!insert.exec()) {
            dbError(insert.lastError());
            return 0;
        }
        const qint64 id = insert.lastInsertId().toLongLong();
        // Remembered so that the next station with this genre finds it without a query and does
        // not break the UNIQUE rule.
        m_genres.insert(name, id);
        return id;
    }

    // The three statements are prepared once and bound anew for each row. It runs inside run()'s
    // transaction, so leaving early on an error keeps none of the rows.
    bool insertStations(const QList<CatalogStation> &stations)
    {
        QSqlQuery station(m_db);
        QSqlQuery link(m_db);
        QSqlQuery address(m_db);
        if (!station.prepare(
                QStringLiteral("INSERT INTO stations(id, name, format, popularity, source, uuid, "
                               "bitrate, country, language, tags, homepage, favicon) "
                               "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
            return dbError(station.lastError());
        // A station may name one genre twice; the second link would break the primary key, and OR
        // IGNORE skips it.
        if (!link.prepare(QStringLiteral(
                "INSERT OR IGNORE INTO stations_genres(genre_id, station_id) VALUES(?, ?)")))
            return dbError(link.lastError());
        if (!address.prepare(
                QStringLiteral("INSERT INTO stations_addr(station_id, url) VALUES(?, ?)")))
            return dbError(address.lastError());

        const bool showProgress = stations.size() >= ProgressEvery;
        qsizetype done = 0;
        for (const CatalogStation &s : stations) {
            // Positions count from 0 and follow the column order of the INSERT above, so a change
            // to one needs the same change to the other.
            station.bindValue(0, s.id);
            station.bindValue(1, s.name);
            station.bindValue(2, s.format);
            station.bindValue(3, s.popularity);
            station.bindValue(4, s.source);
            station.bindValue(5, s.uuid.isEmpty() ? QVariant() : QVariant(s.uuid));
            // Unknown details are stored as NULL rather than as empty text, which is also what
            // older stations have in columns added by a merge.
            const auto text = [](const QString &value) {
                return value.isEmpty() ? QVariant() : QVariant(value);
            };
            station.bindValue(6, s.bitrate > 0 ? QVariant(s.bitrate) : QVariant());
            station.bindValue(7, text(s.country));
            station.bindValue(8, text(s.language));
            station.bindValue(9, text(s.tags));
            station.bindValue(10, text(s.homepage));
            station.bindValue(11, text(s.favicon));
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
            // The count advances only when progress is shown, because && stops before it
            // otherwise.
            if (showProgress && ++done % (ProgressEvery) == 0)
                m_diag->progress(
                    QStringLiteral("%1 of %2 stations written").arg(done).arg(stations.size()));
        }
        return true;
    }

    QSqlDatabase m_db;
    Diagnostics *m_diag;
    // Genre name to id, filled from the catalogue when merging and by genreId for each genre
    // added.
    QHash<QString, qint64> m_genres;
    // These two sets hold what the catalogue had before the merge; they stay empty for a new one.
    QSet<QString> m_knownUrls;
    QSet<QString> m_knownUuids;
    bool m_hasSource = false;
    // The largest id in use so far; the next one assigned is one higher.
    qint64 m_largestId = 0;
};

// Copies in pieces of 1 MiB, so memory use does not grow with the catalogue. The destination must
// be open for writing and is written from its current position.
bool copyInto(const QString &from, QFile *to, Diagnostics *diag)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        diag->error(from, QStringLiteral("cannot read: %1").arg(source.errorString()));
        return false;
    }
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        // An empty read alone is not a failure; only the file's error state tells one from the end
        // of the data.
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            diag->error(from, QStringLiteral("cannot read: %1").arg(source.errorString()));
            return false;
        }
        if (to->write(chunk) != chunk.size()) {
            diag->error(to->fileName(), QStringLiteral("cannot write: %1").arg(to->errorString()));
            return false;
        }
    }
    return to->flush();
}

} // namespace

// Merging into a path with no file becomes a plain new catalogue. A folder at that path also
// counts as nothing to merge, and writeCatalogFrom then refuses it.
bool writeCatalog(const QString &path, QList<CatalogStation> stations, bool merge,
                  Diagnostics *diag)
{
    const QFileInfo target(path);
    const bool mergeExisting = merge && target.exists() && !target.isDir();
    if (merge && !target.exists() && target.absoluteDir().exists())
        diag->progress(QStringLiteral("%1: no catalogue yet, making a new one").arg(path));
    return writeCatalogFrom(path, mergeExisting ? path : QString(), std::move(stations), diag);
}

// An empty base means a new catalogue; otherwise the stations are merged into a copy of base,
// which may be a different file from path. The cancel flag may be null.
bool writeCatalogFrom(const QString &path, const QString &base, QList<CatalogStation> stations,
                      Diagnostics *diag, const std::atomic_bool *cancel)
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
    const bool mergeExisting = !base.isEmpty();

    // It lies in the target's own folder because a rename works only within one file system.
    QTemporaryFile temp(folder.filePath(target.fileName() + QStringLiteral(".XXXXXX.tmp")));
    // The scope guard below takes over removal, since it knows whether the file has become the
    // catalogue.
    temp.setAutoRemove(false);
    if (!temp.open()) {
        diag->error(path, QStringLiteral("cannot make a temporary file in %1: %2")
                              .arg(folder.path(), temp.errorString()));
        return false;
    }
    const QString tempPath = temp.fileName();
    bool renamed = false;
    // Covers each return from here on, whether the copy, the database work, a cancel or the rename
    // ends the call.
    const auto cleanUp = qScopeGuard([&] {
        if (!renamed) {
            QFile::remove(tempPath);
            QFile::remove(tempPath + QStringLiteral("-journal"));
        }
    });
    if (mergeExisting && !copyInto(base, &temp, diag))
        return false;
    // SQLite opens the file by name from here on. For a new catalogue it is zero bytes long, which
    // SQLite takes as an empty database.
    temp.close();

    // Each call gets its own connection, so the builder can run next to other users of QtSql.
    static QAtomicInteger<quint32> serial;
    const QString connection =
        QStringLiteral("tunecatch-catalog-writer-%1").arg(serial.fetchAndAddRelaxed(1));
    bool written = false;
    {
        // The inner block ends the life of this handle and of the writer's copy before
        // removeDatabase, which Qt requires to be called with no handle or query left on the
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(tempPath);
        if (!db.open()) {
            diag->error(tempPath, sqlErrorText(db.lastError()));
        } else {
            CatalogWriter writer(db, diag);
            // On failure the open transaction dies with the connection and the file with it.
            written = writer.run(mergeExisting ? base : path, stations, mergeExisting);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (!written)
        return false;
    // The flag is read once, at the last point where the target is still untouched; a cancel
    // raised during the writing takes effect here.
    if (cancel && cancel->load()) {
        diag->error(path, QStringLiteral("cancelled; the catalogue is unchanged"));
        return false;
    }

    // QTemporaryFile makes its file accessible to the owner alone, and the rename would carry that
    // over. A new catalogue becomes readable by everyone, and a replaced one keeps its
    // permissions.
    QFile::Permissions permissions =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (target.exists())
        permissions = QFile::permissions(path);
    QFile::setPermissions(tempPath, permissions);

    std::error_code ec;
    // Replaces an existing target in one step, whereas QFile::rename refuses when the new name is
    // taken.
    std::filesystem::rename(
        std::filesystem::path(QFile::encodeName(tempPath).toStdString()),
        std::filesystem::path(QFile::encodeName(target.absoluteFilePath()).toStdString()), ec);
    if (ec) {
        diag->error(path, QStringLiteral("cannot put the catalogue in place: %1")
                              .arg(QString::fromLocal8Bit(ec.message().c_str())));
        return false;
    }
    // Tells the guard that the temporary name is gone and nothing is left to remove.
    renamed = true;
    return true;
}
