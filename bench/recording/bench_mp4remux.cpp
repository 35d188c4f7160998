// Peak memory of the MP4 copy of an AAC song against the song's length.
//   bench_mp4remux MINUTES
// makes an ADTS file of MINUTES minutes (a 10 s clip that ffmpeg encodes, repeated), copies it
// into MP4 and prints the process's peak RSS before and after the copy, in KiB.
#include "recording/mp4remux.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace
{
long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int minutes = argc > 1 ? std::atoi(argv[1]) : 1;
    QTemporaryDir dir;
    const QString clip = dir.filePath("clip.aac");
    if (QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                     "sine=frequency=440:duration=10:sample_rate=44100", "-ac", "2",
                                     "-c:a", "aac", "-b:a", "128k", "-f", "adts", clip}) != 0) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    QFile in(clip);
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = in.readAll();
    const QString song = dir.filePath("song.aac");
    {
        QFile out(song);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < minutes * 6; ++i)
            out.write(bytes);
    }
    const long before = peakKiB();
    QString error;
    if (!Mp4Remux::adtsToMp4(song, dir.filePath("song.m4a"), &error)) {
        std::fprintf(stderr, "copy failed: %s\n", qPrintable(error));
        return 1;
    }
    const long after = peakKiB();
    std::printf(
        "minutes %d  song %lld KiB  peak RSS before %ld KiB  after %ld KiB  growth %ld KiB\n",
        minutes, QFile(song).size() / 1024, before, after, after - before);
    return 0;
}
