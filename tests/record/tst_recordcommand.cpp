#include "engine/recordcommand.h"
#include "tests/recording/mpegstream.h"
#include "tests/support/icyserver.h"
#include "tests/support/testmode.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

constexpr int metaInt = 8192;

// A station of made-up MP3 frames: a short untitled start, then songs of `intervals`
// intervals each (an interval is about half a second at 128 kbit/s), the last one in progress.
struct Station {
    QByteArray audio;
    QList<QByteArray> titles;
    int songIntervals = 12;

    Station(const QByteArray &tag, int songs)
    {
        MpegStream stream;
        stream.junk(int(tag.size()) * 3);
        const int intervals = 1 + songs * songIntervals;
        while (stream.bytes().size() < intervals * metaInt)
            stream.frame(MpegStream::mpeg1L3(), 417);
        audio = stream.bytes().left(intervals * metaInt);
        for (int i = 0; i < songs; ++i)
            titles << tag + " - Song " + QByteArray::number(i + 1);
    }
    QByteArray reply(const QByteArray &name) const
    {
        QMap<int, QByteArray> at;
        for (int i = 0; i < titles.size(); ++i)
            at.insert(i * songIntervals, titles.at(i));
        return "ICY 200 OK\r\nicy-name:" + name +
               "\r\ncontent-type:audio/mpeg\r\nicy-metaint:" + QByteArray::number(metaInt) +
               "\r\n\r\n" + IcyServer::body(IcyServer::split(audio, metaInt, at));
    }
    QByteArray song(int i) const
    {
        return audio.mid((1 + i * songIntervals) * metaInt, songIntervals * metaInt);
    }
};

QStringList filesIn(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A loopback port with nothing listening on it: connections are refused.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace

class TestRecordCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void parse_data();
    void parse();
    void duration_data();
    void duration();
    void badUsage_data();
    void badUsage();
    void stopsOnSigterm();
    void unreachableBesideGood();
    void settingsGiveTheDefaults();
    void playlistOnTheWeb();

private:
    // Starts the built command with a private home, settings and music folder.
    void startTool(QProcess *process, const QStringList &arguments);

    std::unique_ptr<QTemporaryDir> home;
};

void TestRecordCommand::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
}

void TestRecordCommand::startTool(QProcess *process, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home->path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home->filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_MUSIC_DIR"), home->filePath(QStringLiteral("Music")));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    process->setProcessEnvironment(env);
    process->start(QStringLiteral(TUNECATCH_RECORD_TOOL), arguments);
    QVERIFY(process->waitForStarted(10000));
}

void TestRecordCommand::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<bool>("tags");
    QTest::addColumn<bool>("reconnect");
    QTest::addColumn<int>("silence");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<qint64>("durationMs");
    const QString a = QStringLiteral("http://127.0.0.1:1/a");
    QTest::newRow("defaults kept")
        << QStringList{a} << 30 << true << true << 2 << "/defaults" << qint64(0);
    QTest::newRow("every option") << QStringList{"--min-length",
                                                 "12",
                                                 "--no-tags",
                                                 "--no-reconnect",
                                                 "--silence-search",
                                                 "7",
                                                 "--folder",
                                                 "/x",
                                                 "--duration",
                                                 "2m",
                                                 a}
                                  << 12 << false << false << 7 << "/x" << qint64(120000);
    QTest::newRow("options after the address")
        << QStringList{a, "--min-length=120", "--duration=1h"} << 120 << true << true << 2
        << "/defaults" << qint64(3600000);
}

// Each option given changes its value; every other keeps the settings' value.
void TestRecordCommand::parse()
{
    QFETCH(QStringList, arguments);
    StationRecording::Options defaults;
    defaults.musicFolder = QStringLiteral("/defaults");
    defaults.record.writeTags = true;
    defaults.record.silenceSeconds = 2;
    const RecordCommandLine line =
        RecordCommandLine::parse(QStringList{"tunecatch-record"} + arguments, defaults);
    QCOMPARE(int(line.action), int(RecordCommandLine::Action::Record));
    QTEST(line.options.minimumSeconds, "minimum");
    QTEST(line.options.record.writeTags, "tags");
    QTEST(line.options.reconnect, "reconnect");
    QTEST(line.options.record.silenceSeconds, "silence");
    QTEST(line.options.musicFolder, "folder");
    QTEST(line.durationMs, "durationMs");
    QCOMPARE(line.addresses, QStringList{"http://127.0.0.1:1/a"});
}

