/*
 * Turns AAC bytes, fed in runs of any length, into interleaved 16-bit samples. feed() appends to
 * one input buffer; decode() then pulls: it hands out converted audio first, next takes a frame
 * from the codec and converts it, and lets sendPacket() parse more input only when the codec gives
 * no frame. Input is thus parsed no faster than audio is taken, and a pause between calls loses
 * nothing. open() builds codec and parser anew for the constructor and for reset(), while packet
 * and frame live as long as the object.
 */
#include "playback/avdecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

#include <cstring>
#include <mutex>

namespace
{

void quietLibrary()
{
    // Corrupt input is expected from the network and skipped: no report on stderr for it.
    static std::once_flag once;
    // The log level is global to libavutil, so this silences every use of it in the process.
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

} // namespace

// The library's free function takes a pointer's address and nulls it; here that touches only the
// parameter's copy.
void AvDecoder::CodecDeleter::operator()(AVCodecContext *context) const
{
    avcodec_free_context(&context);
}

void AvDecoder::ParserDeleter::operator()(AVCodecParserContext *context) const
{
    av_parser_close(context);
}

void AvDecoder::PacketDeleter::operator()(AVPacket *packet) const
{
    av_packet_free(&packet);
}

void AvDecoder::FrameDeleter::operator()(AVFrame *frame) const
{
    av_frame_free(&frame);
}

void AvDecoder::ResamplerDeleter::operator()(SwrContext *context) const
{
    swr_free(&context);
}

AvDecoder::AvDecoder()
{
    quietLibrary();
    packet.reset(av_packet_alloc());
    frame.reset(av_frame_alloc());
    open();
}

AvDecoder::~AvDecoder() = default;

void AvDecoder::open()
{
    codec.reset();
    parser.reset();
    resampler.reset();
    resamplerRate = resamplerChannels = 0;
    resamplerSampleFormat = -1;
    const AVCodec *aac = avcodec_find_decoder(AV_CODEC_ID_AAC);
    if (!aac)
        return;
    std::unique_ptr<AVCodecContext, CodecDeleter> context(avcodec_alloc_context3(aac));
    if (!context || avcodec_open2(context.get(), aac, nullptr) < 0)
        return;
    parser.reset(av_parser_init(AV_CODEC_ID_AAC));
    // codec is set last, once the rest has worked: after a failure it stays null and isValid() is
    // false.
    if (parser)
        codec = std::move(context);
}

void AvDecoder::feed(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    // Parsed bytes are dropped once they are the larger part of the buffer.
    if (inputStart > 0 && inputStart >= inputEnd - inputStart) {
        // With 600 of 1000 bytes parsed, the other 400 move to the front. Waiting for that share
        // means a move never copies more than was already parsed.
        std::memmove(input.data(), input.data() + inputStart, inputEnd - inputStart);
        inputEnd -= inputStart;
        inputStart = 0;
    }
    // inputEnd does not count the old padding, so the new bytes overwrite it and fresh zeros
    // follow them.
    input.resize(inputEnd + size_t(bytes.size()) + AV_INPUT_BUFFER_PADDING_SIZE);
    std::memcpy(input.data() + inputEnd, bytes.data(), size_t(bytes.size()));
    inputEnd += size_t(bytes.size());
    std::memset(input.data() + inputEnd, 0, AV_INPUT_BUFFER_PADDING_SIZE);
}

bool AvDecoder::sendPacket()
{
    while (inputStart < inputEnd) {
        uint8_t *data = nullptr;
        int size = 0;
        const int available = int(qMin<size_t>(inputEnd - inputStart, 1 << 30));
        const int used =
            av_parser_parse2(parser.get(), codec.get(), &data, &size, input.data() + inputStart,
                             available, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        if (used < 0) {
            // The parser gives up on these bytes only: skip them.
            inputStart = inputEnd;
            return false;
        }
        inputStart += size_t(used);
        if (size > 0) {
            packet->data = data;
            packet->size = size;
            // A corrupt frame is refused here or fails in receive: either way it is skipped.
            avcodec_send_packet(codec.get(), packet.get());
            return true;
        }
        // No input used and no packet made: another round would do the same and never end.
        if (used == 0)
            break;
    }
    return false;
}

bool AvDecoder::convert()
{
    const int rate = frame->sample_rate;
    const int channels = frame->ch_layout.nb_channels;
    // A positive rate and channel count keep bytesPerFrame() above zero, by which decode()
    // divides, and make the first format differ from the empty one in current.
    if (rate <= 0 || channels <= 0 || frame->nb_samples <= 0)
        return false;
    if (!resampler || rate != resamplerRate || channels != resamplerChannels ||
        frame->format != resamplerSampleFormat) {
        resampler.reset();
        resamplerRate = resamplerChannels = 0;
        resamplerSampleFormat = -1;
        AVChannelLayout out;
        av_channel_layout_default(&out, channels);
        SwrContext *context = nullptr;
        const int made =
            swr_alloc_set_opts2(&context, &out, AV_SAMPLE_FMT_S16, rate, &frame->ch_layout,
                                AVSampleFormat(frame->format), rate, 0, nullptr);
        av_channel_layout_uninit(&out);
        resampler.reset(context);
        if (made < 0 || !resampler || swr_init(resampler.get()) < 0) {
            resampler.reset();
            return false;
        }
        resamplerRate = rate;
        resamplerChannels = channels;
        resamplerSampleFormat = frame->format;
    }
    // An upper bound for sizing the buffer; swr_convert gives the real count. In stereo, at 4
    // bytes a frame, a bound of 1024 reserves 4096 bytes.
    const int capacity = swr_get_out_samples(resampler.get(), frame->nb_samples);
    if (capacity <= 0)
        return false;
    const int frameBytes = channels * int(sizeof(qint16));
    converted.resize(qsizetype(capacity) * frameBytes);
    auto *out = reinterpret_cast<uint8_t *>(converted.data());
    const int samples =
        swr_convert(resampler.get(), &out, capacity,
                    const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
    if (samples <= 0) {
        converted.clear();
        return false;
    }
    converted.resize(qsizetype(samples) * frameBytes);
    convertedStart = 0;
    convertedFormat = AudioFormat{rate, channels};
    return true;
}

AudioDecoder::Status AvDecoder::decode(QByteArray *pcm, qint64 maxBytes)
{
    pcm->resize(0);
    if (!isValid())
        return Error;
    for (;;) {
        if (convertedStart < converted.size()) {
            // Returns without moving convertedStart, so the same audio goes out on the next call,
            // when the formats agree.
            if (convertedFormat != current) {
                current = convertedFormat;
                return NewFormat;
            }
            const qint64 frameBytes = current.bytesPerFrame();
            // At least one sample frame goes out, so that a small limit still makes progress.
            const qint64 want = qMax(frameBytes, maxBytes - maxBytes % frameBytes);
            // Whole frames only: in stereo a limit of 1002 gives 1000 bytes.
            const qsizetype n = qsizetype(qMin<qint64>(want, converted.size() - convertedStart));
            pcm->append(converted.constData() + convertedStart, n);
            convertedStart += n;
            return Output;
        }
        const int received = avcodec_receive_frame(codec.get(), frame.get());
        if (received == 0) {
            // A failure needs no handling: converted was used up before this point, so the loop
            // takes the next frame.
            convert();
            av_frame_unref(frame.get());
            continue;
        }
        // Nothing left of the last packet, or it failed to decode: on to the next one.
        if (!sendPacket())
            return NeedMore;
    }
}

void AvDecoder::reset()
{
    input.clear();
    inputStart = inputEnd = 0;
    converted.clear();
    convertedStart = 0;
    convertedFormat = {};
    current = {};
    // A fresh codec and parser: no state of the last stream (SBR, PS, a partial frame) stays.
    open();
}
