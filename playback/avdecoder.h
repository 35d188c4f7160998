#pragma once

#include "playback/audiodecoder.h"
#include "playback/sampleconverter.h"

#include <memory>
#include <vector>

struct AVCodecContext;
struct AVCodecParserContext;
struct AVFrame;
struct AVPacket;

// AAC (LC, and HE-AAC v1/v2 with SBR and PS) in ADTS frames through libavcodec. A parser splits
// the bytes into frames and skips what is not one; libswresample turns the decoder's samples
// into interleaved signed 16-bit at the stream's own rate and channel count.
class AvDecoder final : public AudioDecoder
{
    Q_DISABLE_COPY(AvDecoder)

public:
    AvDecoder();
    ~AvDecoder() override;

    bool isValid() const override { return codec && parser && packet && frame; }
    void feed(QByteArrayView bytes) override;
    Status decode(QByteArray *pcm, qint64 maxBytes) override;
    AudioFormat format() const override { return current; }
    void reset() override;

private:
    struct CodecDeleter {
        void operator()(AVCodecContext *context) const;
    };
    struct ParserDeleter {
        void operator()(AVCodecParserContext *context) const;
    };
    struct PacketDeleter {
        void operator()(AVPacket *packet) const;
    };
    struct FrameDeleter {
        void operator()(AVFrame *frame) const;
    };

    void open();
    // Hands the next parsed packet to the codec; false when the input has no whole frame.
    bool sendPacket();

    std::unique_ptr<AVCodecContext, CodecDeleter> codec;
    std::unique_ptr<AVCodecParserContext, ParserDeleter> parser;
    std::unique_ptr<AVPacket, PacketDeleter> packet;
    std::unique_ptr<AVFrame, FrameDeleter> frame;
    SampleConverter converter;

    // Input fed and not yet parsed, from inputStart, followed by the zeroed padding the
    // parser may read past its end.
    std::vector<unsigned char> input;
    size_t inputStart = 0;
    size_t inputEnd = 0;

    // Audio converted and not yet handed out.
    ConvertedPcm converted;

    AudioFormat current;
};
