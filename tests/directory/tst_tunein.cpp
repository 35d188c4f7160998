// Tune-in by a station's origin, against nginx on loopback: radio-browser's url lookup, the
// classic playlist, and the stored address of a station of the user's own.
#include "directory/tunein.h"
#include "tests/support/nginxserver.h"
#include "tunecatchversion.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Each uuid selects one kind of answer from the server set up in initTestCase(): the first five
// have a file under url/, failingUuid has a location that returns 500, and unknownUuid has
// neither, so try_files ends in 404. Keep them to lower-case hex digits and dashes, because the
// nginx location for lookups matches nothing else.
const QString okUuid = QStringLiteral("0f2a6c1e-5b1d-4c8e-9a31-2d7e6b5c4a01");
const QString oldOkUuid = QStringLiteral("1b7e3d5f-2a4c-4e6b-8d0f-3a5c7e9b1d02");
const QString ftpUuid = QStringLiteral("3d1f5e7a-9c2b-4a6d-8f0e-1b3c5d7e9f05");
const QString notOkUuid = QStringLiteral("7c4e9b2a-0d3f-4e51-8b6a-93f1c2d4e5b2");
const QString notJsonUuid = QStringLiteral("9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c66");
const QString failingUuid = QStringLiteral("b9d81f40-6e2c-47a3-a5d7-1c0e8f3b2a93");
const QString unknownUuid = QStringLiteral("c0ffee00-1234-4567-89ab-cdef01234567");

// The uuid may be left out for sources that are looked up without one, such as a classic or user
// station; it is then a null string.
StationOrigin origin(const QString &source, const QString &uuid = QString())
{
    StationOrigin o;
    o.source = source;
    o.uuid = uuid;
    return o;
}

} // namespace

// One nginx and one network manager serve the whole run, while init() gives each data row a fresh
// TuneIn. The tests judge TuneIn from outside: by its signals, by isPending() and by the request
// lines nginx logged.
class TestTuneIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void radioBrowserLookup_data();
    void radioBrowserLookup();
    void storedAddressNeedsNoRequest_data();
    void storedAddressNeedsNoRequest();
    void classicTuneInStays();
    void laterTuneInMakesEarlierStale_data();
    void laterTuneInMakesEarlierStale();
    void cancelSilencesEveryKind_data();
    void cancelSilencesEveryKind();
    void silentServiceFallsBackToStoredAddress_data();
    void silentServiceFallsBackToStoredAddress();

private:
    // Requests nginx has logged since init().
    QStringList newRequests() const { return m_nginx.requests().mid(m_requestsBefore); }

    // Declared before m_nginx and so destroyed after it: the server's second log, agents.log, lies
    // in this folder.
    QTemporaryDir m_home;
    NginxServer m_nginx;
    QNetworkAccessManager m_network;
    // Declared after m_network so that it is destroyed first, since it was given a pointer to that
    // manager.
    std::unique_ptr<TuneIn> m_tuner;
    // Length of the request log when the current row began. The log grows over the whole run, so
    // newRequests() skips this many entries to see the row's own requests.
    qsizetype m_requestsBefore = 0;
};

