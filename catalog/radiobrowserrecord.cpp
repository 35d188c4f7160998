/*
 * Turns the entries of a station list in JSON into catalogue stations. parseStationList() splits
 * the raw bytes into an array, and stationFromRecord() then judges one element at a time, without
 * keeping anything between calls. It collects every fault of a record instead of stopping at the
 * first, so one pass can report them all. Values the station needs (name, address, counts, UUID)
 * can refuse the record, while those that are only shown are dropped quietly when unusable.
 */
#include "catalog/radiobrowserrecord.h"

#include "catalog/genrenames.h"
#include "catalog/textinput.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace
{

// Absent is kept apart from Bad because a record without the figure is still a good station, while
// one with a nonsensical figure is refused.
enum class CountKind { Absent, Count, Bad };

// A count such as votes or clickcount: a whole JSON number of 0 or more, or such a number
// as text (older exports quote numbers).
CountKind readCount(const QJsonValue &value, qint64 *count)
{
    // *count is left untouched here, so the caller's starting value of 0 stands for a missing
    // figure.
    if (value.isUndefined() || value.isNull())
        return CountKind::Absent;
    if (value.isDouble()) {
        const double d = value.toDouble();
        // JSON numbers arrive as doubles. 2.5 fails the floor test, and the upper limit lies just
        // under 2^53 (about 9.007e15), up to which a double holds each whole number exactly; it
        // also keeps the cast to qint64 in range.
        if (d < 0 || d != std::floor(d) || d > 9.0e15)
            return CountKind::Bad;
        *count = qint64(d);
        return CountKind::Count;
    }
    if (value.isString() && parseWholeNumber(value.toString(), count))
        return CountKind::Count;
    return CountKind::Bad;
}

QString countText(const QJsonValue &value)
{
    // Gives the faulty value for a message: 2.5 appears as it is, text appears in quotes and is
    // cut to 50 characters so that junk cannot flood the log.
    if (value.isDouble())
        return QString::number(value.toDouble());
    if (value.isString())
        return QLatin1Char('"') + value.toString().left(50) + QLatin1Char('"');
    return QString();
}

// The flag may be a number, a boolean or text. A record without it is not broken: only an explicit
// 0, false or "0" counts.
bool isBroken(const QJsonValue &check)
{
    return (check.isDouble() && check.toDouble() == 0) || (check.isBool() && !check.toBool()) ||
           (check.isString() && check.toString().trimmed() == QLatin1String("0"));
}

} // namespace

QString formatForCodec(const QString &codec)
{
    static const QHash<QString, QString> types = {
        {QStringLiteral("MP3"), QStringLiteral("audio/mpeg")},
        {QStringLiteral("AAC"), QStringLiteral("audio/aac")},
        {QStringLiteral("AAC+"), QStringLiteral("audio/aacp")},
        {QStringLiteral("OGG"), QStringLiteral("audio/ogg")},
        {QStringLiteral("OPUS"), QStringLiteral("audio/ogg")},
        {QStringLiteral("FLAC"), QStringLiteral("audio/flac")},
        {QStringLiteral("WMA"), QStringLiteral("audio/x-ms-wma")},
        {QStringLiteral("FLV"), QStringLiteral("video/x-flv")},
    };
    // Trimming and upper-casing make " mp3 " find MP3. An unknown or empty codec still gets a
    // type, the generic one, so the format alone never refuses a record.
    return types.value(codec.trimmed().toUpper(), QStringLiteral("application/octet-stream"));
}

QString formatForRecord(const QJsonObject &record)
{
    const QJsonValue hls = record.value(QLatin1String("hls"));
    const bool isHls = (hls.isDouble() && hls.toDouble() == 1) || (hls.isBool() && hls.toBool()) ||
                       (hls.isString() && hls.toString().trimmed() == QLatin1String("1"));
    if (isHls)
        return HlsFormat;
    return formatForCodec(record.value(QLatin1String("codec")).toString());
}

bool parseStationList(const QByteArray &data, QJsonArray *records, QString *why, int *offset)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    // *records is written only on success; on failure it keeps what it held.
    if (parseError.error != QJsonParseError::NoError) {
        *why = QStringLiteral("not JSON: %1 (at byte %2)")
                   .arg(parseError.errorString())
                   .arg(parseError.offset);
        if (offset)
            *offset = parseError.offset;
        return false;
    }
    if (!doc.isArray()) {
        *why = QStringLiteral("expected a JSON array of stations");
        if (offset)
            *offset = -1;
        return false;
    }
    *records = doc.array();
    return true;
}

