/*
 * Tests what DesktopNotifier sends over D-Bus, seen from the receiving side. Each test gets a
 * private bus from init() and, on it, a Python server process that owns
 * org.freedesktop.Notifications and logs the calls it receives, one JSON object per line. The
 * tests drive a notifier through m_connection, wait for its notified signal or for the log to
 * grow, then read the log back with calls(). Order matters: bus, server and connection come up in
 * that order, and the server and the connection go before the bus.
 */
#include "desktop/notifier.h"
#include "privatebus.h"

#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

class TestDesktopNotifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneNotificationPerTitle();
    void titlesInQuickSuccession();
    void coverUpdatesInPlace();
    void announcementStandsApart();
    void silentCases_data();
    void silentCases();

private:
    // Reads the whole log again at each call, so a test can poll it while the server is still
    // running.
    QList<QJsonObject> calls() const;

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_server;
    // Lies inside m_dir. The server process writes this file and calls() reads it, so the two
    // share nothing but the path.
    QString m_log;
    // QDBusConnection has no default constructor, so the field needs some name until init()
    // assigns the real connection.
    QDBusConnection m_connection{QString()};
    // Goes into the connection's name: notifier1 for the first init(), notifier2 for the next. Qt
    // looks connections up by name within the process, so a repeated name could bring back an
    // earlier test's connection.
    int m_round = 0;
};

void TestDesktopNotifier::initTestCase()
{
    // Keeps QStandardPaths away from the user's own files. findExecutable() searches PATH and is
    // not affected by it.
    QStandardPaths::setTestModeEnabled(true);
    // Qt Test runs no test function once initTestCase() has failed, so a missing daemon gives one
    // clear message instead of a failure per test.
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QFAIL("dbus-daemon is needed (package dbus-daemon)");
}

// A fresh bus and notification server per test, so each test's log starts empty and its
// ids start at 1.
void TestDesktopNotifier::init()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY2(m_bus->start(), qPrintable(m_bus->error()));
    m_dir = std::make_unique<QTemporaryDir>();
    m_log = m_dir->filePath(QStringLiteral("notify.log"));
    m_server = std::make_unique<QProcess>();
    // The child process finds the private bus through its environment; with the test's own it
    // would look for the user's session bus.
    m_server->setProcessEnvironment(m_bus->environment());
    // Only standard error is passed through. Standard output has to stay readable here, because
    // the server reports on it that it is ready.
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's interpreter: python3-dbus and python3-gi are installed for it, not for
    // another python3 that may come first on PATH.
    const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStringLiteral("python3");
    m_server->start(python, {QStringLiteral(TUNECATCH_NOTIFY_STANDIN), m_log});
    QVERIFY(m_server->waitForStarted(5000));
    QByteArray said;
    // One limit for all reads together: each wait below gets only what is left of the 15 seconds.
    const QDeadlineTimer deadline(15000);
    // Output can arrive in pieces, such as "rea" and then "dy\n", so it is collected in said and
    // searched as a whole. The loop also ends when the time is up or the process dies, and the
    // check after it then prints what did arrive.
    while (!said.contains("ready\n") && m_server->waitForReadyRead(int(deadline.remainingTime())))
        said += m_server->readAllStandardOutput();
    QVERIFY2(said.contains("ready\n"), said.constData());
    m_connection = m_bus->connect(QStringLiteral("notifier%1").arg(++m_round));
    // Makes sure the server really owns the name before a notifier sends to it.
    QVERIFY(m_connection.interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.Notifications")));
}

void TestDesktopNotifier::cleanup()
{
    // Null until init() has a running bus, since the process is created only after that check.
    if (m_server) {
        m_server->terminate();
        // The server gets five seconds to end by itself before it is killed.
        if (!m_server->waitForFinished(5000))
            m_server->kill();
        // Waits for a killed process to be gone, so that the QProcess is not destroyed while its
        // child still runs. It returns at once if the child has already ended.
        m_server->waitForFinished(5000);
    }
    m_server.reset();
    // Lets go of the connection before the bus it belongs to is taken down.
    m_connection = QDBusConnection(QString());
    m_bus.reset();
    m_dir.reset();
}

// A log that cannot be opened gives an empty list, the same as no calls. Blank lines are skipped,
// but a line that is not valid JSON still counts, as an empty object.
QList<QJsonObject> TestDesktopNotifier::calls() const
{
    QList<QJsonObject> result;
    QFile file(m_log);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty())
            result.append(QJsonDocument::fromJson(line).object());
    }
    return result;
}

