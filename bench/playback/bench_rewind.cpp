// What the rolling buffer costs. First the memory of ten minutes of a 128 kbit/s station held
// in it (in memory, and with a small memory bound beyond which its file takes the rest), as
// resident memory grown and as the buffer counts it; then the CPU of the station playing
// against the same station paused (received into the buffer only), a minute each by default,
// from a loopback station sending in real time into the sound server's default device.
//
// Usage: bench_rewind memory [MIB]   ten minutes held with a memory bound of MIB (default: the
//                                    player's, 2)
//        bench_rewind cpu [SECONDS]  playing, then paused, SECONDS each (default 60), with a
//                                    private PulseAudio as bench/playback/run.sh starts one

#include "playback/player.h"
#include "playback/rollingbuffer.h"
#include "tests/support/icyserver.h"
#include "tests/support/testmedia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace
{

double residentMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void fill(RollingBuffer &buffer, const QByteArray &mp3, double seconds)
{
    // 128 kbit/s: 16000 bytes a second in runs of 8192, a frame start every 417.96 bytes.
    const qint64 total = qint64(seconds * 16000);
    double time = 0;
    for (qint64 at = 0; at < total; at += 8192) {
        const qint64 n = qMin<qint64>(8192, total - at);
        buffer.append(QByteArrayView(mp3.constData() + at % (mp3.size() - 8192), n));
        buffer.markTime(at, time);
        time += double(n) / 16000.0;
    }
}

void memory(const QByteArray &mp3, const QString &folder, qint64 bound)
{
    {
        const double before = residentMiB();
        RollingBuffer buffer(600 * 40000, 600, bound, folder);
        fill(buffer, mp3, 600);
        const double grown = residentMiB() - before;
        std::printf("buffer of 10 min at 128 kbit/s, memory bound %.0f KiB: audio %.2f MB, in "
                    "memory %.2f MiB, in the file %.2f MiB, resident memory +%.2f MiB\n",
                    double(bound) / 1024.0, double(buffer.size()) / 1e6,
                    double(buffer.memoryBytes()) / 1048576.0,
                    double(buffer.fileBytes()) / 1048576.0, grown);
    }
}

double cpuWhile(int seconds)
{
    const double from = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer done;
    done.setSingleShot(true);
    QEventLoop loop;
    QObject::connect(&done, &QTimer::timeout, &loop, &QEventLoop::quit);
    done.start(seconds * 1000);
    loop.exec();
    return (cpuSeconds() - from) * 60.0 / (double(wall.elapsed()) / 1000.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("cpu");
    const int number = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
    QTemporaryDir folder;
    const QByteArray mp3 = TestMedia::toneMp3(440, 30);
    if (mp3.isEmpty()) {
        std::fprintf(stderr, "sox and lame are needed\n");
        return 1;
    }
    if (mode == "memory") {
        memory(mp3, folder.path(),
               number > 0 ? qint64(number) << 20 : RollingBuffer::defaultMemoryBound);
        return 0;
    }
    const int seconds = number > 0 ? number : 60;

    IcyServer server;
    const QByteArray audio = mp3.repeated(2 * seconds / 30 + 2);
    server.setResponse(IcyServer::icyHeader(8192),
                       IcyServer::body(IcyServer::split(audio, 8192, {})));
    // Real time: 16000 bytes a second, with the metadata bytes.
    server.setPacing(1601, 100);
    Player player;
    player.setBufferMinutes(10, folder.path());
    player.startStream(server.url());
    // The start (the first second, the output opening) is left out.
    cpuWhile(3);
    const double playing = cpuWhile(seconds);
    player.pause();
    const double paused = cpuWhile(seconds);
    std::printf("CPU per minute, this process (the sound server not counted): playing %.3f s, "
                "paused %.3f s (%.2fx); %.1f s received, %.1f s behind live\n",
                playing, paused, playing > 0 ? paused / playing : 0, player.receivedSeconds(),
                player.secondsBehindLive());
    player.stopStream();
    return 0;
}
