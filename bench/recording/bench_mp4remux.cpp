// Peak memory of the MP4 copy of an AAC song against the song's length.
//   bench_mp4remux MINUTES [recorder]
// makes an ADTS file of MINUTES minutes (a 10 s clip that ffmpeg encodes, repeated), copies it
// into MP4 and prints the process's peak RSS before and after the copy, in KiB. With
// "recorder", the song recorder records those bytes as one song with Options/AacContainer m4a
// (fed in 8 KiB runs, as a station sends them) and keeps it at the next title: the peak RSS
// growth of the whole recording and the time the keeping took on the recorder's thread.
#include "recording/mp4remux.h"
#include "recording/songrecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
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
    QLoggingCategory::setFilterRules(QStringLiteral("tunecatch.*.debug=false"));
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
    if (argc > 2 && QByteArray(argv[2]) == "recorder") {
        QByteArray stream;
        {
            QFile all(song);
            if (!all.open(QIODevice::ReadOnly))
                return 1;
            stream = all.readAll();
        }
        const QString folder = dir.filePath("songs");
        const double secondsPerByte = minutes * 60.0 / double(stream.size());
        const long before = peakKiB();
        SongRecorder recorder;
        recorder.setFolder(folder);
        recorder.setAutoRecord(true);
        recorder.setMinimumSeconds(0);
        SongRecorder::RecordOptions options;
        options.aacInMp4 = true;
        recorder.setRecordOptions(options);
        recorder.setCodec(Codec::Aac);
        recorder.begin();
        recorder.startSong(QStringLiteral("Song"));
        constexpr qint64 run = 8192;
        for (qint64 at = 0; at < stream.size(); at += run) {
            const qint64 n = std::min(run, stream.size() - at);
            recorder.write(stream.constData() + at, n);
            recorder.addSeconds(double(n) * secondsPerByte);
        }
        QElapsedTimer keeping;
        keeping.start();
        recorder.startSong(QStringLiteral("Next"));
        const double keepMs = double(keeping.nsecsElapsed()) / 1e6;
        recorder.finish(true);
        const long after = peakKiB();
        const QStringList kept = QDir(folder).entryList({"*.m4a"}, QDir::Files);
        if (kept.size() != 1) {
            std::fprintf(stderr, "the song was not kept as MP4\n");
            return 1;
        }
        std::printf("minutes %d  recorder  keeping %.1f ms  peak RSS before %ld KiB  after %ld "
                    "KiB  growth %ld KiB\n",
                    minutes, keepMs, before, after, after - before);
        return 0;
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