void TestTuneIn::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    // As the window sets it: redirects are followed by WebFetch, never by the manager.
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

    // radio-browser's answer to /json/url/UUID, in its documented shape.
    m_nginx.addFile(QStringLiteral("url/%1.json").arg(okUuid),
                    R"({"ok": true, "message": "retrieved station url", "stationuuid": ")" +
                        okUuid.toLatin1() +
                        R"(", "name": "Night Owl Jazz", "url": "http://127.0.0.1:18000/jazz"})");
    // Here ok is the text "true" rather than a boolean, and the url is https; the lookup has to
    // accept both.
    m_nginx.addFile(QStringLiteral("url/%1.json").arg(oldOkUuid),
                    R"({"ok": "true", "message": "retrieved station url", )"
                    R"("url": "https://127.0.0.1:18443/old"})");
    // This answer is well formed and says ok, so the scheme of the url is the one thing that rules
    // it out.
    m_nginx.addFile(QStringLiteral("url/%1.json").arg(ftpUuid),
                    R"({"ok": true, "message": "retrieved station url", )"
                    R"("url": "ftp://127.0.0.1/station.mp3"})");
    m_nginx.addFile(QStringLiteral("url/%1.json").arg(notOkUuid),
                    R"({"ok": false, "message": "did not find station with matching id"})");
    // Served with status 200, so the status does not tell it from a good answer; parsing the body
    // has to fail.
    m_nginx.addFile(QStringLiteral("url/%1.json").arg(notJsonUuid),
                    "<html><body>502 Bad Gateway</body></html>");
    m_nginx.addFile(QStringLiteral("sbin/tunein-station.pls"),
                    "[playlist]\nnumberofentries=1\nFile1=http://127.0.0.1:18000/classic\n");
    // nginx prefers an exact location to a regular expression, so failingUuid gets its 500
    // although the lookup pattern matches it too. The playlist location compares the path without
    // the query, so any station id receives the same file. Both values go into one arg() call,
    // which replaces them in a single pass; the $1 belongs to nginx and is left alone.
    QVERIFY2(m_nginx.start(QStringLiteral(
                               // Both logs: the fixture's for requests(), one of ours for
                               // the User-Agent.
                               "access_log access.log;\n"
                               "access_log %1/agents.log combined;\n"
                               "location = /json/url/%2 { return 500; }\n"
                               "location ~ ^/json/url/([0-9a-f-]+)$ {\n"
                               "  default_type application/json;\n"
                               "  try_files /url/$1.json =404;\n"
                               "}\n"
                               "location = /sbin/tunein-station.pls {\n"
                               "  try_files /sbin/tunein-station.pls =404;\n"
                               "}\n")
                               .arg(m_home.path(), failingUuid)),
             qPrintable(m_nginx.errorText()));
}

// Qt Test runs this before each data row, not just once per test function.
void TestTuneIn::init()
{
    // A new object also drops what the previous row changed, such as the 300 ms timeout and the
    // silent server's address in silentServiceFallsBackToStoredAddress().
    m_tuner = std::make_unique<TuneIn>(&m_network);
    // The two base addresses end in one slash and in two. The tests compare whole request lines
    // such as "GET /json/url/UUID HTTP/1.1", so a base joined on without trimming its slashes
    // would fail there.
    m_tuner->setDirectoryUrl(m_nginx.url() + QStringLiteral("/"));
    m_tuner->setRadioBrowserUrl(m_nginx.url() + QStringLiteral("//"));
    m_requestsBefore = m_nginx.requests().size();
}

void TestTuneIn::radioBrowserLookup_data()
{
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("address"); // empty: unavailable

    const QString stored = QStringLiteral("http://127.0.0.1:18000/stored");
    QTest::newRow("ok") << okUuid << stored << "http://127.0.0.1:18000/jazz";
    QTest::newRow("ok as a string") << oldOkUuid << stored << "https://127.0.0.1:18443/old";
    QTest::newRow("upper-case uuid asked in canonical form")
        << okUuid.toUpper() << stored << "http://127.0.0.1:18000/jazz";
    // No usable answer: the stored address plays.
    QTest::newRow("not a web address") << ftpUuid << stored << stored;
    QTest::newRow("not ok") << notOkUuid << stored << stored;
    QTest::newRow("not JSON") << notJsonUuid << stored << stored;
    QTest::newRow("server error") << failingUuid << stored << stored;
    QTest::newRow("not found") << unknownUuid << stored << stored;
    // With no stored address to fall back on, the failed lookup has to end in unavailable().
    QTest::newRow("server error, nothing stored") << failingUuid << ""
                                                  << "";
    // The fallback is held to the same rule as the looked-up url: an ftp address is not handed
    // out, so the result is unavailable().
    QTest::newRow("not found, stored is no web address") << unknownUuid << "ftp://127.0.0.1/x.mp3"
                                                         << "";
}

// Runs one lookup per row and expects exactly one outcome, either addressFound() or unavailable(),
// followed by checks on the pending state, the request line and the User-Agent.
void TestTuneIn::radioBrowserLookup()
{
    QFETCH(QString, uuid);
    QFETCH(QString, stored);
    QFETCH(QString, address);
    QSignalSpy found(m_tuner.get(), &TuneIn::addressFound);
    QSignalSpy unavailable(m_tuner.get(), &TuneIn::unavailable);
    QSignalSpy pending(m_tuner.get(), &TuneIn::pendingChanged);

    // radio-browser is always asked first (the request counts the listen).
    m_tuner->tuneIn(QStringLiteral("42"), origin(RadioBrowserSource, uuid), stored);
    QVERIFY(m_tuner->isPending());
    // Waits for the sum of both signals, so a wrong outcome ends the wait at once and fails in the
    // comparison below instead of using up the ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(found.size() + unavailable.size(), 1, 10000);
    if (address.isEmpty()) {
        QCOMPARE(unavailable.size(), 1);
    } else {
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).at(0).toString(), address);
    }
    QVERIFY(!m_tuner->isPending());
    // Two changes: to pending when tuneIn() is called, and back when the outcome is known.
    QCOMPARE(pending.size(), 2);
    QCOMPARE(pending.at(1).at(0).toBool(), false);
    // Exactly one request, also in the rows that fall back, so a failed lookup is not repeated.
    // The uuid is compared in lower case, which is what the upper-case row is about.
    QCOMPARE(newRequests(),
             QStringList{QStringLiteral("GET /json/url/%1 HTTP/1.1").arg(uuid.toLower())});

    QFile agents(m_home.path() + QStringLiteral("/agents.log"));
    QVERIFY(agents.open(QIODevice::ReadOnly));
    // Without trimmed() the final newline would leave an empty last element, and the check below
    // would look at that instead of the newest entry.
    const QList<QByteArray> lines = agents.readAll().trimmed().split('\n');
    // In nginx's combined format the User-Agent is the last quoted field, so the end of the line
    // is enough. Earlier rows' entries are still in the file, hence the last line.
    QVERIFY(lines.last().endsWith("\"Tunecatch/" TUNECATCH_VERSION "\""));
}

