#pragma once

#include "media/oggreader.h"
#include "playback/audiodecoder.h"
#include "playback/sampleconverter.h"

#include <memory>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

// Vorbis and Opus in Ogg through libavcodec, fed the station's bytes as they come: the pages
// are read by Ogg::Reader, each chain (song) opens a decoder from its own header packets, and
// the audio packets of one chain follow those of the chain before without a gap. A chain of
// another rate or channel count reports NewFormat before its first audio. Opus's pre-skip is
// dropped at each chain's start (libavcodec does it from the chain's head), and the samples
// past an end-of-stream page's granule position are trimmed, so a chain gives exactly the
// samples its encoder meant.
class OggDecoder final : public AudioDecoder
{
    Q_DISABLE_COPY(OggDecoder)

public:
    OggDecoder();
    ~OggDecoder() override;

    bool isValid() const override { return packet && frame; }
    void feed(QByteArrayView bytes) override;
    Status decode(QByteArray *pcm, qint64 maxBytes) override;
    AudioFormat format() const override { return current; }
    void reset() override;

    // The chain whose audio was handed out last (its title, artist, codec).
    const Ogg::ChainInfo &chain() const { return playing; }

private:
    struct CodecDeleter {
        void operator()(AVCodecContext *context) const;
    };
    struct PacketDeleter {
        void operator()(AVPacket *packet) const;
    };
    struct FrameDeleter {
        void operator()(AVFrame *frame) const;
    };

    // Opens the decoder of a chain whose headers are complete; false when it cannot be.
    bool open(const Ogg::ChainInfo &info);
    bool send(const Ogg::Reader::Item &item);
    // Converts the frame received last into `converted`, trimmed to the chain's end.
    void convert();

    std::unique_ptr<Ogg::Reader> reader;
    std::unique_ptr<AVCodecContext, CodecDeleter> codec;
    std::unique_ptr<AVPacket, PacketDeleter> packet;
    std::unique_ptr<AVFrame, FrameDeleter> frame;
    SampleConverter converter;

    Ogg::ChainInfo playing;
    // Samples of the chain handed on so far, and how many it may have (-1: not known yet).
    qint64 chainSamples = 0;
    qint64 chainEnd = -1;

    ConvertedPcm converted;
    AudioFormat current;
};
