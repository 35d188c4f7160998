// An Ogg station served by a loopback icecast2, fed by a source that sends chained songs
// (encoded one by one with oggenc or opusenc) as icecast2's own source clients do: a
// background recording keeps each song that began after it connected as its own file, exactly
// the pages of its chain, its title from the chain's comments. icecast2 is started by the test
// (it drops to its own user, as it must when started by root).
#include "engine/stationrecording.h"
#include "tests/recording/oggcheck.h"
#include "tests/support/testmode.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using OggCheck::Song;

namespace
{

QTemporaryDir &mediaDir()
{
    static QTemporaryDir dir;
    return dir;
}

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
    bool start()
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
        // A connection that comes before its start-up is done brings icecast2 2.4.4 down
        // now and then (a crash in libc): it is first asked once its log says it started, and
        // counts as up once its statistics answer.
        return QTest::qWaitFor([this] { return errorLog().contains("server started"); }, 10000) &&
               QTest::qWaitFor(
                   [this] {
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
                   10000);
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
                     "\r\nIce-Name: Ogg Icecast\r\nIce-Public: 0\r\n\r\n");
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
    const QList<Song> station = OggCheck::encodeSongs(mediaDir(), suffix, {3, 3, 3, 3});
    QVERIFY(!station.isEmpty());
    Icecast ice;
    QVERIFY(ice.start());
    Source source;
    QVERIFY2(source.connect(ice, "/live.ogg", "audio/ogg"), qPrintable(ice.errorLog()));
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
    QVERIFY2(listener.connect(ice),
             qPrintable(listener.socket.errorString() + ice.errorLog() + ice.server.readAll() +
                        QString::number(ice.server.state())));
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

    QStringList announced;
    for (const QList<QVariant> &args : titles)
        announced << args.at(0).toString();
    QStringList expected;
    for (const Song &song : station)
        expected << song.announced();
    QCOMPARE(announced, expected);
    QCOMPARE(kept.size(), station.size());
    for (qsizetype i = 0; i < station.size(); ++i) {
        const QString path = kept.at(i).at(1).toString();
        QCOMPARE(kept.at(i).at(0).toString(), station[i].announced());
        QVERIFY2(path.endsWith(suffix), qPrintable(path));
        QCOMPARE(OggCheck::ffmpegErrors(path), QString());
        if (i > 0)
            QVERIFY2(OggCheck::readFile(path) == sent[sent.size() - station.size() + i],
                     qPrintable(path));
    }
}

QTEST_GUILESS_MAIN(TestOggIcecast)
#include "tst_oggicecast.moc"
