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
};

// Whether text is a stream address the player can connect to (http or https with a host).
// The text is parsed strictly: an address with characters a URL may not hold is refused
// rather than repaired.
bool isStreamAddress(const QString &text);
