#pragma once

// A made-up station for the cut tests: songs built as PCM, encoded to MP3 by lame, with the
// songs' true places read back from the decoded stream.
#include "media/mp3frame.h"
#include "playback/mpg123decoder.h"
#include "tests/recording/pcmfixture.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace EncodedStation
{
constexpr int frameSamples = 1152;
constexpr double sounding = 0.02; // of full scale: quieter is silence
constexpr double tolerance = 0.1; // seconds

// A made-up station: its songs as PCM, where each really starts and ends, and its MP3 bytes.
struct Station {
    QByteArray mp3;
    QList<qint64> frameOffsets;         // where each MP3 frame starts
    std::vector<float> mono;            // the whole stream decoded, first channel
    QList<QPair<double, double>> songs; // first and last sounding second of each song, decoded
};

inline QByteArray encode(const PcmFixture &pcm)
{
    QTemporaryDir dir;
    QFile raw(dir.filePath("in.raw"));
    if (!raw.open(QIODevice::WriteOnly))
        return {};
    raw.write(reinterpret_cast<const char *>(pcm.data()), qint64(pcm.samples().size() * 2));
    raw.close();
    QProcess lame;
    lame.start("lame",
               {"--quiet", "-r", "-s", "44.1", "--bitwidth", "16", "--signed", "--little-endian",
                "-b", "128", "--cbr", "-t", raw.fileName(), dir.filePath("out.mp3")});
    if (!lame.waitForFinished(120000) || lame.exitCode() != 0)
        return {};
    QFile mp3(dir.filePath("out.mp3"));
    return mp3.open(QIODevice::ReadOnly) ? mp3.readAll() : QByteArray();
}

// The songs' true places are read from the decoded stream itself, so that the encoder's and
// decoder's delays count the same for the songs and for the cuts.
inline bool load(Station &station, const PcmFixture &pcm)
{
    station.mp3 = encode(pcm);
    if (station.mp3.isEmpty())
        return false;
    Mp3Frame::FrameScanner scanner;
    scanner.feed(station.mp3.constData(), station.mp3.size());
    scanner.finish();
    Mp3Frame::Frame frame;
    while (scanner.next(&frame))
        station.frameOffsets.append(frame.offset);
    Mpg123Decoder decoder(Mpg123Decoder::DecodeInfoFrame);
    decoder.feed(QByteArrayView(station.mp3));
    for (;;) {
        qint64 number = 0;
        QByteArrayView audio;
        const AudioDecoder::Status status = decoder.decodeFrame(&number, &audio);
        if (status == AudioDecoder::NewFormat)
            continue;
        if (status != AudioDecoder::Output)
            break;
        const auto *samples = reinterpret_cast<const qint16 *>(audio.data());
        const size_t at = size_t(number) * frameSamples;
        if (station.mono.size() < at + frameSamples)
            station.mono.resize(at + frameSamples, 0.f);
        for (size_t i = 0; i < size_t(audio.size()) / 4 && i < frameSamples; ++i)
            station.mono[at + i] = samples[2 * i] / 32768.f;
    }
    // Songs: sounding stretches, gaps under 0.2 s inside a song ignored.
    const size_t gap = size_t(0.2 * PcmFixture::rate);
    size_t last = 0;
    bool open = false;
    for (size_t i = 0; i < station.mono.size(); ++i) {
        if (std::abs(station.mono[i]) < sounding)
            continue;
        if (!open || i - last > gap)
            station.songs.append({double(i) / PcmFixture::rate, 0});
        open = true;
        last = i;
        station.songs.last().second = double(i) / PcmFixture::rate;
    }
    return true;
}

// First and last sounding second within [from, to) of the decoded stream.
inline QPair<double, double> soundIn(const Station &station, double from, double to)
{
    const size_t a = size_t(std::max(0.0, from) * PcmFixture::rate);
    const size_t b = std::min(station.mono.size(), size_t(to * PcmFixture::rate));
    QPair<double, double> out{-1, -1};
    for (size_t i = a; i < b; ++i)
        if (std::abs(station.mono[i]) >= sounding) {
            if (out.first < 0)
                out.first = double(i) / PcmFixture::rate;
            out.second = double(i) / PcmFixture::rate;
        }
    return out;
}

// Up to 0.5 s early or late, for titles that do not come at the same delay each time.
inline const double jitter[] = {0.4, -0.3, 0.5, -0.5, 0.1, -0.2, 0.3, -0.4, 0.0, 0.2};

// The second at which each of parts (in stream order) starts in the decoded stream; -1 for
// one that does not start at a frame.
inline QList<double> startTimes(const Station &station, const QList<QByteArray> &parts)
{
    QList<double> times;
    qint64 at = 0;
    for (const QByteArray &part : parts) {
        const qsizetype frame = station.frameOffsets.indexOf(at);
        times.append(frame < 0 ? -1 : double(frame) * frameSamples / PcmFixture::rate);
        at += part.size();
    }
    return times;
}

constexpr int songCount = 9;
constexpr double songSeconds = 20;

// songCount songs of songSeconds (tones, every third one noise), each followed by 0.6 s of
// silence; titles gets the second at which each song's title comes: early seconds before
// the song (negative: after it), give or take the jitter.
inline PcmFixture songsWithGaps(double early, QList<double> *titles)
{
    PcmFixture pcm;
    for (int i = 0; i < songCount; ++i) {
        if (i > 0)
            titles->append(pcm.seconds() - early + jitter[i]);
        if (i % 3 == 2)
            pcm.noise(songSeconds, 0.2);
        else
            pcm.tone(220 + 110 * i, songSeconds);
        pcm.silence(0.6);
    }
    return pcm;
}

// Seven songs that run into each other: each tone fades into noise over 4 s, the boundary in
// the middle of the fade; each title comes within 0.5 s of a second before its boundary.
inline PcmFixture crossfadedSongs(QList<double> *titles, QList<double> *boundaries)
{
    PcmFixture pcm;
    for (int i = 0; i < 7; ++i) {
        pcm.tone(300 + 50 * i, songSeconds - 4);
        if (i < 6) {
            boundaries->append(pcm.seconds() + 2);
            titles->append(pcm.seconds() + 2 + jitter[i] - 1.0);
            pcm.crossfadeToneToNoise(300 + 50 * i, 4);
            pcm.noise(2, 0.3);
        }
    }
    return pcm;
}

} // namespace EncodedStation
