#include "directory/keptsongs.h"
#include "directory/playlist.h"
#include "directory/stationprefs.h"
#include "engine/optionsstore.h"
#include "engine/recordingoptions.h"
#include "record/recordcommand.h"
#include "record/terminaltext.h"
#include "tests/recording/mpegstream.h"
#include "tests/support/icyserver.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testmedia.h"
#include "tests/support/testmode.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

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

// A RecordCommand run in this process, so that the stations this process serves and the
// command share one event loop; what it prints is kept as the bytes a terminal would get.
struct InProcess {
    QByteArray outBytes;
    QByteArray errBytes;
    QTextStream out{&outBytes, QIODevice::WriteOnly};
    QTextStream err{&errBytes, QIODevice::WriteOnly};
    std::unique_ptr<RecordCommand> command;
    std::unique_ptr<QSignalSpy> finished;

    InProcess(const RecordCommandLine &line, bool statusLine = false)
    {
        command = std::make_unique<RecordCommand>(line, &out, &err, statusLine);
        finished = std::make_unique<QSignalSpy>(command.get(), &RecordCommand::finished);
        command->start();
    }
    // The exit code, or -1 when the command did not finish within the time.
    int waitForExit(int timeoutMs = 30000)
    {
        if (finished->isEmpty() && !finished->wait(timeoutMs))
            return -1;
        return finished->first().at(0).toInt();
    }
};

RecordCommandLine commandLine(const QStringList &arguments, const QString &music)
{
    StationRecording::Options defaults;
    defaults.musicFolder = music;
    defaults.minimumSeconds = 5;
    defaults.reconnect = false;
    return RecordCommandLine::parse(QStringList{"tunecatch-record"} + arguments, defaults);
}

// The first character of the printed bytes that a terminal would act on (a control other
// than the line ends, or a bidirectional override or isolate), described; empty when none.
// The status line's own "CR ESC [K" is the command's, not a station's.
QString firstUnsafe(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.remove(QStringLiteral("\r\x1b[K"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c != u'\n' && TerminalText::isUnsafe(c))
            return QStringLiteral("U+%1 at %2 in: %3")
                .arg(int(c), 4, 16, QLatin1Char('0'))
                .arg(i)
                .arg(text.mid(qMax<qsizetype>(0, i - 40), 80));
    }
    return QString();
}

// "Привет" in Windows-1251.
const QByteArray cyrillic1251("\xcf\xf0\xe8\xe2\xe5\xf2");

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
    void killedMidSong();
    void unreachableBesideGood();
    void settingsGiveTheDefaults();
    void playlistOnTheWeb();
    void optionsFromSettings_data();
    void optionsFromSettings();
    void playlistNamingHls_data();
    void playlistNamingHls();
    void stationTitleEncoding_data();
    void stationTitleEncoding();
    void stationTextPrintedSafely();
    void oversizePlaylist_data();
    void oversizePlaylist();
    void unwritableFolder();
    void unfinishedSongsFromEarlierRun();
    void wishlistFile_data();
    void wishlistFile();
    void wishlistKeepsOnlyWishedSongs();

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

// Killed with SIGKILL in the middle of a song (power loss, the OOM killer, a logout): every
// file that looks like a song was reported kept; the song being written is left under its
// hidden partial name.
void TestRecordCommand::killedMidSong()
{
    const Station station("Kill", 4);
    IcyServer server;
    server.setPacing(4096, 100);
    server.setResponse(station.reply("Kill Station"), QByteArray());
    const QString music = home->filePath(QStringLiteral("rec"));
    const QString folder = music + QStringLiteral("/Kill Station");
    QProcess tool;
    startTool(&tool, {"--folder", music, "--min-length", "5", "--no-tags", "--no-cut-at-frames",
                      "--no-skip-duplicates", server.url()});
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += tool.readAllStandardOutput()).contains("kept"), 20000);
    // The next song has bytes on disk.
    const auto partials = [&] {
        return QDir(folder).entryInfoList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden);
    };
    QTRY_VERIFY_WITH_TIMEOUT(!partials().isEmpty() && partials().first().size() > 0, 20000);
    tool.kill();
    QVERIFY(tool.waitForFinished(10000));
    out += tool.readAllStandardOutput();
    QCOMPARE(tool.exitStatus(), QProcess::CrashExit);

    const QStringList visible = filesIn(music);
    QVERIFY(!visible.isEmpty());
    for (const QString &path : visible)
        QVERIFY2(out.contains(QFile::encodeName(path)), qPrintable(path + "\n" + out));
    QCOMPARE(partials().size(), 1);
    QVERIFY(partials().first().fileName().startsWith(QLatin1String(".Kill - Song")));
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
    startTool(&tool, {"--folder", music, "--min-length", "5", "--duration", "3", "--no-aac",
                      refused, "http://127.0.0.1:1/live.m3u8", server.url()});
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

