// Feeds arbitrary bytes to the cover search: as a search result page, whose first image
// address is cut out, and as a song title, from which the search address is built.
#include "covers/coversearch.h"
#include "recording/songfile.h"

#include <QDateTime>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QUrl image = CoverSearch::imageUrlFromPage(bytes);
    if (!image.isEmpty() && image.scheme() != QLatin1String("http") &&
        image.scheme() != QLatin1String("https"))
        std::abort();

    const QString title = QString::fromLatin1(bytes);
    const QUrl search = CoverSearch::searchUrl(QStringLiteral("http://127.0.0.1:8080"), title);
    if (!search.isEmpty() && search.path() != QLatin1String("/m/imgres"))
        std::abort();

    const QString name =
        SongFile::nameForTitle(title, QDateTime(QDate(2011, 5, 3), QTime(1, 2, 3)));
    if (name.contains(u'/') || name.toLocal8Bit().size() > SongFile::maxNameBytes)
        std::abort();
    return 0;
}
