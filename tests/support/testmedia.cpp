/*
 * Produces test audio with sox, lame and ffmpeg and measures WAV files. Encoded tones are cached
 * for each set of parameters, the ID3 helpers build tags byte by byte, and live HLS takes two
 * steps: start the encoder, then wait for its playlist to fill. Trouble shows in the results:
 * empty bytes, false, or figures left at their defaults.
 */
#include "tests/support/testmedia.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace TestMedia
{

namespace
{
// Returns false for a missing program, a timeout, a crash or a non-zero exit code. err is filled
// before the exit code is judged, so a failed program's messages still reach the caller once it
// has finished.
bool run(const QString &program, const QStringList &args, QByteArray *err = nullptr)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000))
        return false;
    if (err)
        *err = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
} // namespace

QByteArray toneMp3(int frequency, double seconds, int rate, int channels)
{
    // Folder and cache live until the program ends. Only successful results are stored, so a
    // failed call is tried afresh next time.
    static QTemporaryDir dir;
    static QHash<QString, QByteArray> made;
    const QString key =
        QStringLiteral("%1-%2-%3-%4").arg(frequency).arg(seconds).arg(rate).arg(channels);
    if (made.contains(key))
        return made.value(key);
    const QString wav = dir.path() + "/" + key + ".wav";
    const QString mp3 = dir.path() + "/" + key + ".mp3";
    // -n means no input file; synth creates the sound. At volume 0.5 the sine peaks at half scale,
    // an RMS of about 0.35.
    if (!run("sox",
             {"-n", "-r", QString::number(rate), "-c", QString::number(channels), "-b", "16", wav,
              "synth", QString::number(seconds), "sine", QString::number(frequency), "vol", "0.5"}))
        return QByteArray();
    // -t leaves out the informational frame lame otherwise puts first, so the file starts with
    // frames of the tone itself.
    if (!run("lame", {"--quiet", "-b", "128", "--cbr", "-t", wav, mp3}))
        return QByteArray();
    QFile file(mp3);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    made.insert(key, file.readAll());
    return made.value(key);
}

// The size is spread over four bytes of seven bits, keeping each top bit clear so it cannot look
// like an MPEG sync: 200 becomes 0, 0, 1, 72, as 128 + 72. Two zero flag bytes follow. id needs
// four characters to make a ten-byte header.
QByteArray id3Frame(const char *id, const QByteArray &content)
{
    const int n = int(content.size());
    const char size[] = {char((n >> 21) & 0x7F), char((n >> 14) & 0x7F), char((n >> 7) & 0x7F),
                         char(n & 0x7F)};
    return QByteArray(id) + QByteArray(size, 4) + QByteArray(2, '\0') + content;
}

// version is the major number, followed by a zero revision and zero flags. The size uses the same
// seven-bit form and counts the frames only, without the ten header bytes.
QByteArray id3Tag(int version, const QByteArray &frames)
{
    const int n = int(frames.size());
    const char size[] = {char((n >> 21) & 0x7F), char((n >> 14) & 0x7F), char((n >> 7) & 0x7F),
                         char(n & 0x7F)};
    return QByteArray("ID3") + char(version) + QByteArray(2, '\0') + QByteArray(size, 4) + frames;
}

// -re holds the encoder to real time, so the playlist grows like a live one: one-second segments,
// five listed at once, older ones deleted. The sine has no end, so the caller must stop the
// process. True means only that it started; waitForLiveHls() tells when there is something to
// play.
bool startLiveHls(QProcess *encoder, const QString &folder, int frequency, const QString &bitrate)
{
    encoder->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    encoder->setStandardOutputFile(QProcess::nullDevice());
    encoder->start(QStringLiteral("ffmpeg"),
                   {"-nostdin",
                    "-loglevel",
                    "error",
                    "-re",
                    "-f",
                    "lavfi",
                    "-i",
                    QStringLiteral("sine=frequency=%1:sample_rate=44100").arg(frequency),
                    "-c:a",
                    "aac",
                    "-b:a",
                    bitrate,
                    "-f",
                    "hls",
                    "-hls_time",
                    "1",
                    "-hls_list_size",
                    "5",
                    "-hls_flags",
                    "delete_segments",
                    folder + "/index.m3u8"});
    return encoder->waitForStarted(5000);
}

bool waitForLiveHls(const QString &folder, int segments)
{
    // The playlist is read afresh on each poll, with one #EXTINF for each listed segment.
    // startLiveHls() lists five at most, so asking for more would run into the timeout.
    return QTest::qWaitFor(
        [&] {
            QFile playlist(folder + "/index.m3u8");
            return playlist.open(QIODevice::ReadOnly) &&
                   playlist.readAll().count("#EXTINF") >= segments;
        },
        30000);
}

// Same caching as toneMp3(), but rate and channels are fixed and so not part of the key. ADTS
// gives a bare run of AAC frames, without a container around them.
QByteArray toneAac(int frequency, double seconds)
{
    static QTemporaryDir dir;
    static QHash<QString, QByteArray> made;
    const QString key = QStringLiteral("%1-%2").arg(frequency).arg(seconds);
    if (made.contains(key))
        return made.value(key);
    const QString aac = dir.path() + "/" + key + ".aac";
    if (!run("ffmpeg", {"-v", "error", "-f", "lavfi", "-i",
                        QStringLiteral("sine=frequency=%1:sample_rate=44100:duration=%2")
                            .arg(frequency)
                            .arg(seconds),
                        "-ac", "2", "-c:a", "aac", "-b:a", "128k", "-f", "adts", aac}))
        return QByteArray();
    QFile file(aac);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    made.insert(key, file.readAll());
    return made.value(key);
}

ToneStats measureWav(const QString &path)
{
    ToneStats stats;
    QByteArray err;
    // Measures the first channel without silence at either end. The silence effect trims only the
    // start, so the sound is reversed, trimmed again and turned back: 1 s of silence, 3 s of tone
    // and 2 s of silence measure about 3 s. stat reports on standard error, hence err.
    run("sox",
        {path, "-n", "remix", "1", "silence", "1", "0.05", "1%", "reverse", "silence", "1", "0.05",
         "1%", "reverse", "stat"},
        &err);
    const QString text = QString::fromLocal8Bit(err);
    const QRegularExpression rms(QStringLiteral("RMS\\s+amplitude:\\s+([0-9.]+)"));
    // An estimate by sox's own account, so compare it with some tolerance.
    const QRegularExpression freq(QStringLiteral("Rough\\s+frequency:\\s+([0-9.]+)"));
    const QRegularExpression length(QStringLiteral("Length\\s+\\(seconds\\):\\s+([0-9.]+)"));
    const auto r = rms.match(text);
    const auto f = freq.match(text);
    const auto l = length.match(text);
    if (l.hasMatch())
        stats.seconds = l.captured(1).toDouble();
    if (r.hasMatch())
        stats.rms = r.captured(1).toDouble();
    if (f.hasMatch())
        stats.frequency = f.captured(1).toDouble();
    return stats;
}

} // namespace TestMedia
