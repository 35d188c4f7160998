#pragma once

#include "media/oggreader.h"
#include "media/oggsongs.h"
#include "recording/songcutter.h"

#include <QString>
#include <QtGlobal>

#include <deque>
#include <memory>

// Where an Ogg station's songs go: a SongSink that also learns each song's length from its
// granule positions, and hears of a chain that began without a title of its own.
class OggSongSink : public SongSink
{
public:
    // The song being written has this many seconds so far (its granule positions tell).
    virtual void songLength(double seconds) = 0;
    // A new chain began with no title announced for it: it is a song of its own all the same.
    // The sink announces one (through its own startSong), whose songStarts() follows at once.
    virtual void untitledChainStarts() = 0;
};

// Cuts an Ogg station's bytes into song files as SongCutter does an MP3 station's, with the
// same contract towards the sink: songStarts() for every title marked, in order, and
// songBytes() for the song's bytes. The cuts are the page structure's own: a new chain starts
// a song with its header pages; a title marked inside a chain ends the song before the chain's
// next page, the next song beginning with the chain's header pages again and its pages
// numbered anew (see Ogg::SongSplitter). A title marked just before a new chain (the stream
// announces a chain's title before its first page) is that chain's. Each file therefore holds
// whole pages of one chain, headers first, granule positions as sent. Bytes that are no page
// of a chain's audio stream (junk, pages whose checksum fails, headers that never complete)
// are left out.
//
// A chain that begins again with the serial and headers of the song being written, with no
// title marked (the station was connected again and sends the chain playing from its headers
// on), goes on in the same song: its header pages are not written twice.
class OggSongCutter final
{
    Q_DISABLE_COPY(OggSongCutter)

public:
    explicit OggSongCutter(OggSongSink *sink);
    ~OggSongCutter();

    void feed(const char *data, qint64 length);
    void markTitle(const QString &title);
    // The session ends: the song in progress ends, every title marked gets its songStarts().
    // The cutter then starts over as for a new session.
    void flush();

    // Bytes fed that are not passed on yet: the part of a page still to come, a chain's
    // pages until its headers are complete.
    qint64 heldBytes() const { return fed - passed; }
    // The codec of the song being written (of the chain it is cut from).
    Ogg::Codec codec() const { return splitter->songChain().codec; }

private:
    void take(const Ogg::Reader::Item &item);
    void pass(const Ogg::Reader::Item &item);
    void drain();

    OggSongSink *sink;
    std::unique_ptr<Ogg::Reader> reader;
    std::unique_ptr<Ogg::SongSplitter> splitter;
    std::deque<QString> pending;
    // A song was passed on in this session: a chain without a title is a song of its own.
    bool hadSong = false;
    bool cutAsked = false;
    // A chain began inside a song without a title: its items wait until its headers tell
    // whether it is the song's own chain again.
    std::deque<Ogg::Reader::Item> resumed;
    qint64 resumedBytes = 0;
    qint64 fed = 0;
    qint64 passed = 0;
};
