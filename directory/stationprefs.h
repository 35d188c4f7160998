#pragma once

#include "directory/userdatabase.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class QSqlDatabase;

// A station the listener keeps (a favourite) or played lately: its key (stationKey()), and
// the name and address it had then, so that it can be listed and played also when the
// catalogue no longer has it or never had it (an address opened by hand).
struct KeptStation {
    QString key;
    QString name;
    QString address;
};

// Opens (or finds open) the named connection to the user's own database at path. A missing
// file is made, with its folder, only when create is set. The connection stays open until
// its owner removes it; an invalid or closed database when it cannot be opened.
QSqlDatabase openUserDatabase(const QString &connectionName, const QString &path, bool create);
// The same, with the tables the statements make (CREATE TABLE IF NOT EXISTS ...) once it is
// open. False when the file cannot be opened or a table cannot be made.
bool openUserTables(const QString &connectionName, const QString &path, bool create,
                    const QList<const char *> &statements);

// What the listener chose for single stations, kept in "user.db" in the application data
// folder: beside the station catalogue, not in it, so that a station list update (which
// replaces the catalogue file) leaves it alone. Stations are named by a key that outlives
// the catalogue's ids (stationKey()). The file is made on the first choice; reading a
// missing file finds nothing and creates nothing.
class StationPreferences final : private UserDatabase
{
    Q_DISABLE_COPY(StationPreferences)

public:
    // path empty: defaultPath().
    explicit StationPreferences(const QString &path = QString());

    // "user.db" in the application data folder; empty when the system names no such folder.
    static QString defaultPath();
    QString path() const { return filePath; }

    // The character set chosen for a station's titles; empty for automatic (also when the
    // file cannot be read).
    QByteArray titleEncoding(const QString &stationKey) const;
    // Keeps the choice; an empty encoding goes back to automatic. False when it could not be
    // written.
    bool setTitleEncoding(const QString &stationKey, const QByteArray &encoding);

    // The favourites, in the order they were added; empty also when the file cannot be read.
    QList<KeptStation> favourites() const;
    bool isFavourite(const QString &stationKey) const;
    // Adds the station (a station already kept keeps its place, with the new name and
    // address). False when it could not be written.
    bool addFavourite(const KeptStation &station);
    bool removeFavourite(const QString &stationKey);
    // Called after every change of the favourites written.
    void setFavouritesChanged(std::function<void()> changed)
    {
        favouritesChanged = std::move(changed);
    }

    // The stations played last, newest first, at most recentLimit.
    static constexpr int recentLimit = 20;
    QList<KeptStation> recent() const;
    // Puts the station first among the recent ones, dropping the oldest beyond recentLimit.
    bool addRecent(const KeptStation &station);

private:
    QList<KeptStation> kept(const QString &statement) const;

    // The connection, opened on first use; with create, the folder and file are made.
    bool open(bool create) const;

    std::function<void()> favouritesChanged;
};

// The key under which a catalogue station's own settings are kept: radio-browser's uuid for a
// station imported from it, else its stored stream address. Empty when the station has
// neither or the catalogue cannot be read.
QString stationKey(const QSqlDatabase &catalog, const QString &stationId);
