#pragma once

#include "media/oggreader.h"

#include <QByteArray>
#include <QPair>

#include <deque>

namespace Ogg
{

// Splits an Ogg station's pages into songs, one file's bytes each: every chain is a song, and
// a song also ends at the next page boundary when the title changes inside a chain (a station
// that sends ICY titles beside Ogg). Each song starts with its chain's own header pages, holds
// whole pages of its chain's stream with their granule positions as sent, and numbers its
// pages from 0 (the checksums made again), so that a song cut inside a chain is as valid a
// file as a whole one. A whole chain's song is byte for byte the pages the station sent.
// Pages of a chain whose headers never complete, and of streams grouped beside a chain's
// audio, belong to no song.
class SongSplitter
{
public:
    struct Output {
        enum class Kind {
            SongBegins, // bytes: the song's header pages; chain: what they say
            Bytes,      // bytes: whole pages of the song
            SongEnds,   // seconds: the song's length by its granule positions
        };
        Kind kind = Kind::Bytes;
        QByteArray bytes;
        ChainInfo chain;
        double seconds = 0;
    };

    // Takes the reader's items in the order it gave them.
    void take(const Reader::Item &item);
    // The title changed without a new chain: the song ends before the chain's next page.
    void cutAtNextPage();
    // Ends the song in progress (the station stopped).
    void finish();
    // The next output, in order; false when there is none.
    bool next(Output &output);

    bool inSong() const { return songOpen; }
    // The song in progress: its chain, and its length so far by its granule positions.
    const ChainInfo &songChain() const { return chain; }
    double seconds() const;

private:
    void endSong();
    void beginSong();
    QByteArray numbered(const QByteArray &page);

    std::deque<Output> outputs;
    ChainInfo chain;
    bool chainReady = false;
    // The pages since the chain began and before its headers were complete, with their
    // streams: the header pages are those of the stream the chain's audio turns out to be.
    QList<QPair<quint32, QByteArray>> headerPages;
    bool songOpen = false;
    bool cutPending = false;
    // The song is a cut inside its chain: its pages are numbered anew.
    bool renumber = false;
    quint32 nextSequence = 0;
    // Granule positions: where the song's audio starts, and the last one seen.
    qint64 startGranule = 0;
    qint64 lastGranule = 0;
};

} // namespace Ogg
