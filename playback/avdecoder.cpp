#include "playback/avdecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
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
    const AVCodec *aac = avcodec_find_decoder(AV_CODEC_ID_AAC);
    if (!aac)
        return;
    std::unique_ptr<AVCodecContext, CodecDeleter> context(avcodec_alloc_context3(aac));
    if (!context || avcodec_open2(context.get(), aac, nullptr) < 0)
        return;
    parser.reset(av_parser_init(AV_CODEC_ID_AAC));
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

AudioDecoder::Status AvDecoder::decode(QByteArray *pcm, qint64 maxBytes)
{
    pcm->resize(0);
    if (!isValid())
        return Error;
    for (;;) {
        if (!converted.isEmpty())
            return converted.handOut(&current, pcm, maxBytes);
        const int received = avcodec_receive_frame(codec.get(), frame.get());
        if (received == 0) {
            converted.take(converter, frame.get());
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
    current = {};
    // A fresh codec and parser: no state of the last stream (SBR, PS, a partial frame) stays.
    open();
}
