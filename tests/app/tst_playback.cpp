#include "app/mainwindow.h"
#include "tests/app/windowfixture.h"
#include "tests/support/icyserver.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testmedia.h"

#include <QAction>
#include <QAudioSink>
#include <QListWidget>
#include <QMediaDevices>
#include <QPointer>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace WindowFixture;

class TestPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void statusFollowsTheStream_data();
    void statusFollowsTheStream();
    void firstRunOpensOutputInDecodedFormat();
    void formatChangeReopensOutput();
    void playStopSilencesAndDeletesStream();
    void choosingAnotherStationStopsTheFirst();
    void stopWhileResolvingDeletesTheStream();
    void closingWhilePlayingEndsCleanly();
    void refusedFormatRetunesThenGivesUp();
    void noOutputBeforeAFormatIsKnown();
    void toneReachesTheSoundDevice();

private:
    // Status bar messages shown since the window was made.
    QStringList messages;
    void watch(MainWindow &window);
    QByteArray mp3Stream(const QByteArray &mp3, int metaInt = 8192) const;

    QTemporaryDir music;
};

void TestPlayback::initTestCase()
{
    initApplication();
    QVERIFY(music.isValid());
    QVERIFY(!TestMedia::toneMp3(440, 3).isEmpty());
}

void TestPlayback::init()
{
    messages.clear();
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n").arg(music.path())));
    QVERIFY(writeCatalogue({}));
}

void TestPlayback::watch(MainWindow &window)
{
    connect(window.statusBar(), &QStatusBar::messageChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            messages << text;
    });
}

QByteArray TestPlayback::mp3Stream(const QByteArray &mp3, int metaInt) const
{
    // No title: a title would start a new song and reset its length.
    return IcyServer::body(IcyServer::split(mp3, metaInt, {}));
}

void TestPlayback::statusFollowsTheStream_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("host not found") << "unresolvable" << QStringList{"Resolving", "Can't resolve"};
    QTest::newRow("refused") << "refused"
                             << QStringList{"Resolving", "Connecting...", "Can't connect"};
    QTest::newRow("not audio/mpeg")
        << "aacp" << QStringList{"Resolving", "Connecting...", "Connected", "Playing", "Stopped"};
    QTest::newRow("HTTP status line")
        << "http" << QStringList{"Resolving", "Connecting...", "Connected", "Stopped"};
}

void TestPlayback::statusFollowsTheStream()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, expected);
    IcyServer server;
    QString url = server.url();
    if (kind == QLatin1String("unresolvable")) {
        url = QStringLiteral("http://nonexistent.invalid:8000/");
    } else if (kind == QLatin1String("refused")) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        url = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    } else if (kind == QLatin1String("aacp")) {
        server.setResponse(IcyServer::icyHeader(8192, "audio/aacp"), QByteArray(20000, 'x'));
    } else {
        server.setResponse(
            "HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nicy-metaint:8192\r\n\r\n",
            QByteArray(20000, 'x'));
    }

    MainWindow window;
    watch(window);
    window.startStream(url);
    QPointer<ShoutCastStream> stream = window.stream;
    QVERIFY(sameIcon(window.playPauseAct->icon(), ":/img/stop.png"));
    QTRY_VERIFY_WITH_TIMEOUT(window.stream == nullptr, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(stream.isNull(), 5000);
    QCOMPARE(messages, expected);
    // A stream that ends by itself leaves the icon at stop: Play/Stop starts it again.
    QVERIFY(sameIcon(window.playPauseAct->icon(), ":/img/stop.png"));
    QVERIFY(window.audioOutput == nullptr);
}

void TestPlayback::firstRunOpensOutputInDecodedFormat()
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        QSKIP("no audio output device");
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    QSignalSpy sent(&server, &IcyServer::finishedSending);
    MainWindow window;
    window.startStream(server.url());
    QVERIFY(sent.wait(10000));
    QTRY_VERIFY_WITH_TIMEOUT(window.songSeconds > 2.4f, 10000);
    QVERIFY(window.audioOutput);
    QCOMPARE(window.sampleRate, 44100L);
    QCOMPARE(window.channels, 2);
    QCOMPARE(window.audioFormat.sampleRate(), 44100);
    QCOMPARE(window.audioFormat.channelCount(), 2);
    QCOMPARE(window.audioFormat.sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(window.audioOutput->format(), window.audioFormat);
    // Every whole interval that went out, at 16000 bytes a second; 176400 bytes of PCM make
    // one second.
    const double sentSeconds = double(mp3.size() / 8192 * 8192) / 16000.0;
    QVERIFY2(window.songSeconds <= sentSeconds + 0.1 && window.songSeconds >= sentSeconds - 0.2,
             qPrintable(QString::number(window.songSeconds)));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Playing"));
}

