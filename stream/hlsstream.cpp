#include "stream/hlsstream.h"

#include "media/adtsframe.h"
#include "stream/headerverdict.h"
#include "stream/hlsplaylist.h"
#include "stream/stationtext.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QStringDecoder>
#include <QtEndian>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

Q_LOGGING_CATEGORY(lcHls, "tunecatch.stream", QtInfoMsg)

namespace
{

// Everything the demuxer may open: the playlist and its segments over http or https, and
// AES-128 segments, which libavformat reads through "crypto+http(s)".
constexpr const char *ProtocolWhitelist = "http,https,tls,tcp,crypto";
constexpr const char *SystemCaFile = "/etc/ssl/certs/ca-certificates.crt";
constexpr int MaxAdtsFrameBytes = 8191;
constexpr int SampleRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                               22050, 16000, 12000, 11025, 8000,  7350};

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString avErrorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}

// The last error libavformat logged on this thread (the reason behind a failed open, such as
// a refused certificate); other messages are dropped, as the decoders keep the library quiet.
thread_local QString *logSink = nullptr;

void logToSink(void *avcl, int level, const char *format, va_list args)
{
    if (!logSink || level > AV_LOG_ERROR)
        return;
    char line[512];
    int prefix = 1;
    av_log_format_line2(avcl, level, format, args, line, sizeof line, &prefix);
    const QString text = QString::fromUtf8(line).trimmed();
    if (!text.isEmpty())
        *logSink = text;
}

void installLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_QUIET);
        av_log_set_callback(logToSink);
    });
}

bool isWebAddress(const char *address)
{
    const QByteArray a = QByteArray(address).toLower();
    return a.startsWith("http://") || a.startsWith("https://") || a.startsWith("crypto+http://") ||
           a.startsWith("crypto+https://");
}

// chosen: the character set the listener chose for the station, which wins over the tag's own
// Latin-1 or UTF-8; UTF-16 text says what it is.
QString decodeId3Text(int encoding, QByteArrayView bytes, const QByteArray &chosen)
{
    // Text ends at its terminator; ID3v2.4 lists several values with it, the first is taken.
    if (encoding == 1 || encoding == 2) {
        qsizetype end = 0;
        while (end + 1 < bytes.size() && (bytes[end] != 0 || bytes[end + 1] != 0))
            end += 2;
        bytes = bytes.first(qMin(end, bytes.size() - bytes.size() % 2));
        QStringDecoder decoder(encoding == 2 ? QStringDecoder::Utf16BE : QStringDecoder::Utf16);
        return withoutControls(QString(decoder(bytes))).trimmed();
    }
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0)
        bytes = bytes.first(end);
    if (!chosen.isEmpty())
        return decodeStationText(bytes, chosen).trimmed();
    return withoutControls(encoding == 3 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes))
        .trimmed();
}

// The value of StreamTitle='...'; as ICY metadata writes it, read by the same reader as an ICY
// station's metadata block; empty when there is none.
QString streamTitleIn(QByteArrayView bytes, const QByteArray &encoding)
{
    // The frame's data may be padded with NUL bytes, and may end with the quote alone.
    while (!bytes.isEmpty() && bytes.back() == '\0')
        bytes.chop(1);
    QByteArray block = bytes.toByteArray();
    if (block.endsWith('\'') && !block.contains("';"))
        block += ';';
    const std::optional<MetadataTitle> read = readMetadataTitle(block, encoding);
    return read ? read->title.trimmed() : QString();
}

QString titleFromDictionary(const AVDictionary *dict)
{
    auto value = [dict](const char *key) {
        const AVDictionaryEntry *e = av_dict_get(dict, key, nullptr, 0);
        return e ? withoutControls(QString::fromUtf8(e->value)).trimmed() : QString();
    };
    const QString stream = value("StreamTitle");
    if (!stream.isEmpty())
        return stream;
    const QString artist = value("artist");
    const QString title = value("title");
    if (!artist.isEmpty() && !title.isEmpty())
        return artist + QStringLiteral(" - ") + title;
    return title.isEmpty() ? artist : title;
}

// Whether the packet is already ADTS: a valid header whose frame fits the packet.
bool startsWithAdts(const uint8_t *p, int size)
{
    if (size < AdtsFrame::headerSize)
        return false;
    const std::optional<AdtsFrame::Header> header = AdtsFrame::parseHeader(p);
    return header && header->length <= size;
}

int sampleRateIndex(int rate)
{
    for (int i = 0; i < int(std::size(SampleRates)); ++i)
        if (SampleRates[i] == rate)
            return i;
    return -1;
}

// Object type, sample rate index and channel configuration of the stream's AAC, from its
// AudioSpecificConfig when present, else from the codec parameters.
struct AacConfig {
    int objectType = 2;
    int sampleRateIndex = -1;
    int channelConfig = 0;
};