void TestRecordCommand::optionsFromSettings_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // field=value, the fields that differ from unset
    QTest::newRow("nothing set") << QVariantMap{} << QStringList{} << "";
    QTest::newRow("every option set")
        << QVariantMap{{"Directory", "/m"},         {"SkipLength", 45},
                       {"PlayHttpStations", false}, {"PlayAac", false},
                       {"AacContainer", "m4a"},     {"Reconnect", false},
                       {"WriteTags", true},         {"CutAtFrames", true},
                       {"SilenceSearch", 4},        {"SkipDuplicates", true},
                       {"ReconnectDelayMs", 50}}
        << QStringList{}
        << "folder=/m min=45 http=0 aac=0 m4a=1 reconnect=0 tags=1 frames=1 silence=4 "
           "duplicates=1 delay=50";
    QTest::newRow("AAC container written in capitals")
        << QVariantMap{{"AacContainer", " M4A "}} << QStringList{} << "m4a=1";
    QTest::newRow("unknown AAC container")
        << QVariantMap{{"AacContainer", "mp4"}} << QStringList{} << "";
    QTest::newRow("silence search beyond its range")
        << QVariantMap{{"SilenceSearch", 99}} << QStringList{} << "silence=10";
    QTest::newRow("flags override the settings")
        << QVariantMap{{"PlayAac", false}, {"AacContainer", "m4a"}, {"WriteTags", true}}
        << QStringList{"--aac", "--no-m4a", "--no-tags"} << "";
    QTest::newRow("flags turn on what the settings leave off")
        << QVariantMap{} << QStringList{"--m4a", "--cut-at-frames"} << "m4a=1 frames=1";
    // Stations that answer as web servers, and AAC and HLS stations, are on unless turned off.
    QTest::newRow("flags turn off what is on by default")
        << QVariantMap{} << QStringList{"--no-http", "--no-aac"} << "http=0 aac=0";
    QTest::newRow("Ogg stations off in the settings")
        << QVariantMap{{"PlayOgg", false}} << QStringList{} << "ogg=0";
    QTest::newRow("Ogg flags") << QVariantMap{{"PlayOgg", false}} << QStringList{"--ogg"} << "";
    QTest::newRow("Ogg stations turned off") << QVariantMap{} << QStringList{"--no-ogg"} << "ogg=0";
}

