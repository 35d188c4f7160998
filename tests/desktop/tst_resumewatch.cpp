#include "desktop/resumewatch.h"
#include "privatebus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace
{
const QString login1 = QStringLiteral("org.freedesktop.login1");
const QString probePath = QStringLiteral("/probe");
const QString probeInterface = QStringLiteral("org.example.Probe");
} // namespace

// Counts the marker a sender emits after the signal under test: the bus keeps one sender's
// messages in order, so once the marker is seen the signal before it was delivered or dropped.
class Marker final : public QObject
{
    Q_OBJECT
public:
    int seen = 0;
public slots:
    void mark() { ++seen; }
};

class TestResumeWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sleepSignal_data();
    void sleepSignal();
    void reachability_data();
    void reachability();

private:
    std::unique_ptr<PrivateBus> m_bus;
};

void TestResumeWatch::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QFAIL("dbus-daemon is needed (package dbus-daemon)");
    // The system bus is a stand-in of the test's own; QDBusConnection::systemBus() reads its
    // address from the environment when it is first used, below.
    m_bus = std::make_unique<PrivateBus>(PrivateBus::Kind::System);
    QVERIFY2(m_bus->start(), qPrintable(m_bus->error()));
    QVERIFY(QDBusConnection::systemBus().isConnected());
}

void TestResumeWatch::cleanupTestCase()
{
    m_bus.reset();
}

void TestResumeWatch::sleepSignal_data()
{
    QTest::addColumn<bool>("fromLogin1");
    QTest::addColumn<QList<bool>>("sent"); // PrepareForSleep's argument, in order
    QTest::addColumn<int>("resumes");

    QTest::newRow("sleep then wake") << true << QList<bool>{true, false} << 1;
    QTest::newRow("going to sleep only") << true << QList<bool>{true} << 0;
    QTest::newRow("two wakes") << true << QList<bool>{true, false, true, false} << 2;
    QTest::newRow("wake sent by another connection") << false << QList<bool>{true, false} << 0;
}

// A stand-in login manager owns org.freedesktop.login1 on the private system bus and emits
// PrepareForSleep as logind does; only its waking (false) counts, and only from it.
void TestResumeWatch::sleepSignal()
{
    QFETCH(bool, fromLogin1);
    QFETCH(QList<bool>, sent);
    QFETCH(int, resumes);

    static int round = 0;
    ++round;
    QDBusConnection manager = m_bus->connect(QStringLiteral("login1-%1").arg(round));
    QVERIFY(manager.isConnected());
    QVERIFY(manager.registerService(login1));
    // Also when a row fails: the next one owns the name again.
    const auto release = qScopeGuard([&] { manager.unregisterService(login1); });
    QDBusConnection other = m_bus->connect(QStringLiteral("other-%1").arg(round));
    QVERIFY(other.isConnected());
    QDBusConnection sender = fromLogin1 ? manager : other;

    ResumeWatch watch(QDBusConnection::systemBus());
    QVERIFY(watch.watchesSleep());
    // Qt asks the bus for the watched name's owner without waiting for the answer, and drops
    // the name's signals until it has it. A call on the same connection, answered after that
    // question, makes sure the owner is known before anything is sent.
    QCOMPARE(QDBusConnection::systemBus().interface()->serviceOwner(login1).value(),
             manager.baseService());
    QSignalSpy resumed(&watch, &ResumeWatch::resumed);
    Marker marker;
    QVERIFY(QDBusConnection::systemBus().connect(QString(), probePath, probeInterface,
                                                 QStringLiteral("Done"), &marker, SLOT(mark())));

    for (const bool sleeping : sent) {
        QDBusMessage message = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        message << sleeping;
        QVERIFY(sender.send(message));
    }
    QVERIFY(
        sender.send(QDBusMessage::createSignal(probePath, probeInterface, QStringLiteral("Done"))));
    QTRY_COMPARE_WITH_TIMEOUT(marker.seen, 1, 10000);
    QCOMPARE(resumed.size(), resumes);

    QDBusConnection::systemBus().disconnect(QString(), probePath, probeInterface,
                                            QStringLiteral("Done"), &marker, SLOT(mark()));
}

void TestResumeWatch::reachability_data()
{
    using R = QNetworkInformation::Reachability;
    QTest::addColumn<QList<R>>("reports");
    QTest::addColumn<int>("resumes");

    QTest::newRow("first report online") << QList<R>{R::Online} << 0;
    QTest::newRow("offline then online") << QList<R>{R::Online, R::Disconnected, R::Online} << 1;
    QTest::newRow("local network then online") << QList<R>{R::Local, R::Online} << 1;
    QTest::newRow("site then online") << QList<R>{R::Site, R::Online} << 1;
    QTest::newRow("online twice") << QList<R>{R::Disconnected, R::Online, R::Online} << 1;
    QTest::newRow("back online twice")
        << QList<R>{R::Disconnected, R::Online, R::Local, R::Online} << 2;
    QTest::newRow("unknown then online") << QList<R>{R::Disconnected, R::Unknown, R::Online} << 0;
    QTest::newRow("offline only") << QList<R>{R::Online, R::Disconnected} << 0;
}

// The network coming back is a resume; the first word of the network information, or a
// report that repeats, is not.
void TestResumeWatch::reachability()
{
    using R = QNetworkInformation::Reachability;
    QFETCH(QList<R>, reports);
    QFETCH(int, resumes);
    ResumeWatch watch{QDBusConnection(QString())};
    QVERIFY(!watch.watchesSleep());
    QSignalSpy resumed(&watch, &ResumeWatch::resumed);
    for (const R r : reports)
        watch.setReachability(r);
    QCOMPARE(resumed.size(), resumes);
}

QTEST_GUILESS_MAIN(TestResumeWatch)
#include "tst_resumewatch.moc"
