#pragma once

#include <QByteArray>
#include <QString>

class QProcess;

namespace TestMedia
{

// A constant-bit-rate MP3 (128 kbps) of a sine tone with peak 0.5, made with sox and lame
// on first use and kept for the test run. Empty when the tools fail.
QByteArray toneMp3(int frequency, double seconds, int rate = 44100, int channels = 2);
// AAC-LC in ADTS frames, 44.1 kHz stereo at 128 kbps, made by ffmpeg.
QByteArray toneAac(int frequency, double seconds);

// An ID3v2.4 frame (its size syncsafe) and an ID3v2 tag of the given version around frames, as
// HLS stations put them before packed-audio segments or in timed-ID3 packets.
QByteArray id3Frame(const char *id, const QByteArray &content);
QByteArray id3Tag(int version, const QByteArray &frames);

// Starts ffmpeg writing a live HLS playlist, folder/index.m3u8, of a sine tone in AAC (MPEG-TS
// segments of 1 s, the last 5 listed, older ones deleted), in real time until the process is
// killed. waitForLiveHls waits (30 s at most) until the playlist lists that many segments.
bool startLiveHls(QProcess *encoder, const QString &folder, int frequency,
                  const QString &bitrate = QStringLiteral("64k"));
bool waitForLiveHls(const QString &folder, int segments);

// Dominant frequency and RMS of a WAV file's first channel, with leading and trailing
// silence trimmed, as sox's stat reports them. Both 0 when there is nothing but silence.
struct ToneStats {
    double rms = 0;
    double frequency = 0;
    // From the first sound to the last.
    double seconds = 0;
};
ToneStats measureWav(const QString &path);

} // namespace TestMedia