// The settings in a private store become the options a station is recorded with: those of
// tunecatch-record (before and after its flags) and those of the window's background and
// scheduled recordings, which are read through the same store.
void TestRecordCommand::optionsFromSettings()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const QString path = home->filePath(QStringLiteral("settings.conf"));
    {
        QSettings store(path, QSettings::IniFormat);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            store.setValue(QStringLiteral("Options/") + it.key(), it.value());
    }
    QSettings store(path, QSettings::IniFormat);
    const StationRecording::Options read = RecordingOptions::fromSettings(store);
    // The window's way: the Options dialog's values, then the same conversion.
    QSettings again(path, QSettings::IniFormat);
    const StationRecording::Options window = RecordingOptions::fromOptions(
        OptionsStore::read(again), OptionsStore::reconnectDelayMs(again), "KOI8-R");
    QCOMPARE(window.titleEncoding, QByteArray("KOI8-R"));

    const RecordCommandLine line = RecordCommandLine::parse(
        QStringList{"tunecatch-record"} + arguments + QStringList{"http://127.0.0.1:1/a"}, read);
    QCOMPARE(int(line.action), int(RecordCommandLine::Action::Record));

    const auto describe = [](const StationRecording::Options &o) {
        const StationRecording::Options unset =
            RecordingOptions::fromOptions(Options{}, 1000, QByteArray());
        QStringList fields;
        const auto field = [&](const char *name, const QVariant &value, const QVariant &base) {
            if (value != base)
                fields << QString::fromLatin1(name) + u'=' +
                              (value.typeId() == QMetaType::Bool ? QString::number(value.toInt())
                                                                 : value.toString());
        };
        const QString defaultFolder = OptionsStore::defaultMusicFolder();
        field("folder", o.musicFolder, defaultFolder);
        field("min", o.minimumSeconds, unset.minimumSeconds);
        field("http", o.acceptHttp, unset.acceptHttp);
        field("aac", o.acceptAac, unset.acceptAac);
        field("ogg", o.acceptOgg, unset.acceptOgg);
        field("m4a", o.record.aacInMp4, unset.record.aacInMp4);
        field("reconnect", o.reconnect, unset.reconnect);
        field("tags", o.record.writeTags, unset.record.writeTags);
        field("frames", o.record.cutAtFrames, unset.record.cutAtFrames);
        field("silence", o.record.silenceSeconds, unset.record.silenceSeconds);
        field("duplicates", o.record.skipDuplicates, unset.record.skipDuplicates);
        field("delay", o.reconnectDelayMs, unset.reconnectDelayMs);
        return fields.join(u' ');
    };
    if (arguments.isEmpty()) {
        QCOMPARE(describe(read), expected);
        QCOMPARE(describe(window), expected);
    }
    QCOMPARE(describe(line.options), expected);
}

void TestRecordCommand::playlistNamingHls_data()
{
    QTest::addColumn<QString>("container"); // AacContainer in the settings
    QTest::addColumn<bool>("playAac");
    QTest::addColumn<QString>("suffix"); // of the kept songs; empty: refused
    QTest::newRow("AAC option, MP4 container") << "m4a" << true << ".m4a";
    QTest::newRow("AAC option, ADTS as sent") << "aac" << true << ".aac";
    QTest::newRow("AAC option off") << "m4a" << false << "";
}