AacConfig aacConfig(const AVCodecParameters *par)
{
    AacConfig c;
    if (par->extradata_size >= 2) {
        const uint8_t *e = par->extradata;
        int objectType = e[0] >> 3;
        const int index = ((e[0] & 7) << 1) | (e[1] >> 7);
        c.channelConfig = (e[1] >> 3) & 15;
        // HE-AAC: ADTS carries the core, plain AAC LC at the core's rate.
        if (objectType == 5 || objectType == 29)
            objectType = 2;
        if (objectType >= 1 && objectType <= 4 && index < 13) {
            c.objectType = objectType;
            c.sampleRateIndex = index;
            return c;
        }
    }
    c.objectType = par->profile >= 0 && par->profile <= 3 ? par->profile + 1 : 2;
    c.sampleRateIndex = sampleRateIndex(par->sample_rate);
    const int channels = par->ch_layout.nb_channels;
    c.channelConfig = channels >= 1 && channels <= 6 ? channels : channels == 8 ? 7 : 0;
    return c;
}

} // namespace

struct HlsStream::Shared {
    HlsStream *stream = nullptr;
    std::mutex mutex;
    std::condition_variable space;
    std::deque<Item> queue;
    bool posted = false;
    std::atomic<bool> abort{false};
    std::atomic<bool> stalled{false};
    std::atomic<qint64> lastProgress{0};
    qint64 stallMs = DefaultStallTimeoutMs;
    // The address the playlist named that was refused, set by the worker.
    QByteArray refused;
    int (*defaultOpen)(AVFormatContext *, AVIOContext **, const char *, int,
                       AVDictionary **) = nullptr;
    int (*defaultClose)(AVFormatContext *, AVIOContext *) = nullptr;
    // The station's own address: the playlist opened first, never wrapped.
    QByteArray stationAddress;
    QByteArray caFile;
    // The listener's character set for the station's titles (under mutex).
    QByteArray titleEncoding;
    // Playlist reloads: an address opened again no sooner than this after its last open.
    qint64 minReloadMs = MinReloadIntervalMs;
    struct Opened {
        qint64 lastMs = 0;
        int count = 0;
    };
    std::map<QByteArray, Opened> opens;
    // Whether a known address was opened again since the last new one (a reload that brought
    // no new segment).
    bool reloadedSinceNew = false;
    // avformat_open_input is running: the playlists are being read for the first time.
    bool opening = false;
    // The station's address was opened once: the demuxer reads that first answer itself.
    bool stationOpened = false;
    // Reloads asked for again at once, in a row, with no new address opened between them.
    int hastyReloads = 0;
    int stormReloads = HlsStream::DefaultStormReloads;
    // Each media playlist's numbering as the demuxer sees it.
    std::map<QByteArray, HlsSequenceKeeper> keepers;
    // The segment addresses the media playlists listed (normalised), and when last listed.
    std::map<QByteArray, qint64> segmentAddresses;
    // Segments handed to the demuxer already: their path and first bytes, which carry their
    // timestamps; oldest first in deliveredOrder.
    std::set<QByteArray> delivered;
    std::deque<QByteArray> deliveredOrder;
    // Why the station was refused while the demuxer ran; ends it at the next check.
    QString refusal;
    // Until the demuxer is open, titles wait, so that Playing (and the codec) comes first.
    bool announcedOpen = false;
    QString earlyTitle;

    QByteArray encoding()
    {
        std::lock_guard lock(mutex);
        return titleEncoding;
    }

    // Titles read while the demuxer opens are held until it is open.
    bool pushTitle(const QString &title)
    {
        if (title.isEmpty())
            return true;
        if (!announcedOpen) {
            earlyTitle = title;
            return true;
        }
        return push({Item::Title, {}, title});
    }

    // Waits (or refuses) before an address is opened again: a playlist is reloaded at most
    // once a minReloadMs, whatever its target duration says; a master playlist that names
    // itself is refused.
    bool admitOpen(const QByteArray &address)
    {
        const qint64 now = nowMs();
        // Segment addresses pile up on a live station; only recent ones can come again.
        if (opens.size() > 4096) {
            for (auto it = opens.begin(); it != opens.end();)
                it = now - it->second.lastMs > 600000 ? opens.erase(it) : std::next(it);
        }
        Opened &o = opens[address];
        if (o.count == 0) {
            o.count = 1;
            o.lastMs = now;
            reloadedSinceNew = false;
            hastyReloads = 0;
            return true;
        }
        // The demuxer asks again at once when a list's target duration is 0 or an address
        // keeps failing: a storm that the reload floor only slows down.
        if (now - o.lastMs < minReloadMs / 4) {
            if (++hastyReloads >= stormReloads) {
                refusal = HlsStream::tr("The HLS station's playlist was reloaded %1 times in a "
                                        "row without pause and brought no new audio; the "
                                        "station was stopped.")
                              .arg(hastyReloads);
                return false;
            }
        } else {
            hastyReloads = 0;
        }
        const qint64 due = o.lastMs + minReloadMs;
        while (!abort && nowMs() < due)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (abort)
            return false;
        ++o.count;
        o.lastMs = nowMs();
        reloadedSinceNew = true;
        return true;
    }

