// Throughput of finding the frames of an AAC station: about 4 MB of ADTS made by ffmpeg's AAC
// encoder, fed to the frame scanner in 8 KiB runs with the frames taken after each run, against
// copying the same bytes in the same runs.
#include "media/adtsframe.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>

namespace
{

constexpr qint64 runSize = 8192;

// Four copies of 60 s of a sweeping tone at this bit rate (44.1 kHz stereo, AAC LC), made once.
// ADTS frames stand on their own, so the copies make one stream.
const QByteArray &stationAudio(int kbps)
{
    static QTemporaryDir dir;
    static QHash<int, QByteArray> made;
    if (made.contains(kbps))
        return made[kbps];
    QByteArray &audio = made[kbps];
    const QString path = dir.filePath(QStringLiteral("station-%1.aac").arg(kbps));
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-v", "error", "-y", "-f", "lavfi", "-i",
                  "aevalsrc=0.5*sin(2*PI*(220+110*sin(t/3))*t):s=44100:d=60", "-ac", "2", "-c:a",
                  "aac", "-b:a", QStringLiteral("%1k").arg(kbps), "-f", "adts", path});
    if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0)
        return audio;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        audio = file.readAll().repeated(4);
    return audio;
}

// range(0): kbit/s; range(1): 1 when the scanner keeps each frame's bytes (as the cutter does
// for the silence search).
void BM_AdtsScan(benchmark::State &state)
{
    const QByteArray &audio = stationAudio(int(state.range(0)));
    if (audio.isEmpty()) {
        state.SkipWithError("ffmpeg failed");
        return;
    }
    const bool keepData = state.range(1) != 0;
    qint64 frames = 0;
    for (auto _ : state) {
        AdtsFrame::FrameScanner scanner(keepData);
        AdtsFrame::Frame frame;
        qint64 covered = 0;
        frames = 0;
        for (qint64 at = 0; at < audio.size(); at += runSize) {
            scanner.feed(audio.constData() + at, qMin(runSize, audio.size() - at));
            while (scanner.next(&frame)) {
                covered += frame.length;
                ++frames;
            }
        }
        scanner.finish();
        while (scanner.next(&frame)) {
            covered += frame.length;
            ++frames;
        }
        if (covered != audio.size())
            state.SkipWithError("the frames do not cover the stream");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * audio.size());
    state.counters["MB"] = double(audio.size()) / 1e6;
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_AdtsScan)
    ->Args({128, 0})
    ->Args({128, 1})
    ->Args({32, 0})
    ->Unit(benchmark::kMillisecond);

// Baseline: copying the same bytes in the same runs.
void BM_AdtsCopy(benchmark::State &state)
{
    const QByteArray &audio = stationAudio(int(state.range(0)));
    if (audio.isEmpty()) {
        state.SkipWithError("ffmpeg failed");
        return;
    }
    QByteArray out(audio.size(), '\0');
    for (auto _ : state) {
        for (qint64 at = 0; at < audio.size(); at += runSize)
            std::memcpy(out.data() + at, audio.constData() + at,
                        size_t(qMin(runSize, audio.size() - at)));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * audio.size());
}
BENCHMARK(BM_AdtsCopy)->Arg(128)->Arg(32)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
