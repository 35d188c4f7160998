#include "media/oggreader.h"

#include <QString>

#include <ogg/ogg.h>

#include <cstring>

namespace Ogg
{

namespace
{

quint32 le32(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const uchar *p)
{
    return quint16(p[0] | p[1] << 8);
}

bool startsWith(const QByteArray &packet, const char *magic, int length)
{
    return packet.size() >= length && std::memcmp(packet.constData(), magic, size_t(length)) == 0;
}

const char vorbisId[] = "\x01vorbis";
const char vorbisComment[] = "\x03vorbis";
const char vorbisSetup[] = "\x05vorbis";
constexpr int vorbisMagic = 7;
const char opusHead[] = "OpusHead";
const char opusTags[] = "OpusTags";
constexpr int opusMagic = 8;

// Header packets each codec's decoder needs before its first audio packet.
int headerPacketCount(Codec codec)
{
    switch (codec) {
    case Codec::Vorbis:
        return 3;
    case Codec::Opus:
        return 2;
    case Codec::Flac:
        return 1; // played nowhere here: the chain is only described
    case Codec::Unknown:
        break;
    }
    return 1;
}

QByteArray valueOf(const QByteArray &comment, const char *key)
{
    const int eq = comment.indexOf('=');
    if (eq <= 0 || comment.left(eq).compare(key, Qt::CaseInsensitive) != 0)
        return {};
    return comment.mid(eq + 1);
}

} // namespace

QString codecName(Codec codec)
{
    switch (codec) {
    case Codec::Vorbis:
        return QStringLiteral("Ogg Vorbis");
    case Codec::Opus:
        return QStringLiteral("Ogg Opus");
    case Codec::Flac:
        return QStringLiteral("Ogg FLAC");
    case Codec::Unknown:
        break;
    }
    return QStringLiteral("Ogg");
}

bool parseIdentification(const QByteArray &packet, ChainInfo &info)
{
    const auto *p = reinterpret_cast<const uchar *>(packet.constData());
    if (startsWith(packet, vorbisId, vorbisMagic)) {
        // version (4), channels (1), rate (4), three bit rates (12), block sizes (1), framing
        if (packet.size() < 30 || le32(p + 7) != 0 || p[11] == 0 || le32(p + 12) == 0 ||
            (p[29] & 1) == 0)
            return false;
        info.codec = Codec::Vorbis;
        info.channels = p[11];
        info.sampleRate = int(qMin<quint32>(le32(p + 12), 1u << 30));
        info.preSkip = 0;
        return true;
    }
    if (startsWith(packet, opusHead, opusMagic)) {
        // version (1), channels (1), pre-skip (2), input rate (4), gain (2), mapping family
        if (packet.size() < 19 || (p[8] & 0xf0) != 0 || p[9] == 0)
            return false;
        info.codec = Codec::Opus;
        info.channels = p[9];
        info.preSkip = le16(p + 10);
        // Opus always decodes at 48 kHz; the input rate is only a hint.
        info.sampleRate = 48000;
        return true;
    }
    if (startsWith(packet,
                   "\x7f"
                   "FLAC",
                   5)) {
        info.codec = Codec::Flac;
        return true;
    }
    return false;
}

bool parseComments(const QByteArray &packet, ChainInfo &info)
{
    int at = 0;
    if (info.codec == Codec::Vorbis && startsWith(packet, vorbisComment, vorbisMagic))
        at = vorbisMagic;
    else if (info.codec == Codec::Opus && startsWith(packet, opusTags, opusMagic))
        at = opusMagic;
    else
        return false;
    const auto *p = reinterpret_cast<const uchar *>(packet.constData());
    const qint64 size = packet.size();
    auto cut = [&info] {
        info.commentsCut = true;
        return true;
    };
    if (size - at < 4)
        return cut();
    const quint32 vendor = le32(p + at);
    at += 4;
    if (vendor > quint64(size - at) || size - at - vendor < 4)
        return cut();
    at += int(vendor);
    const quint32 count = le32(p + at);
    at += 4;
    for (quint32 i = 0; i < count; ++i) {
        if (size - at < 4)
            return cut();
        const quint32 length = le32(p + at);
        at += 4;
        if (length > quint64(size - at))
            return cut();
        const QByteArray comment(packet.constData() + at, int(length));
        at += int(length);
        info.comments.append(comment);
        if (QByteArray v = valueOf(comment, "TITLE"); !v.isEmpty() && info.title.isEmpty())
            info.title = v;
        if (QByteArray v = valueOf(comment, "ARTIST"); !v.isEmpty() && info.artist.isEmpty())
            info.artist = v;
    }
    return true;
}

struct Reader::State {
    ogg_sync_state sync;
    ogg_stream_state stream;
    bool streamOpen = false;

