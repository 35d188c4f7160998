/*
 * Wraps a libavformat connection in a second AVIOContext whose read callback looks at the bytes
 * before the demuxer gets them. wrap installs the reader and unwrap takes it off again, giving
 * back the inner connection still open. The first read runs start, which fills ahead with a whole
 * playlist or a segment's first bytes and asks the owner about them. Later reads drain ahead, then
 * go straight to the inner connection, while watch collects a segment's leading ID3 tag.
 */
#include "stream/hlssegmentreader.h"

#include "media/id3title.h"

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libavutil/version.h>
}

#include <QLoggingCategory>

#include <cstring>

Q_DECLARE_LOGGING_CATEGORY(lcHls)

bool HlsSegmentReader::mayStartWithTag(const char *address)
{
    // The query is cut off first, so "/a.aac?from=x.m3u8" still counts as a segment, and
    // "/LIST.M3U8?id=1" as a playlist.
    QByteArray path(address);
    const qsizetype query = path.indexOf('?');
    if (query >= 0)
        path.truncate(query);
    path = path.toLower();
    return !path.endsWith(".m3u8") && !path.endsWith(".m3u");
}

void *HlsSegmentReader::innerContext(void *obj, void *prev)
{
    auto *pb = static_cast<AVIOContext *>(obj);
    HlsSegmentReader *reader = of(pb);
    // There is one child, so any non-null prev ends libavutil's walk.
    return prev || !reader ? nullptr : reader->inner;
}

const AVClass *HlsSegmentReader::readerClass()
{
    static const AVClass c = [] {
        AVClass k{};
        k.class_name = "HlsReader";
        k.item_name = av_default_item_name;
        k.version = LIBAVUTIL_VERSION_INT;
        k.child_next = &HlsSegmentReader::innerContext;
        return k;
    }();
    return &c;
}

bool HlsSegmentReader::wrap(Owner *owner, AVIOContext **pb, const char *address, bool playlist)
{
    // Must come from av_malloc: libavformat may free or replace the buffer of a context with its
    // own allocator.
    auto *buffer = static_cast<unsigned char *>(av_malloc(BufferSize));
    auto *reader = new HlsSegmentReader;
    reader->owner = owner;
    reader->inner = *pb;
    reader->address = address;
    reader->playlist = playlist;
    AVIOContext *outer = buffer ? avio_alloc_context(buffer, BufferSize, 0, reader,
                                                     &HlsSegmentReader::read, nullptr, nullptr)
                                : nullptr;
    if (!outer) {
        av_free(buffer);
        delete reader;
        return false;
    }
    outer->seekable = 0;
    // This class makes the outer context searchable for options, so a lookup with
    // AV_OPT_SEARCH_CHILDREN gets through innerContext to the connection's own options.
    outer->av_class = readerClass();
    *pb = outer;
    return true;
}

HlsSegmentReader *HlsSegmentReader::of(AVIOContext *pb)
{
    // The callback's address marks a context as one of ours; opaque may be cast only after that
    // test.
    return pb && pb->read_packet == &HlsSegmentReader::read
               ? static_cast<HlsSegmentReader *>(pb->opaque)
               : nullptr;
}

AVIOContext *HlsSegmentReader::unwrap(AVIOContext *pb)
{
    HlsSegmentReader *reader = of(pb);
    if (!reader)
        return pb;
    // Taken before the reader is deleted. The buffer is freed through pb, because
    // avio_context_free leaves it alone and it may no longer be the one wrap allocated.
    AVIOContext *inner = reader->inner;
    delete reader;
    av_freep(&pb->buffer);
    avio_context_free(&pb);
    return inner;
}

// Reads up to limit bytes (all of them when limit < 0) ahead; false on a read error.
bool HlsSegmentReader::readAhead(qsizetype limit)
{
    char chunk[BufferSize];
    while (limit < 0 || ahead.size() < limit) {
        // With a limit of 8192 and 5000 bytes held, want is 3192, so a segment's fingerprint never
        // runs past the limit.
        const int want =
            limit < 0 ? BufferSize : int(qMin<qsizetype>(BufferSize, limit - ahead.size()));
        const int n = avio_read(inner, reinterpret_cast<unsigned char *>(chunk), want);
        if (n == AVERROR_EOF || n == 0)
            return true;
        if (n < 0)
            return false;
        ahead.append(chunk, n);
        // Tested after the append, so an overlong playlist leaves ahead just above the maximum,
        // which is how start recognises it.
        if (limit < 0 && ahead.size() > MaxPlaylistBytes)
            return true;
    }
    return true;
}

// The first read: a playlist is read and checked, a segment known by its first bytes.
int HlsSegmentReader::start()
{
    started = true;
    if (playlist) {
        if (!readAhead(-1))
            return AVERROR(EIO);
        // The bytes held go out first and read then carries on from the inner connection, so
        // nothing is lost.
        if (ahead.size() > MaxPlaylistBytes)
            return 0;
        char *location = nullptr;
        QByteArray reached;
        if (av_opt_get(inner, "location", AV_OPT_SEARCH_CHILDREN,
                       reinterpret_cast<uint8_t **>(&location)) >= 0 &&
            location) {
            reached = location;
            av_free(location);
        }
        return owner->readPlaylist(address, reached, &ahead) ? 0 : AVERROR_INVALIDDATA;
    }
    if (!readAhead(FingerprintBytes))
        return AVERROR(EIO);
    // A segment shorter than FingerprintBytes is judged by all its bytes.
    if (owner->deliveredBefore(address, ahead)) {
        qCDebug(lcHls, "HlsStream: Segment %s was handed on already, left out",
                address.constData());
        empty = true;
    }
    return 0;
}

int HlsSegmentReader::read(void *opaque, uint8_t *buf, int size)
{
    auto *reader = static_cast<HlsSegmentReader *>(opaque);
    if (!reader->started) {
        const int error = reader->start();
        if (error < 0)
            return error;
    }
    if (reader->empty)
        return AVERROR_EOF;
    int n = 0;
    // A call serves from ahead or from the connection, never both: with 8192 bytes held and a size
    // of 32768 it returns 8192, and the next call reads on.
    if (reader->served < reader->ahead.size()) {
        n = int(qMin<qsizetype>(size, reader->ahead.size() - reader->served));
        memcpy(buf, reader->ahead.constData() + reader->served, size_t(n));
        reader->served += n;
        if (reader->served == reader->ahead.size()) {
            reader->ahead = QByteArray();
            reader->served = 0;
        }
    } else {
        n = avio_read_partial(reader->inner, buf, size);
        // A read callback reports the end as AVERROR_EOF, not as 0.
        if (n == 0)
            return AVERROR_EOF;
    }
    if (n > 0 && !reader->done && !reader->playlist)
        reader->watch(buf, n);
    return n;
}

void HlsSegmentReader::watch(const uint8_t *bytes, int n)
{
    head.append(reinterpret_cast<const char *>(bytes), n);
    const Id3Title::TagStart tag = Id3Title::tagStart(head);
    switch (tag.status) {
    case Id3Title::TagStart::NeedMore:
        return;
    case Id3Title::TagStart::NoTag:
    case Id3Title::TagStart::TooLarge:
        finish();
        return;
    case Id3Title::TagStart::Tag:
        break;
    }
    if (head.size() < tag.size)
        return;
    // Copied out before finish empties head, which may also hold audio that follows the tag.
    const QByteArray whole = head.first(tag.size);
    finish();
    owner->tagRead(whole);
}

void HlsSegmentReader::finish()
{
    done = true;
    head = QByteArray();
}
