#include "stream/hlsdemuxer.h"

#include "media/adtsframe.h"
#include "stream/hlsplaylist.h"
#include "stream/hlssegmentreader.h"
#include "stream/hlsstream.h"
#include "stream/hlstitle.h"
#include "stream/stationtext.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

Q_LOGGING_CATEGORY(lcHls, "tunecatch.stream", QtInfoMsg)

namespace
{

// Everything the demuxer may open: the playlist and its segments over http or https, and
// AES-128 segments, which libavformat reads through "crypto+http(s)".
constexpr const char *ProtocolWhitelist = "http,https,tls,tcp,crypto";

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
    c.sampleRateIndex = AdtsFrame::sampleRateIndex(par->sample_rate);
    const int channels = par->ch_layout.nb_channels;
    c.channelConfig = channels >= 1 && channels <= 6 ? channels : channels == 8 ? 7 : 0;
    return c;
}

} // namespace

struct HlsDemuxer::Run final : HlsSegmentReader::Owner {
    std::shared_ptr<HlsChannel> channel;
    std::atomic<bool> stalled{false};
    std::atomic<qint64> lastProgress{0};
    // Set as the thread's last step, under the retirement lock.
    bool done = false;
    qint64 stallMs = 0;
    // The address the playlist named that was refused.
    QByteArray refused;
    int (*defaultOpen)(AVFormatContext *, AVIOContext **, const char *, int,
                       AVDictionary **) = nullptr;
    int (*defaultClose)(AVFormatContext *, AVIOContext *) = nullptr;
    // The station's own address: the playlist opened first, never wrapped.
    QByteArray stationAddress;
    QByteArray caFile;
    // Playlist reloads: an address opened again no sooner than this after its last open.
    qint64 minReloadMs = 0;
    struct Opened {
        qint64 lastMs = 0;
        int count = 0;
    };
    std::map<QByteArray, Opened> opens;
    // Whether a known address was opened again since the last new one (a reload that brought
    // no new segment).
    bool reloadedSinceNew = false;
    // The station's address was opened once: the demuxer reads that first answer itself.
    bool stationOpened = false;
    // Reloads asked for again at once, in a row, with no new address opened between them.
    int hastyReloads = 0;
    int stormReloads = 1;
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

    bool closed() const { return channel->isClosed(); }

    bool push(HlsItem item)
    {
        if (!channel->push(std::move(item)))
            return false;
        lastProgress = nowMs();
        return true;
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
        return push({HlsItem::Title, {}, title});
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
        while (!closed() && nowMs() < due)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (closed())
            return false;
        ++o.count;
        o.lastMs = nowMs();
        reloadedSinceNew = true;
        return true;
    }