void TestTuneIn::storedAddressNeedsNoRequest_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("available");

    QTest::newRow("user station") << QString(UserSource) << QString()
                                  << "http://127.0.0.1:18000/mine" << true;
    QTest::newRow("radio-browser without uuid")
        << QString(RadioBrowserSource) << QString() << "https://127.0.0.1:18443/rb" << true;
    // This text holds slashes and dots that would lead the request to another path on the server.
    // It has to be treated as no uuid at all, leaving the stored address.
    QTest::newRow("radio-browser with a uuid that is none")
        << QString(RadioBrowserSource) << "../stations/search"
        << "http://127.0.0.1:18000/rb" << true;
    QTest::newRow("stored address not a web address")
        << QString(UserSource) << QString() << "file:///etc/passwd" << false;
    QTest::newRow("nothing stored") << QString(UserSource) << QString() << QString() << false;
}

// Covers the tune-ins that are settled from the stored address alone. They must look the same to a
// caller as a fetched one: pending first, then a single signal from the event loop.
void TestTuneIn::storedAddressNeedsNoRequest()
{
    QFETCH(QString, source);
    QFETCH(QString, uuid);
    QFETCH(QString, stored);
    QFETCH(bool, available);
    QSignalSpy found(m_tuner.get(), &TuneIn::addressFound);
    QSignalSpy unavailable(m_tuner.get(), &TuneIn::unavailable);
    QSignalSpy pending(m_tuner.get(), &TuneIn::pendingChanged);

    StationOrigin o;
    o.source = source;
    o.uuid = uuid;
    m_tuner->tuneIn(QStringLiteral("7"), o, stored);
    // The answer comes from the event loop, as a fetched one does, never from inside the call.
    QCOMPARE(found.size() + unavailable.size(), 0);
    QVERIFY(m_tuner->isPending());
    QTRY_COMPARE_WITH_TIMEOUT(found.size() + unavailable.size(), 1, 5000);
    // The sum is already 1, so this also settles unavailable(): 0 addresses found means it was the
    // one signal sent.
    QCOMPARE(found.size(), available ? 1 : 0);
    if (available)
        QCOMPARE(found.at(0).at(0).toString(), stored);
    QVERIFY(!m_tuner->isPending());
    QCOMPARE(pending.size(), 2);
    // An empty list proves that nothing reached nginx, neither a lookup nor a playlist request.
    QCOMPARE(newRequests(), QStringList());
}

