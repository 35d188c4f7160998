// Feeds arbitrary bytes to the cover services' answer parsers and, as a song title, to the
// request builders: whatever comes back must be a web address, and release ids must keep
// to the one form that may go into a request path. The verdict on an answer must agree with
// what the parsers find in it, and the bytes as an announced address or Content-Type must
// never let anything but a web address be fetched.
#include "covers/coversources.h"
#include "stream/weburl.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

namespace
{
void requireWebOrEmpty(const QUrl &url)
{
    if (!url.isEmpty() && !isWebUrl(url))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QUrl iTunesImage = CoverSources::iTunesArtworkUrl(bytes);
    const QUrl deezerImage = CoverSources::deezerCoverUrl(bytes);
    requireWebOrEmpty(iTunesImage);
    requireWebOrEmpty(deezerImage);

    static const QRegularExpression mbid(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    QStringList ids = CoverSources::musicBrainzReleaseIds(bytes, 5);
    if (ids.size() > 5 || ids.removeDuplicates() != 0)
        std::abort();
    // Results exactly when the parser finds something, unless the answer reports an error.
    using CoverSources::Verdict;
    const std::pair<const char *, bool> found[] = {{CoverSources::ITunes, !iTunesImage.isEmpty()},
                                                   {CoverSources::Deezer, !deezerImage.isEmpty()},
                                                   {CoverSources::MusicBrainz, !ids.isEmpty()}};
    for (const auto &[source, parsed] : found) {
        const Verdict verdict = CoverSources::judgeAnswer(QLatin1String(source), bytes);
        if ((verdict == Verdict::Results) != parsed && verdict != Verdict::Transient)
            std::abort();
    }

    const QUrl announced(QString::fromUtf8(bytes));
    if (CoverSources::isArtworkAddress(announced) && !isWebUrl(announced))
        std::abort();
    CoverSources::isArtworkImage(announced, bytes);

    const QString base = QStringLiteral("http://127.0.0.1:8080");
    for (const QString &id : ids) {
        const QUrl url = CoverSources::coverArtArchiveUrl(base, id);
        if (!mbid.match(id).hasMatch() || url.path() != "/release/" + id + "/front")
            std::abort();
    }

    const CoverSources::SongQuery query = CoverSources::splitTitle(QString::fromUtf8(bytes));
    const QUrl itunes = CoverSources::iTunesSearchUrl(base, query);
    const QUrl deezer = CoverSources::deezerSearchUrl(base, query);
    const QUrl musicBrainz = CoverSources::musicBrainzSearchUrl(base, query);
    // The title goes into the query only: it must never change the host or the path.
    if ((!itunes.isEmpty() && itunes.path() != QLatin1String("/search")) ||
        (!deezer.isEmpty() && deezer.path() != QLatin1String("/search")) ||
        (!musicBrainz.isEmpty() && musicBrainz.path() != QLatin1String("/ws/2/recording")) ||
        (!itunes.isEmpty() && itunes.host() != QLatin1String("127.0.0.1")))
        std::abort();
    return 0;
}