    // Queues an item for the stream's thread, waiting while the queue is full; false when
    // the stream was closed meanwhile.
    bool push(Item item)
    {
        std::unique_lock lock(mutex);
        space.wait(lock, [this] { return abort || int(queue.size()) < MaxQueuedPackets; });
        if (abort)
            return false;
        queue.push_back(std::move(item));
        lastProgress = nowMs();
        if (!posted) {
            posted = true;
            QMetaObject::invokeMethod(stream, &HlsStream::deliver, Qt::QueuedConnection);
        }
        return true;
    }

    static int interrupted(void *opaque)
    {
        auto *self = static_cast<Shared *>(opaque);
        if (self->abort || !self->refusal.isEmpty())
            return 1;
        if (nowMs() - self->lastProgress > self->stallMs) {
            self->stalled = true;
            return 1;
        }
        return 0;
    }

    // Every open of the demuxer passes here: only web addresses, always with the protocol
    // whitelist and certificate checks.
    static int guardedOpen(AVFormatContext *ctx, AVIOContext **pb, const char *address, int flags,
                           AVDictionary **options)
    {
        auto *self = static_cast<Shared *>(ctx->opaque);
        if (!isWebAddress(address)) {
            if (self->refused.isEmpty())
                self->refused = address;
            return AVERROR(EPERM);
        }
        if (!self->admitOpen(QByteArray(address)))
            return AVERROR_EXIT;
        av_dict_set(options, "protocol_whitelist", ProtocolWhitelist, 0);
        av_dict_set(options, "tls_verify", "1", 0);
        av_dict_set(options, "ca_file", self->caFile.constData(), 0);
        const int opened = self->defaultOpen(ctx, pb, address, flags, options);
        if (opened < 0 || !(flags & AVIO_FLAG_READ))
            return opened;
        // The demuxer reads the first answer of the station's address through its own
        // context (and closes it without guardedClose): it stays bare.
        if (!self->stationOpened && self->stationAddress == address) {
            self->stationOpened = true;
            return opened;
        }
        const bool playlist =
            self->stationAddress == address || !TagReader::mayStartWithTag(address);
        return TagReader::wrap(self, pb, address, playlist) ? opened : AVERROR(ENOMEM);
    }

    static QByteArray normalised(QByteArrayView address)
    {
        QByteArray a = address.toByteArray();
        if (a.startsWith("crypto+"))
            a.remove(0, 7);
        return QUrl::fromEncoded(a).adjusted(QUrl::RemoveFragment).toEncoded();
    }

    // A media or master playlist the demuxer opened: checked, its numbering kept going, its
    // segments noted. Returns the text to hand on, or sets refusal.
    QByteArray readPlaylist(const QByteArray &address, const QByteArray &finalAddress,
                            const QByteArray &body)
    {
        const HlsPlaylist list = HlsPlaylist::parse(body);
        const QUrl base = QUrl::fromEncoded(finalAddress.isEmpty() ? address : finalAddress);
        auto resolved = [&base](const QByteArray &uri) {
            return normalised(base.resolved(QUrl::fromEncoded(uri)).toEncoded());
        };
        if (list.isMaster) {
            const QByteArray self = normalised(address);
            const QByteArray reached = normalised(base.toEncoded());
            for (const QByteArray &variant : list.variants) {
                const QByteArray v = resolved(variant);
                if (v == self || v == reached || v == normalised(stationAddress)) {
                    refusal =
                        HlsStream::tr("The HLS playlist names itself as one of its variants.");
                    return {};
                }
            }
            refusal = HlsStream::tr("The HLS master playlist names another master playlist; "
                                    "only one level of master playlists is played.");
            return {};
        }
        const qint64 now = nowMs();
        if (segmentAddresses.size() > 4096) {
            for (auto it = segmentAddresses.begin(); it != segmentAddresses.end();)
                it = now - it->second > 600000 ? segmentAddresses.erase(it) : std::next(it);
        }
        for (const QByteArray &segment : list.segments)
            segmentAddresses[resolved(segment)] = now;
        return keepers[address].pass(body);
    }

    // Whether a segment the lists named, with these first bytes, was handed on already.
    bool deliveredBefore(QByteArrayView address, const QByteArray &head)
    {
        // Every segment is noted (those of the station's first list, which the demuxer reads
        // itself, too); only one the lists named is left out, never a key or the like.
        const QByteArray a = normalised(address);
        const bool listed = segmentAddresses.find(a) != segmentAddresses.end();
        QByteArray path = a;
        const qsizetype query = path.indexOf('?');
        if (query >= 0)
            path.truncate(query);
        const QByteArray key =
            QCryptographicHash::hash(path + '\n' + head, QCryptographicHash::Sha256);
        if (!delivered.insert(key).second)
            return listed;
        deliveredOrder.push_back(key);
        if (deliveredOrder.size() > MaxRememberedSegments) {
            delivered.erase(deliveredOrder.front());
            deliveredOrder.pop_front();
        }
        return false;
    }

