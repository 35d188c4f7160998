#include "app/mainwindow.h"
#include "desktop/resumewatch.h"
#include "tests/app/enginefixture.h"
#include "tests/app/windowfixture.h"
#include "tests/desktop/privatebus.h"
#include "tests/support/icyserver.h"
#include "tests/support/soundoutput.h"
#include "tests/support/testmedia.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QtTest>

#include <memory>

using namespace WindowFixture;

// Waking from sleep through the window: a stand-in login manager on a private system bus says
// the computer woke, and the station playing and a background recording both connect again
// at once, while their first connections only went quiet (as sockets from before a sleep do).
class TestWake : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wakeReconnectsWhatPlaysAndRecords();

private:
    std::unique_ptr<PrivateBus> systemBus;
    QTemporaryDir music;
};

void TestWake::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    initApplication();
    SKIP_WITHOUT_SOUND_OUTPUT();
    QVERIFY(music.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QFAIL("dbus-daemon is needed (package dbus-daemon)");
    // Before any window: the window's system bus is this one.
    systemBus = std::make_unique<PrivateBus>(PrivateBus::Kind::System);
    QVERIFY2(systemBus->start(), qPrintable(systemBus->error()));
    QVERIFY(QDBusConnection::systemBus().isConnected());
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n").arg(music.path())));
    QVERIFY(writeCatalogue({}));
}

void TestWake::cleanupTestCase()
{
    systemBus.reset();
}

void TestWake::wakeReconnectsWhatPlaysAndRecords()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 4);
    QVERIFY(!mp3.isEmpty());
    const QByteArray body = IcyServer::body(IcyServer::split(mp3, 8192, {{0, "Band - Song"}}));
    const QByteArray header = IcyServer::icyHeader(8192);
    // Half the song, then silence with the connection kept open; a second connection gets the
    // whole song again.
    IcyServer played;
    IcyServer recorded;
    for (IcyServer *server : {&played, &recorded}) {
        server->setPacing(4096, 5);
        server->setReplies({{header + body.left(body.size() / 2), false}, {header + body, false}});
    }

    MainWindow window;
    QDBusConnection login1 = systemBus->connect(QStringLiteral("login1"));
    QVERIFY(login1.registerService(QStringLiteral("org.freedesktop.login1")));
    QVERIFY(window.resumeWatch->watchesSleep());

    QList<StationRecording::State> recordingStates;
    connect(
        window.audioEngine(), &AudioEngine::recordingChanged, this,
        [&](int, const AudioEngine::RecordingStatus &status) { recordingStates << status.state; });
    window.startStream(played.url());
    QVERIFY(window.recordInBackground(recorded.url(), QStringLiteral("Recorded"), QString()) > 0);
    QTRY_COMPARE_WITH_TIMEOUT(window.stateText(), QStringLiteral("Playing"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(recordingStates.contains(StationRecording::State::Recording), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(played.bytesSent, qint64(header.size() + body.size() / 2), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(recorded.bytesSent, qint64(header.size() + body.size() / 2), 10000);
    QCOMPARE(played.connections, 1);
    QCOMPARE(recorded.connections, 1);

    QDBusMessage message = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("PrepareForSleep"));
    message << false;
    QVERIFY(login1.send(message));
    // Far sooner than the stall watch (15 s) would notice the quiet.
    QTRY_COMPARE_WITH_TIMEOUT(played.connections, 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(recorded.connections, 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(window.stateText(), QStringLiteral("Playing"), 10000);
    QVERIFY(recordingStates.contains(StationRecording::State::Reconnecting));
    QTRY_COMPARE_WITH_TIMEOUT(recordingStates.last(), StationRecording::State::Recording, 10000);
    QVERIFY(window.audioEngine()->isActive());
    login1.unregisterService(QStringLiteral("org.freedesktop.login1"));
}

QTEST_MAIN(TestWake)
#include "tst_wake.moc"
