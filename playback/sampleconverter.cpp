/*
 * Converts decoded frames to packed 16-bit PCM and deals it out in pieces. take() runs a frame
 * through convert(), which replaces the waiting bytes, so they have to be drained with handOut()
 * before the next take(). handOut() reports a format change in a call of its own, then moves start
 * through the bytes until isEmpty() holds.
 */
#include "playback/sampleconverter.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

void SampleConverter::ResamplerDeleter::operator()(SwrContext *context) const
{
    // swr_free() also nulls the pointer it is given, here just the parameter.
    swr_free(&context);
}

SampleConverter::SampleConverter() = default;

SampleConverter::~SampleConverter() = default;

bool SampleConverter::convert(const AVFrame *frame, int limit, QByteArray *out, AudioFormat *format)
{
    out->clear();
    const int frameRate = frame->sample_rate;
    const int frameChannels = frame->ch_layout.nb_channels;
    if (frameRate <= 0 || frameChannels <= 0 || frame->nb_samples <= 0 || limit == 0)
        return false;
    if (!resampler || frameRate != rate || frameChannels != channels ||
        frame->format != sampleFormat) {
        // The old setup is forgotten before the new one is tried, so after a failure the next
        // frame tries again.
        resampler.reset();
        rate = channels = 0;
        sampleFormat = -1;
        AVChannelLayout layout;
        av_channel_layout_default(&layout, frameChannels);
        SwrContext *context = nullptr;
        const int made = swr_alloc_set_opts2(&context, &layout, AV_SAMPLE_FMT_S16, frameRate,
                                             const_cast<AVChannelLayout *>(&frame->ch_layout),
                                             AVSampleFormat(frame->format), frameRate, 0, nullptr);
        av_channel_layout_uninit(&layout);
        // Owned at once, so that the context is freed if swr_init() fails.
        resampler.reset(context);
        if (made < 0 || !resampler || swr_init(resampler.get()) < 0) {
            resampler.reset();
            return false;
        }
        rate = frameRate;
        channels = frameChannels;
        sampleFormat = frame->format;
    }
    // An upper bound on the samples per channel; the buffer is sized for it and cut to the real
    // count below.
    const int capacity = swr_get_out_samples(resampler.get(), frame->nb_samples);
    if (capacity <= 0)
        return false;
    const int frameBytes = channels * int(sizeof(qint16));
    out->resize(qsizetype(capacity) * frameBytes);
    auto *data = reinterpret_cast<uint8_t *>(out->data());
    int samples =
        swr_convert(resampler.get(), &data, capacity,
                    const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
    if (samples <= 0) {
        out->clear();
        return false;
    }
    if (limit >= 0)
        samples = qMin(samples, limit);
    out->resize(qsizetype(samples) * frameBytes);
    *format = AudioFormat{rate, channels};
    return true;
}

qint64 ConvertedPcm::take(SampleConverter &converter, const AVFrame *frame, int limit)
{
    start = 0;
    if (!converter.convert(frame, limit, &pcm, &format))
        return 0;
    return pcm.size() / format.bytesPerFrame();
}

AudioDecoder::Status ConvertedPcm::handOut(AudioFormat *current, QByteArray *out, qint64 maxBytes)
{
    // No bytes move in this call; the caller has to ask again to get them.
    if (format != *current) {
        *current = format;
        return AudioDecoder::NewFormat;
    }
    const qint64 frameBytes = current->bytesPerFrame();
    // At least one sample frame goes out, so that a small limit still makes progress.
    const qint64 want = qMax(frameBytes, maxBytes - maxBytes % frameBytes);
    // With 4-byte frames, a maxBytes of 10 gives 8 and one of 3 gives 4; the last piece may be
    // shorter.
    const qsizetype n = qsizetype(qMin<qint64>(want, pcm.size() - start));
    out->append(pcm.constData() + start, n);
    start += n;
    return AudioDecoder::Output;
}

void ConvertedPcm::clear()
{
    pcm.clear();
    start = 0;
    format = {};
}
