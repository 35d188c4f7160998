// A background recording of an Ogg station served by the project's loopback ICY server: the
// songs, encoded one by one with oggenc and opusenc and sent back to back as a chained stream,
// come back as one file each, byte for byte, with their titles from the chains' comments.
#include "engine/stationrecording.h"
#include "recording/songfile.h"
#include "tests/recording/oggcheck.h"
#include "tests/support/icyserver.h"
#include "tests/support/testmode.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using OggCheck::Song;

namespace
{

const QList<Song> &songs(const QString &suffix)
{
    return OggCheck::songsOf(suffix, {3, 4, 3});
}

QByteArray chained(const QList<Song> &station)
{
    QByteArray bytes;
    for (const Song &song : station)
        bytes += song.bytes;
    return bytes;
}

QByteArray header(const QByteArray &contentType, int metaInt = 0)
{
    QByteArray h = "ICY 200 OK\r\nicy-name:Ogg Test\r\n";
    if (!contentType.isEmpty())
        h += "content-type:" + contentType + "\r\n";
    if (metaInt > 0)
        h += "icy-metaint:" + QByteArray::number(metaInt) + "\r\n";
    return h + "\r\n";
}

StationRecording::Options recordingOptions(const QString &folder, bool acceptOgg)
{
    StationRecording::Options options;
    options.musicFolder = folder;
    options.minimumSeconds = 2;
    options.acceptAac = true;
    options.acceptOgg = acceptOgg;
    options.reconnect = false;
    return options;
}

// A background recording of the loopback server sending header and body in chunks, then
// closing: what it announced and kept once it stopped.
struct Recorded {
    QStringList titles;
    QList<QList<QVariant>> kept;
    bool stopped = false;
};

Recorded record(const QByteArray &header, const QByteArray &body, int chunk)
{
    QTemporaryDir music;
    IcyServer server;
    server.setPacing(chunk, 1);
    server.setResponse(header, body);
    server.setCloseWhenDone(true);
    StationRecording recording(QUrl(server.url()), recordingOptions(music.path(), true));
    QSignalSpy titles(&recording, &StationRecording::titleChanged);
    QSignalSpy kept(&recording, &StationRecording::songKept);
    QSignalSpy stopped(&recording, &StationRecording::stopped);
    recording.start();
    Recorded out;
    out.stopped = stopped.wait(30000);
    out.titles = OggCheck::firstArguments(titles);
    out.kept = kept;
    // The files are read before the folder goes.
    for (QList<QVariant> &args : out.kept)
        args.append(OggCheck::readFile(args.at(1).toString()));
    return out;
}

} // namespace

class TestOggStation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordsEachChain_data();
    void recordsEachChain();
    void icyTitleBesideTheChains();
    void refusedWhenOff_data();
    void refusedWhenOff();
};

void TestOggStation::initTestCase()
{
    if (!OggFixture::encodersFound())
        QSKIP("oggenc, opusenc, sox and ffmpeg are needed (scripts/deps.sh installs them)");
    QVERIFY(!songs(".ogg").isEmpty());
    QVERIFY(!songs(".opus").isEmpty());
}

void TestOggStation::recordsEachChain_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<int>("chunk");
    QTest::newRow("vorbis, audio/ogg") << ".ogg" << QByteArray("audio/ogg") << 4096;
    QTest::newRow("opus, audio/ogg") << ".opus" << QByteArray("audio/ogg") << 1500;
    QTest::newRow("opus, audio/opus") << ".opus" << QByteArray("audio/opus") << 8192;
    QTest::newRow("vorbis, octet-stream")
        << ".ogg" << QByteArray("application/octet-stream") << 700;
    QTest::newRow("opus, no type") << ".opus" << QByteArray() << 3000;
}

void TestOggStation::recordsEachChain()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, contentType);
    QFETCH(int, chunk);
    const QList<Song> &station = songs(suffix);
    const Recorded run = record(header(contentType), chained(station), chunk);
    QVERIFY(run.stopped);
    QCOMPARE(run.titles, OggCheck::announcedOf(station));
    // The last song ends with the station: as at a title change, it is kept.
    QCOMPARE(run.kept.size(), station.size());
    for (qsizetype i = 0; i < station.size(); ++i) {
        QCOMPARE(run.kept.at(i).at(0).toString(), station[i].announced());
        QVERIFY2(run.kept.at(i).at(1).toString().endsWith(suffix),
                 qPrintable(run.kept.at(i).at(1).toString()));
        QVERIFY(run.kept.at(i).at(3).toByteArray() == station[i].bytes);
        QVERIFY2(qAbs(run.kept.at(i).at(2).toDouble() - station[i].seconds) < 0.05,
                 qPrintable(run.kept.at(i).at(2).toString()));
    }
}

// A station that sends an ICY title at the start of a chain and the same title in the chain's
// comments: the song is announced once and its file is still exactly its chain.
void TestOggStation::icyTitleBesideTheChains()
{
    const QList<Song> &station = songs(".ogg");
    // The interval is the first song's length: the block after the first interval, which
    // names the second song, comes just before its chain.
    const int metaInt = int(station[0].bytes.size());
    const QByteArray audio = station[0].bytes + station[1].bytes;
    QByteArray body;
    for (qsizetype at = 0; at < audio.size(); at += metaInt) {
        body += audio.mid(at, metaInt);
        if (at + metaInt >= audio.size())
            break;
        const QByteArray block =
            at == 0 ? IcyServer::titleBlock(station[1].announced().toUtf8()) : QByteArray();
        const int blocks = int((block.size() + 15) / 16);
        body += char(blocks) + block + QByteArray(blocks * 16 - block.size(), '\0');
    }
    const Recorded run = record(header("audio/ogg", metaInt), body, 2048);
    QVERIFY(run.stopped);
    QCOMPARE(run.titles, OggCheck::announcedOf(station.first(2)));
    QCOMPARE(run.kept.size(), 2);
    for (int i = 0; i < 2; ++i)
        QVERIFY(run.kept.at(i).at(3).toByteArray() == station[i].bytes);
}

void TestOggStation::refusedWhenOff_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("reason");
    QTest::newRow("vorbis") << ".ogg" << QByteArray("audio/ogg")
                            << "This station sends Ogg Vorbis, which Tunecatch does not play.";
    // The first page says Opus, whatever the type says.
    QTest::newRow("opus as audio/ogg")
        << ".opus" << QByteArray("audio/ogg")
        << "This station sends Ogg Opus, which Tunecatch does not play.";
    QTest::newRow("opus, no type")
        << ".opus" << QByteArray() << "This station sends Ogg Opus, which Tunecatch does not play.";
}

// With the option off an Ogg station is refused as before, by its codec's name.
void TestOggStation::refusedWhenOff()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, reason);
    QTemporaryDir music;
    IcyServer server;
    server.setPacing(4096, 1);
    server.setResponse(header(contentType), chained(songs(suffix)));
    StationRecording recording(QUrl(server.url()), recordingOptions(music.path(), false));
    QSignalSpy stopped(&recording, &StationRecording::stopped);
    recording.start();
    QVERIFY(stopped.wait(10000));
    QCOMPARE(recording.reason(), reason);
    QVERIFY(!recording.hasRecorded());
    QCOMPARE(QDir(music.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(TestOggStation)
#include "tst_oggstation.moc"
