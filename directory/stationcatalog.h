#pragma once

#include <QList>
#include <QString>

class QListWidget;
class QSqlDatabase;
class QSqlError;

// Read-only access to the station catalogue ("stations.db"). The main window's slots call
// these with their connection; they touch no widget state except the list they are given.

struct StationRow {
    QString id;
    QString name;
};

// The text as an SQL string literal, quoted by the connection's own driver (single quotes,
// embedded quotes doubled), so a genre name can never end the literal early.
QString sqlString(const QSqlDatabase &db, const QString &text);

// The MP3 stations of a genre, most popular first. On success *rows holds the stations
// (possibly none) and the result is true; on failure (no tables, broken file ...) *rows is
// left as it was, *error (if given) says why and the result is false.
bool queryGenreStations(const QSqlDatabase &db, const QString &genre, QList<StationRow> *rows,
                        QSqlError *error);

// The stored stream address of a station. True with the first address found, or with an
// empty *url when the station has none; false with *error (if given) when the query fails.
bool queryStationAddress(const QSqlDatabase &db, const QString &stationId, QString *url,
                         QSqlError *error);

// Appends one entry per row, in order: radio icon, the name as text and the id under
// Qt::UserRole. The list is not cleared and no entry is made current.
void fillStationList(QListWidget *list, const QList<StationRow> &rows);
