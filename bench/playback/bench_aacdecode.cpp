// CPU time of decoding an AAC station per minute of audio: AvDecoder fed the ADTS bytes in
// 8 KiB runs, as the player gets them, to interleaved 16-bit PCM, against the ffmpeg command
// decoding the same file to 16-bit PCM (`ffmpeg -v error -i station.aac -f null -`), whose
// CPU time is read from the finished child process.
//
// The station: five minutes of a tone over pink noise, stereo 44.1 kHz, AAC-LC at 128 kbit/s,
// made with ffmpeg at start-up (or the file given in TUNECATCH_BENCH_AAC).
#include "playback/audiodecoder.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace
{

constexpr qint64 runSize = 8192;
constexpr int stationSeconds = 300;

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

bool run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

const QString &stationPath()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    const QString given = qEnvironmentVariable("TUNECATCH_BENCH_AAC");
    if (!given.isEmpty()) {
        path = given;
        return path;
    }
    const QString made = workDir().filePath("station.aac");
    const QString seconds = QString::number(stationSeconds);
    if (run("ffmpeg", {"-v",
                       "error",
                       "-y",
                       "-f",
                       "lavfi",
                       "-i",
                       "sine=frequency=440:sample_rate=44100:duration=" + seconds,
                       "-f",
                       "lavfi",
                       "-i",
                       "anoisesrc=color=pink:amplitude=0.2:sample_rate=44100:duration=" + seconds,
                       "-filter_complex",
                       "amix=inputs=2,pan=stereo|c0=c0|c1=c0",
                       "-c:a",
                       "aac",
                       "-b:a",
                       "128k",
                       "-f",
                       "adts",
                       made}))
        path = made;
    return path;
}

const QByteArray &stationBytes()
{
    static QByteArray bytes;
    if (bytes.isEmpty()) {
        QFile file(stationPath());
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    return bytes;
}

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Decoded {
    qint64 pcmBytes = 0;
    AudioFormat format;

    double minutes() const
    {
        return format.isValid() ? double(pcmBytes) / format.bytesPerFrame() / format.sampleRate / 60
                                : 0;
    }
};

Decoded decodeStation(const QByteArray &bytes)
{
    Decoded out;
    const std::unique_ptr<AudioDecoder> decoder = makeDecoder(Codec::Aac);
    QByteArray pcm;
    for (qint64 at = 0; at < bytes.size(); at += runSize) {
        decoder->feed(QByteArrayView(bytes).sliced(at, qMin(runSize, bytes.size() - at)));
        for (;;) {
            const AudioDecoder::Status status = decoder->decode(&pcm, 65536);
            if (status == AudioDecoder::NeedMore)
                break;
            if (status == AudioDecoder::Output) {
                out.pcmBytes += pcm.size();
                benchmark::DoNotOptimize(pcm.data());
            }
        }
    }
    out.format = decoder->format();
    return out;
}

// Minutes of audio in the station, as decoded.
double stationMinutes()
{
    static const double minutes = decodeStation(stationBytes()).minutes();
    return minutes;
}

void BM_AvDecoder(benchmark::State &state)
{
    const QByteArray &bytes = stationBytes();
    if (bytes.isEmpty() || stationMinutes() <= 0) {
        state.SkipWithError("ffmpeg could not make the station");
        return;
    }
    const double before = cpuSeconds(RUSAGE_SELF);
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeStation(bytes).pcmBytes);
    const double cpu = (cpuSeconds(RUSAGE_SELF) - before) / double(state.iterations());
    state.counters["audio_min"] = stationMinutes();
    state.counters["cpu_ms_per_audio_min"] = 1000 * cpu / stationMinutes();
}
BENCHMARK(BM_AvDecoder)->Unit(benchmark::kMillisecond);

// Baseline: the ffmpeg command on the same file; its CPU time (user and system) is the
// iteration's time.
void BM_FfmpegCommand(benchmark::State &state)
{
    const QString &path = stationPath();
    if (stationBytes().isEmpty() || stationMinutes() <= 0) {
        state.SkipWithError("ffmpeg could not make the station");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const double before = cpuSeconds(RUSAGE_CHILDREN);
        if (!run("ffmpeg", {"-v", "error", "-i", path, "-f", "null", "-"})) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        const double cpu = cpuSeconds(RUSAGE_CHILDREN) - before;
        total += cpu;
        state.SetIterationTime(cpu);
    }
    state.counters["audio_min"] = stationMinutes();
    state.counters["cpu_ms_per_audio_min"] =
        1000 * total / double(state.iterations()) / stationMinutes();
}
BENCHMARK(BM_FfmpegCommand)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