    static int interrupted(void *opaque)
    {
        auto *self = static_cast<Run *>(opaque);
        if (self->closed() || !self->refusal.isEmpty())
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
        auto *self = static_cast<Run *>(ctx->opaque);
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
            self->stationAddress == address || !HlsSegmentReader::mayStartWithTag(address);
        return HlsSegmentReader::wrap(self, pb, address, playlist) ? opened : AVERROR(ENOMEM);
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
    QByteArray checkedPlaylist(const QByteArray &address, const QByteArray &finalAddress,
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

    bool readPlaylist(const QByteArray &address, const QByteArray &reached,
                      QByteArray *body) override
    {
        *body = checkedPlaylist(address, reached, *body);
        return refusal.isEmpty();
    }

    void tagRead(QByteArrayView tag) override
    {
        pushTitle(HlsTitle::fromId3(tag, channel->titleEncoding()));
    }

    // Whether a segment the lists named, with these first bytes, was handed on already.
    bool deliveredBefore(QByteArrayView address, const QByteArray &head) override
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
        if (deliveredOrder.size() > HlsStream::MaxRememberedSegments) {
            delivered.erase(deliveredOrder.front());
            deliveredOrder.pop_front();
        }
        return false;
    }

    static int guardedClose(AVFormatContext *ctx, AVIOContext *pb)
    {
        auto *self = static_cast<Run *>(ctx->opaque);
        return self->defaultClose(ctx, HlsSegmentReader::unwrap(pb));
    }

    void run(const QByteArray &address);
    HlsItem readAll(AVFormatContext *ctx);
};

void HlsDemuxer::Run::run(const QByteArray &address)
{
    QString lastLogged;
    logSink = &lastLogged;
    lastProgress = nowMs();
    AVFormatContext *ctx = avformat_alloc_context();
    if (!ctx) {
        push({HlsItem::OpenFailed,
              {},
              HlsStream::tr("The HLS station could not be opened: %1")
                  .arg(avErrorText(AVERROR(ENOMEM)))});
        return;
    }
    ctx->opaque = this;
    ctx->interrupt_callback = {&Run::interrupted, this};
    defaultOpen = ctx->io_open;
    ctx->io_open = &Run::guardedOpen;
    defaultClose = ctx->io_close2;
    ctx->io_close2 = &Run::guardedClose;
    stationAddress = address;
    ctx->protocol_whitelist = av_strdup(ProtocolWhitelist);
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
    // A segment's connection is wrapped to read its ID3 tag (HlsSegmentReader); the demuxer can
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
    HlsItem end;
    if (opened < 0) {
        // avformat_open_input freed the context.
        if (closed())
            end = {HlsItem::Ended, {}, {}};
        else if (!refusal.isEmpty())
            end = {HlsItem::OpenFailed, {}, refusal};
        else if (!refused.isEmpty())
            end = {HlsItem::OpenFailed,
                   {},
                   HlsStream::tr(
                       "The HLS playlist names an address that is neither http nor https: %1")
                       .arg(QString::fromUtf8(refused))};
        else if (stalled)
            end = {HlsItem::OpenFailed,
                   {},
                   HlsStream::tr("The HLS station did not answer for %1 seconds.")
                       .arg((stallMs + 999) / 1000)};
        else
            end = {HlsItem::OpenFailed,
                   {},
                   HlsStream::tr("The HLS station could not be opened: %1")
                       .arg(lastLogged.isEmpty() ? avErrorText(opened) : lastLogged)};
    } else {
        end = readAll(ctx);
        avformat_close_input(&ctx);
    }
    logSink = nullptr;
    if (end.kind != HlsItem::Ended || !end.text.isEmpty())
        push(std::move(end));
}

HlsItem HlsDemuxer::Run::readAll(AVFormatContext *ctx)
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
        return {HlsItem::OpenFailed, {}, HlsStream::tr("The HLS station sends no AAC audio.")};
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
    if (!push({HlsItem::Opened, {}, {}}))
        return {HlsItem::Ended, {}, {}};
    announcedOpen = true;
    // A title the first segment's tag carried was read while opening, in the station's
    // character set; the demuxer's own reading of it (always Latin-1 or as declared) only
    // stands in when there was none.
    const QString first = titleFromDictionary(ctx->streams[audio]->metadata);
    if (!announce(earlyTitle.isEmpty() ? first : earlyTitle))
        return {HlsItem::Ended, {}, {}};
    ctx->streams[audio]->event_flags &= ~AVSTREAM_EVENT_FLAG_METADATA_UPDATED;
    const AacConfig config = aacConfig(ctx->streams[audio]->codecpar);
    AVPacket *packet = av_packet_alloc();
    HlsItem end{HlsItem::Ended, {}, {}};
    while (!closed()) {
        const int read = av_read_frame(ctx, packet);
        if (read < 0) {
            if (closed())
                break;
            if (!refusal.isEmpty())
                end = {HlsItem::Dropped, {}, refusal};
            else if (stalled && reloadedSinceNew)
                end = {HlsItem::Dropped,
                       {},
                       HlsStream::tr("The HLS station's playlist brought no new audio for %1 "
                                     "seconds.")
                           .arg((stallMs + 999) / 1000)};
            else if (stalled)
                end = {HlsItem::Dropped,
                       {},
                       HlsStream::tr("The HLS station sent no audio for %1 seconds.")
                           .arg((stallMs + 999) / 1000)};
            else if (read == AVERROR_EOF)
                end = {HlsItem::Dropped, {}, HlsStream::tr("The HLS station ended its stream.")};
            else
                end = {HlsItem::Dropped,
                       {},
                       HlsStream::tr("The HLS stream broke off: %1").arg(avErrorText(read))};
            break;
        }
        lastProgress = nowMs();
        bool going = true;
        // Packed audio segments carry their ID3 tag outside the packets. The demuxer reads it
        // when it opens the segment, inside the read that returns the segment's first packet,
        // and hands it out as metadata; once tags carry timestamps only the first segment's
        // (HlsSegmentReader reads the others, inside the same read). The title goes out before that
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
                frame = AdtsFrame::writeHeader(config.objectType, config.sampleRateIndex,
                                               config.channelConfig, packet->size);
                if (!frame.isEmpty())
                    frame.append(reinterpret_cast<const char *>(packet->data), packet->size);
            }
            if (!frame.isEmpty())
                going = push({HlsItem::Audio, std::move(frame), {}});
        } else if (going && packet->stream_index >= 0 &&
                   unsigned(packet->stream_index) < id3.size() && id3[packet->stream_index]) {
            going = announce(HlsTitle::fromId3(QByteArrayView(packet->data, packet->size),
                                               channel->titleEncoding()));
        }
        av_packet_unref(packet);
        if (!going)
            break;
    }
    av_packet_free(&packet);
    return end;
}

