#pragma once

#include <QByteArray>

namespace TestMedia
{

// A constant-bit-rate MP3 (128 kbps) of a sine tone with peak 0.5, made with sox and lame
// on first use and kept for the test run. Empty when the tools fail.
QByteArray toneMp3(int frequency, double seconds, int rate = 44100, int channels = 2);
// AAC-LC in ADTS frames, 44.1 kHz stereo at 128 kbps, made by ffmpeg.
QByteArray toneAac(int frequency, double seconds);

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