    static int guardedClose(AVFormatContext *ctx, AVIOContext *pb)
    {
        auto *self = static_cast<Shared *>(ctx->opaque);
        if (TagReader *reader = TagReader::of(pb)) {
            AVIOContext *inner = reader->inner;
            TagReader::release(pb);
            return self->defaultClose(ctx, inner);
        }
        return self->defaultClose(ctx, pb);
    }

    // Stands between the demuxer and every connection it opens but the first to the
    // station's address. A playlist is read whole first and handed on as readPlaylist
    // returns it. A segment the playlists listed is left out (it reads as empty) when the
    // same segment was handed on already; a segment's ID3 tag (packed audio) is read for its
    // title on its way through, since the demuxer itself reports only the first segment's tag
    // once the tags carry timestamps. The title goes out inside the read that opens the
    // segment, so before its first frame. Options (the address a redirect reached, cookies)
    // are asked of the connection inside.
    struct TagReader {
        static constexpr int BufferSize = 32768;
        // Tags larger than this (pictures) are not read for a title.
        static constexpr qsizetype MaxTagBytes = 1024 * 1024;
        // Playlists longer than this are handed on as they come, unread.
        static constexpr qsizetype MaxPlaylistBytes = 4 * 1024 * 1024;
        // The first bytes by which a segment is known again.
        static constexpr int FingerprintBytes = 8192;

        Shared *shared = nullptr;
        AVIOContext *inner = nullptr;
        QByteArray address;
        bool playlist = false;
        bool started = false;
        bool empty = false;
        // Bytes read ahead of the demuxer, handed on from served.
        QByteArray ahead;
        qsizetype served = 0;
        QByteArray head;
        bool done = false;

        static bool mayStartWithTag(const char *address)
        {
            QByteArray path(address);
            const qsizetype query = path.indexOf('?');
            if (query >= 0)
                path.truncate(query);
            path = path.toLower();
            return !path.endsWith(".m3u8") && !path.endsWith(".m3u");
        }

        static void *innerContext(void *obj, void *prev)
        {
            auto *pb = static_cast<AVIOContext *>(obj);
            TagReader *reader = of(pb);
            return prev || !reader ? nullptr : reader->inner;
        }

        static const AVClass *readerClass()
        {
            static const AVClass c = [] {
                AVClass k{};
                k.class_name = "HlsReader";
                k.item_name = av_default_item_name;
                k.version = LIBAVUTIL_VERSION_INT;
                k.child_next = &TagReader::innerContext;
                return k;
            }();
            return &c;
        }

        static bool wrap(Shared *shared, AVIOContext **pb, const char *address, bool playlist)
        {
            auto *buffer = static_cast<unsigned char *>(av_malloc(BufferSize));
            auto *reader = new TagReader;
            reader->shared = shared;
            reader->inner = *pb;
            reader->address = address;
            reader->playlist = playlist;
            AVIOContext *outer = buffer ? avio_alloc_context(buffer, BufferSize, 0, reader,
                                                             &TagReader::read, nullptr, nullptr)
                                        : nullptr;
            if (!outer) {
                av_free(buffer);
                delete reader;
                return false;
            }
            outer->seekable = 0;
            outer->av_class = readerClass();
            *pb = outer;
            return true;
        }

        static TagReader *of(AVIOContext *pb)
        {
            return pb && pb->read_packet == &TagReader::read ? static_cast<TagReader *>(pb->opaque)
                                                             : nullptr;
        }

        static void release(AVIOContext *pb)
        {
            delete of(pb);
            av_freep(&pb->buffer);
            avio_context_free(&pb);
        }

        // Reads up to limit bytes (all of them when limit < 0) ahead; false on a read error.
        bool readAhead(qsizetype limit)
        {
            char chunk[BufferSize];
            while (limit < 0 || ahead.size() < limit) {
                const int want =
                    limit < 0 ? BufferSize : int(qMin<qsizetype>(BufferSize, limit - ahead.size()));
                const int n = avio_read(inner, reinterpret_cast<unsigned char *>(chunk), want);
                if (n == AVERROR_EOF || n == 0)
                    return true;
                if (n < 0)
                    return false;
                ahead.append(chunk, n);
                if (limit < 0 && ahead.size() > MaxPlaylistBytes)
                    return true;
            }
            return true;
        }

        // The first read: a playlist is read and checked, a segment known by its first bytes.
        int start()
        {
            started = true;
            if (playlist) {
                if (!readAhead(-1))
                    return AVERROR(EIO);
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
                ahead = shared->readPlaylist(address, reached, ahead);
                if (!shared->refusal.isEmpty())
                    return AVERROR_INVALIDDATA;
                return 0;
            }
            if (!readAhead(FingerprintBytes))
                return AVERROR(EIO);
            if (shared->deliveredBefore(address, ahead)) {
                qCDebug(lcHls, "HlsStream: Segment %s was handed on already, left out",
                        address.constData());
                empty = true;
            }
            return 0;
        }

