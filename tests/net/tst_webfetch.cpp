/*
 * Runs WebFetch against a local nginx, and against a listening socket that stays silent, to check
 * redirects, the size cap, headers, timeouts and stopping. The redirect, size and header tests go
 * through run(), which performs one fetch in the event loop and hands back its FetchResult; what
 * nginx saw is then compared with what the fetch reported. One nginx and one network manager serve
 * all tests, so requests are counted as a difference from a number taken beforehand. The replies
 * living under the manager tell whether a fetch is running or has cleaned up.
 */
#include "net/webfetch.h"
#include "tests/support/nginxserver.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtTest>

#include <memory>

class TestWebFetch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fetch_data();
    void fetch();
    void bodyCap_data();
    void bodyCap();
    void headersGoWithEveryRedirect();
    void silentServerTimesOut();
    void stoppedFetchStaysSilent_data();
    void stoppedFetchStaysSilent();

private:
    FetchResult run(const QUrl &url, const FetchLimits &limits,
                    const QByteArray &userAgent = QByteArray());
    QStringList accessLogLines() const;

    NginxServer nginx;
    QNetworkAccessManager manager;
};

void TestWebFetch::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The manager's default is to follow no redirect itself, so the hops and their limit are left
    // to WebFetch.
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

    nginx.addFile(QStringLiteral("hello.txt"), "hello from nginx\n");
    // The size sits right at the limits used in bodyCap_data(): a cap of 10000 and one of 9999.
    nginx.addFile(QStringLiteral("exact.bin"), QByteArray(10000, 'x'));
    nginx.addFile(QStringLiteral("huge.bin"), QByteArray(4 * 1024 * 1024, 'y'));
    // 1 MiB of one repeated character packs into a few kilobytes, so it is under a cap of 100000
    // on the wire and far over it once unpacked.
    nginx.addFile(QStringLiteral("gz/zeros.txt"), QByteArray(1024 * 1024, '0'));
    nginx.addFile(QStringLiteral("gz/small.txt"), QByteArray(50000, '0'));
    // Relative Location headers (absolute_redirect off) check that targets are resolved
    // against the request.
    QVERIFY2(
        nginx.start(QStringLiteral(
            "    absolute_redirect off;\n"
            "    location = /r3 { return 302 /r2; }\n"
            "    location = /r2 { return 301 /r1; }\n"
            "    location = /r1 { return 307 /hello.txt; }\n"
            "    location = /absolute { return 302 http://127.0.0.1:$server_port/hello.txt; }\n"
            "    location = /loop { return 302 /loop; }\n"
            "    location = /tofile { return 302 file:///etc/hostname; }\n"
            "    location = /toftp { return 302 ftp://127.0.0.1/x; }\n"
            "    location /gz/ { gzip on; gzip_types *; gzip_min_length 1; }\n")),
        qPrintable(nginx.errorText()));
}

// Runs one fetch to its end and returns its result. If the run itself goes wrong it returns a
// failure with httpStatus -1, which differs from the 0 of a fetch that got no answer.
FetchResult TestWebFetch::run(const QUrl &url, const FetchLimits &limits,
                              const QByteArray &userAgent)
{
    WebFetch fetch(&manager, url, limits);
    if (!userAgent.isEmpty())
        fetch.setRawHeader("User-Agent", userAgent);
    // Connected before start(), so that no signal can slip by.
    QSignalSpy spy(&fetch, &WebFetch::finished);
    fetch.start();
    // Waits up to 10 seconds, which must stay well above the timeouts the tests set. The count
    // also catches a finished() emitted twice.
    if (!spy.wait(10000) || spy.count() != 1)
        return FetchResult{false, {},   {}, {}, -1, QStringLiteral("no finished() signal"),
                           {},    false};
    // Every reply of the fetch, redirects included, is gone once deferred deletes ran.
    const auto noReplies = [this] { return manager.findChildren<QNetworkReply *>().isEmpty(); };
    // Deferred deletes need the event loop, so it keeps turning until the manager has no reply
    // left. This also keeps one test's replies out of the counts of the next.
    if (!QTest::qWaitFor(noReplies, 5000))
        return FetchResult{false, {}, {}, {}, -1, QStringLiteral("replies left"), {}, false};
    return spy.first().first().value<FetchResult>();
}