void TestRecordCommand::duration_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("seconds") << "90" << qint64(90000);
    QTest::newRow("s") << "90s" << qint64(90000);
    QTest::newRow("m") << "15m" << qint64(900000);
    QTest::newRow("h") << "2h" << qint64(7200000);
    QTest::newRow("negative") << "-5" << qint64(-1);
    QTest::newRow("fraction") << "1.5m" << qint64(-1);
    QTest::newRow("unit only") << "m" << qint64(-1);
    QTest::newRow("other unit") << "3d" << qint64(-1);
}

void TestRecordCommand::duration()
{
    QFETCH(QString, text);
    QTEST(RecordCommandLine::parseDuration(text), "ms");
}

void TestRecordCommand::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString a = QStringLiteral("http://127.0.0.1:1/a");
    QTest::newRow("no address") << QStringList{} << "No address given";
    QTest::newRow("unknown option") << QStringList{"--bogus", a} << "bogus";
    QTest::newRow("minimum too short") << QStringList{"--min-length", "4", a} << "--min-length";
    QTest::newRow("minimum no number") << QStringList{"--min-length", "x", a} << "--min-length";
    QTest::newRow("silence too long")
        << QStringList{"--silence-search", "11", a} << "--silence-search";
    QTest::newRow("zero duration") << QStringList{"--duration", "0", a} << "--duration";
    QTest::newRow("on and off") << QStringList{"--tags", "--no-tags", a} << "--no-tags";
    QTest::newRow("value missing") << QStringList{a, "--folder"} << "folder";
}

// Bad usage: exit status 1, the reason and the usage text on standard error, nothing done.
void TestRecordCommand::badUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcess tool;
    startTool(&tool, arguments);
    QVERIFY(tool.waitForFinished(20000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 1);
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    QVERIFY2(err.contains(message), qPrintable(err));
    QVERIFY2(err.contains(QLatin1String("Usage:")), qPrintable(err));
    QVERIFY(tool.readAllStandardOutput().isEmpty());
    QVERIFY(!QDir(home->filePath(QStringLiteral("Music"))).exists());
}

// Two stations in one process until SIGTERM: the songs that ended are kept byte-exact in
// each station's folder, the song in progress is not, and the exit status is 0.
void TestRecordCommand::stopsOnSigterm()
{
    const Station one("One", 3), two("Two", 3);
    IcyServer serverOne, serverTwo;
    serverOne.setPacing(4096, 2);
    serverTwo.setPacing(4096, 2);
    serverOne.setResponse(one.reply("First Station"), QByteArray());
    serverTwo.setResponse(two.reply("Second Station"), QByteArray());
    const QString music = home->filePath(QStringLiteral("rec"));
    QProcess tool;
    startTool(&tool, {"--folder", music, "--min-length", "5", "--no-tags", "--no-cut-at-frames",
                      "--no-skip-duplicates", serverOne.url(), serverTwo.url()});
    QByteArray out;
    // Both stations sent all; their second songs were kept once the third titles came.
    QTRY_VERIFY_WITH_TIMEOUT((out += tool.readAllStandardOutput()).count("kept") == 4, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(serverOne.bytesSent == one.reply("First Station").size() &&
                                 serverTwo.bytesSent == two.reply("Second Station").size(),
                             20000);
    tool.terminate();
    QVERIFY(tool.waitForFinished(20000));
    out += tool.readAllStandardOutput();
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(out.count('\n'), 4);
    QCOMPARE(out.count("\r"), 0); // not a terminal: no status line

    const QStringList files = filesIn(music);
    QCOMPARE(files.size(), 4);
    const struct {
        const Station &station;
        QString folder;
    } expected[] = {{one, "First Station"}, {two, "Second Station"}};
    int at = 0;
    for (const auto &e : expected) {
        for (int song = 0; song < 2; ++song, ++at) {
            const QString path = files.at(at);
            QCOMPARE(QFileInfo(path).dir().dirName(), e.folder);
            QVERIFY2(
                QFileInfo(path).fileName().startsWith(QString::fromUtf8(e.station.titles.at(song))),
                qPrintable(path));
            QVERIFY2(contents(path) == e.station.song(song), qPrintable(path));
            QVERIFY2(out.contains(QFile::encodeName(path)), out.constData());
        }
    }
}

// An address that cannot be started is reported while the other is recorded; the command
// ends at --duration with exit status 2.
void TestRecordCommand::unreachableBesideGood()
{
    const Station good("Good", 2);
    IcyServer server;
    server.setPacing(4096, 2);
    server.setResponse(good.reply("Good Station"), QByteArray());
    const QString music = home->filePath(QStringLiteral("rec"));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/").arg(closedPort());
    QProcess tool;
    startTool(&tool, {"--folder", music, "--min-length", "5", "--duration", "3", refused,
                      "http://127.0.0.1:1/live.m3u8", server.url()});
    // The stations are served by this process: its event loop runs while the tool does.
    QTRY_COMPARE_WITH_TIMEOUT(tool.state(), QProcess::NotRunning, 30000);
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 2);
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    QVERIFY2(err.contains(refused + QStringLiteral(": cannot record: Could not connect")),
             qPrintable(err));
    QVERIFY2(
        err.contains(QStringLiteral("live.m3u8: cannot record: This station is an HLS stream")),
        qPrintable(err));
    const QStringList files = filesIn(music);
    QCOMPARE(files.size(), 1);
    QCOMPARE(contents(files.first()), good.song(0));
    QCOMPARE(QFileInfo(files.first()).dir().dirName(), QStringLiteral("Good Station"));
}

