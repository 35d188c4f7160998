#include "playback/stationsession.h"
#include "tests/support/icyserver.h"
#include "tests/support/testmedia.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

Q_LOGGING_CATEGORY(lcSessionTest, "tunecatch.test")

// One station's connection life on a clock that the tests move: every wait is shown to end
// exactly when it should, and to bring nothing before.
class TestStationSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void backoffFollowsTheClock();
    void stallCountsAsDrop_data();
    void stallCountsAsDrop();
    void oldConnectionIsNotHeard();
};

namespace
{

QByteArray oneRun()
{
    return IcyServer::icyHeader(8192) +
           IcyServer::body(IcyServer::split(TestMedia::toneMp3(440, 1).left(8192), 8192, {}));
}

} // namespace

// A station that played and drops: tries after 1, 2, 4, 8 and 16 base delays, none a
// millisecond early, then giving up with nothing left to come.
void TestStationSession::backoffFollowsTheClock()
{
    IcyServer station;
    station.setReplies({{oneRun(), true}, {QByteArray(), true}});
    ManualClock clock;
    StationSession session(QStringLiteral("Test"), lcSessionTest, &clock);
    session.policy().setBaseDelay(1000);
    QSignalSpy reconnecting(&session, &StationSession::reconnecting);
    QSignalSpy gaveUp(&session, &StationSession::gaveUp);
    QSignalSpy states(&session, &StationSession::stateChanged);
    session.start(QUrl(station.url()));
    QVERIFY(reconnecting.wait(10000));
    QCOMPARE(reconnecting.at(0).at(0).toBool(), true);
    const qsizetype statesAtDrop = states.size();
    for (int attempt = 0; attempt < PlaybackPolicy::maxReconnectTries; ++attempt) {
        const qint64 wait = qint64(1000) << attempt;
        QVERIFY(session.isWaiting());
        QVERIFY(session.stream() == nullptr);
        clock.advance(wait - 1);
        QVERIFY2(session.stream() == nullptr, qPrintable(QString::number(attempt)));
        clock.advance(1);
        QVERIFY(session.stream() != nullptr);
        QVERIFY(session.isReconnecting());
        // The try is closed at once: the next wait, or giving up after the last.
        QTRY_VERIFY_WITH_TIMEOUT(session.stream() == nullptr, 10000);
    }
    QCOMPARE(gaveUp.count(), 1);
    QCOMPARE(reconnecting.count(), PlaybackPolicy::maxReconnectTries);
    for (int i = 1; i < reconnecting.count(); ++i)
        QCOMPARE(reconnecting.at(i).at(0).toBool(), false);
    // The tries' own states stay unreported.
    QCOMPARE(states.size(), statesAtDrop);
    QVERIFY(!session.isActive());
    QCOMPARE(clock.activeTimers(), 0);
    clock.advance(600000);
    QVERIFY(!session.isActive());
    QCOMPARE(station.connections, 1 + PlaybackPolicy::maxReconnectTries);
}

// A station that stops sending counts as dropped exactly at the stall timeout; while the
// session's user holds reading, the quiet is its own and nothing is dropped.
void TestStationSession::stallCountsAsDrop_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("reading") << false;
    QTest::newRow("held") << true;
}

void TestStationSession::stallCountsAsDrop()
{
    QFETCH(bool, held);
    IcyServer station;
    station.setReplies({{oneRun(), false}});
    ManualClock clock;
    StationSession session(QStringLiteral("Test"), lcSessionTest, &clock);
    session.policy().setStallTimeout(5000);
    QSignalSpy receiving(&session, &StationSession::receiving);
    QSignalSpy runs(&session, &StationSession::audioRun);
    QSignalSpy reconnecting(&session, &StationSession::reconnecting);
    session.start(QUrl(station.url()));
    QTRY_VERIFY_WITH_TIMEOUT(!runs.isEmpty(), 10000);
    QCOMPARE(receiving.count(), 1);
    if (held)
        session.holdReading(true);
    clock.advance(4999);
    QCOMPARE(reconnecting.count(), 0);
    clock.advance(1);
    if (held) {
        clock.advance(60000);
        QCOMPARE(reconnecting.count(), 0);
        QVERIFY(session.stream() != nullptr);
        QVERIFY(session.stream()->isReadingPaused());
        // Let go, the watch starts over from then.
        session.holdReading(false);
        clock.advance(4999);
        QCOMPARE(reconnecting.count(), 0);
        clock.advance(1);
    }
    QCOMPARE(reconnecting.count(), 1);
    QCOMPARE(reconnecting.at(0).at(0).toBool(), true);
    QVERIFY(session.stream() == nullptr);
    QVERIFY(session.isWaiting());
}

// A stream that ended by itself is still heard until the next one starts; from then on
// nothing it says reaches the session's users.
void TestStationSession::oldConnectionIsNotHeard()
{
    IcyServer station;
    station.setReplies({{oneRun(), true}});
    IcyServer other;
    other.setReplies({{QByteArray(), false}});
    ManualClock clock;
    StationSession session(QStringLiteral("Test"), lcSessionTest, &clock);
    session.setReconnect(false);
    QPointer<StationStream> first;
    connect(&session, &StationSession::receiving, this, [&] { first = session.stream(); });
    QSignalSpy states(&session, &StationSession::stateChanged);
    QSignalSpy titles(&session, &StationSession::titleChanged);
    QSignalSpy runs(&session, &StationSession::audioRun);
    int heardBefore = 0;
    int heardAfter = 0;
    connect(&session, &StationSession::ended, this, [&] {
        // Still inside the stream's last signal: it is alive until that returns.
        QVERIFY(first);
        const qsizetype before = states.size();
        emit first->changedState(StationStream::Stopped);
        heardBefore = int(states.size() - before);
        session.start(QUrl(other.url()));
        const qsizetype started = states.size();
        const qsizetype runsBefore = runs.size();
        emit first->changedState(StationStream::Stopped);
        emit first->titleChanged(QStringLiteral("Old - Title"));
        const QByteArray run(417, '\0');
        emit first->newFrame(run.constData(), run.size());
        heardAfter = int(states.size() - started + titles.size() + runs.size() - runsBefore);
    });
    QSignalSpy ended(&session, &StationSession::ended);
    session.start(QUrl(station.url()));
    QVERIFY(ended.wait(10000));
    QCOMPARE(heardBefore, 1);
    QCOMPARE(heardAfter, 0);
    QVERIFY(session.stream() != nullptr);
    QCOMPARE(session.stream()->currentUrl(), QUrl(other.url()));
}

QTEST_MAIN(TestStationSession)
#include "tst_stationsession.moc"