// A .pls naming an HLS playlist records it under the AAC option from the settings, its songs
// kept in the container the settings name; without the option it says why it does not.
void TestRecordCommand::playlistNamingHls()
{
    QFETCH(QString, container);
    QFETCH(bool, playAac);
    QFETCH(QString, suffix);
    const QByteArray tone = TestMedia::toneAac(440, 2);
    QVERIFY(!tone.isEmpty());
    const auto titled = [](const QByteArray &title) {
        return TestMedia::id3Tag(4, TestMedia::id3Frame("TIT2", '\x03' + title) +
                                        TestMedia::id3Frame("TPE1", QByteArray("\x03"
                                                                               "Band")));
    };
    NginxServer nginx;
    nginx.addFile("hls/a.aac", titled("One") + tone);
    nginx.addFile("hls/b.aac", tone);
    nginx.addFile("hls/c.aac", titled("Two") + tone);
    nginx.addFile("hls/d.aac", titled("Three") + tone);
    nginx.addFile("hls/list.m3u8", "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n"
                                   "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:2.0,\na.aac\n#EXTINF:2.0,\n"
                                   "b.aac\n#EXTINF:2.0,\nc.aac\n#EXTINF:2.0,\nd.aac\n"
                                   "#EXT-X-ENDLIST\n");
    QVERIFY2(nginx.start(), qPrintable(nginx.errorText()));
    const QString hls = nginx.url() + "/hls/list.m3u8";

    const QString music = home->filePath(QStringLiteral("rec"));
    {
        QSettings settings(home->filePath(QStringLiteral("config/Brightfen/Tunecatch.conf")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("Options/Directory"), music);
        settings.setValue(QStringLiteral("Options/SkipLength"), 1);
        settings.setValue(QStringLiteral("Options/Reconnect"), false);
        settings.setValue(QStringLiteral("Options/PlayAac"), playAac);
        settings.setValue(QStringLiteral("Options/AacContainer"), container);
    }
    const QString playlist = home->filePath(QStringLiteral("station.pls"));
    {
        QFile file(playlist);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[playlist]\nNumberOfEntries=1\nFile1=" + hls.toUtf8() + "\nTitle1=Live\n");
    }
    QProcess tool;
    startTool(&tool, {"--duration", "30", playlist});
    QVERIFY(tool.waitForFinished(40000));
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    if (suffix.isEmpty()) {
        QCOMPARE(tool.exitCode(), 2);
        QVERIFY2(
            err.contains(playlist + ": cannot record: The playlist names the HLS stream " + hls) &&
                err.contains("--aac"),
            qPrintable(err));
        QVERIFY(filesIn(music).isEmpty());
        return;
    }
    // The end of the list ends the station, and the song in progress with it.
    QVERIFY2(tool.exitCode() == 0, qPrintable(err));
    QCOMPARE(out.count(QLatin1String("kept")), 3);
    const QStringList files = filesIn(music);
    QCOMPARE(files.size(), 3);
    for (const QString &path : files) {
        QVERIFY2(path.endsWith(suffix), qPrintable(path));
        const QByteArray song = contents(path);
        if (suffix == QLatin1String(".m4a"))
            QVERIFY2(song.mid(4, 4) == "ftyp", qPrintable(path));
        else
            QVERIFY2(quint8(song.at(0)) == 0xFF && (quint8(song.at(1)) & 0xF0) == 0xF0,
                     qPrintable(path));
    }
}

void TestRecordCommand::stationTitleEncoding_data()
{
    QTest::addColumn<QString>("kept"); // how the choice is kept: "address", "favourite", ""
    QTest::newRow("chosen for the address") << "address";
    QTest::newRow("chosen for a favourite with that address") << "favourite";
    QTest::newRow("none chosen") << "";
}

// The character set the user chose for a station in the window reads its titles in the
// recorder too, the station known by its address.
void TestRecordCommand::stationTitleEncoding()
{
    QFETCH(QString, kept);
    Station station("X", 2);
    station.titles = {cyrillic1251 + " - One", cyrillic1251 + " - Two"};
    IcyServer server;
    server.setPacing(4096, 2);
    server.setResponse(station.reply("Enc"), QByteArray());
    const QString database = home->filePath(QStringLiteral("data/user.db"));
    {
        StationPreferences prefs(database);
        QVERIFY(prefs.setTitleEncoding("address:http://127.0.0.1:1/other", "KOI8-R"));
        if (kept == QLatin1String("address")) {
            QVERIFY(prefs.setTitleEncoding("address:" + server.url(), "windows-1251"));
        } else if (kept == QLatin1String("favourite")) {
            QVERIFY(prefs.addFavourite({"radio-browser:u1", "Enc", server.url()}));
            QVERIFY(prefs.setTitleEncoding("radio-browser:u1", "windows-1251"));
        }
    }
    const QString music = home->filePath(QStringLiteral("rec"));
    RecordCommandLine line = commandLine({server.url()}, music);
    line.userDatabase = database;
    InProcess run(line);
    QTRY_VERIFY_WITH_TIMEOUT(run.outBytes.contains("kept"), 20000);
    run.command->stop();
    QCOMPARE(run.waitForExit(), 0);
    const QString out = QString::fromUtf8(run.outBytes);
    const QString title = QStringLiteral("Привет - One");
    QCOMPARE(out.contains(title), !kept.isEmpty());
    const QStringList files = filesIn(music);
    QCOMPARE(files.size(), 1);
    QCOMPARE(QFileInfo(files.first()).fileName().startsWith(title), !kept.isEmpty());
}

// Names, titles and reasons from stations and servers reach the output with their control
// characters and direction overrides replaced, on the kept-song lines, the problems and
// beside the status line.
void TestRecordCommand::stationTextPrintedSafely()
{
    Station station("X", 4);
    station.titles = {"\r\t\x1b[2J - ctl",
                      "Bell\x07\x7f - \xe2\x80\xae"
                      "desrever",
                      "C1\xc2\x9b"
                      "31m - \xe2\x81\xa6isolated",
                      "Last - one"};
    IcyServer server;
    server.setPacing(4096, 2);
    server.setResponse(station.reply("Evil\x1b[2J\x1b]0;owned\x07"), QByteArray());
    // A server whose refusal carries a hostile reason phrase and name.
    IcyServer refusing;
    refusing.setReplies({{"HTTP/1.0 403 No\x1b]0;owned\x07 way\x1b[31m\r\nicy-name: "
                          "\xe2\x80\xae\x1b[2J\r\nContent-Length: 0\r\n\r\n",
                          true}});
    const QString music = home->filePath(QStringLiteral("rec"));
    InProcess run(commandLine({"--no-reconnect", server.url(), refusing.url() + "x\x1b[2J"}, music),
                  true);
    QTRY_VERIFY_WITH_TIMEOUT(run.outBytes.count("kept") == 3, 30000);
    QTest::qWait(1100); // one status line
    run.command->stop();
    QCOMPARE(run.waitForExit(), 2);
    QVERIFY2(run.outBytes.contains("\r\x1b[K"), run.outBytes.constData());
    QVERIFY2(firstUnsafe(run.outBytes).isEmpty(), qPrintable(firstUnsafe(run.outBytes)));
    QVERIFY2(firstUnsafe(run.errBytes).isEmpty(), qPrintable(firstUnsafe(run.errBytes)));
    const QString out = QString::fromUtf8(run.outBytes);
    const QString err = QString::fromUtf8(run.errBytes);
    // Replaced, not dropped: the rest of the text is there to read.
    for (const char *seen : {"[2J - ctl", "0;owned", "desrever", "31m - ", "isolated"})
        QVERIFY2(out.contains(QLatin1String(seen)), qPrintable(QLatin1String(seen) + " in " + out));
    QVERIFY2(out.contains(QChar::ReplacementCharacter), qPrintable(out));
    QVERIFY2(err.contains(QStringLiteral("cannot record")), qPrintable(err));
}

void TestRecordCommand::oversizePlaylist_data()
{
    QTest::addColumn<bool>("remote");
    QTest::addColumn<qint64>("size");
    QTest::newRow("file within the limit") << false << maxPlaylistBytes;
    QTest::newRow("file past the limit") << false << maxPlaylistBytes + 1;
    QTest::newRow("file of a million entries") << false << qint64(40000000);
    QTest::newRow("web within the limit") << true << maxPlaylistBytes;
    QTest::newRow("web past the limit") << true << maxPlaylistBytes + 1;
}

// A playlist whose only address is its last line: within the limit it is recorded, past it
// the playlist is refused as too large (never read in part, which would find no address or
// a cut one).
void TestRecordCommand::oversizePlaylist()
{
    QFETCH(bool, remote);
    QFETCH(qint64, size);
    const Station station("Big", 2);
    IcyServer server;
    server.setPacing(4096, 2);
    server.setResponse(station.reply("Big Station"), QByteArray());
    const QByteArray last = "\n" + server.url().toUtf8() + "\n";
    QByteArray filler(size - last.size(), '#');
    for (qsizetype i = 99; i < filler.size(); i += 100)
        filler[i] = '\n';
    const QByteArray body = filler + last;
    QCOMPARE(body.size(), size);
    NginxServer nginx;
    QString address;
    if (remote) {
        nginx.addFile("big.m3u", body);
        QVERIFY2(nginx.start(), qPrintable(nginx.errorText()));
        address = nginx.url() + "/big.m3u";
    } else {
        address = home->filePath(QStringLiteral("big.m3u"));
        QFile file(address);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(body), size);
    }
    const QString music = home->filePath(QStringLiteral("rec"));
    InProcess run(commandLine({"--duration", "3", address}, music));
    const int code = run.waitForExit();
    const QString err = QString::fromUtf8(run.errBytes);
    if (size <= maxPlaylistBytes) {
        QVERIFY2(code == 0, qPrintable(err));
        QCOMPARE(run.command->recordings().size(), 1);
        QCOMPARE(run.command->recordings().first()->address(), QUrl(server.url()));
        QCOMPARE(filesIn(music).size(), 1);
        return;
    }
    QCOMPARE(code, 2);
    QVERIFY2(err.contains(address + ": cannot record: The playlist is too large"), qPrintable(err));
    QVERIFY(run.command->recordings().isEmpty());
    QCOMPARE(server.connections, 0);
}

