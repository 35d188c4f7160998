/*
 * Tests MprisService from the outside, as a media player on D-Bus: state set on the service must
 * show up in playerctl and in property reads, and commands sent over the bus must come back as
 * request signals. init() gives each test a private bus with a freshly registered service.
 * playerctl() and callOnBus() act as the client, while signal spies and ChangeLog record what the
 * service emits. The service lives in this same process and answers from its event loop, so a
 * client call made here must not block that loop.
 */
#include "desktop/mprisservice.h"
#include "privatebus.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QtTest>

#include <memory>

// What the service sends as org.freedesktop.DBus.Properties.PropertiesChanged, as seen by
// another connection on the bus.
class ChangeLog : public QObject
{
    Q_OBJECT

public:
    // One received signal. The entries stay in order of arrival, so tests can tell by index which
    // setter caused which signal.
    struct Change {
        QString interface;
        QVariantMap changed;
        QStringList invalidated;
    };
    QList<Change> changes;

public slots:
    // The parameter types must match the D-Bus signature of the signal, a string, a map of
    // variants and a list of strings, and also the text given to SLOT() where it is connected.
    void propertiesChanged(const QString &interface, const QVariantMap &changed,
                           const QStringList &invalidated)
    {
        changes.append({interface, changed, invalidated});
    }
};

class TestMprisService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void splitTitle_data();
    void splitTitle();
    void playerctlMetadata_data();
    void playerctlMetadata();
    void playerctlStatusFollowsPlayback();
    void playerctlControls_data();
    void playerctlControls();
    void playerctlControlsWhileBuffered_data();
    void playerctlControlsWhileBuffered();
    void playerctlFollowSeesTitleChange();
    void properties_data();
    void properties();
    void playerctlVolume_data();
    void playerctlVolume();
    void raiseAndQuit_data();
    void raiseAndQuit();
    void propertiesChangedCarriesOnlyTheChange();
    void coverInMetadata();
    void nameAlreadyTaken();
    void withoutBus();

private:
    // Returns the trimmed output. A failing playerctl only causes a warning, so it is the caller's
    // comparison that has to fail.
    QString playerctl(const QStringList &args);
    // Returns an invalid QVariant on an error or a timeout, and a valid one on success, even for a
    // method that returns nothing.
    QVariant callOnBus(const QString &interface, const QString &method,
                       const QVariantList &args = {});

    std::unique_ptr<PrivateBus> m_bus;
    // Declared after m_bus, so it is also destroyed before it, in the same order as in cleanup().
    std::unique_ptr<MprisService> m_service;
    // Numbers the connection names of service and client, such as service3 and client3, so that no
    // test meets a connection of an earlier one under the same name.
    int m_round = 0;
};

void TestMprisService::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Both programs are needed by the tests below, and a failure here keeps Qt Test from running
    // any of them.
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("playerctl")).isEmpty())
        QFAIL("dbus-daemon and playerctl are needed (packages dbus-daemon, playerctl)");
}

// A fresh bus per test: no test sees a name or a signal that an earlier one left.
void TestMprisService::init()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY2(m_bus->start(), qPrintable(m_bus->error()));
    m_service = std::make_unique<MprisService>();
    ++m_round;
    // A test starts only with a registered service: if this fails, Qt Test skips the test
    // function.
    QVERIFY(m_service->registerOn(m_bus->connect(QStringLiteral("service%1").arg(m_round))));
    QVERIFY(m_service->isRegistered());
}

void TestMprisService::cleanup()
{
    // The service goes first, while the bus it is registered on still runs.
    m_service.reset();
    m_bus.reset();
}

QString TestMprisService::playerctl(const QStringList &args)
{
    // The -p option limits playerctl to this player, whatever else may be on the bus.
    const ProgramResult result =
        runOnBus(*m_bus, QStringLiteral("playerctl"),
                 QStringList{QStringLiteral("-p"), QStringLiteral("tunecatch")} + args);
    if (!result.finished || result.exitCode != 0)
        qWarning() << "playerctl" << args << "failed:" << result.exitCode << result.err;
    // Removes the newline after the output, so a value that is not set compares equal to an empty
    // QString.
    return result.out.trimmed();
}