void TestTuneIn::classicTuneInStays()
{
    QSignalSpy found(m_tuner.get(), &TuneIn::addressFound);
    // The id holds a space, an ampersand and an equals sign. Unescaped, the ampersand would end
    // the id and begin a second parameter, so the log has to show id=1%202%26x%3Dy.
    m_tuner->tuneIn(QStringLiteral("1 2&x=y"));
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, 10000);
    QCOMPARE(found.at(0).at(0).toString(), QStringLiteral("http://127.0.0.1:18000/classic"));

    // A classic station chosen with its origin goes the same way, whatever address is stored.
    m_tuner->tuneIn(QStringLiteral("5"), origin(ClassicSource),
                    QStringLiteral("http://127.0.0.1:18000/stored"));
    // The spy still holds the first answer, so the second one brings the count to 2 and sits at
    // index 1.
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 2, 10000);
    QCOMPARE(found.at(1).at(0).toString(), QStringLiteral("http://127.0.0.1:18000/classic"));
    QCOMPARE(newRequests(),
             (QStringList{QStringLiteral("GET /sbin/tunein-station.pls?id=1%202%26x%3Dy HTTP/1.1"),
                          QStringLiteral("GET /sbin/tunein-station.pls?id=5 HTTP/1.1")}));
}

void TestTuneIn::laterTuneInMakesEarlierStale_data()
{
    QTest::addColumn<QString>("firstSource");
    QTest::addColumn<QString>("secondSource");

    QTest::newRow("stored address, then radio-browser")
        << QString(UserSource) << QString(RadioBrowserSource);
    QTest::newRow("radio-browser, then stored address")
        << QString(RadioBrowserSource) << QString(UserSource);
    QTest::newRow("classic, then radio-browser")
        << QString(ClassicSource) << QString(RadioBrowserSource);
    QTest::newRow("stored address, then stored address")
        << QString(UserSource) << QString(UserSource);
}

// Both tune-ins are made before the event loop runs again, so the first cannot have been answered
// when the second replaces it. Just the second may report an address.
void TestTuneIn::laterTuneInMakesEarlierStale()
{
    QFETCH(QString, firstSource);
    QFETCH(QString, secondSource);
    QSignalSpy found(m_tuner.get(), &TuneIn::addressFound);
    QSignalSpy unavailable(m_tuner.get(), &TuneIn::unavailable);
    QSignalSpy pending(m_tuner.get(), &TuneIn::pendingChanged);

    StationOrigin first;
    first.source = firstSource;
    // The two uuids lead to different urls, /jazz and /old, and the stored addresses differ as
    // well, so the address that arrives shows which tune-in and which path it came from.
    first.uuid = okUuid;
    StationOrigin second;
    second.source = secondSource;
    second.uuid = oldOkUuid;
    m_tuner->tuneIn(QStringLiteral("1"), first, QStringLiteral("http://127.0.0.1:18000/first"));
    m_tuner->tuneIn(QStringLiteral("2"), second, QStringLiteral("http://127.0.0.1:18000/second"));
    // A radio-browser station reports the url from the lookup, not its stored address; a user
    // station has just the stored one.
    const QString expected = secondSource == UserSource
                                 ? QStringLiteral("http://127.0.0.1:18000/second")
                                 : QStringLiteral("https://127.0.0.1:18443/old");
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, 10000);
    QCOMPARE(found.at(0).at(0).toString(), expected);
    // Give a stale answer every chance to arrive: a third tune-in that goes to the server
    // comes back after anything sent before it.
    m_tuner->tuneIn(QStringLiteral("3"), origin(RadioBrowserSource, notOkUuid), QString());
    QTRY_COMPARE_WITH_TIMEOUT(unavailable.size(), 1, 10000);
    QCOMPARE(found.size(), 1);
    // One pending stretch per run of tune-ins.
    QCOMPARE(pending.size(), 4);
}