void TestPlayback::formatChangeReopensOutput()
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        QSKIP("no audio output device");
    // Stereo at 44.1 kHz, then mono at 22.05 kHz, in one stream.
    const QByteArray mp3 = TestMedia::toneMp3(440, 2) + TestMedia::toneMp3(330, 2, 22050, 1);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(4096), mp3Stream(mp3, 4096));
    server.setPacing(1024, 20);
    MainWindow window;
    window.startStream(server.url());
    QTRY_VERIFY_WITH_TIMEOUT(window.audioOutput != nullptr, 10000);
    QCOMPARE(window.channels, 2);
    QSignalSpy firstClosed(window.audioOutput, &QObject::destroyed);
    QTRY_COMPARE_WITH_TIMEOUT(window.channels, 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(window.audioOutput && window.audioFormat.channelCount() == 1, 10000);
    QCOMPARE(firstClosed.count(), 1);
    QCOMPARE(window.audioFormat.sampleRate(), 22050);
    QCOMPARE(window.audioOutput->format().channelCount(), 1);
}

void TestPlayback::playStopSilencesAndDeletesStream()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    server.setPacing(2048, 20);
    QVERIFY(writeCatalogue({{1, "Tone", "Misc", 5, {server.url()}}}));
    MainWindow window;
    watch(window);
    window.genreTree->setCurrentItem(
        window.genreTree->findItems("Misc", Qt::MatchExactly).value(0));
    QCOMPARE(window.stationList->count(), 1);
    window.stationList->setCurrentRow(0);
    QVERIFY(window.playPauseAct->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(window.pcmDevice != nullptr, 10000);
    QPointer<ShoutCastStream> stream = window.stream;
    QVERIFY(stream);

    window.playPauseAct->trigger();
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Stopped"));
    QVERIFY(window.stream == nullptr);
    QVERIFY(window.audioOutput == nullptr);
    QVERIFY(window.pcmDevice == nullptr);
    QVERIFY(!window.audioFormat.isValid());
    QVERIFY(sameIcon(window.playPauseAct->icon(), ":/img/play.png"));
    QVERIFY(!stream.isNull()); // deletion waits for the event loop
    QTRY_VERIFY_WITH_TIMEOUT(stream.isNull(), 5000);
}

void TestPlayback::choosingAnotherStationStopsTheFirst()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    IcyServer first, second;
    first.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    second.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    first.setPacing(2048, 20);
    second.setPacing(2048, 20);
    QVERIFY(writeCatalogue(
        {{1, "First", "Jazz", 9, {first.url()}}, {2, "Second", "Jazz", 5, {second.url()}}}));
    MainWindow window;
    watch(window);
    window.genreTree->setCurrentItem(
        window.genreTree->findItems("Jazz", Qt::MatchExactly).value(0));
    QCOMPARE(window.stationList->item(0)->text(), QStringLiteral("First"));
    window.stationList->setCurrentRow(0);
    QTRY_COMPARE_WITH_TIMEOUT(window.statusBar()->currentMessage(), QStringLiteral("Playing"),
                              10000);
    QPointer<ShoutCastStream> old = window.stream;
    messages.clear();
    window.stationList->setCurrentRow(1);
    QCOMPARE(messages.mid(0, 2), QStringList({"Stopped", "Resolving"}));
    QCOMPARE(window.stationId, QStringLiteral("2"));
    QVERIFY(window.stream != old);
    QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(window.statusBar()->currentMessage(), QStringLiteral("Playing"),
                              10000);
    QCOMPARE(second.connections, 1);
}