// Without options the user's settings decide: the music folder and the minimum length. A
// .pls playlist file names the station.
void TestRecordCommand::settingsGiveTheDefaults()
{
    const Station station("Set", 3);
    // Songs of 12 intervals (about 6 s): kept with a 5 s minimum, dropped with the settings'
    // 10 s.
    IcyServer server;
    server.setPacing(4096, 2);
    server.setResponse(station.reply("Settings Station"), QByteArray());
    const QString music = home->filePath(QStringLiteral("from-settings"));
    {
        QSettings settings(home->filePath(QStringLiteral("config/Brightfen/Tunecatch.conf")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("Options/Directory"), music);
        settings.setValue(QStringLiteral("Options/SkipLength"), 10);
    }
    const QString playlist = home->filePath(QStringLiteral("station.pls"));
    {
        QFile file(playlist);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[playlist]\nNumberOfEntries=1\nFile1=" + server.url().toUtf8() + "\n");
    }
    QProcess tool;
    startTool(&tool, {"--duration", "3", playlist});
    // The stations are served by this process: its event loop runs while the tool does.
    QTRY_COMPARE_WITH_TIMEOUT(tool.state(), QProcess::NotRunning, 30000);
    QCOMPARE(tool.exitCode(), 0);
    QVERIFY(QDir(music + QStringLiteral("/Settings Station")).exists());
    QCOMPARE(filesIn(music), QStringList());
    QVERIFY(tool.readAllStandardOutput().isEmpty());
}

// A .pls address on the web is fetched and its first stream recorded.
void TestRecordCommand::playlistOnTheWeb()
{
    const Station station("Web", 2);
    IcyServer stream;
    stream.setPacing(4096, 2);
    stream.setResponse(station.reply("Web Station"), QByteArray());
    const QByteArray pls = "[playlist]\r\nNumberOfEntries=1\r\nFile1=" + stream.url().toUtf8() +
                           "\r\nTitle1=Web Station\r\n";
    IcyServer web;
    web.setReplies({{"HTTP/1.0 200 OK\r\nContent-Type: audio/x-scpls\r\nContent-Length: " +
                         QByteArray::number(pls.size()) + "\r\n\r\n" + pls,
                     true}});
    const QString music = home->filePath(QStringLiteral("rec"));
    QProcess tool;
    startTool(&tool, {"--folder", music, "--min-length", "5", "--duration", "3",
                      web.url() + QStringLiteral("tune.pls?id=7")});
    QTRY_COMPARE_WITH_TIMEOUT(tool.state(), QProcess::NotRunning, 30000);
    QCOMPARE(tool.exitCode(), 0);
    QVERIFY(web.requests.value(0).startsWith("GET /tune.pls?id=7 "));
    const QStringList files = filesIn(music);
    QCOMPARE(files.size(), 1);
    QCOMPARE(contents(files.first()), station.song(0));
    QCOMPARE(QFileInfo(files.first()).dir().dirName(), QStringLiteral("Web Station"));
}

QTEST_GUILESS_MAIN(TestRecordCommand)
#include "tst_recordcommand.moc"
