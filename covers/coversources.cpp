/*
 * Builds the search addresses of the cover services, reads picture addresses or release ids out of
 * their JSON answers, and decodes pictures to a size limit. The functions keep no state between
 * calls, so the order of requests is up to the caller. An empty URL, list or image is the sign for
 * "nothing usable", both for input that cannot be asked about and for answers of an unexpected
 * shape. Two judging functions add what an empty result cannot tell: whether the service had
 * nothing or just could not answer.
 */
#include "covers/coversources.h"

#include "covers/coversearch.h"
#include "net/servicebase.h"
#include "recording/songtags.h"
#include "stream/weburl.h"
#include "tunecatchversion.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace CoverSources
{

namespace
{
// A MusicBrainz release id (MBID): a lower-case UUID, the only text that goes into a Cover Art
// Archive address.
bool isReleaseId(const QString &text)
{
    // Anchored at both ends of the whole text: "$" alone would let a trailing line break in.
    static const QRegularExpression mbid(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    return mbid.match(text).hasMatch();
}

// base + path + "?" + an already encoded query; empty unless the result is a web address.
QUrl buildUrl(const QString &base, const QByteArray &pathAndQuery)
{
    // Strict parsing makes a malformed address invalid instead of repairing it, so a badly written
    // base from the settings ends as an empty URL.
    const QUrl url = QUrl::fromEncoded(serviceBase(base).toUtf8() + pathAndQuery, QUrl::StrictMode);
    return isWebUrl(url) ? url : QUrl();
}

QByteArray encoded(const QString &text)
{
    // Characters such as '&', '#' and '+' are encoded too, so a title cannot add a parameter of
    // its own or cut the query short.
    return QUrl::toPercentEncoding(text);
}

QUrl webUrlFrom(const QJsonValue &value)
{
    if (!value.isString())
        return QUrl();
    const QUrl url(value.toString(), QUrl::StrictMode);
    return isWebUrl(url) ? url : QUrl();
}

QJsonObject firstObjectOf(const QByteArray &json, const QString &arrayName)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Broken JSON, a missing array and a first entry that is no object all end in an empty object,
    // so callers can read on without checking.
    const QJsonArray items = document.object().value(arrayName).toArray();
    return items.isEmpty() ? QJsonObject() : items.first().toObject();
}

// A Lucene phrase: only the quote and the backslash are special inside one.
QString phrase(QString text)
{
    // Backslashes go first; otherwise the ones added before quotes would be doubled. a"b becomes
    // a\"b, while the other order would give a\\"b and end the phrase early.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'"', QStringLiteral("\\\""));
    return u'"' + text + u'"';
}
} // namespace

QByteArray userAgent()
{
    return QByteArrayLiteral("Tunecatch/" TUNECATCH_VERSION
                             " ( https://tunecatch.brightfen.org/ )");
}

QStringList parseSources(const QString &list)
{
    static const QStringList known{QLatin1String(ImageSearch), QLatin1String(ITunes),
                                   QLatin1String(Deezer), QLatin1String(MusicBrainz)};
    QStringList out;
    for (const QString &part : list.split(u',')) {
        const QString name = part.trimmed().toLower();
        // The order of the list is kept, as it is the order of asking. Unknown names are dropped
        // and a repeated one counts at its first place.
        if (known.contains(name) && !out.contains(name))
            out << name;
    }
    return out;
}

SongQuery splitTitle(const QString &title)
{
    // Without an artist the whole title is the song, and an addition stays: "Song (Live)" is
    // searched as it is. After a " - " the addition is cut, which leaves "Song".
    if (!title.contains(QLatin1String(" - ")))
        return {QString(), title.trimmed()};
    const SongTags::ArtistTitle split = SongTags::splitTitle(title);
    return {split.artist.trimmed(), CoverSearch::withoutAddition(split.title).trimmed()};
}

QUrl iTunesSearchUrl(const QString &base, const SongQuery &query)
{
    if (query.song.isEmpty())
        return QUrl();
    // A real '+' in the title is already "%2B" when the encoded spaces are turned into '+', so the
    // two stay distinct.
    const QString term = query.artist.isEmpty() ? query.song : query.artist + u' ' + query.song;
    // The Search API wants the spaces of the term as '+'.
    const QByteArray encodedTerm = encoded(term).replace("%20", "+");
    return buildUrl(base, "/search?term=" + encodedTerm + "&media=music&entity=song&limit=1");
}

QUrl deezerSearchUrl(const QString &base, const SongQuery &query)
{
    if (query.song.isEmpty())
        return QUrl();
    // Advanced search: quotes inside a name would end its field early.
    const auto field = [](QString text) { return u'"' + text.replace(u'"', u' ') + u'"'; };
    // Both fields go in with a single arg call, so a "%2" inside an artist's name is not taken for
    // the place of the song.
    const QString q =
        query.artist.isEmpty()
            ? query.song
            : QStringLiteral("artist:%1 track:%2").arg(field(query.artist), field(query.song));
    return buildUrl(base, "/search?q=" + encoded(q) + "&limit=1");
}

QUrl musicBrainzSearchUrl(const QString &base, const SongQuery &query)
{
    if (query.song.isEmpty())
        return QUrl();
    const QString q = query.artist.isEmpty() ? phrase(query.song)
                                             : QStringLiteral("recording:%1 AND artist:%2")
                                                   .arg(phrase(query.song), phrase(query.artist));
    // Asks for several recordings, since the first match may list no release.
    return buildUrl(base, "/ws/2/recording?query=" + encoded(q) + "&fmt=json&limit=5");
}

QUrl coverArtArchiveUrl(const QString &base, const QString &releaseId)
{
    // An empty URL makes the caller pass on to the next id without a request.
    if (!isReleaseId(releaseId))
        return QUrl();
    return buildUrl(base, "/release/" + releaseId.toLatin1() + "/front");
}

QUrl iTunesArtworkUrl(const QByteArray &json)
{
    const QJsonValue value =
        firstObjectOf(json, QStringLiteral("results")).value(QLatin1String("artworkUrl100"));
    if (!value.isString())
        return QUrl();
    QString address = value.toString();
    // The artwork address names its size ("…/100x100bb.jpg"); the service renders any size.
    const qsizetype at = address.lastIndexOf(QLatin1String("100x100"));
    // The 7 is the length of "100x100". Only the last occurrence is replaced, since the size
    // stands at the end of the address; without one the address is used unchanged.
    if (at >= 0)
        address.replace(at, 7, QLatin1String("600x600"));
    return webUrlFrom(address);
}

QUrl deezerCoverUrl(const QByteArray &json)
{
    return webUrlFrom(firstObjectOf(json, QStringLiteral("data"))
                          .value(QLatin1String("album"))
                          .toObject()
                          .value(QLatin1String("cover_xl")));
}

QStringList musicBrainzReleaseIds(const QByteArray &json, int max)
{
    QStringList ids;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonArray recordings = document.object().value(QLatin1String("recordings")).toArray();
    for (const QJsonValue &recording : recordings) {
        const QJsonArray releases = recording.toObject().value(QLatin1String("releases")).toArray();
        for (const QJsonValue &release : releases) {
            // The limit covers all recordings together. With a limit of 5, a first recording with
            // four releases leaves room for one more from the next, and an id listed twice counts
            // once.
            if (ids.size() >= max)
                return ids;
            const QString id = release.toObject().value(QLatin1String("id")).toString();
            if (isReleaseId(id) && !ids.contains(id))
                ids << id;
        }
    }
    return ids;
}

Verdict judgeAnswer(const QString &source, const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A page that is not a JSON object, such as an HTML notice sent in place of the answer, says
    // nothing about the title and so must not lead to a miss.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Verdict::Transient;
    if (document.object().contains(QLatin1String("error")))
        return Verdict::Transient;
    bool found = false;
    // Uses the same readers as the lookup does afterwards, so Results means that they will find an
    // address or id in this body. A source not named here comes out as Empty.
    if (source == QLatin1String(ITunes))
        found = !iTunesArtworkUrl(body).isEmpty();
    else if (source == QLatin1String(Deezer))
        found = !deezerCoverUrl(body).isEmpty();
    else if (source == QLatin1String(MusicBrainz))
        found = !musicBrainzReleaseIds(body, 1).isEmpty();
    return found ? Verdict::Results : Verdict::Empty;
}

Verdict judgeFailure(int httpStatus, bool tooLarge)
{
    // Tested before the status, since a body over the limit would be refused again on the next
    // try.
    if (tooLarge)
        return Verdict::Empty;
    // Only failed fetches are judged here, so a 2xx status means the transfer went wrong after a
    // good start. A 200 or 503 is thus Transient, while a 404 is Empty.
    const bool broken = httpStatus == 0 || (httpStatus >= 200 && httpStatus < 300);
    const bool busy = httpStatus == 429 || (httpStatus >= 500 && httpStatus < 600);
    return broken || busy ? Verdict::Transient : Verdict::Empty;
}

bool isArtworkAddress(const QUrl &url)
{
    return isWebUrl(url);
}

bool isArtworkImage(const QUrl &url, const QByteArray &contentType)
{
    static const QStringList extensions{QStringLiteral(".jpg"),  QStringLiteral(".jpeg"),
                                        QStringLiteral(".png"),  QStringLiteral(".gif"),
                                        QStringLiteral(".webp"), QStringLiteral(".bmp")};
    // Only the path counts, without the query: "/a.JPG?x=1" passes by its name, while
    // "/show?f=a.jpg" depends on the content type.
    const QString path = url.path();
    for (const QString &extension : extensions) {
        if (path.endsWith(extension, Qt::CaseInsensitive))
            return true;
    }
    // "image/png; charset=…" or "IMAGE/JPEG": the type before any parameters.
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    // "image/" alone is 6 characters long, so a type without a subtype is refused.
    return type.startsWith("image/") && type.size() > 6;
}

QString cacheKey(const QString &title)
{
    // Spacing, letter case and the way accents are composed do not matter: " Artist -  SONG" and
    // "artist - song" share one key. Changing a step here orphans the files already cached.
    const QByteArray normal =
        title.simplified().toCaseFolded().normalized(QString::NormalizationForm_C).toUtf8();
    // The hash gives 40 hex digits, which can serve as a file name whatever characters the title
    // holds.
    return QString::fromLatin1(QCryptographicHash::hash(normal, QCryptographicHash::Sha1).toHex());
}

QSize fitWithin(const QSize &size, const QSize &max)
{
    // An empty limit means no limit, and an empty size has no proportions to keep.
    if (max.isEmpty() || size.isEmpty())
        return size;
    if (size.width() <= max.width() && size.height() <= max.height())
        return size;
    const QSize fitted = size.scaled(max, Qt::KeepAspectRatio);
    // Very flat pictures would lose a side to rounding: 3000 x 2 within 600 x 600 gives 600 x 0,
    // which is raised to 600 x 1.
    return fitted.expandedTo(QSize(1, 1));
}

QImage readCover(QIODevice *device, const QSize &max)
{
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // Knowing the size before decoding lets the reader scale as it reads, which can spare the
    // full-size image in memory.
    if (size.isValid()) {
        const QSize fitted = fitWithin(size, max);
        if (fitted != size)
            reader.setScaledSize(fitted);
    }
    QImage image = reader.read();
    if (image.isNull())
        return image;
    // A reader that could not tell the size beforehand: scale now.
    const QSize fitted = fitWithin(image.size(), max);
    // A picture the reader has already scaled fits by now and is left alone.
    if (fitted != image.size())
        image = image.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage decodeCover(const QByteArray &bytes, const QSize &max)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    return readCover(&buffer, max);
}

} // namespace CoverSources
