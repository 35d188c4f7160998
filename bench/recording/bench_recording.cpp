// Cost of the clean-song-file steps on a 128 kbit/s station: cutting 60 s of audio in 8 KiB
// runs (a title every 15 s) with each option, against decoding the same bytes with libmpg123
// (what playing them costs anyway) and against copying them (what recording them as sent
// costs); and tagging a 5 MiB song with a cover, against copying the file. The same cuts on
// the same audio as AAC in ADTS (128 kbit/s), against decoding it with libavcodec, and the MP4
// copy of a 60 s AAC song, against copying its file.
#include "playback/mpg123decoder.h"
#include "recording/mp4remux.h"
#include "recording/songcutter.h"
#include "recording/songrecorder.h"
#include "recording/songtags.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <ctime>
#include <limits>
#include <memory>

namespace
{

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

bool run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Four 14 s tones, each followed by 1 s of silence: 60 s, CBR 128 kbit/s, made once.
const QByteArray &stationAudio()
{
    static QByteArray audio;
    if (!audio.isEmpty())
        return audio;
    const QString wav = workDir().filePath("station.wav");
    const QString mp3 = workDir().filePath("station.mp3");
    QStringList parts;
    for (int i = 0; i < 4; ++i) {
        const QString part = workDir().filePath(QStringLiteral("part%1.wav").arg(i));
        if (!run("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", part, "synth", "14", "sine",
                         QString::number(330 + 110 * i), "vol", "0.5", "pad", "0", "1"}))
            return audio;
        parts << part;
    }
    if (run("sox", parts + QStringList{wav}) &&
        run("lame", {"--quiet", "-b", "128", "--cbr", "-t", wav, mp3})) {
        QFile file(mp3);
        if (file.open(QIODevice::ReadOnly))
            audio = file.readAll();
    }
    return audio;
}

// The same 60 s as AAC LC in ADTS, 128 kbit/s, made once with ffmpeg.
const QByteArray &stationAac()
{
    static QByteArray audio;
    if (!audio.isEmpty() || stationAudio().isEmpty())
        return audio;
    const QString aac = workDir().filePath("station.aac");
    if (run("ffmpeg", {"-v", "error", "-y", "-i", workDir().filePath("station.wav"), "-c:a", "aac",
                       "-b:a", "128k", "-f", "adts", aac})) {
        QFile file(aac);
        if (file.open(QIODevice::ReadOnly))
            audio = file.readAll();
    }
    return audio;
}

struct CountingSink final : SongSink {
    qint64 bytes = 0;
    int songs = 0;
    void songStarts(const QString &) override { ++songs; }
    void songBytes(const char *data, qint64 length) override
    {
        benchmark::DoNotOptimize(data);
        bytes += length;
    }
};

constexpr qint64 runSize = 8192;
constexpr qint64 bytesPerSecond = 16000;

// The cutter over audio in runSize runs with a title every 15 s; the titles marked, or -1
// when bytes were lost.
int cutOnce(const SongCutter::Options &options, std::optional<double> offset,
            const QByteArray &audio, qint64 *maxHeld)
{
    CountingSink sink;
    SongCutter cutter(&sink, options);
    cutter.setCutOffset(offset);
    int titles = 0;
    qint64 nextTitle = 15 * bytesPerSecond;
    for (qint64 at = 0; at < audio.size(); at += runSize) {
        cutter.feed(audio.constData() + at, qMin(runSize, audio.size() - at));
        if (at + runSize >= nextTitle) {
            cutter.markTitle(QStringLiteral("Band - Song"));
            nextTitle += 15 * bytesPerSecond;
            ++titles;
        }
        *maxHeld = qMax(*maxHeld, cutter.heldBytes());
    }
    cutter.flush();
    return sink.bytes == audio.size() ? titles : -1;
}

