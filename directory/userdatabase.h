#pragma once

#include <QString>

// One store's own connection to the user's database ("user.db"): the file (the default one
// when no path is given) and a connection name that no other object uses. The connection is
// closed and removed with this object. The stores of user.db derive from it privately, so that
// each is its own connection and its tables can be read from any thread that made it.
class UserDatabase
{
    Q_DISABLE_COPY(UserDatabase)

protected:
    // kind names the store in the connection's name.
    UserDatabase(const QString &path, const char *kind);
    ~UserDatabase();

    const QString filePath;
    const QString connectionName;
};