void TestPlayback::stopWhileResolvingDeletesTheStream()
{
    MainWindow window;
    window.startStream("http://localhost:9/");
    QPointer<ShoutCastStream> stream = window.stream;
    QVERIFY(stream);
    window.stopStream();
    QVERIFY(window.stream == nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(stream.isNull(), 5000);
}

void TestPlayback::closingWhilePlayingEndsCleanly()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    server.setPacing(2048, 20);
    QPointer<ShoutCastStream> stream;
    {
        MainWindow window;
        window.startStream(server.url());
        QTRY_VERIFY_WITH_TIMEOUT(window.songSeconds > 0.2f, 10000);
        stream = window.stream;
    }
    // The window deleted the stream itself, at once.
    QVERIFY(stream.isNull());
}

void TestPlayback::refusedFormatRetunesThenGivesUp()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    NginxServer directory;
    directory.addFile("sbin/tunein-station.pls",
                      "[playlist]\nnumberofentries=1\nFile1=" + server.url().toLatin1() + "\n");
    QVERIFY2(directory.start(), qPrintable(directory.errorText()));
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n[Services]\nDirectoryUrl=%2\n")
                              .arg(music.path(), directory.url())));
    QVERIFY(writeCatalogue({{7, "Refused", "Misc", 1, {server.url()}}}));

    MainWindow window;
    watch(window);
    // A device that takes no format at all, as when there is no sound server.
    window.audioDevice = QAudioDevice();
    window.genreTree->setCurrentItem(
        window.genreTree->findItems("Misc", Qt::MatchExactly).value(0));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("raw audio format not supported"));
    window.stationList->setCurrentRow(0);
    // The first refusal and the second retune; the third refusal stops for good.
    QTRY_COMPARE_WITH_TIMEOUT(server.connections, 3, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(window.stream == nullptr && messages.last() == "Stopped", 10000);
    QCOMPARE(directory.requests().filter("tunein-station.pls?id=7").size(), 2);
    QVERIFY(window.audioOutput == nullptr);
    // Nothing is retried behind the user's back.
    QTest::qWait(1500);
    QCOMPARE(server.connections, 3);
    QVERIFY(window.stream == nullptr);

    // Play/Stop is the user's own choice: it tries again, as often as before.
    window.playPauseAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(server.connections, 6, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(window.stream == nullptr, 10000);
    QCOMPARE(directory.requests().filter("tunein-station.pls?id=7").size(), 5);
}

void TestPlayback::noOutputBeforeAFormatIsKnown()
{
    MainWindow window;
    QByteArray junk(4096, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char(i * 31 + 7);
    junk.replace(0, 3, "xyz");
    window.shoutcastNewFrame(junk.constData(), junk.size());
    QVERIFY(window.audioOutput == nullptr);
    QCOMPARE(window.songSeconds, 0.0f);
    // The recorder took the run all the same.
    QCOMPARE(window.songFile->size(), qint64(junk.size()));
}

void TestPlayback::toneReachesTheSoundDevice()
{
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        if (qEnvironmentVariableIsSet("TUNECATCH_REQUIRE_AUDIO"))
            QFAIL("no audio output device, but the test run started a sound server");
        QSKIP("no audio output device (run through scripts/test.sh for a null sink)");
    }
    QTemporaryDir work;
    const QString capture = work.path() + "/capture.wav";
    QProcess recorder;
    recorder.start("parecord",
                   {"--latency-msec=20", "--device=nullsink.monitor", "--file-format=wav",
                    "--rate=44100", "--channels=2", "--format=s16le", capture});
    QVERIFY(recorder.waitForStarted(5000));
    // An idle null sink starts slowly; let the recorder settle first.
    QTest::qWait(2500);

    const QByteArray mp3 = TestMedia::toneMp3(440, 4);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    MainWindow window;
    window.startStream(server.url());
    QTRY_VERIFY_WITH_TIMEOUT(window.songSeconds > 3.0f, 10000);
    // Let the sink play what was decoded.
    QTest::qWait(4500);
    recorder.terminate();
    QVERIFY(recorder.waitForFinished(5000));

    const TestMedia::ToneStats stats = TestMedia::measureWav(capture);
    QVERIFY2(stats.rms > 0.2, qPrintable(QStringLiteral("RMS %1").arg(stats.rms)));
    QVERIFY2(stats.frequency > 430 && stats.frequency < 450,
             qPrintable(QStringLiteral("frequency %1").arg(stats.frequency)));
}

QTEST_MAIN(TestPlayback)
#include "tst_playback.moc"
