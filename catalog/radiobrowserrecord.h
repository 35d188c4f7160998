#pragma once

#include "catalog/catalogstation.h"

#include <QJsonArray>

class QJsonObject;
class QJsonValue;

// radio-browser.info's station list: a JSON array of station objects, as its
// /json/stations/... calls answer and as users save them to files. Shared by the file
// reader and the download, so both make the same stations of the same record.

// The content type a radio-browser codec name stands for.
QString formatForCodec(const QString &codec);
// The content type of a record: HlsFormat when its "hls" flag is set (the codec then names
// what the segments carry), else the codec's.
QString formatForRecord(const QJsonObject &record);

// Parses a whole station list. On failure *why says what is wrong and *offset (when
// given) is the byte the parser stopped at, or -1 when the text is JSON but no array.
bool parseStationList(const QByteArray &data, QJsonArray *records, QString *why,
                      int *offset = nullptr);

enum class RecordKind {
    Station, // *station is filled in
    Broken,  // lastcheckok 0: the directory's own check failed, so it is left out
    Refused, // *problems says why, one text per fault
};

// One record of the list. Its address is url_resolved, or url when url_resolved is missing or
// no http or https address (radio-browser's own resolution is sometimes malformed, such as
// "http:host:port/stream"); it is refused only when neither is usable. The popularity is votes +
// clickcount / 10 (integer division), each figure taken up to PopularityFigureCap; a station
// without a tag that names a genre is put under "Misc". A record with a stationuuid is a
// radio-browser station (its address is asked of radio-browser when played); one without is
// replayed from its stored address.
RecordKind stationFromRecord(const QJsonValue &value, CatalogStation *station,
                             QStringList *problems);

inline constexpr qint64 PopularityFigureCap = 1000000000;