// Expects a fresh station: fields such as urls, uuid and bitrate are set only when the record has
// a usable value, and an address left from an earlier record would hide a missing one. After
// Refused the station may be partly filled and must not be used; Broken returns before anything is
// written.
RecordKind stationFromRecord(const QJsonValue &value, CatalogStation *station,
                             QStringList *problems)
{
    if (!value.isObject()) {
        problems->append(QStringLiteral("not a JSON object"));
        return RecordKind::Refused;
    }
    const QJsonObject record = value.toObject();
    if (isBroken(record.value(QLatin1String("lastcheckok"))))
        return RecordKind::Broken;

    // The list may already hold texts of earlier records, so the verdict at the end compares sizes
    // rather than asking whether it is empty.
    const qsizetype before = problems->size();
    station->name = record.value(QLatin1String("name")).toString().trimmed();
    if (station->name.isEmpty())
        problems->append(QStringLiteral("missing name"));

    // The resolved address first; the address as entered when that one is unusable.
    QString unusable;
    for (const char *key : {"url_resolved", "url"}) {
        const QString url = record.value(QLatin1String(key)).toString().trimmed();
        if (url.isEmpty())
            continue;
        if (isStreamAddress(url)) {
            station->urls = QStringList{url};
            break;
        }
        // Only the first bad address is kept for the message, so url_resolved is named when both
        // are bad.
        if (unusable.isEmpty())
            unusable = url;
    }
    if (station->urls.isEmpty()) {
        if (unusable.isEmpty())
            problems->append(QStringLiteral("missing url_resolved and url"));
        else
            problems->append(
                QStringLiteral("\"%1\" is not an http or https address").arg(unusable.left(200)));
    }

    station->format = formatForRecord(record);

    qint64 figures[2] = {0, 0};
    const char *const names[2] = {"votes", "clickcount"};
    for (int i = 0; i < 2; ++i) {
        const QJsonValue count = record.value(QLatin1String(names[i]));
        switch (readCount(count, &figures[i])) {
        case CountKind::Absent:
        case CountKind::Count:
            break;
        case CountKind::Bad:
            problems->append(
                count.isDouble() || count.isString()
                    ? QStringLiteral("%1 %2 is not a whole number of 0 or more")
                          .arg(QLatin1String(names[i]), countText(count))
                    : QStringLiteral("%1 is not a number").arg(QLatin1String(names[i])));
            break;
        }
    }
    // Capping each figure before adding keeps one absurd count from swamping the ranking; the sum
    // is at most 1,100,000,000. With 120 votes and 45 clicks the result is 120 + 4 = 124.
    station->popularity =
        std::min(figures[0], PopularityFigureCap) + std::min(figures[1], PopularityFigureCap) / 10;

    const QJsonValue uuid = record.value(QLatin1String("stationuuid"));
    station->source = UserSource;
    // Absent, null and empty text all mean that there is no UUID, and the station stays a
    // UserSource one. Any other value has to parse: a number gives empty text from toString() and
    // is refused as "(not text)".
    if (!uuid.isUndefined() && !uuid.isNull() && uuid != QJsonValue(QString())) {
        const QUuid parsed = QUuid::fromString(uuid.toString().trimmed());
        if (parsed.isNull()) {
            problems->append(
                QStringLiteral("stationuuid %1 is not a UUID")
                    .arg(uuid.isString()
                             ? QLatin1Char('"') + uuid.toString().left(50) + QLatin1Char('"')
                             : QStringLiteral("(not text)")));
        } else {
            // Stored as QUuid writes it, in lower case and without braces, so that different
            // spellings of one id compare equal.
            station->uuid = parsed.toString(QUuid::WithoutBraces);
            station->source = RadioBrowserSource;
        }
    }

    // Shown and searched only: a value of the wrong kind is left out, never refused.
    const auto text = [&record](const char *key) {
        return record.value(QLatin1String(key)).toString().simplified().left(200);
    };
    const QJsonValue bitrate = record.value(QLatin1String("bitrate"));
    // The range test comes before toInt(), which yields 0 for a fraction such as 127.5.
    if (bitrate.isDouble() && bitrate.toDouble() > 0 && bitrate.toDouble() < 100000)
        station->bitrate = bitrate.toInt();
    station->country = text("country");
    if (station->country.isEmpty())
        station->country = text("countrycode");
    station->language = text("language");
    // Only the stored copy is cut. The genres below are looked up in the full text, so a tag
    // beyond the 1000th character still counts.
    station->tags = record.value(QLatin1String("tags")).toString().simplified().left(1000);
    // The home page is opened in the user's browser and the logo is fetched: only a web
    // address is kept of either.
    const auto webAddress = [&record](const char *key) {
        // Strict parsing rejects malformed addresses rather than repairing them, and the host test
        // below drops forms such as "http:host/path", which have a scheme but no host.
        const QUrl url(record.value(QLatin1String(key)).toString().trimmed().left(2000),
                       QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        return url.isValid() && !url.host().isEmpty() &&
                       (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
                   ? url.toString()
                   : QString();
    };
    station->homepage = webAddress("homepage");
    station->favicon = webAddress("favicon");

    // Tags are free-form; only those that name a genre of the tree, or a synonym of one,
    // are of use. A station nobody tagged usefully still belongs somewhere it can be found.
    station->genres = genresForTags(record.value(QLatin1String("tags")).toString());
    if (station->genres.isEmpty())
        station->genres = QStringList{QStringLiteral("Misc")};
    return problems->size() == before ? RecordKind::Station : RecordKind::Refused;
}
