/*
 * Turns Ogg bytes into PCM by pulling: feeding only stores bytes in the reader, and decode does
 * the work. Each pass of its loop hands out converted audio first, then asks the codec for a
 * frame, and only then takes the next item from the reader, which either starts a chain or holds a
 * packet to send. The sample count and end position kept for the current chain decide how much of
 * each frame is used.
 */
#include "playback/oggdecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <cstring>

namespace
{

// A decoder's codec configuration from the chain's header packets: Vorbis takes all three in
// Xiph lacing (a count, then the sizes of all but the last), Opus its head.
QByteArray extradata(const Ogg::ChainInfo &info)
{
    if (info.codec == Ogg::Codec::Opus)
        return info.headerPackets.value(0);
    QByteArray data;
    data += char(info.headerPackets.size() - 1);
    for (qsizetype i = 0; i + 1 < info.headerPackets.size(); ++i) {
        qsizetype size = info.headerPackets[i].size();
        // A size is written as bytes of 255 and a remainder below 255: 600 gives 255, 255, 90. An
        // exact multiple still needs its closing 0, so 255 gives 255, 0.
        for (; size >= 255; size -= 255)
            data += char(255);
        data += char(size);
    }
    for (const QByteArray &p : info.headerPackets)
        data += p;
    return data;
}

} // namespace

void OggDecoder::CodecDeleter::operator()(AVCodecContext *context) const
{
    // Takes the address of the by-value parameter, so FFmpeg nulls only this local copy.
    avcodec_free_context(&context);
}

void OggDecoder::PacketDeleter::operator()(AVPacket *p) const
{
    av_packet_free(&p);
}

void OggDecoder::FrameDeleter::operator()(AVFrame *f) const
{
    av_frame_free(&f);
}

OggDecoder::OggDecoder() : reader(std::make_unique<Ogg::Reader>())
{
    // The level is global to libavutil, so it holds for the whole process.
    av_log_set_level(AV_LOG_QUIET);
    packet.reset(av_packet_alloc());
    frame.reset(av_frame_alloc());
}

OggDecoder::~OggDecoder() = default;

void OggDecoder::feed(QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        reader->feed(bytes.data(), bytes.size());
}

bool OggDecoder::open(const Ogg::ChainInfo &info)
{
    codec.reset();
    AVCodecID id = AV_CODEC_ID_NONE;
    if (info.codec == Ogg::Codec::Vorbis)
        id = AV_CODEC_ID_VORBIS;
    else if (info.codec == Ogg::Codec::Opus)
        id = AV_CODEC_ID_OPUS;
    const AVCodec *decoder = id == AV_CODEC_ID_NONE ? nullptr : avcodec_find_decoder(id);
    if (!decoder)
        return false;
    std::unique_ptr<AVCodecContext, CodecDeleter> context(avcodec_alloc_context3(decoder));
    if (!context)
        return false;
    const QByteArray config = extradata(info);
    // Comes from FFmpeg's allocator because avcodec_free_context frees it with the context. The
    // zeroed padding is for readers that run past the end.
    context->extradata =
        static_cast<uint8_t *>(av_mallocz(size_t(config.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!context->extradata)
        return false;
    std::memcpy(context->extradata, config.constData(), size_t(config.size()));
    context->extradata_size = int(config.size());
    context->sample_rate = info.sampleRate;
    av_channel_layout_default(&context->ch_layout, info.channels);
    if (avcodec_open2(context.get(), decoder, nullptr) < 0)
        return false;
    codec = std::move(context);
    return true;
}

bool OggDecoder::send(const Ogg::Reader::Item &item)
{
    // Set before the packet is sent, so that its frames are already trimmed. An Opus granule
    // position includes the pre-skip: 48312 with a pre-skip of 312 ends the chain at 48000
    // samples.
    if (item.endsStream && item.granule >= 0)
        chainEnd =
            playing.codec == Ogg::Codec::Opus ? item.granule - playing.preSkip : item.granule;
    if (av_new_packet(packet.get(), int(item.bytes.size())) < 0)
        return false;
    std::memcpy(packet->data, item.bytes.constData(), size_t(item.bytes.size()));
    const int sent = avcodec_send_packet(codec.get(), packet.get());
    av_packet_unref(packet.get());
    return sent >= 0;
}

void OggDecoder::convert()
{
    int limit = -1;
    // With the end at 48000 and 47500 samples counted, a frame of 960 is cut to 500; a frame
    // wholly past the end is cut to 0.
    if (chainEnd >= 0)
        limit = int(qBound<qint64>(0, chainEnd - chainSamples, qint64(frame->nb_samples)));
    chainSamples += converted.take(converter, frame.get(), limit);
}

AudioDecoder::Status OggDecoder::decode(QByteArray *pcm, qint64 maxBytes)
{
    pcm->resize(0);
    if (!isValid())
        return Error;
    for (;;) {
        if (!converted.isEmpty())
            return converted.handOut(&current, pcm, maxBytes);
        if (codec && avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            convert();
            av_frame_unref(frame.get());
            continue;
        }
        Ogg::Reader::Item item;
        if (!reader->next(item))
            return NeedMore;
        if (item.kind == Ogg::Reader::Item::Kind::ChainReady) {
            // Every frame of the chain before was received above: the new one starts clean.
            playing = item.chain;
            chainSamples = 0;
            chainEnd = -1;
            if (!open(playing))
                return Error;
        } else if (item.kind == Ogg::Reader::Item::Kind::AudioPacket && codec) {
            if (!send(item))
                return Error;
        }
    }
}

void OggDecoder::reset()
{
    // A new reader drops bytes fed but not yet read; the packet and frame are kept for reuse.
    reader = std::make_unique<Ogg::Reader>();
    codec.reset();
    playing = {};
    chainSamples = 0;
    chainEnd = -1;
    converted.clear();
    current = {};
}