namespace
{

// The demuxers retired and not yet joined, oldest first. Never destroyed: a demuxer still
// blocked when the program ends is left to the end of the process.
struct Retirement {
    std::mutex mutex;
    std::condition_variable finished;
    std::deque<std::unique_ptr<HlsDemuxer>> retired;
};

Retirement &retirement()
{
    static Retirement *r = new Retirement;
    return *r;
}

void waitAtExit()
{
    HlsDemuxer::waitForRetired(HlsDemuxer::ExitWaitMs);
}

} // namespace

HlsDemuxer::HlsDemuxer(const Options &options, std::shared_ptr<HlsChannel> channel)
    : run(std::make_shared<Run>())
{
    static std::once_flag once;
    std::call_once(once, [] {
        // What a demuxer still running at exit uses must be made before the exit wait is
        // registered, so that it is destroyed only after that wait.
        installLog();
        lcHls();
        retirement();
        std::atexit(waitAtExit);
    });
    run->channel = std::move(channel);
    run->stallMs = options.stallMs;
    run->caFile = options.caFile;
    run->minReloadMs = options.minReloadMs;
    run->stormReloads = options.stormReloads;
    std::shared_ptr<Run> r = run;
    const QByteArray address = options.address;
    thread = std::thread([r, address] {
        r->run(address);
        Retirement &all = retirement();
        {
            std::lock_guard lock(all.mutex);
            r->done = true;
        }
        all.finished.notify_all();
    });
}

HlsDemuxer::~HlsDemuxer()
{
    run->channel->close();
    if (thread.joinable())
        thread.join();
}

namespace
{

// Takes the finished demuxers out of the list, to be joined (at once) outside the lock.
void sweep(std::deque<std::unique_ptr<HlsDemuxer>> &retired,
           std::vector<std::unique_ptr<HlsDemuxer>> &ended,
           const std::function<bool(const HlsDemuxer &)> &isDone)
{
    for (auto it = retired.begin(); it != retired.end();) {
        if (isDone(**it)) {
            ended.push_back(std::move(*it));
            it = retired.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

void HlsDemuxer::retire(std::unique_ptr<HlsDemuxer> demuxer)
{
    if (!demuxer)
        return;
    demuxer->run->channel->close();
    Retirement &all = retirement();
    std::vector<std::unique_ptr<HlsDemuxer>> ended;
    {
        std::unique_lock lock(all.mutex);
        const auto isDone = [](const HlsDemuxer &d) { return d.run->done; };
        all.retired.push_back(std::move(demuxer));
        sweep(all.retired, ended, isDone);
        if (int(all.retired.size()) > MaxRetired) {
            const HlsDemuxer *oldest = all.retired.front().get();
            all.finished.wait_for(lock, std::chrono::milliseconds(RetireWaitMs),
                                  [&] { return oldest->run->done; });
            sweep(all.retired, ended, isDone);
        }
    }
    // Joined outside the lock: the threads are done, so this does not wait.
    ended.clear();
}

bool HlsDemuxer::waitForRetired(int ms)
{
    Retirement &all = retirement();
    std::vector<std::unique_ptr<HlsDemuxer>> ended;
    bool allDone = false;
    {
        std::unique_lock lock(all.mutex);
        const auto isDone = [](const HlsDemuxer &d) { return d.run->done; };
        all.finished.wait_for(lock, std::chrono::milliseconds(ms), [&] {
            return std::all_of(all.retired.begin(), all.retired.end(),
                               [&](const auto &d) { return isDone(*d); });
        });
        sweep(all.retired, ended, isDone);
        allDone = all.retired.empty();
    }
    ended.clear();
    return allDone;
}

int HlsDemuxer::retiredCount()
{
    Retirement &all = retirement();
    std::lock_guard lock(all.mutex);
    return int(std::count_if(all.retired.begin(), all.retired.end(),
                             [](const auto &d) { return !d->run->done; }));
}
