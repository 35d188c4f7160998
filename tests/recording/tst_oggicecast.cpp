// An Ogg station served by a loopback icecast2, fed by a source that sends chained songs
// (encoded one by one with oggenc or opusenc) as icecast2's own source clients do: a
// background recording keeps each song that began after it connected as its own file, exactly
// the pages of its chain, its title from the chain's comments. icecast2 is started by the test
// (it drops to its own user, as it must when started by root).
#include "engine/stationrecording.h"
#include "tests/recording/oggcheck.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

using OggCheck::Song;

namespace
{

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// icecast2 on a loopback port of its own, under a temporary folder it may enter.
class Icecast
{
public:
    // icecast2 2.4.4 crashes in its start-up now and then here (strlen of a null pointer in
    // libc, several times in a row within a fraction of a second while the machine is busy): a
    // server that died before it answered is started again after a pause, eight times at most.
    bool start()
    {
        for (int attempt = 0; attempt < maxStarts; ++attempt) {
            if (attempt > 0)
                QTest::qWait(250 * attempt);
            if (startOnce())
                return true;
            if (server.state() != QProcess::NotRunning)
                return false; // up, yet not answering: no crash to get past
            qWarning("icecast2 ended while starting; starting it again");
        }
        return false;
    }
    static constexpr int maxStarts = 8;

    bool startOnce()
    {
        if (!folder.isValid())
            return false;
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadGroup |
                                                 QFile::ExeGroup | QFile::ReadOther |
                                                 QFile::ExeOther);
        port = freePort();
        password = QByteArray::number(quint64(QRandomGenerator::global()->generate64()), 36);
        QDir(folder.path()).mkpath("log");
        QFile::remove(folder.filePath("log/error.log"));
        const QString config = folder.filePath("icecast.xml");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("<icecast><location>test</location><admin>root@localhost</admin>"
                   "<limits><clients>10</clients><sources>2</sources>"
                   "<burst-size>65536</burst-size></limits><authentication>"
                   "<source-password>" +
                   password + "</source-password><relay-password>" + password +
                   "r</relay-password><admin-user>admin</admin-user><admin-password>" + password +
                   "x</admin-password></authentication><hostname>127.0.0.1</hostname>"
                   "<listen-socket><port>" +
                   QByteArray::number(port) +
                   "</port><bind-address>127.0.0.1</bind-address></listen-socket>"
                   "<fileserve>0</fileserve><paths><basedir>" +
                   QFile::encodeName(folder.path()) + "</basedir><logdir>" +
                   QFile::encodeName(folder.filePath("log")) +
                   "</logdir><webroot>/usr/share/icecast2/web</webroot>"
                   "<adminroot>/usr/share/icecast2/admin</adminroot></paths>"
                   "<logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog>"
                   "<loglevel>3</loglevel></logging><security><chroot>0</chroot>"
                   "<changeowner><user>icecast2</user><group>icecast</group></changeowner>"
                   "</security></icecast>");
        file.close();
        QProcess::execute("chown", {"-R", "icecast2:icecast", folder.filePath("log")});
        server.setStandardInputFile(QProcess::nullDevice());
        server.setStandardOutputFile(folder.filePath("icecast.out"));
        server.setStandardErrorFile(folder.filePath("icecast.out"));
        server.start(QStandardPaths::findExecutable("icecast2"), {"-c", config});
        if (!server.waitForStarted(5000))
            return false;
        // First asked once its log says it started; up once its statistics answer.
        const auto gone = [this] { return server.state() == QProcess::NotRunning; };
        return QTest::qWaitFor([&] { return gone() || errorLog().contains("server started"); },
                               10000) &&
               !gone() &&
               QTest::qWaitFor(
                   [&] {
                       if (gone())
                           return true;
                       QTcpSocket probe;
                       probe.connectToHost(QHostAddress::LocalHost, port);
                       if (!probe.waitForConnected(200))
                           return false;
                       probe.write("GET /status-json.xsl HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
                       QByteArray reply;
                       while (probe.waitForReadyRead(500))
                           reply += probe.readAll();
                       return reply.contains("\"icestats\"");
                   },
                   10000) &&
               !gone();
    }
    ~Icecast()
    {
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(5000))
                server.kill();
            server.waitForFinished(2000);
        }
    }
    QString errorLog() const
    {
        return QString::fromUtf8(OggCheck::readFile(folder.filePath("log/error.log")));
    }

    QTemporaryDir folder;
    QProcess server;
    quint16 port = 0;
    QByteArray password;
};

// A source client on icecast2's mount: PUT, then the stream's bytes.
class Source
{
public:
    bool connect(const Icecast &ice, const QByteArray &mount, const QByteArray &type)
    {
        socket.connectToHost(QHostAddress::LocalHost, ice.port);
        if (!socket.waitForConnected(5000))
            return false;
        socket.write("PUT " + mount + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic " +
                     ("source:" + ice.password).toBase64() + "\r\nContent-Type: " + type +
                     "\r\nUser-Agent: tunecatch-test-source\r\nIce-Name: Ogg Icecast\r\n"
                     "Ice-Description: chained songs\r\nIce-Genre: Test\r\n"
                     "Ice-Url: http://127.0.0.1/\r\nIce-Bitrate: 128\r\nIce-Public: 0\r\n\r\n");
        // icecast2's log says when the mount is the source's (its answer may wait for the
        // first bytes).
        return QTest::qWaitFor(
            [&] {
                return ice.errorLog().contains(
                    QStringLiteral("Source logging in at mountpoint \"%1\"")
                        .arg(QString::fromLatin1(mount)));
            },
            5000);
    }
    // Sends the bytes in runs, a little at a time, as a source paced by its encoder would.
    void send(const QByteArray &bytes)
    {
        for (qsizetype at = 0; at < bytes.size(); at += 4096) {
            socket.write(bytes.mid(at, 4096));
            socket.waitForBytesWritten(1000);
            QTest::qWait(5);
        }
    }

