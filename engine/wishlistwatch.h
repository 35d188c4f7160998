#pragma once

#include "directory/wishlist.h"

#include <QList>
#include <QSet>
#include <QString>

// What the stations watched for the wishlist share: the wishlist and the songs kept already,
// by their artist and title (Wishlist::songKey), so that a song caught on one station is not
// kept again when this or another one plays it, unless its entry says so (WishEntry::again).
// Lives on the thread of the recordings that use it.
class WishlistWatch final
{
public:
    explicit WishlistWatch(const QList<WishEntry> &entries = {}) : matcher(entries) {}

    void setEntries(const QList<WishEntry> &entries) { matcher = Wishlist::Matcher(entries); }
    bool isEmpty() const { return matcher.isEmpty(); }

    // The entry the station title is wished by, unless the song was kept already and the
    // entry keeps no repeats; null when the title is not wanted.
    const WishEntry *wanted(const QString &streamTitle) const;
    // A song of this station title is kept (caught now, or listed as kept before).
    void kept(const QString &streamTitle);
    bool wasKept(const QString &streamTitle) const;

private:
    Wishlist::Matcher matcher;
    QSet<QString> keptSongs;
};
