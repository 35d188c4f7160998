#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

// How the program finds a station's address when Play/Stop starts it again: ask the classic
// directory's tune-in by the station's id, ask radio-browser by the station's uuid, or replay
// the address stored in the catalogue.
inline constexpr QLatin1String ClassicSource("classic");
inline constexpr QLatin1String RadioBrowserSource("radio-browser");
inline constexpr QLatin1String UserSource("user");

// The formats of the stations Tunecatch plays: MP3, AAC (ADTS), AAC+ (HE-AAC in ADTS), HLS (an
// HTTP Live Streaming playlist, whose segments carry AAC; its own MIME type), and Ogg (Vorbis or
// Opus: the catalogues name both by the one type).
inline constexpr QLatin1String MpegFormat("audio/mpeg");
inline constexpr QLatin1String AacFormat("audio/aac");
inline constexpr QLatin1String AacPlusFormat("audio/aacp");
inline constexpr QLatin1String HlsFormat("application/vnd.apple.mpegurl");
inline constexpr QLatin1String OggFormat("audio/ogg");

// Whether the format is one of those (its case and spaces ignored).
bool isPlayableFormat(const QString &format);
// Of those, whether it is AAC or HLS, which the player plays only when asked to.
bool isAacFormat(const QString &format);
// Of those, whether it is Ogg, which the player plays only when asked to.
bool isOggFormat(const QString &format);

struct CatalogStation {
    qint64 id = 0; // 0: the writer assigns one
    QString name;
    QString format;
    qint64 popularity = 0;
    QStringList genres;
    QStringList urls;
    QString origin; // "file:line" or "file: record n", for messages
    QString source = ClassicSource;
    QString uuid; // radio-browser's stationuuid; empty for other sources
    // What radio-browser says of the station, shown beside its name and searched; empty (0)
    // when unknown. The home page is an http or https address or empty.
    int bitrate = 0; // kbit/s
    QString country;
    QString language;
    QString tags; // as the service has them, comma-separated
    QString homepage;
    // The station's logo (radio-browser's "favicon"): an http or https address or empty.
    QString favicon;
};

// Whether text is a stream address the player can connect to (http or https with a host).
// The text is parsed strictly: an address with characters a URL may not hold is refused
// rather than repaired.
bool isStreamAddress(const QString &text);