    QTcpSocket socket;
};

// A plain listener beside the recording: every byte icecast2 sends it.
class Listener
{
public:
    bool connect(const Icecast &ice)
    {
        socket.connectToHost(QHostAddress::LocalHost, ice.port);
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket,
                         [this] { received += socket.readAll(); });
        if (!socket.waitForConnected(5000))
            return false;
        socket.write("GET /live.ogg HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
        return true;
    }
    // The chains of the body, each its pages' bytes.
    QList<QByteArray> chains() const
    {
        QList<QByteArray> out;
        const qsizetype body = received.indexOf("\r\n\r\n");
        if (body < 0)
            return out;
        bool lastWasBos = false;
        for (const QByteArray &page : OggCheck::pagesOf(received.sliced(body + 4))) {
            const bool bos = (uchar(page.at(5)) & 0x02) != 0;
            if (bos && !lastWasBos)
                out.append(QByteArray());
            lastWasBos = bos;
            if (!out.isEmpty())
                out.last() += page;
        }
        return out;
    }

    QTcpSocket socket;
    QByteArray received;
};

} // namespace

class TestOggIcecast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chainsThroughIcecast_data();
    void chainsThroughIcecast();
};

void TestOggIcecast::initTestCase()
{
    // The recording's settings, data and cache stay in Qt's test folders; its songs go to a
    // temporary folder of each test, icecast2's files to one of its own.
    QStandardPaths::setTestModeEnabled(true);
    if (QStandardPaths::findExecutable("icecast2").isEmpty() || !OggFixture::encodersFound())
        QSKIP("icecast2, oggenc, opusenc, sox and ffmpeg are needed (scripts/deps.sh installs "
              "them)");
    if (geteuid() != 0)
        QSKIP("icecast2 is started as root here, to drop to its own user");
}

void TestOggIcecast::chainsThroughIcecast_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("vorbis") << ".ogg";
    QTest::newRow("opus") << ".opus";
}

void TestOggIcecast::chainsThroughIcecast()
{
    QFETCH(QString, suffix);
    // The first song plays while the recording connects; the three after it are whole.
    const QList<Song> &station = OggCheck::songsOf(suffix, {3, 3, 3, 3});
    QVERIFY(!station.isEmpty());
    // icecast2 may also crash when the source logs in (see Icecast::start): a server that died
    // there is set up again, five times at most.
    std::unique_ptr<Icecast> server;
    std::unique_ptr<Source> feed;
    for (int attempt = 0; attempt < 5 && !feed; ++attempt) {
        server = std::make_unique<Icecast>();
        QVERIFY(server->start());
        feed = std::make_unique<Source>();
        if (feed->connect(*server, "/live.ogg", "audio/ogg"))
            break;
        // A server that crashed has not always been reaped yet (the source's connect blocks
        // without an event loop): one that is still up after this wait did not crash.
        QVERIFY2(server->server.state() == QProcess::NotRunning ||
                     server->server.waitForFinished(5000),
                 qPrintable(server->errorLog()));
        qWarning("icecast2 ended when the source logged in; starting it again");
        feed.reset();
    }
    QVERIFY(feed);
    Icecast &ice = *server;
    Source &source = *feed;
    source.send(station[0].bytes.first(station[0].bytes.size() / 2));

    QTemporaryDir music;
    StationRecording::Options options;
    options.musicFolder = music.path();
    options.minimumSeconds = 2;
    options.acceptHttp = true;
    options.acceptOgg = true;
    options.reconnect = false;
    StationRecording recording(QUrl(QStringLiteral("http://127.0.0.1:%1/live.ogg").arg(ice.port)),
                               options);
    QSignalSpy titles(&recording, &StationRecording::titleChanged);
    QSignalSpy kept(&recording, &StationRecording::songKept);
    QSignalSpy stopped(&recording, &StationRecording::stopped);
    recording.start();
    Listener listener;
    QVERIFY2(listener.connect(ice), qPrintable(listener.socket.errorString() + ice.errorLog()));
    // icecast2 says when both listeners are in.
    QTRY_VERIFY2_WITH_TIMEOUT(ice.errorLog().contains("listener count on /live.ogg now 2"),
                              qPrintable(ice.errorLog()), 10000);
    source.send(station[0].bytes.sliced(station[0].bytes.size() / 2));
    for (qsizetype i = 1; i < station.size(); ++i)
        source.send(station[i].bytes);
    // The source leaves: icecast2 ends the mount and its listeners.
    QTest::qWait(500);
    source.socket.disconnectFromHost();
    QVERIFY(stopped.wait(20000));
    QTRY_VERIFY_WITH_TIMEOUT(listener.socket.state() == QAbstractSocket::UnconnectedState, 10000);
    // icecast2 pages a Vorbis stream anew for its listeners: the chains to compare with are
    // those it sent, the last three of them whole.
    const QList<QByteArray> sent = listener.chains();
    QVERIFY(sent.size() >= station.size() - 1);

    QCOMPARE(OggCheck::firstArguments(titles), OggCheck::announcedOf(station));
    // The first song began before the recording joined: it is only checked to decode.
    QList<QByteArray> whole{QByteArray()};
    for (qsizetype i = 1; i < station.size(); ++i)
        whole << sent[sent.size() - station.size() + i];
    OggCheck::verifyKept(kept, station, suffix, whole);
}

QTEST_GUILESS_MAIN(TestOggIcecast)
#include "tst_oggicecast.moc"