// range(0): 0 = options off, 1 = frame cuts, N > 1 = frame cuts and N - 1 s silence search.
void BM_Cut(benchmark::State &state)
{
    const QByteArray &audio = stationAudio();
    if (audio.isEmpty()) {
        state.SkipWithError("sox or lame failed");
        return;
    }
    SongCutter::Options options;
    options.cutAtFrames = state.range(0) > 0;
    options.silenceSeconds = int(qMax<int64_t>(0, state.range(0) - 1));
    qint64 maxHeld = 0;
    for (auto _ : state)
        if (cutOnce(options, std::nullopt, audio, &maxHeld) < 0)
            state.SkipWithError("bytes lost");
    state.SetBytesProcessed(int64_t(state.iterations()) * audio.size());
    state.counters["max_held_KiB"] = double(maxHeld) / 1024;
}
BENCHMARK(BM_Cut)->Arg(0)->Arg(1)->Arg(4)->Arg(11)->Unit(benchmark::kMillisecond);

// The cutter finding each song's true start (adjustCuts, an offset learned) on the same bytes
// and titles, decoding only around the titles. range(0): the silence search's seconds (0: the
// cut at the learned offset's frame). Divided by the titles counter: the cost of one title
// change, the boundary window's decode included.
void BM_CutAdjusted(benchmark::State &state)
{
    const QByteArray &audio = stationAudio();
    if (audio.isEmpty()) {
        state.SkipWithError("sox or lame failed");
        return;
    }
    SongCutter::Options options;
    options.adjustCuts = true;
    options.silenceSeconds = int(state.range(0));
    qint64 maxHeld = 0;
    int titles = 0;
    for (auto _ : state)
        if ((titles = cutOnce(options, 0.5, audio, &maxHeld)) < 0)
            state.SkipWithError("bytes lost");
    state.SetBytesProcessed(int64_t(state.iterations()) * audio.size());
    state.counters["max_held_KiB"] = double(maxHeld) / 1024;
    state.counters["titles"] = titles;
}
BENCHMARK(BM_CutAdjusted)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// Baseline: libmpg123 decoding the same bytes in the same runs.
void BM_Decode(benchmark::State &state)
{
    const QByteArray &audio = stationAudio();
    for (auto _ : state) {
        Mpg123Decoder decoder;
        for (qint64 at = 0; at < audio.size(); at += runSize) {
            decoder.feed(QByteArrayView(audio.constData() + at, qMin(runSize, audio.size() - at)));
            for (;;) {
                qint64 number = 0;
                QByteArrayView pcm;
                const AudioDecoder::Status status = decoder.decodeFrame(&number, &pcm);
                if (status == AudioDecoder::NewFormat)
                    continue;
                if (status != AudioDecoder::Output)
                    break;
                benchmark::DoNotOptimize(pcm.data());
            }
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * audio.size());
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

// The cuts on the AAC version: range(0) as for BM_Cut; the titles come every 15 s of audio.
void BM_CutAac(benchmark::State &state)
{
    const QByteArray &audio = stationAac();
    if (audio.isEmpty()) {
        state.SkipWithError("ffmpeg failed");
        return;
    }
    SongCutter::Options options;
    options.codec = Codec::Aac;
    options.cutAtFrames = state.range(0) > 0;
    options.silenceSeconds = int(qMax<int64_t>(0, state.range(0) - 1));
    const qint64 titleEvery = audio.size() / 4;
    qint64 maxHeld = 0;
    for (auto _ : state) {
        CountingSink sink;
        SongCutter cutter(&sink, options);
        qint64 nextTitle = titleEvery;
        for (qint64 at = 0; at < audio.size(); at += runSize) {
            cutter.feed(audio.constData() + at, qMin(runSize, audio.size() - at));
            if (at + runSize >= nextTitle) {
                cutter.markTitle(QStringLiteral("Band - Song"));
                nextTitle += titleEvery;
            }
            maxHeld = qMax(maxHeld, cutter.heldBytes());
        }
        cutter.flush();
        if (sink.bytes != audio.size())
            state.SkipWithError("bytes lost");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * audio.size());
    state.counters["max_held_KiB"] = double(maxHeld) / 1024;
}
BENCHMARK(BM_CutAac)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// Baseline: libavcodec decoding the same AAC bytes in the same runs.
void BM_DecodeAac(benchmark::State &state)
{
    const QByteArray &audio = stationAac();
    QByteArray pcm;
    for (auto _ : state) {
        const std::unique_ptr<AudioDecoder> decoder = makeDecoder(Codec::Aac);
        for (qint64 at = 0; at < audio.size(); at += runSize) {
            decoder->feed(QByteArrayView(audio.constData() + at, qMin(runSize, audio.size() - at)));
            for (;;) {
                const AudioDecoder::Status status = decoder->decode(&pcm, 1 << 20);
                if (status == AudioDecoder::NewFormat)
                    continue;
                if (status != AudioDecoder::Output)
                    break;
                benchmark::DoNotOptimize(pcm.data());
            }
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * audio.size());
}
BENCHMARK(BM_DecodeAac)->Unit(benchmark::kMillisecond);

// Baseline: copying the same bytes in the same runs.
void BM_Copy(benchmark::State &state)
{
    const QByteArray &audio = stationAudio();
    QByteArray out(audio.size(), '\0');
    for (auto _ : state) {
        for (qint64 at = 0; at < audio.size(); at += runSize)
            std::memcpy(out.data() + at, audio.constData() + at,
                        size_t(qMin(runSize, audio.size() - at)));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * audio.size());
}
BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond);

// One run of the song recorder over audio into folder (Auto Record, each run followed by its
// decoded seconds as the player reports them, a title every titleEvery bytes).
void recordOnce(const QByteArray &audio, const QString &folder,
                const SongRecorder::RecordOptions &options, qint64 titleEvery, qint64 *maxHeld)
{
    SongRecorder recorder;
    recorder.setFolder(folder);
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(5);
    recorder.setRecordOptions(options);
    recorder.setStation(QStringLiteral("Bench station"), QStringLiteral("http://127.0.0.1:8000/"));
    recorder.begin();
    qint64 nextTitle = titleEvery;
    int song = 0;
    for (qint64 at = 0; at < audio.size(); at += runSize) {
        const qint64 length = qMin(runSize, audio.size() - at);
        recorder.write(audio.constData() + at, length);
        recorder.addSeconds(double(length) / bytesPerSecond);
        if (at + runSize >= nextTitle) {
            recorder.startSong(QStringLiteral("Band - Song %1").arg(++song));
            nextTitle += titleEvery;
        }
        *maxHeld = qMax(*maxHeld, recorder.heldBytes());
    }
    recorder.finish();
}

// The song recorder writing the same 60 s to its files, a title every 15 s, with each set of
// options. range(0): 0 = options off (the files as sent), 1 = frame cuts, 4 = frame cuts and
// a 3 s silence search, 5 = that and tags and the duplicate check.
void BM_Record(benchmark::State &state)
{
    const QByteArray &audio = stationAudio();
    if (audio.isEmpty()) {
        state.SkipWithError("sox or lame failed");
        return;
    }
    SongRecorder::RecordOptions options;
    options.cutAtFrames = state.range(0) > 0;
    options.silenceSeconds = state.range(0) >= 4 ? 3 : 0;
    options.writeTags = options.skipDuplicates = state.range(0) == 5;
    const QString folder = workDir().filePath("record");
    qint64 maxHeld = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
        recordOnce(audio, folder, options, 15 * bytesPerSecond, &maxHeld);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * audio.size());
    state.counters["max_held_KiB"] = double(maxHeld) / 1024;
}
BENCHMARK(BM_Record)->Arg(0)->Arg(1)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

// The song recorder with adjustCuts (and a 3 s silence search) on 10 minutes of a 128 kbit/s
// station (the 60 s station ten times over), learning as it goes; range(0): seconds between
// titles (0: none, the cost without a title change). The CPU time over 600 s of audio is the
// share of a core one station takes: core_percent.
void BM_RecordAdjusted(benchmark::State &state)
{
    const QByteArray &once = stationAudio();
    if (once.isEmpty()) {
        state.SkipWithError("sox or lame failed");
        return;
    }
    const QByteArray audio = once.repeated(10);
    const double audioSeconds = double(audio.size()) / bytesPerSecond;
    const qint64 titleEvery =
        state.range(0) > 0 ? state.range(0) * bytesPerSecond : std::numeric_limits<qint64>::max();
    SongRecorder::RecordOptions options;
    options.adjustCuts = true;
    options.silenceSeconds = 3;
    const QString folder = workDir().filePath("record-adjusted");
    qint64 maxHeld = 0;
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
        recordOnce(audio, folder, options, titleEvery, &maxHeld);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * audio.size());
    // CPU time over audio time, in percent (the folder's removal between runs included).
    const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    state.counters["core_percent"] = 100.0 * cpuSeconds / double(state.iterations()) / audioSeconds;
    state.counters["max_held_KiB"] = double(maxHeld) / 1024;
}
BENCHMARK(BM_RecordAdjusted)->Arg(0)->Arg(15)->Arg(180)->Unit(benchmark::kMillisecond);

