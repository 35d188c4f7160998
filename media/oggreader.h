#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <deque>
#include <memory>

// Reads an Ogg byte stream as stations send it: pages one after another, in runs of any size,
// and a new logical stream (a "chain") for every song, each starting with a beginning-of-stream
// page and its own header packets. Pages whose checksum fails, and bytes between pages, are
// skipped. Nothing here decodes audio: the reader hands on each page exactly as received (for
// recording), the audio packets of the chain's audio stream (for a decoder), and each chain's
// identification and comment headers once they are complete.
//
// Memory is bounded whatever the input: one page at most waits in the sync buffer (libogg
// keeps at most a page's 65,307 bytes beyond what a run brings), a chain's header packets may
// take maxHeaderBytes together (a larger comment header, such as one holding a big picture, is
// cut: the chain plays, its comments are those read up to there), and an audio packet that
// grows past maxPacketBytes across pages is dropped.
namespace Ogg
{

enum class Codec {
    Unknown, // no identification header read yet, or one of no codec known here
    Vorbis,
    Opus,
    Flac,
};

// The name stations and users know the codec by ("Ogg Vorbis", "Ogg Opus", "Ogg FLAC", "Ogg").
QString codecName(Codec codec);

// What a chain's identification and comment headers say.
struct ChainInfo {
    quint32 serial = 0;
    Codec codec = Codec::Unknown;
    int sampleRate = 0;
    int channels = 0;
    // Opus: samples to drop at the chain's start.
    int preSkip = 0;
    // The comments' TITLE and ARTIST, as stored (UTF-8 by the format's rule, not checked here).
    QByteArray title;
    QByteArray artist;
    // Every comment, "KEY=value" as stored.
    QList<QByteArray> comments;
    // The comment header did not fit in maxHeaderBytes or was malformed: comments as far as read.
    bool commentsCut = false;
    // The header packets in order (Vorbis: identification, comment, setup; Opus: head, tags).
    QList<QByteArray> headerPackets;
};

// Parses an identification header packet into info (codec, rate, channels, pre-skip);
// false when the packet is none of a known codec or too short for its codec.
bool parseIdentification(const QByteArray &packet, ChainInfo &info);
// Parses a Vorbis comment header ("\x03vorbis...") or OpusTags packet into info's comments,
// title and artist; false when the packet is no comment header of info's codec. Bounds are
// checked: a length that runs past the packet ends the reading and marks commentsCut.
bool parseComments(const QByteArray &packet, ChainInfo &info);

// The title a chain announces, as stations write ICY titles: "ARTIST - TITLE", or whichever of
// the two it has; empty when it has neither. Bytes as stored (UTF-8 by the format's rule).
QByteArray announcedTitle(const ChainInfo &info);

class Reader
{
public:
    static constexpr qint64 maxHeaderBytes = 1024 * 1024;
    static constexpr qint64 maxPacketBytes = 256 * 1024;

    struct Item {
        enum class Kind {
            // A beginning-of-stream page started a new chain; the page follows as Page.
            ChainBegins,
            // The chain's headers are complete: chain describes it.
            ChainReady,
            // One whole page, checksum verified, exactly as received.
            Page,
            // One audio packet of the chain's audio stream (after its headers).
            AudioPacket,
        };
        Kind kind = Kind::Page;
        QByteArray bytes; // the page or the packet
        quint32 serial = 0;
        // The page's granule position (Page); for a packet, the granule position of the page
        // it ends when it is the last packet completed there, else -1.
        qint64 granule = -1;
        bool beginsStream = false; // Page: a beginning-of-stream page
        // Page: an end-of-stream page; AudioPacket: the stream's last packet.
        bool endsStream = false;
        ChainInfo chain; // ChainReady: the chain's headers
    };

    Reader();
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // Takes the next run of the byte stream.
    void feed(const char *data, qint64 len);
    // The next item read from what was fed, in stream order; false when more bytes are needed.
    bool next(Item &item);

    // The chain last read from the bytes fed (items still waiting may be of an earlier one).
    const ChainInfo &info() const { return current; }
    bool chainReady() const { return ready; }
    // Bytes skipped so far: junk between pages and pages whose checksum failed.
    qint64 skippedBytes() const { return skipped; }
    // Audio packets dropped for growing past maxPacketBytes.
    int droppedPackets() const { return dropped; }

private:
    struct State;
    void readPages();
    void takePage(const QByteArray &page, quint32 serial, bool bos);
    void beginChain(quint32 serial);
    void takePackets();
    void dropStream();

    std::unique_ptr<State> state;
    std::deque<Item> items;
    ChainInfo current;
    bool ready = false;
    bool inChain = false;
    // The page before was a beginning-of-stream page: another one joins the same chain.
    bool lastWasBos = false;
    // The chain's header packets ran past maxHeaderBytes: they are not read any more.
    bool headersGaveUp = false;
    qint64 headerBytes = 0;
    qint64 skipped = 0;
    int dropped = 0;
};

} // namespace Ogg