// Reads the log afresh on each call, so it can be polled. A log that can't be opened gives an
// empty list, and the empty piece after the last line break is dropped so that the size is the
// number of lines.
QStringList TestWebFetch::accessLogLines() const
{
    QFile log(QDir(nginx.root()).absoluteFilePath(QStringLiteral("../access.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void TestWebFetch::fetch_data()
{
    QTest::addColumn<QString>("path");
    // Counts redirects followed, not requests: a fetch that follows n of them sends n + 1
    // requests.
    QTest::addColumn<int>("maxRedirects");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("finalPath");
    QTest::addColumn<int>("requests"); // requests nginx sees for this fetch

    const QByteArray hello("hello from nginx\n");
    QTest::newRow("plain 200") << "/hello.txt" << 20 << true << 200 << hello << "/hello.txt" << 1;
    QTest::newRow("relative chain of three")
        << "/r3" << 3 << true << 200 << hello << "/hello.txt" << 4;
    // With a limit of 2, /r3 and /r2 are followed and /r1 is requested, but its 307 is not
    // followed. So the result keeps status 307 and the address /r1, after 3 requests.
    QTest::newRow("chain one over the limit")
        << "/r3" << 2 << false << 307 << QByteArray() << "/r1" << 3;
    QTest::newRow("no redirect allowed")
        << "/r1" << 0 << false << 307 << QByteArray() << "/r1" << 1;
    QTest::newRow("absolute target")
        << "/absolute" << 20 << true << 200 << hello << "/hello.txt" << 2;
    // The first request and 20 followed redirects make 21.
    QTest::newRow("loop ends after the limit")
        << "/loop" << 20 << false << 302 << QByteArray() << "/loop" << 21;
    // A refused target leaves the redirect as the last answer: its status and address are reported
    // and nothing more is requested.
    QTest::newRow("file target refused")
        << "/tofile" << 20 << false << 302 << QByteArray() << "/tofile" << 1;
    QTest::newRow("ftp target refused")
        << "/toftp" << 20 << false << 302 << QByteArray() << "/toftp" << 1;
    QTest::newRow("not found") << "/missing" << 20 << false << 404 << QByteArray() << "/missing"
                               << 1;
}

void TestWebFetch::fetch()
{
    QFETCH(QString, path);
    QFETCH(int, maxRedirects);
    QFETCH(bool, ok);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, finalPath);
    QFETCH(int, requests);

    const int before = int(nginx.requests().size());
    FetchLimits limits;
    limits.maxRedirects = maxRedirects;
    const QUrl url(nginx.url() + path);
    const FetchResult result = run(url, limits);
    QCOMPARE(result.httpStatus, status);
    QCOMPARE(result.ok, ok);
    // The error text is empty exactly when the fetch succeeded.
    QCOMPARE(result.error.isEmpty(), ok);
    QCOMPARE(result.requestUrl, url);
    QCOMPARE(result.finalUrl.path(), finalPath);
    // The 404 row expects no particular body, so what nginx sends with it is not compared. Failed
    // redirects are checked for an empty body further down.
    if (ok || !body.isEmpty())
        QCOMPARE(result.body, body);
    // The type of the last answer, not of the redirects before it (nginx sends those as html).
    if (ok)
        QCOMPARE(result.contentType, QByteArray("application/octet-stream"));
    else if (status >= 300 && status < 400)
        QVERIFY(result.body.isEmpty());
    // nginx's record of a request may appear a little after the client has its answer, so the
    // count is polled.
    QTRY_COMPARE_WITH_TIMEOUT(int(nginx.requests().size()) - before, requests, 5000);
}

void TestWebFetch::bodyCap_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<qint64>("size"); // -1: the fetch fails

    // The cap is inclusive: 10000 bytes pass under a cap of 10000 and fail under 9999. The casts
    // are needed because a value must have exactly the type of its column.
    QTest::newRow("exactly the cap") << "/exact.bin" << qint64(10000) << qint64(10000);
    QTest::newRow("one byte over") << "/exact.bin" << qint64(9999) << qint64(-1);
    QTest::newRow("declared length far over") << "/huge.bin" << qint64(100000) << qint64(-1);
    // A compressed answer declares no length: the cap counts the bytes as they are unpacked.
    QTest::newRow("compressed, unpacked under the cap")
        << "/gz/small.txt" << qint64(100000) << qint64(50000);
    QTest::newRow("compressed, unpacked over the cap")
        << "/gz/zeros.txt" << qint64(100000) << qint64(-1);
}

void TestWebFetch::bodyCap()
{
    QFETCH(QString, path);
    QFETCH(qint64, maxBytes);
    QFETCH(qint64, size);

    FetchLimits limits;
    limits.maxBytes = maxBytes;
    const FetchResult result = run(QUrl(nginx.url() + path), limits);
    // Sorts out a failure of run() first, which would otherwise look like a refused download, and
    // prints its reason.
    QVERIFY2(result.httpStatus != -1, qPrintable(result.error));
    QCOMPARE(result.tooLarge, size < 0);
    if (size < 0) {
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        // Bytes received before the cap was passed are not handed out.
        QVERIFY(result.body.isEmpty());
    } else {
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.body.size(), size);
    }
}

// The user agent set on the fetch must appear in the log line of each of the four requests, not
// just the first.
void TestWebFetch::headersGoWithEveryRedirect()
{
    const QByteArray agent("TunecatchTest/7 (loopback)");
    const int before = int(accessLogLines().size());
    const FetchResult result = run(QUrl(nginx.url() + "/r3"), FetchLimits(), agent);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The chain's own requests; a line that an earlier test's transfer left behind may land
    // in the log meanwhile and is not this chain's.
    const auto chainLines = [&] {
        // The space after the path makes it match as a whole, so /r1 does not match a longer path
        // that starts the same way.
        const QRegularExpression chain(QStringLiteral("\"GET /(r3|r2|r1|hello\\.txt) "));
        return accessLogLines().mid(before).filter(chain);
    };
    QTRY_COMPARE_WITH_TIMEOUT(int(chainLines().size()), 4, 5000);
    const QStringList lines = chainLines();
    for (const QString &line : lines)
        QVERIFY2(line.endsWith(QStringLiteral("\"%1\"").arg(QString::fromLatin1(agent))),
                 qPrintable(line));
}

void TestWebFetch::silentServerTimesOut()
{
    // Listens but never accepts or reads: the request goes out and nothing comes back.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    // The system completes the TCP handshake for a listening socket by itself, so the client
    // connects and sends although nobody accepts.
    silent.pauseAccepting();
    FetchLimits limits;
    limits.timeoutMs = 300;
    const FetchResult result =
        run(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort())), limits);
    QVERIFY(!result.ok);
    // No answer came, so there is no status. A -1 here would mean that run() gave up before the
    // fetch did.
    QCOMPARE(result.httpStatus, 0);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(result.body.isEmpty());
}