    State() { ogg_sync_init(&sync); }
    ~State()
    {
        ogg_sync_clear(&sync);
        if (streamOpen)
            ogg_stream_clear(&stream);
    }
};

Reader::Reader() : state(std::make_unique<State>()) {}

Reader::~Reader() = default;

void Reader::feed(const char *data, qint64 len)
{
    // In slices no larger than a page, so that the sync buffer never holds more than about two
    // pages whatever the run's size.
    constexpr qint64 slice = 65536;
    while (len > 0) {
        const qint64 n = qMin(len, slice);
        char *buffer = ogg_sync_buffer(&state->sync, long(n));
        if (!buffer)
            return;
        std::memcpy(buffer, data, size_t(n));
        ogg_sync_wrote(&state->sync, long(n));
        readPages();
        data += n;
        len -= n;
    }
}

QByteArray announcedTitle(const ChainInfo &info)
{
    const QByteArray artist = info.artist.trimmed();
    const QByteArray title = info.title.trimmed();
    if (artist.isEmpty() || title.isEmpty())
        return artist.isEmpty() ? title : artist;
    return artist + " - " + title;
}

bool Reader::next(Item &item)
{
    if (items.empty())
        return false;
    item = std::move(items.front());
    items.pop_front();
    return true;
}

void Reader::readPages()
{
    ogg_page page;
    for (;;) {
        const long result = ogg_sync_pageseek(&state->sync, &page);
        if (result == 0)
            return; // more bytes needed
        if (result < 0) {
            skipped += -result; // junk, or a page whose checksum failed
            continue;
        }
        QByteArray bytes;
        bytes.reserve(int(page.header_len + page.body_len));
        bytes.append(reinterpret_cast<const char *>(page.header), int(page.header_len));
        bytes.append(reinterpret_cast<const char *>(page.body), int(page.body_len));
        takePage(bytes, quint32(ogg_page_serialno(&page)), ogg_page_bos(&page) != 0);
    }
}

void Reader::takePage(const QByteArray &bytes, quint32 serial, bool bos)
{
    ogg_page page;
    page.header = reinterpret_cast<unsigned char *>(const_cast<char *>(bytes.constData()));
    page.header_len = 27 + uchar(bytes.at(26));
    page.body = page.header + page.header_len;
    page.body_len = bytes.size() - page.header_len;
    const qint64 granule = ogg_page_granulepos(&page);

    // What a beginning-of-stream page's first packet says it is.
    Codec bosCodec = Codec::Unknown;
    if (bos) {
        ogg_stream_state probe;
        ogg_stream_init(&probe, int(serial));
        ogg_packet packet;
        ChainInfo info;
        if (ogg_stream_pagein(&probe, &page) == 0 && ogg_stream_packetout(&probe, &packet) == 1 &&
            parseIdentification(
                QByteArray(reinterpret_cast<const char *>(packet.packet), int(packet.bytes)), info))
            bosCodec = info.codec;
        ogg_stream_clear(&probe);
    }
    // Beginning-of-stream pages one after another are streams grouped in one chain (a
    // skeleton, a video beside the audio), unless a second audio stream comes: stations send
    // no such groups, so that is the next song of a chain cut short after its first page.
    const bool grouped = bos && inChain && lastWasBos &&
                         (current.codec == Codec::Unknown || bosCodec == Codec::Unknown);
    if (bos && !grouped)
        beginChain(serial);
    else if (grouped && current.codec == Codec::Unknown && bosCodec != Codec::Unknown)
        beginChain(serial); // the chain's audio is this stream, not the one before
    lastWasBos = bos;

    Item item;
    item.kind = Item::Kind::Page;
    item.bytes = bytes;
    item.serial = serial;
    item.granule = granule;
    item.beginsStream = bos;
    item.endsStream = ogg_page_eos(&page) != 0;
    items.push_back(std::move(item));

    if (!inChain || headersGaveUp)
        return;
    if (serial != current.serial)
        return;
    const qint64 waiting = state->stream.body_fill - state->stream.body_returned;
    const qint64 limit = ready ? maxPacketBytes : maxHeaderBytes - headerBytes;
    if (waiting + page.body_len > limit) {
        if (!ready) {
            // Headers this large are no station's: describe what was read and stop reading
            // packets of this chain. Its pages still go on.
            current.commentsCut = true;
            headersGaveUp = true;
            return;
        }
        // A packet growing across pages past any real one: drop it, keep the stream.
        ++dropped;
        ogg_stream_reset(&state->stream);
    }
    if (ogg_stream_pagein(&state->stream, &page) != 0)
        return;
    takePackets();
}

void Reader::beginChain(quint32 serial)
{
    if (state->streamOpen)
        ogg_stream_clear(&state->stream);
    ogg_stream_init(&state->stream, int(serial));
    state->streamOpen = true;
    // A grouped stream replacing an unknown first one keeps the chain's ChainBegins.
    const bool announce = !(inChain && lastWasBos && current.codec == Codec::Unknown &&
                            current.headerPackets.isEmpty());
    current = ChainInfo();
    current.serial = serial;
    ready = false;
    inChain = true;
    headersGaveUp = false;
    headerBytes = 0;
    if (announce) {
        Item item;
        item.kind = Item::Kind::ChainBegins;
        item.serial = serial;
        items.push_back(std::move(item));
    }
}

void Reader::takePackets()
{
    ogg_packet packet;
    for (;;) {
        const int result = ogg_stream_packetout(&state->stream, &packet);
        if (result == 0)
            return;
        if (result < 0)
            continue; // a hole: a page was lost; the next whole packet follows
        const QByteArray bytes(reinterpret_cast<const char *>(packet.packet), int(packet.bytes));
        if (ready) {
            Item item;
            item.kind = Item::Kind::AudioPacket;
            item.bytes = bytes;
            item.serial = current.serial;
            item.granule = packet.granulepos;
            item.endsStream = packet.e_o_s != 0;
            items.push_back(std::move(item));
            continue;
        }
        headerBytes += bytes.size();
        const int index = int(current.headerPackets.size());
        bool good = true;
        if (index == 0)
            good = parseIdentification(bytes, current);
        else if (index == 1)
            good = parseComments(bytes, current);
        else if (current.codec == Codec::Vorbis)
            good = startsWith(bytes, vorbisSetup, vorbisMagic);
        if (!good) {
            // Not the header the codec needs here: the chain cannot be decoded.
            if (index == 1)
                current.commentsCut = true;
            headersGaveUp = true;
            return;
        }
        current.headerPackets.append(bytes);
        if (current.headerPackets.size() == headerPacketCount(current.codec)) {
            ready = true;
            Item item;
            item.kind = Item::Kind::ChainReady;
            item.serial = current.serial;
            item.chain = current;
            items.push_back(std::move(item));
        }
    }
}

} // namespace Ogg
