/*
 * Wants a station title when the matcher finds an entry for it and, unless that entry allows
 * repeats, kept() has not yet stored its song key.
 */
#include "engine/wishlistwatch.h"

#include "recording/songtags.h"

namespace
{

// Storing and looking up must both use this key, or repeats would go unnoticed.
QString keyOf(const QString &streamTitle)
{
    const SongTags::ArtistTitle split = SongTags::splitTitle(streamTitle);
    return Wishlist::songKey(split.artist, split.title);
}

} // namespace

const WishEntry *WishlistWatch::wanted(const QString &streamTitle) const
{
    const WishEntry *entry = matcher.match(streamTitle);
    if (!entry || (!entry->again && wasKept(streamTitle)))
        return nullptr;
    return entry;
}

void WishlistWatch::kept(const QString &streamTitle)
{
    keptSongs.insert(keyOf(streamTitle));
}

bool WishlistWatch::wasKept(const QString &streamTitle) const
{
    return keptSongs.contains(keyOf(streamTitle));
}