void TestTuneIn::cancelSilencesEveryKind_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("classic") << QString(ClassicSource);
    QTest::newRow("radio-browser") << QString(RadioBrowserSource);
    QTest::newRow("stored address") << QString(UserSource);
}

// Cancels each kind of tune-in before the event loop can deliver its answer, then runs a further
// lookup to give a leftover answer time to show up.
void TestTuneIn::cancelSilencesEveryKind()
{
    QFETCH(QString, source);
    QSignalSpy found(m_tuner.get(), &TuneIn::addressFound);
    QSignalSpy unavailable(m_tuner.get(), &TuneIn::unavailable);
    QSignalSpy pending(m_tuner.get(), &TuneIn::pendingChanged);

    m_tuner->tuneIn(QStringLiteral("1"), origin(source, okUuid),
                    QStringLiteral("http://127.0.0.1:18000/mine"));
    m_tuner->cancel();
    // No event loop runs between cancel() and these checks, so the pending state has to be
    // cleared, and its signal sent, inside the call.
    QVERIFY(!m_tuner->isPending());
    QCOMPARE(pending.size(), 2);
    m_tuner->tuneIn(QStringLiteral("3"), origin(RadioBrowserSource, notOkUuid), QString());
    QTRY_COMPARE_WITH_TIMEOUT(unavailable.size(), 1, 10000);
    // The later lookup has no address to give, so anything found here could have come just from
    // the cancelled tune-in.
    QCOMPARE(found.size(), 0);
}

void TestTuneIn::silentServiceFallsBackToStoredAddress_data()
{
    QTest::addColumn<bool>("stale");
    QTest::newRow("falls back") << false;
    QTest::newRow("a later tune-in makes the timeout stale") << true;
}

// A radio-browser server that takes the connection and never answers: after the lookup's
// timeout the stored address plays, and the request is given up.
void TestTuneIn::silentServiceFallsBackToStoredAddress()
{
    QFETCH(bool, stale);
    QTcpServer silent;
    // Connections wait in the listen backlog: never accepted, never read.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    // The system still completes connections to a listening socket, so the client connects and
    // sends its request but gets no reply. A closed port would be refused at once and would not
    // test the timeout.
    silent.pauseAccepting();
    m_tuner->setRadioBrowserUrl(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    m_tuner->setRadioBrowserTimeout(300);
    QSignalSpy found(m_tuner.get(), &TuneIn::addressFound);
    QSignalSpy unavailable(m_tuner.get(), &TuneIn::unavailable);
    QSignalSpy pending(m_tuner.get(), &TuneIn::pendingChanged);

    // Started before tuneIn(), so the time measured covers the whole wait.
    QElapsedTimer clock;
    clock.start();
    m_tuner->tuneIn(QStringLiteral("42"), origin(RadioBrowserSource, okUuid),
                    QStringLiteral("http://127.0.0.1:18000/stored"));
    if (stale) {
        // A user station chosen meanwhile: only its address is reported, once.
        m_tuner->tuneIn(QStringLiteral("43"), origin(UserSource),
                        QStringLiteral("http://127.0.0.1:18000/mine"));
        QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, 5000);
        // Past the first lookup's timeout nothing more comes.
        QVERIFY(!found.wait(600));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).at(0).toString(), QStringLiteral("http://127.0.0.1:18000/mine"));
        QCOMPARE(unavailable.size(), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, 5000);
    // The bound is 50 ms below the 300 ms timeout to allow for timer inaccuracy. It shows that the
    // stored address was held back until the lookup had its chance.
    QVERIFY2(clock.elapsed() >= 250, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(found.at(0).at(0).toString(), QStringLiteral("http://127.0.0.1:18000/stored"));
    QCOMPARE(unavailable.size(), 0);
    QVERIFY(!m_tuner->isPending());
    QCOMPARE(pending.size(), 2);
}

// Supplies a core application without a GUI, whose event loop the network replies and timers need.
// The moc include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTuneIn)
#include "tst_tunein.moc"
