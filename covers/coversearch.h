#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace CoverSearch
{

// The image search address for a song title "Artist - Song (addition)": the service's base
// address (scheme, host, optional port) followed by
// "/m/imgres?q=ARTIST+SONG+album+cover&site=images", artist and song percent-encoded as
// UTF-8. An empty URL when the title names no artist (no " - ").
QUrl searchUrl(const QString &serviceBase, const QString &title);

// The song name without the addition a station appends (" (2011 Remaster)", " (Live)"):
// everything from the first " (" on goes, so that a search finds the album.
QString withoutAddition(const QString &song);

// The address of the first result's image in a search page: the bytes between the first
// "imgurl=" and the "&amp;" after it, percent-decoded and read as UTF-8. Empty when the page
// has no such pair, or when the address is not an http or https one: a page must not make
// the program read local files or other schemes.
QUrl imageUrlFromPage(const QByteArray &page);

} // namespace CoverSearch
