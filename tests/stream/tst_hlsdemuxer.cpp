#include "stream/hlsdemuxer.h"
#include "stream/hlsstream.h"
#include "tests/support/testmode.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <netinet/in.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// The name server the test's resolver asks: a loopback UDP socket of the test on port 53 that
// reads each query and never answers; the first free one of 127.83.N.53, so that runs at the
// same time on one machine do not meet.
int nameServerSocket = -1;
QByteArray nameServer;

bool bindNameServer()
{
    nameServerSocket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (nameServerSocket < 0)
        return false;
    for (int n = 0; n < 256; ++n) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(53);
        address.sin_addr.s_addr = htonl((127u << 24) | (83u << 16) | (unsigned(n) << 8) | 53u);
        if (bind(nameServerSocket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            nameServer = "127.83." + QByteArray::number(n) + ".53";
            return true;
        }
    }
    return false;
}
// Not in /etc/hosts, and with a dot, so that the resolver asks the name server for it as it is.
const QString Unresolvable = QStringLiteral("http://hls-station-that-never-resolves.lan/live.m3u8");

// Why the resolver could not be set up; empty when it was.
QString isolationProblem;

// Puts the process into a mount namespace of its own whose /etc/resolv.conf names only the
// test's name server, with a short resolver timeout so that the lookups end by themselves a
// little later. Must run before any thread starts (a process with threads cannot leave its
// file system state shared).
QString isolateResolver()
{
    if (geteuid() != 0)
        return QStringLiteral("a private mount namespace for /etc/resolv.conf needs root");
    if (unshare(CLONE_NEWNS) != 0)
        return QStringLiteral("unshare(CLONE_NEWNS): %1")
            .arg(QString::fromLocal8Bit(strerror(errno)));
    if (mount(nullptr, "/", nullptr, MS_PRIVATE | MS_REC, nullptr) != 0)
        return QStringLiteral("making / private: %1").arg(QString::fromLocal8Bit(strerror(errno)));
    if (!bindNameServer())
        return QStringLiteral("no free loopback address for a name server on port 53: %1")
            .arg(QString::fromLocal8Bit(strerror(errno)));
    char path[] = "/tmp/tunecatch-resolv-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return QStringLiteral("mkstemp: %1").arg(QString::fromLocal8Bit(strerror(errno)));
    const QByteArray conf = "nameserver " + nameServer + "\noptions timeout:2 attempts:1\n";
    const bool written = write(fd, conf.constData(), size_t(conf.size())) == conf.size();
    close(fd);
    const bool bound = written && mount(path, "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0;
    const int error = errno;
    unlink(path);
    if (!bound)
        return QStringLiteral("bind-mounting /etc/resolv.conf: %1")
            .arg(QString::fromLocal8Bit(strerror(error)));
    return QString();
}

// A stream that connected to the unresolvable address and whose lookup reached the name
// server: its demuxer is now blocked in the resolver.
std::unique_ptr<HlsStream> blockedInLookup(QUdpSocket *server, QList<StationStream::State> *states)
{
    auto stream = std::make_unique<HlsStream>();
    QObject::connect(stream.get(), &HlsStream::changedState, stream.get(),
                     [states](StationStream::State s) { *states << s; });
    stream->connectToUrl(QUrl(Unresolvable));
    QDeadlineTimer deadline(10000);
    while (!server->hasPendingDatagrams() && !deadline.hasExpired())
        server->waitForReadyRead(100);
    if (!server->hasPendingDatagrams())
        return nullptr;
    while (server->hasPendingDatagrams())
        server->receiveDatagram();
    return stream;
}

} // namespace

class TestHlsDemuxer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void closeReturnsWhileTheNameNeverResolves_data();
    void closeReturnsWhileTheNameNeverResolves();
    void retiredDemuxersAreFewAndBounded();

private:
    QUdpSocket server;
};

void TestHlsDemuxer::init()
{
    if (!isolationProblem.isEmpty())
        QSKIP(qPrintable(isolationProblem));
    if (server.state() != QAbstractSocket::BoundState)
        QVERIFY2(server.setSocketDescriptor(nameServerSocket, QAbstractSocket::BoundState),
                 qPrintable(server.errorString()));
    QVERIFY(HlsDemuxer::waitForRetired(20000));
}

void TestHlsDemuxer::closeReturnsWhileTheNameNeverResolves_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("closed") << false;
    QTest::newRow("deleted") << true;
}

// Stop, a station change and closing the window come back at once, although the demuxer
// is stuck in a name lookup nothing can interrupt; the demuxer ends by itself once the
// resolver gives up, without a signal.
void TestHlsDemuxer::closeReturnsWhileTheNameNeverResolves()
{
    QFETCH(bool, deleted);
    QList<StationStream::State> states;
    std::unique_ptr<HlsStream> stream = blockedInLookup(&server, &states);
    QVERIFY2(stream, "no lookup reached the test's name server");
    QCOMPARE(HlsDemuxer::retiredCount(), 0);
    QElapsedTimer timer;
    timer.start();
    if (deleted)
        stream.reset();
    else
        stream->close();
    const qint64 took = timer.elapsed();
    QVERIFY2(took < 500, qPrintable(QString::number(took)));
    qInfo("%s in %lld ms while the lookup waited", deleted ? "deleted" : "closed", took);
    // Still blocked: the resolver has not given up yet.
    QCOMPARE(HlsDemuxer::retiredCount(), 1);
    if (!deleted)
        QCOMPARE(states.last(), StationStream::Stopped);
    const qsizetype reported = states.size();

    QVERIFY(HlsDemuxer::waitForRetired(20000));
    QCOMPARE(HlsDemuxer::retiredCount(), 0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(states.size(), reported);
}

// Streams closed one after another while their names never resolve: the first few come back
// at once, one more waits for the oldest demuxer at most a bounded time.
void TestHlsDemuxer::retiredDemuxersAreFewAndBounded()
{
    QList<StationStream::State> states;
    for (int i = 0; i < HlsDemuxer::MaxRetired + 1; ++i) {
        std::unique_ptr<HlsStream> stream = blockedInLookup(&server, &states);
        QVERIFY2(stream, "no lookup reached the test's name server");
        const bool beyond = HlsDemuxer::retiredCount() >= HlsDemuxer::MaxRetired;
        QElapsedTimer timer;
        timer.start();
        stream.reset();
        const qint64 took = timer.elapsed();
        const qint64 bound = beyond ? HlsDemuxer::RetireWaitMs + 500 : 500;
        QVERIFY2(took < bound, qPrintable(QStringLiteral("close %1 took %2 ms").arg(i).arg(took)));
    }
    QVERIFY(HlsDemuxer::retiredCount() <= HlsDemuxer::MaxRetired + 1);
    QVERIFY(HlsDemuxer::waitForRetired(30000));
}

int main(int argc, char **argv)
{
    // Before QCoreApplication and before any thread.
    isolationProblem = isolateResolver();
    QCoreApplication app(argc, argv);
    TestHlsDemuxer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hlsdemuxer.moc"
