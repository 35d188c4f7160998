#pragma once

// Decodes MP3 bytes with libmpg123 from their first byte, as a player given the file would.
#include <QByteArray>
#include <QVector>

#include <mpg123.h>

#include <cmath>

struct Decoded {
    bool ok = false;
    int frames = 0;
    // Input offset of the first frame decoded: 0 unless the decoder had to search for it.
    qint64 firstFrameAt = -1;
    long sampleRate = 0;
    int channels = 0;
    QVector<float> mono; // the first channel, full scale 1.0

    double seconds() const { return sampleRate ? double(mono.size()) / sampleRate : 0; }
    // RMS of the first channel between two times in seconds (negative: from the end).
    double rms(double from, double to) const
    {
        const auto at = [this](double t) {
            const qint64 i = qint64((t < 0 ? seconds() + t : t) * sampleRate);
            return qBound<qint64>(0, i, mono.size());
        };
        const qint64 a = at(from), b = at(to);
        double sum = 0;
        for (qint64 i = a; i < b; ++i)
            sum += double(mono[i]) * mono[i];
        return b > a ? std::sqrt(sum / double(b - a)) : 0;
    }
};

inline Decoded decodeMp3(const QByteArray &bytes)
{
    Decoded out;
    mpg123_handle *handle = mpg123_new(nullptr, nullptr);
    if (!handle)
        return out;
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_IGNORE_INFOFRAME, 0);
    mpg123_format_none(handle);
    const long *rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(handle) != MPG123_OK) {
        mpg123_delete(handle);
        return out;
    }
    mpg123_feed(handle, reinterpret_cast<const unsigned char *>(bytes.constData()),
                size_t(bytes.size()));
    for (;;) {
        off_t number = 0;
        unsigned char *audio = nullptr;
        size_t length = 0;
        const int result = mpg123_decode_frame(handle, &number, &audio, &length);
        if (result == MPG123_NEW_FORMAT) {
            int channels = 0, encoding = 0;
            mpg123_getformat(handle, &out.sampleRate, &channels, &encoding);
            out.channels = channels;
            continue;
        }
        if (result != MPG123_OK)
            break;
        if (out.frames++ == 0)
            out.firstFrameAt = mpg123_framepos(handle);
        const auto *samples = reinterpret_cast<const qint16 *>(audio);
        for (size_t i = 0; i + size_t(out.channels) <= length / 2; i += size_t(out.channels))
            out.mono.append(samples[i] / 32768.0f);
    }
    mpg123_delete(handle);
    out.ok = out.frames > 0;
    return out;
}
