#pragma once

// Decodes MP3 bytes from their first byte, as a player given the file would.
#include "playback/mpg123decoder.h"

#include <QByteArray>
#include <QVector>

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
    Mpg123Decoder decoder(Mpg123Decoder::DecodeInfoFrame);
    if (!decoder.isValid())
        return out;
    decoder.feed(QByteArrayView(bytes));
    for (;;) {
        qint64 number = 0;
        QByteArrayView audio;
        const AudioDecoder::Status status = decoder.decodeFrame(&number, &audio);
        if (status == AudioDecoder::NewFormat) {
            out.sampleRate = decoder.format().sampleRate;
            out.channels = decoder.format().channels;
            continue;
        }
        if (status != AudioDecoder::Output)
            break;
        if (out.frames++ == 0)
            out.firstFrameAt = decoder.framePosition();
        const auto *samples = reinterpret_cast<const qint16 *>(audio.data());
        const size_t length = size_t(audio.size());
        for (size_t i = 0; i + size_t(out.channels) <= length / 2; i += size_t(out.channels))
            out.mono.append(samples[i] / 32768.0f);
    }
    out.ok = out.frames > 0;
    return out;
}
