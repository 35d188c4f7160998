#pragma once

#include "directory/stationprefs.h"
#include "directory/userdatabase.h"
#include "directory/wishlist.h"

#include <QList>
#include <QString>

// The wishlist and the stations watched for it, kept in the user's data file ("user.db",
// beside the station settings) in tables of their own. The file is made with the first entry
// or watched station; reading a missing file finds nothing and creates nothing.
class WishlistStore final : private UserDatabase
{
    Q_DISABLE_COPY(WishlistStore)

public:
    // path empty: StationPreferences::defaultPath().
    explicit WishlistStore(const QString &path = QString());

    QString path() const { return filePath; }

    // In the order they were added; empty also when the file cannot be read.
    QList<WishEntry> entries() const;
    // Keeps a new entry and returns its id; 0 when it could not be written. An entry that is
    // kept already (the same fields) is not kept twice: its id is returned.
    qint64 add(const WishEntry &entry);
    // Replaces the fields of the entry with entry.id. False when there is no such entry or it
    // could not be written.
    bool update(const WishEntry &entry);
    bool remove(qint64 id);

    // The stations watched, in the order they were added.
    QList<KeptStation> watched() const;
    bool isWatched(const QString &stationKey) const;
    // A station watched already keeps its place, with the new name and address.
    bool watch(const KeptStation &station);
    bool unwatch(const QString &stationKey);

private:
    bool open(bool create) const;
    bool exec(const QString &statement, const QVariantList &values) const;
};