// A station whose folder cannot be made (a file stands where a folder of its path should
// be) records nothing: that is said, and the command does not end as a success.
void TestRecordCommand::unwritableFolder()
{
    const Station station("Ro", 2);
    IcyServer server;
    server.setPacing(4096, 2);
    server.setResponse(station.reply("Ro Station"), QByteArray());
    const QString blocker = home->filePath(QStringLiteral("file"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
    }
    QProcess tool;
    startTool(&tool, {"--folder", blocker + "/music", "--min-length", "5", "--duration", "8",
                      "--no-reconnect", server.url()});
    QTRY_COMPARE_WITH_TIMEOUT(tool.state(), QProcess::NotRunning, 30000);
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY2(tool.exitCode() == 2, qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("Ro Station: nothing recorded: the folder ") + blocker +
                          QStringLiteral("/music/Ro Station cannot be written.")),
             qPrintable(err));
    QVERIFY(tool.readAllStandardOutput().isEmpty());
}

// A run that was killed mid-song left hidden partial files; the next run makes them visible
// under names that say they are incomplete, and says so in one line.
void TestRecordCommand::unfinishedSongsFromEarlierRun()
{
    const QString music = home->filePath(QStringLiteral("music"));
    QVERIFY(QDir().mkpath(music + QStringLiteral("/Old Station")));
    const QString partial =
        music + QStringLiteral("/Old Station/.Cut - Short 2026-01-01 10-00-00.mp3.part");
    {
        QFile file(partial);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x55'));
        // Left an hour ago: no recorder is writing it any more.
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    // A partial file written a moment ago may belong to a recorder running beside this one.
    const QString live =
        music + QStringLiteral("/Old Station/.Live - One 2026-01-01 11-00-00.mp3.part");
    {
        QFile file(live);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(512, '\x55'));
    }
    QProcess tool;
    startTool(&tool, {"--folder", music, "--duration", "1", "--no-reconnect",
                      QStringLiteral("http://127.0.0.1:1/none")});
    QTRY_COMPARE_WITH_TIMEOUT(tool.state(), QProcess::NotRunning, 30000);
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("Unfinished songs from an earlier run: 1")),
             qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("Old Station")), qPrintable(out));
    QVERIFY(!QFile::exists(partial));
    const QString recovered =
        music + QStringLiteral("/Old Station/Cut - Short 2026-01-01 10-00-00.incomplete.mp3");
    QCOMPARE(QFileInfo(recovered).size(), qint64(4096));
    QCOMPARE(QFileInfo(live).size(), qint64(512));
}