void TestDesktopNotifier::oneNotificationPerTitle()
{
    QTemporaryDir cache;
    // The file is never created: the test compares only the path that reaches the server.
    const QString cover = cache.filePath(QStringLiteral("cover.png"));
    DesktopNotifier notifier(m_connection);
    notifier.setEnabled(true);
    QSignalSpy notified(&notifier, &DesktopNotifier::notified);

    notifier.showTitle(QStringLiteral("Kestrel Bay - Low Tide"), QStringLiteral("Rock & Roll FM"),
                       QString());
    // Waiting for the answer means the notifier knows the first id before the second title comes;
    // titlesInQuickSuccession() covers the other order.
    QVERIFY(notified.wait(10000));
    notifier.showTitle(QStringLiteral("Marsh Lights - Fen Song"), QStringLiteral("Rock & Roll FM"),
                       cover);
    QVERIFY(notified.wait(10000));

    const QList<QJsonObject> log = calls();
    QCOMPARE(log.size(), 2);
    const QJsonObject first = log[0];
    QCOMPARE(first[QLatin1String("app_name")].toString(), QStringLiteral("Tunecatch"));
    QCOMPARE(first[QLatin1String("app_icon")].toString(), QStringLiteral("tunecatch"));
    QCOMPARE(first[QLatin1String("replaces_id")].toInt(), 0);
    QCOMPARE(first[QLatin1String("summary")].toString(), QStringLiteral("Kestrel Bay - Low Tide"));
    // The server reads markup in the body: the station's "&" must arrive escaped.
    QCOMPARE(first[QLatin1String("body")].toString(), QStringLiteral("Rock &amp; Roll FM"));
    QVERIFY(!first[QLatin1String("hints")].toObject().contains(QLatin1String("image-path")));

    const QJsonObject second = log[1];
    // The second call names the first one's id, and the server answers with that same id, so the
    // desktop shows one notification throughout.
    QCOMPARE(second[QLatin1String("replaces_id")].toInt(), first[QLatin1String("id")].toInt());
    QCOMPARE(second[QLatin1String("id")].toInt(), first[QLatin1String("id")].toInt());
    QCOMPARE(second[QLatin1String("summary")].toString(),
             QStringLiteral("Marsh Lights - Fen Song"));
    QCOMPARE(second[QLatin1String("hints")].toObject()[QLatin1String("image-path")].toString(),
             cover);
    QCOMPARE(notifier.notificationId(), uint(first[QLatin1String("id")].toInt()));
}

// The second title comes before the server has answered the first: it must still replace
// the first notification, not open a second one beside it.
void TestDesktopNotifier::titlesInQuickSuccession()
{
    DesktopNotifier notifier(m_connection);
    notifier.setEnabled(true);
    QSignalSpy notified(&notifier, &DesktopNotifier::notified);
    // The three calls run without a return to the event loop, so no answer from the server can be
    // handled between them.
    notifier.showTitle(QStringLiteral("A - One"), QStringLiteral("Demo FM"), QString());
    notifier.showTitle(QStringLiteral("B - Two"), QStringLiteral("Demo FM"), QString());
    notifier.showTitle(QStringLiteral("C - Three"), QStringLiteral("Demo FM"), QString());
    // Two signals for three titles: A goes out at once, B is overtaken by C during the wait, and C
    // is sent with A's id as replaces_id.
    QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 2, 10000);

    const QList<QJsonObject> log = calls();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0][QLatin1String("summary")].toString(), QStringLiteral("A - One"));
    QCOMPARE(log[1][QLatin1String("summary")].toString(), QStringLiteral("C - Three"));
    QCOMPARE(log[1][QLatin1String("replaces_id")].toInt(), log[0][QLatin1String("id")].toInt());
}

// An announcement is a notification of its own: it replaces nothing, and the next title
// replaces the title's notification, not the announcement.
void TestDesktopNotifier::announcementStandsApart()
{
    DesktopNotifier notifier(m_connection);
    notifier.setEnabled(true);
    QSignalSpy notified(&notifier, &DesktopNotifier::notified);
    notifier.showTitle(QStringLiteral("A - One"), QStringLiteral("Demo FM"), QString());
    QVERIFY(notified.wait(10000));
    notifier.announce(QStringLiteral("Wishlist song caught"),
                      QStringLiteral("Caught \"B - Two\" from R&B FM: /music/B - Two.mp3"));
    // The announcement is awaited in the log rather than through the signal, which the test uses
    // only for titles.
    QTRY_COMPARE_WITH_TIMEOUT(calls().size(), 2, 10000);
    notifier.showTitle(QStringLiteral("C - Three"), QStringLiteral("Demo FM"), QString());
    QVERIFY(notified.wait(10000));

    const QList<QJsonObject> log = calls();
    QCOMPARE(log.size(), 3);
    QCOMPARE(log[1][QLatin1String("replaces_id")].toInt(), 0);
    QVERIFY(log[1][QLatin1String("id")].toInt() != log[0][QLatin1String("id")].toInt());
    QCOMPARE(log[1][QLatin1String("summary")].toString(), QStringLiteral("Wishlist song caught"));
    QCOMPARE(log[1][QLatin1String("body")].toString(),
             QStringLiteral("Caught &quot;B - Two&quot; from R&amp;B FM: /music/B - Two.mp3"));
    QCOMPARE(log[2][QLatin1String("replaces_id")].toInt(), log[0][QLatin1String("id")].toInt());
    QCOMPARE(notifier.notificationId(), uint(log[0][QLatin1String("id")].toInt()));

    // Off, nothing is announced.
    notifier.setEnabled(false);
    notifier.announce(QStringLiteral("Wishlist song caught"), QStringLiteral("x"));
    notifier.setEnabled(true);
    notifier.showTitle(QStringLiteral("D - Four"), QStringLiteral("Demo FM"), QString());
    // Messages from one connection arrive in order, so once this title is answered an announcement
    // sent while off would already be logged, making five calls instead of four.
    QVERIFY(notified.wait(10000));
    QCOMPARE(calls().size(), 4);
}