void TestWebFetch::stoppedFetchStaysSilent_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("abort") << false;
    QTest::newRow("destroyed while running") << true;
}

// Once aborted or destroyed, a fetch must not emit finished(), not even when its timeout would
// have struck.
void TestWebFetch::stoppedFetchStaysSilent()
{
    QFETCH(bool, destroy);
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    silent.pauseAccepting();
    FetchLimits limits;
    limits.timeoutMs = 200;
    // Held by pointer so that one row can destroy it in the middle of the test.
    auto fetch = std::make_unique<WebFetch>(
        &manager, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort())), limits);
    QSignalSpy spy(fetch.get(), &WebFetch::finished);
    fetch->start();
    // Waits until the reply exists, so that a running fetch is stopped and not one yet to begin.
    QTRY_COMPARE(manager.findChildren<QNetworkReply *>().size(), 1);
    // A second fetch to the same silent server, started after the first and left running:
    // once its transfer timeout has reported, the first one's would have too.
    WebFetch control(&manager, fetch->url(), limits);
    QSignalSpy controlSpy(&control, &WebFetch::finished);
    control.start();
    // Both replies must be there before the stop, or the drop to one below would prove nothing.
    QTRY_COMPARE(manager.findChildren<QNetworkReply *>().size(), 2);
    if (destroy)
        fetch.reset();
    else
        fetch->abort();
    // The stopped fetch's reply goes and the control's stays.
    QTRY_COMPARE(manager.findChildren<QNetworkReply *>().size(), 1);
    // Up to 20 x 200 = 4000 ms, ample for a timeout of 200 ms on a slow machine.
    QVERIFY(controlSpy.wait(20 * limits.timeoutMs));
    QVERIFY(!controlSpy.at(0).at(0).value<FetchResult>().ok);
    // Checked after the control has failed by timeout: the first fetch started earlier with the
    // same limit, so its signal would be here by now.
    QCOMPARE(spy.count(), 0);
}

QTEST_GUILESS_MAIN(TestWebFetch)
#include "tst_webfetch.moc"