        static int read(void *opaque, uint8_t *buf, int size)
        {
            auto *reader = static_cast<TagReader *>(opaque);
            if (!reader->started) {
                const int error = reader->start();
                if (error < 0)
                    return error;
            }
            if (reader->empty)
                return AVERROR_EOF;
            int n = 0;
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
                if (n == 0)
                    return AVERROR_EOF;
            }
            if (n > 0 && !reader->done && !reader->playlist)
                reader->watch(buf, n);
            return n;
        }

        void watch(const uint8_t *bytes, int n)
        {
            head.append(reinterpret_cast<const char *>(bytes), n);
            if (head.size() < 10)
                return;
            if (!head.startsWith("ID3")) {
                finish();
                return;
            }
            const auto *h = reinterpret_cast<const uchar *>(head.constData());
            const qsizetype size = 10 + ((h[6] & 0x7F) << 21 | (h[7] & 0x7F) << 14 |
                                         (h[8] & 0x7F) << 7 | (h[9] & 0x7F));
            if (size > MaxTagBytes) {
                finish();
                return;
            }
            if (head.size() < size)
                return;
            const QString title =
                titleFromId3(QByteArrayView(head).first(size), shared->encoding());
            finish();
            shared->pushTitle(title);
        }

        void finish()
        {
            done = true;
            head = QByteArray();
        }
    };

    void run(const QByteArray &address);
    Item readAll(AVFormatContext *ctx);
};

void HlsStream::Shared::run(const QByteArray &address)
{
    QString lastLogged;
    logSink = &lastLogged;
    lastProgress = nowMs();
    AVFormatContext *ctx = avformat_alloc_context();
    if (!ctx) {
        push({Item::OpenFailed,
              {},
              HlsStream::tr("The HLS station could not be opened: %1")
                  .arg(avErrorText(AVERROR(ENOMEM)))});
        return;
    }
    ctx->opaque = this;
    ctx->interrupt_callback = {&Shared::interrupted, this};
    defaultOpen = ctx->io_open;
    ctx->io_open = &Shared::guardedOpen;
    defaultClose = ctx->io_close2;
    ctx->io_close2 = &Shared::guardedClose;
    stationAddress = address;
    ctx->protocol_whitelist = av_strdup(ProtocolWhitelist);
    opening = true;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", ProtocolWhitelist, 0);
    av_dict_set(&options, "tls_verify", "1", 0);
    av_dict_set(&options, "ca_file", caFile.constData(), 0);
    // The demuxer refuses addresses of extensions it does not know on its own (file ones by
    // allowed_extensions; newer builds any segment by allowed_segment_extensions, which also
    // refuses web segments of stations whose addresses end otherwise). guardedOpen refuses
    // every address that is not http or https, with its address for the user.
    av_dict_set(&options, "allowed_extensions", "ALL", 0);
    av_dict_set(&options, "allowed_segment_extensions", "ALL", 0);
    // A segment's connection is wrapped to read its ID3 tag (TagReader); the demuxer can
    // reuse only connections it opened bare.
    av_dict_set(&options, "http_persistent", "0", 0);
    av_dict_set(&options, "http_multiple", "0", 0);
    // Segments left out as handed on already count as reloads to the demuxer, which gives up
    // after max_reload of them in a row; the reload floor, the storm check and the stall
    // timeout bound the reloads instead.
    av_dict_set(&options, "max_reload", "1000000", 0);
    const int opened =
        avformat_open_input(&ctx, address.constData(), av_find_input_format("hls"), &options);
    av_dict_free(&options);
    opening = false;
    Item end;
    if (opened < 0) {
        // avformat_open_input freed the context.
        if (abort)
            end = {Item::Ended, {}, {}};
        else if (!refusal.isEmpty())
            end = {Item::OpenFailed, {}, refusal};
        else if (!refused.isEmpty())
            end = {Item::OpenFailed,
                   {},
                   HlsStream::tr(
                       "The HLS playlist names an address that is neither http nor https: %1")
                       .arg(QString::fromUtf8(refused))};
        else if (stalled)
            end = {Item::OpenFailed,
                   {},
                   HlsStream::tr("The HLS station did not answer for %1 seconds.")
                       .arg((stallMs + 999) / 1000)};
        else
            end = {Item::OpenFailed,
                   {},
                   HlsStream::tr("The HLS station could not be opened: %1")
                       .arg(lastLogged.isEmpty() ? avErrorText(opened) : lastLogged)};
    } else {
        end = readAll(ctx);
        avformat_close_input(&ctx);
    }
    logSink = nullptr;
    if (end.kind != Item::Ended || !end.text.isEmpty())
        push(std::move(end));
}