void TestRecordCommand::wishlistFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("entries"); // -1: a usage error
    QTest::addColumn<QString>("message");
    QTest::newRow("entries and comments")
        << QByteArray("# mine\nQueen !live\n\n* - Yesterday +again\n") << 2 << QString();
    QTest::newRow("bad line named by number")
        << QByteArray("Queen\n# fine\n* - *\nAbba\n") << -1 << ":3: ";
    QTest::newRow("not utf-8") << QByteArray("Abba\nMot\xf6rhead\n") << -1 << ":2: ";
    QTest::newRow("nothing wished") << QByteArray("# only a comment\n") << -1 << " names no song";
}

// --wishlist reads its file at once: every line that cannot be read is named by its number,
// and the command does not start.
void TestRecordCommand::wishlistFile()
{
    QFETCH(QByteArray, text);
    QFETCH(int, entries);
    QFETCH(QString, message);
    const QString path = home->filePath(QStringLiteral("wishes.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    const RecordCommandLine line = commandLine({"--wishlist", path, "http://127.0.0.1:1/a"},
                                               home->filePath(QStringLiteral("rec")));
    if (entries < 0) {
        QCOMPARE(int(line.action), int(RecordCommandLine::Action::UsageError));
        QVERIFY2(line.message.contains(path + message), qPrintable(line.message));
        return;
    }
    QCOMPARE(int(line.action), int(RecordCommandLine::Action::Record));
    QCOMPARE(line.wishlist.size(), entries);
    QCOMPARE(line.wishlistFile, path);

    const RecordCommandLine missing =
        commandLine({"--wishlist", path + ".gone", "http://127.0.0.1:1/a"}, home->path());
    QCOMPARE(int(missing.action), int(RecordCommandLine::Action::UsageError));
    QVERIFY2(missing.message.contains("Cannot read the wishlist"), qPrintable(missing.message));
}

// Three stations watched for a wishlist: only the wished songs are kept, byte-exact, one line
// each; a song excluded by a word, or listed as kept already, is not, unless its entry keeps
// repeats.
void TestRecordCommand::wishlistKeepsOnlyWishedSongs()
{
    const Station one("One", 3), two("Two", 3), three("Three", 3);
    const QList<const Station *> stations = {&one, &two, &three};
    const QList<QByteArray> names = {"First", "Second", "Third"};
    std::vector<std::unique_ptr<IcyServer>> servers;
    QStringList addresses;
    for (int i = 0; i < 3; ++i) {
        auto server = std::make_unique<IcyServer>();
        server->setPacing(4096, 2);
        server->setResponse(stations[i]->reply(names[i]), QByteArray());
        addresses << server->url();
        servers.push_back(std::move(server));
    }
    const QString wishes = home->filePath(QStringLiteral("wishes.txt"));
    QFile file(wishes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# wished\nOne - Song 2\n* - Song 1 !two\nThree - Song 2 +again\n");
    file.close();
    const QString database = home->filePath(QStringLiteral("user.db"));
    {
        KeptSongs kept(database);
        QVERIFY(kept.add({0, "three - song 1", "Third", home->filePath("a.mp3"), 60, QDateTime()}) >
                0);
        QVERIFY(kept.add({0, "Three - Song 2", "Third", home->filePath("b.mp3"), 60, QDateTime()}) >
                0);
    }
    const QString music = home->filePath(QStringLiteral("rec"));
    RecordCommandLine line = commandLine(
        QStringList{"--wishlist", wishes, "--no-tags", "--no-cut-at-frames"} + addresses, music);
    QCOMPARE(int(line.action), int(RecordCommandLine::Action::Record));
    line.userDatabase = database;
    InProcess run(line);
    QTRY_COMPARE_WITH_TIMEOUT(run.outBytes.count("caught"), 3, 20000);
    for (int i = 0; i < 3; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(servers[i]->bytesSent, stations[i]->reply(names[i]).size(),
                                  20000);
    run.command->stop();
    QCOMPARE(run.waitForExit(), 0);
    QCOMPARE(run.outBytes.count('\n'), 3);

    const struct {
        const Station &station;
        QString folder;
        int song;
    } expected[] = {{one, "First", 0}, {one, "First", 1}, {three, "Third", 1}};
    const QStringList files = filesIn(music);
    QCOMPARE(files.size(), 3);
    for (int at = 0; at < 3; ++at) {
        const auto &e = expected[at];
        const QString path = files.at(at);
        QCOMPARE(QFileInfo(path).dir().dirName(), e.folder);
        QVERIFY2(
            QFileInfo(path).fileName().startsWith(QString::fromUtf8(e.station.titles.at(e.song))),
            qPrintable(path));
        QVERIFY2(contents(path) == e.station.song(e.song), qPrintable(path));
        QVERIFY2(run.outBytes.contains(QFile::encodeName(path)), run.outBytes.constData());
    }
    QDirIterator all(music, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int found = 0;
    for (; all.hasNext(); all.next())
        ++found;
    QCOMPARE(found, 3);
}

QTEST_GUILESS_MAIN(TestRecordCommand)
#include "tst_recordcommand.moc"
