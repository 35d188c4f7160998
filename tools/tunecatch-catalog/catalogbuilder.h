#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

// The station catalogue builder behind tunecatch-catalog: readers for the input formats,
// a synthetic generator for benchmarks, and the writer that puts a whole catalogue in place
// at once or not at all.

struct CatalogStation {
    qint64 id = 0; // 0: the writer assigns one
    QString name;
    QString format;
    qint64 popularity = 0;
    QStringList genres;
    QStringList urls;
    QString origin; // "file:line" or "file: record n", for messages
};

// Collects and prints the builder's messages ("where: error: text") on a text stream
// (stderr by default); progress notes are printed only when not quiet.
class Diagnostics final
{
public:
    explicit Diagnostics(QTextStream *out = nullptr);

    void error(const QString &where, const QString &text);
    void warning(const QString &where, const QString &text);
    void progress(const QString &text);

    int errorCount() const { return m_errors; }
    int warningCount() const { return m_warnings; }
    void setQuiet(bool quiet) { m_quiet = quiet; }
    bool quiet() const { return m_quiet; }

private:
    void print(const QString &line);

    QTextStream *m_out;
    int m_errors = 0;
    int m_warnings = 0;
    bool m_quiet = false;
};

// What a playlist does not say about its station.
struct PlaylistOptions {
    QString name;       // empty: the playlist's first title, else the file's base name
    QStringList genres; // required: a station without a genre is never listed
    qint64 popularity = 0;
    QString format = QStringLiteral("audio/mpeg");
    bool perEntry = false; // one station per entry instead of one per file
};

// Each reader appends what it accepted to *stations and returns false when the input had an
// error (already reported); a caller then writes nothing.
bool readCsv(const QString &path, QList<CatalogStation> *stations, Diagnostics *diag);
bool readPlaylist(const QString &path, const PlaylistOptions &options,
                  QList<CatalogStation> *stations, Diagnostics *diag);
bool readRadioBrowserJson(const QString &path, QList<CatalogStation> *stations, Diagnostics *diag);

// count stations with three distinct genres each, about one in ten not MP3, popularity
// drawn from a generator seeded with seed, so the same arguments give the same catalogue.
QList<CatalogStation> syntheticStations(int count, quint32 seed);

// Writes the catalogue to path through a temporary file in the same folder that is renamed
// into place only when everything has been written. With merge, the stations are added to
// the catalogue already at path, with new ids after its largest one.
bool writeCatalog(const QString &path, QList<CatalogStation> stations, bool merge,
                  Diagnostics *diag);

// The content type a radio-browser codec name stands for.
QString formatForCodec(const QString &codec);

// Whether text is a stream address the player can connect to (http or https with a host).
bool isStreamAddress(const QString &text);
