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

// What a decoder converted and has not handed out yet, in the format it came in: the part of
// AudioDecoder::decode that every libavcodec decoder shares.
class ConvertedPcm
{
public:
    // Converts the frame (its first `limit` samples, all when negative) in place of what waits;
    // the number of sample frames that now wait.
    qint64 take(SampleConverter &converter, const AVFrame *frame, int limit = -1);
    bool isEmpty() const { return start >= pcm.size(); }
    // Hands out at most maxBytes (but at least one sample frame) of what waits: NewFormat first
    // when its format is not `current` (which then becomes it), else Output with *out filled.
    AudioDecoder::Status handOut(AudioFormat *current, QByteArray *out, qint64 maxBytes);
    void clear();

private:
    QByteArray pcm;
    qsizetype start = 0;
    AudioFormat format;
};