// A method call from a second connection, answered while the event loop runs.
QVariant TestMprisService::callOnBus(const QString &interface, const QString &method,
                                     const QVariantList &args)
{
    // A connection apart from the service's own, so that the call travels over the bus like one
    // from another program.
    QDBusConnection client = m_bus->connect(QStringLiteral("client%1").arg(m_round));
    QDBusMessage call = QDBusMessage::createMethodCall(MprisService::serviceName,
                                                       MprisService::objectPath, interface, method);
    call.setArguments(args);
    // The call must be asynchronous. The service answers from this same thread, so a blocking call
    // would wait for an answer that the thread could not give meanwhile.
    QDBusPendingCallWatcher watcher(client.asyncCall(call, 10000));
    QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
    // The finished signal may already have been emitted, and waiting for it then would run into
    // the timeout. That is why the state is checked first.
    if (!watcher.isFinished() && !finished.wait(10000))
        return {};
    if (watcher.isError()) {
        qWarning() << method << watcher.error().message();
        return {};
    }
    const QVariantList reply = watcher.reply().arguments();
    // Raise and Quit answer with no arguments. Returning true for them lets the caller tell an
    // empty answer from a failure by isValid().
    return reply.isEmpty() ? QVariant(true) : reply.first();
}

// The rows fix the rule: split at the first " - ", trim both halves, and take the whole text as
// the title if there is no separator.
void TestMprisService::splitTitle_data()
{
    QTest::addColumn<QString>("streamTitle");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("title");
    QTest::newRow("artist and title") << "Band - Song"
                                      << "Band"
                                      << "Song";
    QTest::newRow("first separator splits") << "Band - Song - Live"
                                            << "Band"
                                            << "Song - Live";
    QTest::newRow("no separator") << "News at noon"
                                  << ""
                                  << "News at noon";
    // A hyphen counts as a separator only with a space on each side, so names that contain one
    // stay whole.
    QTest::newRow("hyphen without spaces") << "Jay-Z-Song"
                                           << ""
                                           << "Jay-Z-Song";
    // The leading space belongs to the separator. Trimming the whole text before the split would
    // leave "- Song", with nothing to split at.
    QTest::newRow("separator first") << " - Song"
                                     << ""
                                     << "Song";
    // The same at the other end: trimmed first, this would be "Band -" and would become a title
    // without an artist.
    QTest::newRow("nothing after the separator") << "Band - "
                                                 << "Band"
                                                 << "";
    // The separator found is the middle of "  -  ". The halves "  Band " and " Song  " still carry
    // spaces, so each has to be trimmed after the split.
    QTest::newRow("padding trimmed") << "  Band  -  Song  "
                                     << "Band"
                                     << "Song";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestMprisService::splitTitle()
{
    QFETCH(QString, streamTitle);
    QFETCH(QString, artist);
    QFETCH(QString, title);
    const TrackTitle track = splitStreamTitle(streamTitle);
    QCOMPARE(track.artist, artist);
    QCOMPARE(track.title, title);
}

void TestMprisService::playerctlMetadata_data()
{
    QTest::addColumn<QString>("streamTitle");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("expected"); // artist|title|album
    QTest::newRow("artist and title") << "Kestrel Bay - Low Tide"
                                      << "Demo FM"
                                      << "Kestrel Bay|Low Tide|Demo FM";
    // Without an artist the part before the first bar is empty, while the bars themselves come
    // from the format string.
    QTest::newRow("title only") << "Station jingle"
                                << "Demo FM"
                                << "|Station jingle|Demo FM";
    // Text outside ASCII has to survive the way through D-Bus and playerctl's output, in the title
    // as well as in the station name.
    QTest::newRow("utf-8") << QString::fromUtf8("Björk - Jóga") << QString::fromUtf8("Радио")
                           << QString::fromUtf8("Björk|Jóga|Радио");
}

void TestMprisService::playerctlMetadata()
{
    QFETCH(QString, streamTitle);
    QFETCH(QString, station);
    QFETCH(QString, expected);
    m_service->setTrack(streamTitle, station);
    // The station is published as the album, since MPRIS metadata has no field for a radio
    // station.
    QCOMPARE(playerctl({QStringLiteral("metadata"), QStringLiteral("--format"),
                        QStringLiteral("{{xesam:artist}}|{{xesam:title}}|{{xesam:album}}")}),
             expected);
    // The plain listing a user types names the player and the title too.
    const QString listing = playerctl({QStringLiteral("metadata")});
    // Ignores case and looks only for the player name followed by the key, not for the padding or
    // the value after it.
    QVERIFY2(listing.contains(QStringLiteral("tunecatch xesam:title"), Qt::CaseInsensitive),
             qPrintable(listing));
    QVERIFY(listing.contains(QStringLiteral("/io/brightfen/Tunecatch/track/")));
}

void TestMprisService::playerctlStatusFollowsPlayback()
{
    // Each call starts a new playerctl that asks the service again, so the three results follow
    // the setter and not a cached status.
    QCOMPARE(playerctl({QStringLiteral("status")}), QStringLiteral("Stopped"));
    m_service->setPlaying(true);
    QCOMPARE(playerctl({QStringLiteral("status")}), QStringLiteral("Playing"));
    m_service->setPlaying(false);
    QCOMPARE(playerctl({QStringLiteral("status")}), QStringLiteral("Stopped"));
}

void TestMprisService::playerctlControls_data()
{
    // A row gives the state before the command and how many play and stop requests must follow.
    // There is no buffer here, so pause asks for a stop, and a command that would change nothing
    // asks for nothing.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<int>("plays");
    QTest::addColumn<int>("stops");
    QTest::newRow("play starts") << "play" << false << 1 << 0;
    QTest::newRow("play while playing") << "play" << true << 0 << 0;
    QTest::newRow("stop stops") << "stop" << true << 0 << 1;
    QTest::newRow("stop while stopped") << "stop" << false << 0 << 0;
    QTest::newRow("pause stops") << "pause" << true << 0 << 1;
    QTest::newRow("pause while stopped") << "pause" << false << 0 << 0;
    QTest::newRow("play-pause starts") << "play-pause" << false << 1 << 0;
    QTest::newRow("play-pause stops") << "play-pause" << true << 0 << 1;
    // There is no next track on a radio station, so the command must not turn into a request of
    // any kind.
    QTest::newRow("next does nothing") << "next" << true << 0 << 0;
}

void TestMprisService::playerctlControls()
{
    QFETCH(QString, command);
    QFETCH(bool, playing);
    QFETCH(int, plays);
    QFETCH(int, stops);
    // Set before the spies exist, so that they count only what the command causes.
    m_service->setPlaying(playing);
    QSignalSpy playSpy(m_service.get(), &MprisService::playRequested);
    QSignalSpy stopSpy(m_service.get(), &MprisService::stopRequested);
    // Uses runOnBus() directly because only the end of the program matters here. The exit code is
    // not checked, as a command without effect need not count as a success for playerctl.
    const ProgramResult result =
        runOnBus(*m_bus, QStringLiteral("playerctl"),
                 {QStringLiteral("-p"), QStringLiteral("tunecatch"), command});
    QVERIFY2(result.finished, qPrintable(result.err));
    // playerctl returns once the call has been answered, and the answer comes after the
    // request's signal: the counts are final here.
    QCOMPARE(playSpy.count(), plays);
    QCOMPARE(stopSpy.count(), stops);
    // The service reports what the window does, never what was asked for.
    QCOMPARE(m_service->isPlaying(), playing);
}

// With the rolling buffer, pause pauses (and play goes on), and playerctl's position moves
// within it: a relative one as Seek, an absolute one as SetPosition on the current track.
void TestMprisService::playerctlControlsWhileBuffered_data()
{
    QTest::addColumn<QStringList>("command");
    // The state before the command. The rows with true start paused within the buffer, which is
    // different from stopped: play then asks to resume, not to play.
    QTest::addColumn<bool>("paused");
    // pause, resume, stop, play requests
    QTest::addColumn<QList<int>>("requests");
    // The seek asked for (seconds from the position), and the position (stream seconds); NaN
    // for none.
    QTest::addColumn<double>("seek");
    QTest::addColumn<double>("position");
    // NaN marks "no request" because 0 would be a possible seek or position. It is unequal even to
    // itself, so the test has to use qIsNaN() and cannot compare.
    const double none = qQNaN();
    QTest::newRow("pause pauses") << QStringList{"pause"} << false << QList<int>{1, 0, 0, 0} << none
                                  << none;
    QTest::newRow("pause while paused")
        << QStringList{"pause"} << true << QList<int>{0, 0, 0, 0} << none << none;
    QTest::newRow("play goes on") << QStringList{"play"} << true << QList<int>{0, 1, 0, 0} << none
                                  << none;
    QTest::newRow("play-pause pauses")
        << QStringList{"play-pause"} << false << QList<int>{1, 0, 0, 0} << none << none;
    QTest::newRow("play-pause goes on")
        << QStringList{"play-pause"} << true << QList<int>{0, 1, 0, 0} << none << none;
    // Being paused does not turn stop into a no-op: the stream is still held, so one stop request
    // must follow.
    QTest::newRow("stop still stops")
        << QStringList{"stop"} << true << QList<int>{0, 0, 1, 0} << none << none;
    // The sign comes after the number in playerctl's syntax, and "15-" has to arrive as one seek
    // of -15 seconds.
    QTest::newRow("back 15 s") << QStringList{"position", "15-"} << false << QList<int>{0, 0, 0, 0}
                               << -15.0 << none;
    QTest::newRow("forward 15 s while paused")
        << QStringList{"position", "15+"} << true << QList<int>{0, 0, 0, 0} << 15.0 << none;
    // A number without a sign is a place in the stream, so it must reach positionRequested and
    // leave seekRequested silent.
    QTest::newRow("to a position")
        << QStringList{"position", "42"} << false << QList<int>{0, 0, 0, 0} << none << 42.0;
}

void TestMprisService::playerctlControlsWhileBuffered()
{
    QFETCH(QStringList, command);
    QFETCH(bool, paused);
    QFETCH(QList<int>, requests);
    QFETCH(double, seek);
    QFETCH(double, position);
    // An absolute position is sent together with a track id, so there has to be a current track.
    m_service->setTrack(QStringLiteral("Band - Song"), QStringLiteral("Demo FM"));
    m_service->setPlaying(true);
    m_service->setSeekable(true);
    m_service->setPaused(paused);
    // The service takes seconds, while MPRIS gives Position in microseconds: 100 here is read back
    // as 100000000 below.
    m_service->setPosition(100);
    // Get returns its value wrapped in a variant, so the result is unwrapped once more to reach
    // the plain property value.
    const auto property = [this](const char *name) {
        return callOnBus(
                   QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                   {QStringLiteral("org.mpris.MediaPlayer2.Player"), QString::fromLatin1(name)})
            .value<QDBusVariant>()
            .variant();
    };
    QCOMPARE(playerctl({QStringLiteral("status")}),
             paused ? QStringLiteral("Paused") : QStringLiteral("Playing"));
    QCOMPARE(property("CanSeek"), QVariant(true));
    // The stream time heard, running on while playing.
    const qlonglong at = property("Position").toLongLong();
    // Paused, the position must be exactly 100 s. While playing it runs on from there, so up to 10
    // s more are accepted for a slow machine: 100400000 passes, 99900000 does not.
    QVERIFY2(paused ? at == 100000000 : (at >= 100000000 && at < 110000000),
             qPrintable(QString::number(at)));
    // The spies start after the setup and the property reads, so their counts belong to the
    // command alone.
    QSignalSpy pauseSpy(m_service.get(), &MprisService::pauseRequested);
    QSignalSpy resumeSpy(m_service.get(), &MprisService::resumeRequested);
    QSignalSpy stopSpy(m_service.get(), &MprisService::stopRequested);
    QSignalSpy playSpy(m_service.get(), &MprisService::playRequested);
    QSignalSpy seekSpy(m_service.get(), &MprisService::seekRequested);
    QSignalSpy positionSpy(m_service.get(), &MprisService::positionRequested);
    const ProgramResult result =
        runOnBus(*m_bus, QStringLiteral("playerctl"),
                 QStringList{QStringLiteral("-p"), QStringLiteral("tunecatch")} + command);
    QVERIFY2(result.finished, qPrintable(result.err));
    // The order of the counts must match the requests column: pause, resume, stop, play. The row
    // "play goes on" expects 0, 1, 0, 0.
    QCOMPARE((QList<int>{int(pauseSpy.count()), int(resumeSpy.count()), int(stopSpy.count()),
                         int(playSpy.count())}),
             requests);
    // Each row expects at most one seek. For "back 15 s" the count must be 1 and the first
    // argument of that signal -15.
    QCOMPARE(seekSpy.count(), qIsNaN(seek) ? 0 : 1);
    if (!qIsNaN(seek))
        QCOMPARE(seekSpy.at(0).at(0).toDouble(), seek);
    // Checked apart from the seek, so a relative move that arrives as an absolute position fails
    // even if it would end at the same place.
    QCOMPARE(positionSpy.count(), qIsNaN(position) ? 0 : 1);
    if (!qIsNaN(position))
        QCOMPARE(positionSpy.at(0).at(0).toDouble(), position);

    // Unbuffered again, Pause stops and a seek is not taken.
    m_service->setSeekable(false);
    QCOMPARE(property("CanSeek"), QVariant(false));
    QCOMPARE(property("Position").toLongLong(), 0);
    // Drops the seek that the row itself may have caused, so the count below covers only the last
    // command.
    seekSpy.clear();
    runOnBus(*m_bus, QStringLiteral("playerctl"),
             {QStringLiteral("-p"), QStringLiteral("tunecatch"), QStringLiteral("position"),
              QStringLiteral("5+")});
    QCOMPARE(seekSpy.count(), 0);
}

void TestMprisService::playerctlFollowSeesTitleChange()
{
    m_service->setTrack(QStringLiteral("First Band - Opening"), QStringLiteral("Demo FM"));
    // With --follow playerctl does not end by itself, so it runs in a QProcess of its own next to
    // the test.
    QProcess follow;
    follow.setProcessEnvironment(m_bus->environment());
    follow.start(QStringLiteral("playerctl"),
                 {QStringLiteral("-p"), QStringLiteral("tunecatch"), QStringLiteral("--follow"),
                  QStringLiteral("metadata"), QStringLiteral("title")});
    QVERIFY(follow.waitForStarted(5000));
    QString seen;
    // The macros below call this again and again, and each read takes the output away from the
    // process. The text is therefore collected in seen and returned as a whole.
    auto readLines = [&] {
        seen += QString::fromUtf8(follow.readAllStandardOutput());
        return seen;
    };
    // The first title has to be printed before the next one is set; otherwise playerctl might
    // start late and see only the second. The newline makes sure that a complete line has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(readLines().contains(QStringLiteral("Opening\n")), 10000);
    m_service->setTrack(QStringLiteral("Second Band - Closing Time"), QStringLiteral("Demo FM"));
    QTRY_VERIFY_WITH_TIMEOUT(readLines().contains(QStringLiteral("Closing Time\n")), 10000);
    // Ends the follower and waits for it, so that no running child is left when the QProcess is
    // destroyed and the bus goes down.
    follow.kill();
    follow.waitForFinished(5000);
}

// The values of a service that has just been registered, with no setter called yet. The expected
// value is a QVariant because the properties are strings, booleans and numbers.
void TestMprisService::properties_data()
{
    const QString root = QStringLiteral("org.mpris.MediaPlayer2");
    const QString player = QStringLiteral("org.mpris.MediaPlayer2.Player");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("Identity") << root << "Identity" << QVariant(QStringLiteral("Tunecatch"));
    // The launcher that desktops find by this name is the one the package installs.
    QTest::newRow("DesktopEntry") << root << "DesktopEntry"
                                  << QVariant(QStringLiteral("tunecatch"));
    QTest::newRow("CanQuit") << root << "CanQuit" << QVariant(true);
    QTest::newRow("CanRaise") << root << "CanRaise" << QVariant(true);
    QTest::newRow("HasTrackList") << root << "HasTrackList" << QVariant(false);
    QTest::newRow("PlaybackStatus")
        << player << "PlaybackStatus" << QVariant(QStringLiteral("Stopped"));
    QTest::newRow("CanPlay") << player << "CanPlay" << QVariant(true);
    // True although nothing plays or is buffered: pause is still accepted then and asks for a
    // stop, as playerctlControls() shows.
    QTest::newRow("CanPause") << player << "CanPause" << QVariant(true);
    QTest::newRow("CanControl") << player << "CanControl" << QVariant(true);
    QTest::newRow("CanGoNext") << player << "CanGoNext" << QVariant(false);
    QTest::newRow("CanGoPrevious") << player << "CanGoPrevious" << QVariant(false);
    // False only at the start: it follows setSeekable(), which playerctlControlsWhileBuffered()
    // checks.
    QTest::newRow("CanSeek") << player << "CanSeek" << QVariant(false);
    QTest::newRow("Rate") << player << "Rate" << QVariant(1.0);
    QTest::newRow("Volume") << player << "Volume" << QVariant(1.0);
}

void TestMprisService::properties()
{
    QFETCH(QString, interface);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    const QVariant reply = callOnBus(QStringLiteral("org.freedesktop.DBus.Properties"),
                                     QStringLiteral("Get"), {interface, name});
    QVERIFY(reply.isValid());
    QCOMPARE(reply.value<QDBusVariant>().variant(), value);
    // Ties the property to the packaging directory: if either the entry name or the .desktop file
    // is renamed alone, this fails.
    if (name == QLatin1String("DesktopEntry"))
        QVERIFY(QFileInfo::exists(QStringLiteral(TUNECATCH_PACKAGING_DIR "/") + value.toString() +
                                  QStringLiteral(".desktop")));
}

void TestMprisService::playerctlVolume_data()
{
    // The argument as typed for playerctl, next to the volume that must reach the window. The test
    // starts from 0.5, which the relative rows count from.
    QTest::addColumn<QString>("set");
    QTest::addColumn<double>("requested");
    QTest::newRow("a third") << "0.33" << 0.33;
    QTest::newRow("silent") << "0" << 0.0;
    // Values outside 0 to 1 are cut off before the request is made, so the window need not expect
    // 1.7.
    QTest::newRow("above full is full") << "1.7" << 1.0;
    // playerctl reads a leading minus as an option; "0.2-" lowers by 0.2 from 0.5.
    QTest::newRow("relative down") << "0.2-" << 0.3;
    // 0.5 less 0.9 would be -0.4, and the request must carry 0 instead.
    QTest::newRow("relative below silent is silent") << "0.9-" << 0.0;
}

// The window's volume is read as the Volume property; a volume set through playerctl reaches
// the window as a request, and the property keeps the window's value until it applies one.
void TestMprisService::playerctlVolume()
{
    QFETCH(QString, set);
    QFETCH(double, requested);
    m_service->setVolume(0.5);
    QCOMPARE(playerctl({QStringLiteral("volume")}).toDouble(), 0.5);
    QSignalSpy requests(m_service.get(), &MprisService::volumeRequested);
    const ProgramResult result = runOnBus(
        *m_bus, QStringLiteral("playerctl"),
        {QStringLiteral("-p"), QStringLiteral("tunecatch"), QStringLiteral("volume"), set});
    QVERIFY2(result.finished && result.exitCode == 0, qPrintable(result.err));
    // Polled rather than read at once, so the test also holds if the request is handled only after
    // playerctl has ended.
    QTRY_COMPARE_WITH_TIMEOUT(requests.size(), 1, 5000);
    // Allows for rounding: 0.5 less 0.2 need not give exactly the double written as 0.3.
    QVERIFY(qAbs(requests.first().first().toDouble() - requested) < 1e-9);
    // The request alone must not change the property. Only the setVolume() below, in the place of
    // the window, does.
    QCOMPARE(m_service->volume(), 0.5);
    m_service->setVolume(requested);
    QCOMPARE(playerctl({QStringLiteral("volume")}).toDouble(), requested);
}

void TestMprisService::raiseAndQuit_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("Raise") << "Raise";
    QTest::newRow("Quit") << "Quit";
}