void TestDesktopNotifier::coverUpdatesInPlace()
{
    QTemporaryDir cache;
    const QString cover = cache.filePath(QStringLiteral("Kestrel Bay - Low Tide.png"));
    DesktopNotifier notifier(m_connection);
    notifier.setEnabled(true);
    QSignalSpy notified(&notifier, &DesktopNotifier::notified);
    notifier.showTitle(QStringLiteral("Kestrel Bay - Low Tide"), QStringLiteral("Demo FM"),
                       QString());
    QVERIFY(notified.wait(10000));
    // Only the path is passed: the second call must repeat the title and station the notifier kept
    // from showTitle().
    notifier.updateCover(cover);
    QVERIFY(notified.wait(10000));

    const QList<QJsonObject> log = calls();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[1][QLatin1String("replaces_id")].toInt(), log[0][QLatin1String("id")].toInt());
    QCOMPARE(log[1][QLatin1String("summary")].toString(), QStringLiteral("Kestrel Bay - Low Tide"));
    QCOMPARE(log[1][QLatin1String("body")].toString(), QStringLiteral("Demo FM"));
    QCOMPARE(log[1][QLatin1String("hints")].toObject()[QLatin1String("image-path")].toString(),
             cover);
}

// What must not reach the server. Every row ends with one enabled title; the server's
// log then holds exactly that one call, so anything sent before it would show.
void TestDesktopNotifier::silentCases_data()
{
    // The text selects a branch in silentCases(). A new row needs a branch there too: without one
    // only the last title is sent and the row passes without testing anything.
    QTest::addColumn<QString>("case_");
    QTest::newRow("disabled") << "disabled";
    QTest::newRow("cover before any title") << "cover first";
    QTest::newRow("enabled, then disabled") << "switched off";
    QTest::newRow("no bus") << "no bus";
}

void TestDesktopNotifier::silentCases()
{
    QFETCH(QString, case_);
    QTemporaryDir cache;
    const QString cover = cache.filePath(QStringLiteral("c.png"));
    // Nothing listens at this socket path, so the connection is never made. The notifier must take
    // the calls all the same and keep its id at 0.
    if (case_ == QLatin1String("no bus")) {
        const QDBusConnection none = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=") + cache.filePath(QStringLiteral("no-bus")),
            QStringLiteral("nobus"));
        DesktopNotifier offline(none);
        offline.setEnabled(true);
        offline.showTitle(QStringLiteral("A - One"), QStringLiteral("Demo FM"), cover);
        offline.updateCover(cover);
        QCOMPARE(offline.notificationId(), 0u);
        QDBusConnection::disconnectFromBus(QStringLiteral("nobus"));
    }

    DesktopNotifier notifier(m_connection);
    QSignalSpy notified(&notifier, &DesktopNotifier::notified);
    if (case_ == QLatin1String("disabled")) {
        notifier.showTitle(QStringLiteral("A - One"), QStringLiteral("Demo FM"), QString());
        notifier.updateCover(cover);
    } else if (case_ == QLatin1String("cover first")) {
        notifier.setEnabled(true);
        notifier.updateCover(cover);
    } else if (case_ == QLatin1String("switched off")) {
        notifier.setEnabled(true);
        notifier.setEnabled(false);
        notifier.showTitle(QStringLiteral("A - One"), QStringLiteral("Demo FM"), QString());
    }
    // Switching on must not bring back what was shown while off, so the title below has to be the
    // first call the server sees.
    notifier.setEnabled(true);
    notifier.showTitle(QStringLiteral("Z - Last"), QStringLiteral("Demo FM"), QString());
    QVERIFY(notified.wait(10000));
    const QList<QJsonObject> log = calls();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0][QLatin1String("summary")].toString(), QStringLiteral("Z - Last"));
    QCOMPARE(log[0][QLatin1String("replaces_id")].toInt(), 0);
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "tst_desktopnotifier.moc"
