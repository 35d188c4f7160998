#include "covers/coversearch.h"

namespace CoverSearch
{

QUrl searchUrl(const QString &serviceBase, const QString &title)
{
    const QString separator = QStringLiteral(" - ");
    const int at = int(title.indexOf(separator));
    if (at < 0)
        return QUrl();
    const QString artist = title.left(at);
    QString song = title.mid(at + separator.size());
    const int addition = int(song.indexOf(QStringLiteral(" (")));
    if (addition >= 0)
        song.truncate(addition);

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
