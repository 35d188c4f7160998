/*
 * Turns the reader's items into a queue of song starts, page bytes and song ends. take() moves the
 * state on with each item, beginSong() and endSong() bracket a song's pages in the queue, and
 * next() empties it from the front. Header pages stay until the next chain begins, so that a cut
 * can open another song with them.
 */
#include "media/oggsongs.h"

#include <ogg/ogg.h>

namespace Ogg
{

void SongSplitter::take(const Reader::Item &item)
{
    switch (item.kind) {
    case Reader::Item::Kind::ChainBegins:
        // Must come before chain is replaced: seconds() takes the sample rate from it.
        endSong();
        chain = ChainInfo();
        chain.serial = item.serial;
        chainReady = false;
        headerPages.clear();
        cutPending = false;
        return;
    case Reader::Item::Kind::ChainReady:
        chain = item.chain;
        chainReady = true;
        // Opus granule positions count the pre-skip samples, so the length starts after them: with
        // preSkip 312, a last granule of 48312 gives 1 second.
        startGranule = chain.codec == Codec::Opus ? chain.preSkip : 0;
        lastGranule = startGranule;
        renumber = false;
        beginSong();
        return;
    case Reader::Item::Kind::AudioPacket:
        return;
    case Reader::Item::Kind::Page:
        break;
    }
    if (!chainReady) {
        headerPages.append({item.serial, item.bytes});
        return;
    }
    if (item.serial != chain.serial)
        return;
    // Runs before this page's granule is stored, so the new song starts where the old one ended.
    if (cutPending) {
        cutPending = false;
        endSong();
        startGranule = lastGranule;
        renumber = true;
        beginSong();
    }
    // A page on which no packet ends has granule -1.
    if (item.granule >= 0)
        lastGranule = item.granule;
    Output out;
    out.kind = Output::Kind::Bytes;
    out.bytes = renumber ? numbered(item.bytes) : item.bytes;
    ++nextSequence;
    outputs.push_back(std::move(out));
}

void SongSplitter::cutAtNextPage()
{
    if (songOpen)
        cutPending = true;
}

void SongSplitter::finish()
{
    endSong();
    cutPending = false;
}

bool SongSplitter::next(Output &output)
{
    if (outputs.empty())
        return false;
    output = std::move(outputs.front());
    outputs.pop_front();
    return true;
}

void SongSplitter::beginSong()
{
    Output out;
    out.kind = Output::Kind::SongBegins;
    quint32 pages = 0;
    for (const auto &[serial, page] : headerPages) {
        if (serial == chain.serial) {
            out.bytes += page;
            ++pages;
        }
    }
    out.chain = chain;
    outputs.push_back(std::move(out));
    // Audio pages follow on from the header pages: after two of those (0 and 1), the first is 2.
    nextSequence = pages;
    songOpen = true;
}

double SongSplitter::seconds() const
{
    const int rate = chain.codec == Codec::Opus ? 48000 : chain.sampleRate;
    return rate > 0 && lastGranule > startGranule ? double(lastGranule - startGranule) / rate : 0;
}

void SongSplitter::endSong()
{
    if (!songOpen)
        return;
    songOpen = false;
    Output out;
    out.kind = Output::Kind::SongEnds;
    out.seconds = seconds();
    outputs.push_back(std::move(out));
}

QByteArray SongSplitter::numbered(const QByteArray &page)
{
    QByteArray copy = page;
    auto *header = reinterpret_cast<unsigned char *>(copy.data());
    // The sequence number is little-endian: 258 is stored as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i)
        header[18 + i] = uchar(nextSequence >> (8 * i));
    ogg_page p;
    p.header = header;
    p.header_len = 27 + header[26];
    p.body = header + p.header_len;
    p.body_len = copy.size() - p.header_len;
    ogg_page_checksum_set(&p);
    return copy;
}

} // namespace Ogg