HlsStream::Item HlsStream::Shared::readAll(AVFormatContext *ctx)
{
    // The AAC audio of the highest bandwidth; the demuxer fetches only the variants whose
    // streams are not discarded.
    int audio = -1;
    qint64 bestRate = -1;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream *st = ctx->streams[i];
        if (st->codecpar->codec_type != AVMEDIA_TYPE_AUDIO ||
            st->codecpar->codec_id != AV_CODEC_ID_AAC)
            continue;
        const AVDictionaryEntry *e = av_dict_get(st->metadata, "variant_bitrate", nullptr, 0);
        const qint64 rate = e ? QByteArray(e->value).toLongLong() : 0;
        if (rate > bestRate) {
            bestRate = rate;
            audio = int(i);
        }
    }
    if (audio < 0)
        return {Item::OpenFailed, {}, HlsStream::tr("The HLS station sends no AAC audio.")};
    auto inProgramOfAudio = [ctx, audio](unsigned index) {
        if (ctx->nb_programs == 0)
            return true;
        for (unsigned p = 0; p < ctx->nb_programs; ++p) {
            const AVProgram *program = ctx->programs[p];
            bool hasAudio = false, hasIndex = false;
            for (unsigned s = 0; s < program->nb_stream_indexes; ++s) {
                hasAudio |= int(program->stream_index[s]) == audio;
                hasIndex |= program->stream_index[s] == index;
            }
            if (hasAudio && hasIndex)
                return true;
        }
        return false;
    };
    std::vector<bool> id3(ctx->nb_streams, false);
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        AVStream *st = ctx->streams[i];
        id3[i] = st->codecpar->codec_id == AV_CODEC_ID_TIMED_ID3 && inProgramOfAudio(i);
        st->discard = int(i) == audio || id3[i] ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
    auto announce = [this](const QString &title) { return pushTitle(title); };
    // The ID3 tag of the first packed audio segment is read while opening.
    qCDebug(lcHls, "HlsStream: Playing stream %d of %u (variant of %lld bit/s)", audio,
            ctx->nb_streams, bestRate);
    if (!push({Item::Opened, {}, {}}))
        return {Item::Ended, {}, {}};
    announcedOpen = true;
    // A title the first segment's tag carried was read while opening, in the station's
    // character set; the demuxer's own reading of it (always Latin-1 or as declared) only
    // stands in when there was none.
    const QString first = titleFromDictionary(ctx->streams[audio]->metadata);
    if (!announce(earlyTitle.isEmpty() ? first : earlyTitle))
        return {Item::Ended, {}, {}};
    ctx->streams[audio]->event_flags &= ~AVSTREAM_EVENT_FLAG_METADATA_UPDATED;
    const AacConfig config = aacConfig(ctx->streams[audio]->codecpar);
    AVPacket *packet = av_packet_alloc();
    Item end{Item::Ended, {}, {}};
    while (!abort) {
        const int read = av_read_frame(ctx, packet);
        if (read < 0) {
            if (abort)
                break;
            if (!refusal.isEmpty())
                end = {Item::Dropped, {}, refusal};
            else if (stalled && reloadedSinceNew)
                end = {Item::Dropped,
                       {},
                       HlsStream::tr("The HLS station's playlist brought no new audio for %1 "
                                     "seconds.")
                           .arg((stallMs + 999) / 1000)};
            else if (stalled)
                end = {Item::Dropped,
                       {},
                       HlsStream::tr("The HLS station sent no audio for %1 seconds.")
                           .arg((stallMs + 999) / 1000)};
            else if (read == AVERROR_EOF)
                end = {Item::Dropped, {}, HlsStream::tr("The HLS station ended its stream.")};
            else
                end = {Item::Dropped,
                       {},
                       HlsStream::tr("The HLS stream broke off: %1").arg(avErrorText(read))};
            break;
        }
        lastProgress = nowMs();
        bool going = true;
        // Packed audio segments carry their ID3 tag outside the packets. The demuxer reads it
        // when it opens the segment, inside the read that returns the segment's first packet,
        // and hands it out as metadata; once tags carry timestamps only the first segment's
        // (TagReader reads the others, inside the same read). The title goes out before that
        // packet, so that the song it names starts with the segment.
        if (ctx->event_flags & AVFMT_EVENT_FLAG_METADATA_UPDATED) {
            ctx->event_flags &= ~AVFMT_EVENT_FLAG_METADATA_UPDATED;
            going = announce(titleFromDictionary(ctx->metadata));
        }
        AVStream *st = ctx->streams[audio];
        if (going && (st->event_flags & AVSTREAM_EVENT_FLAG_METADATA_UPDATED)) {
            st->event_flags &= ~AVSTREAM_EVENT_FLAG_METADATA_UPDATED;
            going = announce(titleFromDictionary(st->metadata));
        }
        if (going && packet->stream_index == audio && packet->size > 0) {
            QByteArray frame;
            if (startsWithAdts(packet->data, packet->size)) {
                frame = QByteArray(reinterpret_cast<const char *>(packet->data), packet->size);
            } else {
                frame = adtsHeader(config.objectType, config.sampleRateIndex, config.channelConfig,
                                   packet->size);
                if (!frame.isEmpty())
                    frame.append(reinterpret_cast<const char *>(packet->data), packet->size);
            }
            if (!frame.isEmpty())
                going = push({Item::Audio, std::move(frame), {}});
        } else if (going && packet->stream_index >= 0 &&
                   unsigned(packet->stream_index) < id3.size() && id3[packet->stream_index]) {
            going = announce(titleFromId3(QByteArrayView(packet->data, packet->size), encoding()));
        }
        av_packet_unref(packet);
        if (!going)
            break;
    }
    av_packet_free(&packet);
    return end;
}

