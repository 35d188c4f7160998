/*
 * Runs an Ogg byte stream through a reader, which yields pages and chain events, and a splitter,
 * which yields songs, and hands the result to the sink. feed() gives each item to take(), which
 * may hold items back in resumed; pass() moves them into the splitter and drain() empties it into
 * the sink. Titles queue in pending until drain() meets a song's start and uses the oldest.
 */
#include "recording/oggsongcutter.h"

OggSongCutter::OggSongCutter(OggSongSink *songSink)
    : sink(songSink), reader(std::make_unique<Ogg::Reader>()),
      splitter(std::make_unique<Ogg::SongSplitter>())
{
}

OggSongCutter::~OggSongCutter() = default;

void OggSongCutter::feed(const char *data, qint64 length)
{
    if (length <= 0)
        return;
    fed += length;
    reader->feed(data, length);
    Ogg::Reader::Item item;
    while (reader->next(item))
        take(item);
}

void OggSongCutter::markTitle(const QString &title)
{
    pending.push_back(title);
    // Lets the new title ask for a cut of its own, even if one was asked for before.
    cutAsked = false;
}

void OggSongCutter::take(const Ogg::Reader::Item &item)
{
    using Kind = Ogg::Reader::Item::Kind;
    if (resumed.empty() && item.kind == Kind::ChainBegins && pending.empty() &&
        splitter->inSong()) {
        resumed.push_back(item);
        resumedBytes = 0;
        return;
    }
    if (resumed.empty()) {
        pass(item);
        return;
    }
    resumed.push_back(item);
    resumedBytes += item.bytes.size();
    const Ogg::ChainInfo &song = splitter->songChain();
    // A title marked while the items waited makes the chain a new song, even with equal headers.
    const bool again = item.kind == Kind::ChainReady && pending.empty() &&
                       item.chain.serial == song.serial &&
                       item.chain.headerPackets == song.headerPackets;
    if (again) {
        // The song's own chain: its header pages are in the file already.
        for (const Ogg::Reader::Item &held : resumed)
            if (held.kind == Kind::Page)
                passed += held.bytes.size();
        resumed.clear();
        return;
    }
    // Waiting ends when the headers are complete or too many bytes have gathered; the held items
    // then pass in their order.
    if (item.kind != Kind::ChainReady && resumedBytes <= Ogg::Reader::maxHeaderBytes + 65536)
        return;
    std::deque<Ogg::Reader::Item> held;
    held.swap(resumed);
    for (const Ogg::Reader::Item &i : held)
        pass(i);
}

void OggSongCutter::pass(const Ogg::Reader::Item &item)
{
    // The first page after a title decides where it cuts: a new chain is the title's own
    // song; a page of the chain playing ends the song before it.
    if (!pending.empty() && !cutAsked && item.kind == Ogg::Reader::Item::Kind::Page &&
        !item.beginsStream && splitter->inSong()) {
        splitter->cutAtNextPage();
        cutAsked = true;
    }
    if (item.kind == Ogg::Reader::Item::Kind::Page)
        passed += item.bytes.size();
    splitter->take(item);
    drain();
}

void OggSongCutter::drain()
{
    Ogg::SongSplitter::Output out;
    while (splitter->next(out)) {
        switch (out.kind) {
        case Ogg::SongSplitter::Output::Kind::SongBegins:
            // The session's first song may come without a title: its bytes then go to the sink
            // unannounced.
            if (!pending.empty()) {
                const QString title = pending.front();
                pending.pop_front();
                cutAsked = false;
                sink->songStarts(title);
            } else if (hadSong) {
                sink->untitledChainStarts();
            }
            hadSong = true;
            sink->songBytes(out.bytes.constData(), out.bytes.size());
            break;
        case Ogg::SongSplitter::Output::Kind::Bytes:
            sink->songBytes(out.bytes.constData(), out.bytes.size());
            sink->songLength(splitter->seconds());
            break;
        case Ogg::SongSplitter::Output::Kind::SongEnds:
            sink->songLength(out.seconds);
            break;
        }
    }
}

void OggSongCutter::flush()
{
    // Held items go first, since they may still start songs that use up waiting titles.
    std::deque<Ogg::Reader::Item> held;
    held.swap(resumed);
    for (const Ogg::Reader::Item &i : held)
        pass(i);
    splitter->finish();
    drain();
    // Titles that no page followed: their songs have no byte.
    while (!pending.empty()) {
        const QString title = pending.front();
        pending.pop_front();
        sink->songStarts(title);
    }
    reader = std::make_unique<Ogg::Reader>();
    splitter = std::make_unique<Ogg::SongSplitter>();
    hadSong = false;
    cutAsked = false;
    fed = passed = 0;
}
