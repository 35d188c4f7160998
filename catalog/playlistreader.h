#pragma once

#include "catalog/catalogstation.h"

class Diagnostics;

// What a playlist does not say about its station.
struct PlaylistOptions {
    QString name;       // empty: the playlist's first title, else the file's base name
    QStringList genres; // required: a station without a genre is never listed
    qint64 popularity = 0;
    QString format = QStringLiteral("audio/mpeg");
    bool perEntry = false; // one station per entry instead of one per file
};

// Reads a .pls or .m3u playlist (by the file's suffix) into one station, or one per entry.
// Appends what it accepted to *stations and returns false when the file had an error
// (already reported).
bool readPlaylist(const QString &path, const PlaylistOptions &options,
                  QList<CatalogStation> *stations, Diagnostics *diag);
