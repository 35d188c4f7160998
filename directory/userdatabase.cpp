/*
 * Settles the file and a connection name made unique by the object's address; opening is left to
 * the derived store, and the destructor removes only a connection that was added.
 */
#include "directory/userdatabase.h"

#include "directory/stationprefs.h"

#include <QSqlDatabase>

UserDatabase::UserDatabase(const QString &path, const char *kind)
    : filePath(path.isEmpty() ? StationPreferences::defaultPath() : path),
      connectionName(QStringLiteral("tunecatch-%1-%2")
                         .arg(QLatin1String(kind))
                         .arg(reinterpret_cast<quintptr>(this), 0, 16))
{
}

UserDatabase::~UserDatabase()
{
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
}
