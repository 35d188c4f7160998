#pragma once

#include "directory/stationcatalog.h"

#include <QList>
#include <QString>

// The text the listener typed into the search field as an FTS5 query: every word becomes a
// quoted string token with a prefix star, so that the query syntax (quotes, stars, AND, OR,
// NOT, NEAR, column filters, brackets) is only ever text. Words that hold no letter or digit
// are dropped; empty when nothing is left to look for.
QString ftsQuery(const QString &typed);

// Finds stations by what the listener types: their name, genres, tags, country or language,
// word prefixes, every word somewhere, most popular first. The catalogue is read-only and
// replaced whole by a station list update, so the full-text index lives in a database of its
// own (a cache file, or memory), built from the catalogue the first time it is needed and
// again whenever the catalogue file changed. Stations are numbered in the index by
// popularity, so that the most popular matches come first from the index itself and a short
// word that matches half the catalogue costs no sort.
class StationSearch final
{
    Q_DISABLE_COPY(StationSearch)

public:
    // indexPath empty: "search.db" in the cache folder, or memory when the system names none.
    explicit StationSearch(const QString &indexPath = QString());
    ~StationSearch();

    static QString defaultIndexPath();
    QString indexPath() const { return filePath; }

    // Makes the index match the catalogue file: rebuilt when the file's name, size or time
    // differ from those it was built from, or always with force. False with errorText().
    bool prepare(const QString &catalogPath, bool force = false);
    // The stations matching the typed text, at most limit, most popular first; an empty
    // query finds nothing. Only MP3 stations, and with withAac the AAC, AAC+ and HLS ones too
    // (listedFormats(), as the genre lists). False with errorText() when the index cannot be
    // read.
    bool search(const QString &typed, int limit, QList<StationRow> *rows, bool withAac = false,
                bool withOgg = false);
    QString errorText() const { return lastError; }
    // How many stations the index holds.
    int size() const;

private:
    bool openIndex();
    bool build(const QString &catalogPath, const QString &stamp);
    bool fail(const QString &what);
    // Removes the index file (to be made anew); false when there is none to remove.
    bool discardIndexFile();

    QString filePath;
    QString connectionName;
    QString builtStamp;
    QString lastError;
};
