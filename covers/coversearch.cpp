/*
 * Turns a stream title into an image search address, and picks the first picture's address out of
 * the page that search returns. Both are plain text work: nothing is requested here, and each
 * gives an empty URL when it has nothing to offer.
 */
#include "covers/coversearch.h"

#include "recording/songtags.h"

namespace CoverSearch
{

QString withoutAddition(const QString &song)
{
    // "Song (Live)" is cut at index 4 to "Song"; "Song(Live)" has no blank before the bracket and
    // stays whole.
    const qsizetype addition = song.indexOf(QStringLiteral(" ("));
    return addition >= 0 ? song.left(addition) : song;
}

QUrl searchUrl(const QString &serviceBase, const QString &title)
{
    if (!title.contains(QLatin1String(" - ")))
        return QUrl();
    const SongTags::ArtistTitle split = SongTags::splitTitle(title);
    const QString &artist = split.artist;
    const QString song = withoutAddition(split.title);

    // Built as bytes: "&" in a name becomes %26 and cannot end the q parameter.
    QByteArray address = serviceBase.toUtf8();
    address += "/m/imgres?q=";
    address += QUrl::toPercentEncoding(artist);
    address += '+';
    address += QUrl::toPercentEncoding(song);
    address += "+album+cover&site=images";
    // Strict parsing keeps every percent escape exactly as built.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QUrl imageUrlFromPage(const QByteArray &page)
{
    const QByteArray startMarker("imgurl=");
    const QByteArray endMarker("&amp;");
    const qsizetype start = page.indexOf(startMarker);
    if (start < 0)
        return QUrl();
    const qsizetype from = start + startMarker.size();
    const qsizetype end = page.indexOf(endMarker, from);
    if (end < 0)
        return QUrl();
    const QUrl url(QUrl::fromPercentEncoding(page.mid(from, end - from)));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

} // namespace CoverSearch
