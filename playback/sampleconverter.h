#pragma once

#include "playback/audiodecoder.h"

#include <QByteArray>

#include <memory>

struct AVFrame;
struct SwrContext;

// Turns the frames libavcodec decodes (planar or packed, any sample type) into interleaved
// signed 16-bit samples at the frame's own rate and channel count, through libswresample. The
// resampler is made again only when the frames' layout changes.
class SampleConverter
{
    Q_DISABLE_COPY(SampleConverter)

public:
    SampleConverter();
    ~SampleConverter();

    // Replaces *out with the first `limit` samples of the frame (all of them when limit is
    // negative or larger) and sets *format; false, with *out empty, when the frame cannot be
    // converted or none of it is wanted.
    bool convert(const AVFrame *frame, int limit, QByteArray *out, AudioFormat *format);

private:
    struct ResamplerDeleter {
        void operator()(SwrContext *context) const;
    };
    std::unique_ptr<SwrContext, ResamplerDeleter> resampler;
    int rate = 0;
    int channels = 0;
    int sampleFormat = -1;
};