HlsStream::HlsStream()
{
    static const int registered = [] {
        qRegisterMetaType<StationStream::State>("StationStream::State");
        return 0;
    }();
    Q_UNUSED(registered)
    installLog();
    const QByteArray fromEnvironment = qgetenv("TUNECATCH_CA_FILE");
    caFile = fromEnvironment.isEmpty() ? QString::fromLatin1(SystemCaFile)
                                       : QString::fromLocal8Bit(fromEnvironment);
}

HlsStream::~HlsStream()
{
    stopWorker();
}

void HlsStream::setState(StationStream::State s)
{
    if (state == s)
        return;
    state = s;
    emit changedState(s);
}

void HlsStream::connectToUrl(const QUrl &address)
{
    stopWorker();
    url = address;
    lastTitle.clear();
    state = StationStream::NotConnected;
    setState(StationStream::Connecting);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCDebug(lcHls, "HlsStream: Address is not http or https, not opened");
        emit problem(tr("Only http and https addresses can be played as HLS: %1")
                         .arg(address.toDisplayString()));
        setState(StationStream::ConnectFailed);
        setState(StationStream::Stopped);
        return;
    }
    if (!acceptAac) {
        qCDebug(lcHls, "HlsStream: AAC and HLS stations are off, not opened");
        emit problem(hlsRefusedMessage());
        setState(StationStream::Stopped);
        return;
    }
    shared = std::make_shared<Shared>();
    shared->stream = this;
    shared->stallMs = stallTimeoutMs;
    shared->caFile = caFile.toLocal8Bit();
    shared->titleEncoding = titleEncoding;
    shared->minReloadMs = minReloadMs;
    shared->stormReloads = stormReloads;
    const QByteArray encoded = address.toEncoded();
    std::shared_ptr<Shared> s = shared;
    worker = std::thread([s, encoded] { s->run(encoded); });
}

void HlsStream::stopWorker()
{
    if (shared) {
        {
            std::lock_guard lock(shared->mutex);
            shared->abort = true;
        }
        shared->space.notify_all();
    }
    if (worker.joinable())
        worker.join();
    shared.reset();
}

void HlsStream::close()
{
    const bool running = shared != nullptr;
    stopWorker();
    if (running || (state != StationStream::Stopped && state != StationStream::NotConnected))
        setState(StationStream::Stopped);
}

void HlsStream::setReadingPaused(bool paused)
{
    if (readingPaused == paused)
        return;
    readingPaused = paused;
    if (!paused)
        deliver();
}

void HlsStream::deliver()
{
    if (delivering)
        return;
    delivering = true;
    while (!readingPaused && shared) {
        const std::shared_ptr<Shared> s = shared;
        Item item;
        {
            std::lock_guard lock(s->mutex);
            if (s->queue.empty()) {
                s->posted = false;
                break;
            }
            item = std::move(s->queue.front());
            s->queue.pop_front();
        }
        s->space.notify_one();
        switch (item.kind) {
        case Item::Opened:
            setState(StationStream::Playing);
            break;
        case Item::Audio:
            emit dataArrived();
            setState(StationStream::ReadingAudio);
            if (shared == s)
                emit newFrame(item.bytes.constData(), item.bytes.size());
            break;
        case Item::Title:
            if (item.text != lastTitle) {
                lastTitle = item.text;
                emit titleChanged(item.text);
            }
            break;
        case Item::OpenFailed:
        case Item::Dropped:
            qCDebug(lcHls).noquote() << QStringLiteral("HlsStream:") << item.text;
            stopWorker();
            emit problem(item.text);
            if (item.kind == Item::OpenFailed)
                setState(StationStream::ConnectFailed);
            setState(StationStream::Stopped);
            break;
        case Item::Ended:
            stopWorker();
            setState(StationStream::Stopped);
            break;
        }
    }
    // Paused: unpausing delivers; a later packet must post again meanwhile too.
    if (readingPaused && shared) {
        std::lock_guard lock(shared->mutex);
        shared->posted = false;
    }
    delivering = false;
}

bool HlsStream::isPlaylistAddress(const QUrl &address)
{
    return address.path().endsWith(QLatin1String(".m3u8"), Qt::CaseInsensitive);
}

bool HlsStream::isPlaylistAnswer(QByteArrayView contentType, QByteArrayView bodyStart)
{
    return isHlsPlaylistType(QString::fromLatin1(contentType)) &&
           judgeBodyStart(HeaderVerdict::BodyCheck::Playlist, bodyStart, true) == BodyVerdict::Yes;
}

