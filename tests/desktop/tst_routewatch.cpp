#include "desktop/resumewatch.h"
#include "desktop/routewatch.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{
// Tables as this kernel writes them (header, then one line a route).
const QByteArray v4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
const QByteArray v4Default = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
const QByteArray v4Subnet = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
const QByteArray v4DefaultDown = "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
const QByteArray v4Unreachable = "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n";
const QByteArray v6Default = "00000000000000000000000000000000 00 00000000000000000000000000000000 "
                             "00 fd000000000000000000000000000001 00000400 00000003 00000000 "
                             "00000003     eth0\n";
const QByteArray v6Link = "fe800000000000000000000000000000 40 00000000000000000000000000000000 "
                          "00 00000000000000000000000000000000 00000100 00000002 00000000 "
                          "00000001     eth0\n";
// The kernel's own "unreachable" default route on lo, present on every system with IPv6.
const QByteArray v6Reject = "00000000000000000000000000000000 00 00000000000000000000000000000000 "
                            "00 00000000000000000000000000000000 ffffffff 00000001 00000000 "
                            "00200200       lo\n";

// Why the test could not have a network of its own; empty when it has.
QString isolationProblem;

// Puts the process into a network namespace of its own (only lo, down, no routes), where the
// test may add and remove routes without touching the machine's. Before any thread.
QString isolateNetwork()
{
    if (geteuid() != 0)
        return QStringLiteral("a private network namespace needs root");
    if (unshare(CLONE_NEWNET) != 0)
        return QStringLiteral("unshare(CLONE_NEWNET): %1")
            .arg(QString::fromLocal8Bit(strerror(errno)));
    return QString();
}

QString ip(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ip"), arguments);
    if (!process.waitForFinished(10000))
        return QStringLiteral("ip %1 did not finish").arg(arguments.join(QLatin1Char(' ')));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("ip %1: %2")
            .arg(arguments.join(QLatin1Char(' ')),
                 QString::fromLocal8Bit(process.readAllStandardError()));
    return QString();
}
} // namespace

class TestRouteWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tables_data();
    void tables();
    void defaultRouteComingBackIsAResume();
};

void TestRouteWatch::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestRouteWatch::tables_data()
{
    QTest::addColumn<QByteArray>("ipv4");
    QTest::addColumn<QByteArray>("ipv6");
    QTest::addColumn<bool>("online");

    QTest::newRow("nothing") << QByteArray() << QByteArray() << false;
    QTest::newRow("headers only") << v4Header << QByteArray() << false;
    QTest::newRow("ipv4 default") << v4Header + v4Subnet + v4Default << v6Reject << true;
    QTest::newRow("ipv4 subnet only") << v4Header + v4Subnet << v6Link + v6Reject << false;
    QTest::newRow("ipv4 default not up") << v4Header + v4DefaultDown << QByteArray() << false;
    QTest::newRow("ipv4 unreachable default") << v4Header + v4Unreachable << QByteArray() << false;
    QTest::newRow("ipv6 default") << v4Header << v6Link + v6Default + v6Reject << true;
    QTest::newRow("ipv6 reject only") << v4Header << v6Reject << false;
    QTest::newRow("cut line") << v4Header + "eth0\t00000000\t010200C0\t0003" << QByteArray("0000")
                              << false;
    QTest::newRow("no newline at the end")
        << v4Header + v4Default.chopped(1) << QByteArray() << true;
}

void TestRouteWatch::tables()
{
    QFETCH(QByteArray, ipv4);
    QFETCH(QByteArray, ipv6);
    QFETCH(bool, online);
    QCOMPARE(hasDefaultRoute(ipv4, ipv6), online);
}

// The real kernel in a network namespace of the test's own: a default route appearing is the
// network coming back (one resume), its going is none, its return is the next one. IPv4 only:
// the kernel turns an IPv6 route through lo into a reject route, and this namespace has no
// other device (the IPv6 table is read the same way, as the table test shows).
void TestRouteWatch::defaultRouteComingBackIsAResume()
{
    if (!isolationProblem.isEmpty())
        QSKIP(qPrintable(isolationProblem));
    QString problem = ip({QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"),
                          QStringLiteral("up")});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QStringList route{QStringLiteral("-4"), QStringLiteral("route")};
    const QStringList defaultRoute{QStringLiteral("default"), QStringLiteral("dev"),
                                   QStringLiteral("lo")};

    // No bus: only the network is watched.
    ResumeWatch watch{QDBusConnection(QStringLiteral("no bus"))};
    QVERIFY(watch.watchNetwork());
    auto *routes = watch.findChild<RouteWatch *>();
    QVERIFY(routes);
    QVERIFY(!routes->hasDefaultRoute());
    QSignalSpy resumed(&watch, &ResumeWatch::resumed);
    QSignalSpy changed(routes, &RouteWatch::defaultRouteChanged);

    for (int round = 1; round <= 2; ++round) {
        problem = ip(route + QStringList{QStringLiteral("add")} + defaultRoute);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QTRY_COMPARE_WITH_TIMEOUT(resumed.size(), round, 10000);
        QCOMPARE(changed.size(), 2 * round - 1);
        QVERIFY(routes->hasDefaultRoute());

        problem = ip(route + QStringList{QStringLiteral("del")} + defaultRoute);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2 * round, 10000);
        QCOMPARE(changed.last().first().toBool(), false);
        QCOMPARE(resumed.size(), round);
    }
}

int main(int argc, char **argv)
{
    // Before QCoreApplication and before any thread.
    isolationProblem = isolateNetwork();
    QCoreApplication app(argc, argv);
    TestRouteWatch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_routewatch.moc"
