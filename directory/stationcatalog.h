#pragma once

#include "catalog/catalogstation.h"

#include <QList>
#include <QString>

class QSqlDatabase;
class QSqlError;

// Read-only access to the station catalogue ("stations.db"), through the connection given;
// StationDirectory holds the one the program uses.

// The catalogue the program opens at start-up: the user's own (userCatalogPath()) when it
// exists, else "stations.db" in the working folder, the bundled one.
QString stationCatalogPath();
// "stations.db" in the application data folder, where "Update station list..." writes;
// empty when the system names no such folder.
QString userCatalogPath();
// The bundled catalogue in the working folder, as an absolute path.
QString bundledCatalogPath();

// A station as the station list shows it. id is the catalogue's; a station kept by the
// listener that the catalogue does not know (an address opened by hand) has no id and plays
// from address. format, bitrate (kbit/s, 0 unknown) and country come from the catalogue's
// optional columns and are empty where it has none.
struct StationRow {
    QString id;
    QString name;
    QString format = QString();
    int bitrate = 0;
    QString country = QString();
    QString address = QString();
    // The station's logo: an http or https address from the catalogue, or empty.
    QString logo = QString();
};

// What the context menu offers beside a station: its home page, when the catalogue has one.
QString queryStationHomePage(const QSqlDatabase &db, const QString &stationId);

// The text as an SQL string literal, quoted by the connection's own driver (single quotes,
// embedded quotes doubled), so a genre name can never end the literal early.
QString sqlString(const QSqlDatabase &db, const QString &text);

// The stored formats of the stations listed: MP3, with withAac also AAC, AAC+ and HLS, with
// withOgg also Ogg. The genre lists and the search both list by this rule.
QList<QLatin1String> listedFormats(bool withAac, bool withOgg = false);
// The same as an SQL list of string literals ("'audio/mpeg','audio/aac'"), for "IN (...)".
QString listedFormatsSql(const QSqlDatabase &db, bool withAac, bool withOgg = false);

// A logo address as the catalogue stores it, when it is an http or https address; else empty
// (a catalogue written by hand may hold anything).
QString logoAddress(const QString &stored);

// The MP3 stations of a genre, most popular first (stored formats compared exactly). On success
// *rows holds the stations (possibly none) and the result is true; on failure (no tables, broken
// file ...) *rows is left as it was, *error (if given) says why and the result is false. With
// withAac the AAC, AAC+ and HLS stations are listed beside the MP3 ones.
bool queryGenreStations(const QSqlDatabase &db, const QString &genre, QList<StationRow> *rows,
                        QSqlError *error, bool withAac = false, bool withOgg = false);

// The stored stream address of a station. True with the first address found, or with an
// empty *url when the station has none; false with *error (if given) when the query fails.
bool queryStationAddress(const QSqlDatabase &db, const QString &stationId, QString *url,
                         QSqlError *error);

// Where a station came from, which decides how Play/Stop finds its address again: source is
// ClassicSource, RadioBrowserSource or UserSource (catalog/catalogstation.h);
// uuid is radio-browser's station uuid, empty for the others.
struct StationOrigin {
    QString source = ClassicSource;
    QString uuid;
};

// The origin of a station. A catalogue made before stations recorded their origin (no
// "source" column), a station with no source, and an unknown station are classic. False with
// *error (if given) when the query fails; *origin is then left as it was.
bool queryStationOrigin(const QSqlDatabase &db, const QString &stationId, StationOrigin *origin,
                        QSqlError *error);