void HlsStream::setTitleEncoding(const QByteArray &encoding)
{
    titleEncoding = encoding;
    if (shared) {
        std::lock_guard lock(shared->mutex);
        shared->titleEncoding = encoding;
    }
}

QString HlsStream::titleFromId3(QByteArrayView tag, const QByteArray &encoding)
{
    if (tag.size() < 10 || !tag.startsWith("ID3"))
        return {};
    const auto *h = reinterpret_cast<const uchar *>(tag.data());
    const int version = h[3];
    if (version < 2 || version > 4 || (h[6] | h[7] | h[8] | h[9]) & 0x80)
        return {};
    const qsizetype size = (h[6] << 21) | (h[7] << 14) | (h[8] << 7) | h[9];
    QByteArrayView body = tag.sliced(10, qMin<qsizetype>(size, tag.size() - 10));
    // The extended header of ID3v2.3 and .4 is skipped.
    if ((h[5] & 0x40) && version >= 3 && body.size() >= 4) {
        const auto *e = reinterpret_cast<const uchar *>(body.data());
        const qsizetype ext = version == 4 ? (e[0] << 21) | (e[1] << 14) | (e[2] << 7) | e[3]
                                           : qFromBigEndian<quint32>(e) + 4;
        if (ext < 0 || ext > body.size())
            return {};
        body = body.sliced(ext);
    }
    const int idBytes = version == 2 ? 3 : 4;
    const int headerBytes = version == 2 ? 6 : 10;
    QString artist, title, stream;
    while (body.size() >= headerBytes && body[0] != 0) {
        const auto *f = reinterpret_cast<const uchar *>(body.data());
        qsizetype frameSize = 0;
        if (version == 2)
            frameSize = (f[3] << 16) | (f[4] << 8) | f[5];
        else if (version == 3)
            frameSize = qsizetype(qFromBigEndian<quint32>(f + 4));
        else
            frameSize = (f[4] << 21) | (f[5] << 14) | (f[6] << 7) | f[7];
        if (frameSize > body.size() - headerBytes)
            break;
        const QByteArrayView id = body.first(idBytes);
        const QByteArrayView content = body.sliced(headerBytes, frameSize);
        body = body.sliced(headerBytes + frameSize);
        if (content.isEmpty())
            continue;
        const int textEncoding = uchar(content[0]);
        if (id == "TIT2" || id == "TT2") {
            title = decodeId3Text(textEncoding, content.sliced(1), encoding);
        } else if (id == "TPE1" || id == "TP1") {
            artist = decodeId3Text(textEncoding, content.sliced(1), encoding);
        } else if (id == "TXXX" || id == "TXX") {
            // Description and value, each ended by the encoding's terminator.
            const QByteArrayView text = content.sliced(1);
            const bool wide = textEncoding == 1 || textEncoding == 2;
            qsizetype end = 0;
            if (wide) {
                while (end + 1 < text.size() && (text[end] != 0 || text[end + 1] != 0))
                    end += 2;
            } else {
                end = text.indexOf('\0');
            }
            if (end < 0 || end + (wide ? 2 : 1) > text.size())
                continue;
            const QString description = decodeId3Text(textEncoding, text.first(end), {});
            if (description.compare(QLatin1String("StreamTitle"), Qt::CaseInsensitive) == 0 ||
                description.compare(QLatin1String("title"), Qt::CaseInsensitive) == 0)
                stream = decodeId3Text(textEncoding, text.sliced(end + (wide ? 2 : 1)), encoding);
        } else if (id == "PRIV") {
            const QString found = streamTitleIn(content, encoding);
            if (!found.isEmpty())
                stream = found;
        }
    }
    if (!stream.isEmpty())
        return stream;
    if (!artist.isEmpty() && !title.isEmpty())
        return artist + QStringLiteral(" - ") + title;
    return title.isEmpty() ? artist : title;
}

QByteArray HlsStream::adtsHeader(int objectType, int sampleRateIndex, int channelConfig,
                                 int payloadBytes)
{
    const int length = payloadBytes + AdtsHeaderBytes;
    if (objectType < 1 || objectType > 4 || sampleRateIndex < 0 || sampleRateIndex > 12 ||
        channelConfig < 0 || channelConfig > 7 || payloadBytes < 0 || length > MaxAdtsFrameBytes)
        return {};
    QByteArray h(AdtsHeaderBytes, '\0');
    h[0] = char(0xFF);
    h[1] = char(0xF1); // MPEG-4, layer 0, no CRC
    h[2] = char(((objectType - 1) << 6) | (sampleRateIndex << 2) | (channelConfig >> 2));
    h[3] = char(((channelConfig & 3) << 6) | (length >> 11));
    h[4] = char((length >> 3) & 0xFF);
    h[5] = char(((length & 7) << 5) | 0x1F); // buffer fullness 0x7FF: variable rate
    h[6] = char(0xFC);
    return h;
}