QByteArray songFile()
{
    QByteArray song;
    while (song.size() < 5 * 1024 * 1024)
        song += stationAudio();
    return song.left(5 * 1024 * 1024);
}

QByteArray coverJpeg()
{
    QImage image(500, 500, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// Tagging a 5 MiB song (the file is written back to its untagged state between runs).
void BM_Tag(benchmark::State &state)
{
    const QByteArray song = songFile();
    const QString path = workDir().filePath("song.mp3");
    SongTags::Info info;
    info.artist = QStringLiteral("Band");
    info.title = QStringLiteral("Song (Radio Edit)");
    info.station = QStringLiteral("Bench station");
    info.recordedAt = QDateTime::currentDateTime();
    info.comment = QStringLiteral("Recorded from http://127.0.0.1:8000/");
    info.coverData = coverJpeg();
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(song) != song.size()) {
            state.SkipWithError("cannot write the song");
            return;
        }
        file.close();
        state.ResumeTiming();
        if (!SongTags::writeTags(path, info))
            state.SkipWithError("tagging failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * song.size());
}
BENCHMARK(BM_Tag)->Unit(benchmark::kMillisecond);

// Baseline: copying the same file to a new one.
void BM_FileCopy(benchmark::State &state)
{
    const QByteArray song = songFile();
    const QString path = workDir().filePath("copy-source.mp3");
    const QString target = workDir().filePath("copy-target.mp3");
    QFile source(path);
    if (!source.open(QIODevice::WriteOnly) || source.write(song) != song.size()) {
        state.SkipWithError("cannot write the song");
        return;
    }
    source.close();
    for (auto _ : state) {
        QFile::remove(target);
        if (!QFile::copy(path, target))
            state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * song.size());
}
BENCHMARK(BM_FileCopy)->Unit(benchmark::kMillisecond);

// A kept 60 s AAC song copied into an MP4 file (what Options/AacContainer m4a adds).
void BM_Mp4Copy(benchmark::State &state)
{
    const QString source = workDir().filePath("song.aac");
    const QString target = workDir().filePath("song.m4a");
    QFile file(source);
    if (stationAac().isEmpty() || !file.open(QIODevice::WriteOnly) ||
        file.write(stationAac()) != stationAac().size()) {
        state.SkipWithError("no AAC song");
        return;
    }
    file.close();
    for (auto _ : state) {
        QFile::remove(target);
        QString error;
        if (!Mp4Remux::adtsToMp4(source, target, &error))
            state.SkipWithError(qPrintable(error));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stationAac().size());
}
BENCHMARK(BM_Mp4Copy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