void TestMprisService::raiseAndQuit()
{
    QFETCH(QString, method);
    QSignalSpy raised(m_service.get(), &MprisService::raiseRequested);
    QSignalSpy quit(m_service.get(), &MprisService::quitRequested);
    // Answered at once even though whatever the window does next (a confirmation for
    // Quit) may take the user a while.
    QVERIFY(callOnBus(QStringLiteral("org.mpris.MediaPlayer2"), method).isValid());
    // The row decides which signal must come. The other spy is checked as well, so a Raise that
    // also asks to quit would fail.
    QSignalSpy &wanted = method == QLatin1String("Raise") ? raised : quit;
    QSignalSpy &other = method == QLatin1String("Raise") ? quit : raised;
    // The answer to the call may arrive before the signal is emitted, so the count is waited for.
    QTRY_COMPARE(wanted.count(), 1);
    QCOMPARE(other.count(), 0);
}

void TestMprisService::propertiesChangedCarriesOnlyTheChange()
{
    ChangeLog log;
    // Listens on a connection of its own, so it sees the signals as another program on the bus
    // would.
    QDBusConnection watcher = m_bus->connect(QStringLiteral("watcher"));
    // The empty service name accepts any sender; the object path and interface narrow it down. The
    // text in SLOT() is compared at run time, so a changed slot signature shows up only as a
    // failure here.
    QVERIFY(watcher.connect(QString(), MprisService::objectPath,
                            QStringLiteral("org.freedesktop.DBus.Properties"),
                            QStringLiteral("PropertiesChanged"), &log,
                            SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
    // A round trip through the bus makes sure the match rule is in place.
    QVERIFY(watcher.interface()->isServiceRegistered(MprisService::serviceName));

    m_service->setPlaying(true);
    m_service->setPlaying(true); // no change, no signal
    // Exactly one entry for two calls. A signal for the repeated call would shift the indexes used
    // below.
    QTRY_COMPARE(log.changes.size(), 1);
    QCOMPARE(log.changes[0].interface, QStringLiteral("org.mpris.MediaPlayer2.Player"));
    // Compares the whole map, so a signal that also carried unchanged properties would fail.
    QCOMPARE(log.changes[0].changed,
             (QVariantMap{{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")}}));
    // The new value travels in the signal itself; a name listed here would oblige clients to ask
    // for it again.
    QVERIFY(log.changes[0].invalidated.isEmpty());

    // A map nested in a variant arrives from the bus as an undecoded QDBusArgument. qdbus_cast
    // unpacks it, which a plain toMap() would not do.
    auto metadataOf = [&](int i) {
        return qdbus_cast<QVariantMap>(log.changes[i].changed.value(QStringLiteral("Metadata")));
    };
    m_service->setTrack(QStringLiteral("Band - One"), QStringLiteral("Demo FM"));
    m_service->setTrack(QStringLiteral("Band - One"), QStringLiteral("Demo FM"));
    m_service->setTrack(QStringLiteral("Band - Two"), QStringLiteral("Demo FM"));
    m_service->setPlaying(false);
    // Four in all: the first Playing, one each for the two titles with the repeated call adding
    // none, and Stopped.
    QTRY_COMPARE(log.changes.size(), 4);
    QCOMPARE(log.changes[1].changed.keys(), QStringList{QStringLiteral("Metadata")});
    QCOMPARE(log.changes[2].changed.keys(), QStringList{QStringLiteral("Metadata")});
    const QVariantMap one = metadataOf(1);
    const QVariantMap two = metadataOf(2);
    QCOMPARE(one.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("One"));
    QCOMPARE(two.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("Two"));
    QCOMPARE(two.value(QStringLiteral("xesam:artist")).toStringList(), QStringList{"Band"});
    QCOMPARE(two.value(QStringLiteral("xesam:album")).toString(), QStringLiteral("Demo FM"));
    // The id is sent as a D-Bus object path, not as a string, so it is read through
    // QDBusObjectPath.
    const auto trackId = [](const QVariantMap &m) {
        return m.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();
    };
    QVERIFY(trackId(one).startsWith(QStringLiteral("/io/brightfen/Tunecatch/track/")));
    QVERIFY(trackId(two).startsWith(QStringLiteral("/io/brightfen/Tunecatch/track/")));
    // Clients use the id to tell tracks apart, and a new title must therefore get a new one.
    QVERIFY(trackId(one) != trackId(two));
    QCOMPARE(log.changes[3].changed,
             (QVariantMap{{QStringLiteral("PlaybackStatus"), QStringLiteral("Stopped")}}));
}

void TestMprisService::coverInMetadata()
{
    QTemporaryDir cache;
    // The space in the name shows whether the path survives being turned into a URL and back.
    const QString coverFile = cache.filePath(QStringLiteral("cover 1.png"));
    const QUrl cover = QUrl::fromLocalFile(coverFile);
    const QString format = QStringLiteral("{{mpris:artUrl}}");

    m_service->setTrack(QStringLiteral("Band - One"), QStringLiteral("Demo FM"));
    m_service->setArtUrl(cover);
    QCOMPARE(playerctl({QStringLiteral("metadata"), QStringLiteral("--format"), format}),
             cover.toString());
    // Reads the field on its own and turns it back into a path, so the comparison does not depend
    // on how the URL is escaped.
    QCOMPARE(
        QUrl(playerctl({QStringLiteral("metadata"), QStringLiteral("mpris:artUrl")})).toLocalFile(),
        coverFile);
    // The next title's cover is not known yet: the old one must not stay.
    m_service->setTrack(QStringLiteral("Band - Two"), QStringLiteral("Demo FM"));
    // Setting a new track must clear the cover by itself, without a call to setArtUrl().
    QCOMPARE(playerctl({QStringLiteral("metadata"), QStringLiteral("--format"), format}),
             QString());
    m_service->setArtUrl(cover);
    // Within the same track an empty URL takes the cover away again.
    m_service->setArtUrl(QUrl());
    QCOMPARE(playerctl({QStringLiteral("metadata"), QStringLiteral("--format"), format}),
             QString());
}

void TestMprisService::nameAlreadyTaken()
{
    // The message expected below is debug output, which has to be switched on: ignoreMessage()
    // fails the test if the message does not come.
    QLoggingCategory::setFilterRules(QStringLiteral("tunecatch.desktop.debug=true"));
    MprisService second;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("not published")));
    // The bus gives a name to one owner only, and m_service has held it since init(), so
    // registering must report failure.
    QVERIFY(!second.registerOn(m_bus->connect(QStringLiteral("second"))));
    QVERIFY(!second.isRegistered());
    // State set on the service without a name must stay off the bus: playerctl still has to read
    // Stopped, not Playing.
    second.setPlaying(true);
    // The first instance still answers.
    QCOMPARE(playerctl({QStringLiteral("status")}), QStringLiteral("Stopped"));
    // The rules apply to the whole process, so they are reset for the tests that follow.
    QLoggingCategory::setFilterRules(QString());
}

void TestMprisService::withoutBus()
{
    QLoggingCategory::setFilterRules(QStringLiteral("tunecatch.desktop.debug=true"));
    QTemporaryDir dir;
    // No socket exists at this path, so the result is a connection object that is not connected.
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-such-bus")),
        QStringLiteral("none"));
    QVERIFY(!none.isConnected());
    MprisService service;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("No D-Bus session bus")));
    QVERIFY(!service.registerOn(none));
    QVERIFY(!service.isRegistered());
    // The setters must work without a bus, because the window calls them whether or not
    // registering succeeded.
    service.setTrack(QStringLiteral("Band - Song"), QStringLiteral("Demo FM"));
    service.setArtUrl(QUrl::fromLocalFile(dir.filePath(QStringLiteral("c.png"))));
    service.setPlaying(true);
    // The state is kept in the service itself, so it can be read even though nobody on a bus sees
    // it.
    QCOMPARE(service.playbackStatus(), QStringLiteral("Playing"));
    // Frees the name in Qt's list of connections, which outlives the local object.
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
    QLoggingCategory::setFilterRules(QString());
}

// A QCoreApplication is enough, as no window is shown. The moc output included below is needed for
// the two Q_OBJECT classes defined in this source file.
QTEST_GUILESS_MAIN(TestMprisService)
#include "tst_mprisservice.moc"
