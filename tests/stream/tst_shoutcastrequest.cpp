#include "stream/shoutcastrequest.h"

#include <QStandardPaths>
#include <QTest>
#include <QUrl>

class TestShoutCastRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void bytes_data();
    void bytes();
    void target_data();
    void target();
};

namespace
{
QByteArray request(const QByteArray &path, const QByteArray &host, const QByteArray &auth = {})
{
    QByteArray r = "GET " + path + " HTTP/1.1\r\nHost: " + host +
                   "\r\nKeep-Alive:\r\nConnection: TE, Keep-Alive\r\n";
    if (!auth.isEmpty())
        r += "Authorization: Basic " + auth + "\r\n";
    return r + "TE: trailers\r\nicy-metadata:1\r\n\r\n";
}
} // namespace

void TestShoutCastRequest::bytes_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("own port and no path")
        << QUrl("http://radio.example:8000") << request("/", "radio.example:8000");
    QTest::newRow("no query") << QUrl("http://radio.example/live/stream.mp3")
                              << request("/live/stream.mp3", "radio.example");
    QTest::newRow("query kept, fragment dropped")
        << QUrl("http://radio.example/live/stream.mp3?sid=1&token=a%2Bb#top")
        << request("/live/stream.mp3?sid=1&token=a%2Bb", "radio.example");
    QTest::newRow("query without a path")
        << QUrl("http://127.0.0.1:19085?n=58") << request("/?n=58", "127.0.0.1:19085");
    QTest::newRow("query with its port") << QUrl("http://127.0.0.1:19085/icy?n=58&t=61")
                                         << request("/icy?n=58&t=61", "127.0.0.1:19085");
    QTest::newRow("empty query kept")
        << QUrl("http://radio.example/a?") << request("/a?", "radio.example");
    QTest::newRow("space in the query encoded")
        << QUrl(QStringLiteral("http://radio.example/a?q=b c"))
        << request("/a?q=b%20c", "radio.example");
    QTest::newRow("http default port named")
        << QUrl("http://radio.example:80/a") << request("/a", "radio.example");
    QTest::newRow("https default port named")
        << QUrl("https://radio.example:443/a") << request("/a", "radio.example");
    QTest::newRow("https own port")
        << QUrl("https://radio.example:8443/a") << request("/a", "radio.example:8443");
    QTest::newRow("http on the https port")
        << QUrl("http://radio.example:443/a") << request("/a", "radio.example:443");
    QTest::newRow("https on the http port")
        << QUrl("https://radio.example:80/a") << request("/a", "radio.example:80");
    QTest::newRow("IPv6 literal") << QUrl("http://[::1]/a") << request("/a", "[::1]");
    QTest::newRow("IPv6 literal with a port")
        << QUrl("http://[::1]:8000/a?b=1") << request("/a?b=1", "[::1]:8000");
    QTest::newRow("path sent percent-encoded")
        << QUrl("http://radio.example/my%20stream") << request("/my%20stream", "radio.example");
    QTest::newRow("line breaks in the path stay encoded")
        << QUrl("http://radio.example/a%0D%0AX-Injected:%201")
        << request("/a%0D%0AX-Injected:%201", "radio.example");
    QTest::newRow("space and non-ASCII in an address typed decoded")
        << QUrl(QString::fromUtf8("http://radio.example/Caf\u00e9 live"))
        << request("/Caf%C3%A9%20live", "radio.example");
    QTest::newRow("IP address host")
        << QUrl("http://127.0.0.1:9000/;") << request("/;", "127.0.0.1:9000");
    QTest::newRow("user and password")
        << QUrl("http://user:pass@radio.example/") << request("/", "radio.example", "dXNlcjpwYXNz");
    QTest::newRow("user and password with port and query")
        << QUrl("http://user:pass@radio.example:8000/s?id=7")
        << request("/s?id=7", "radio.example:8000", "dXNlcjpwYXNz");
    QTest::newRow("base64 padding kept")
        << QUrl("http://ab:c@radio.example/") << request("/", "radio.example", "YWI6Yw==");
    QTest::newRow("credentials in local 8-bit encoding")
        << QUrl(QString::fromUtf8("http://j%C3%BCrgen:pw@radio.example/"))
        << request("/", "radio.example", QByteArray("j\xc3\xbcrgen:pw").toBase64());
    QTest::newRow("empty password sends no Authorization")
        << QUrl("http://user:@radio.example/") << request("/", "radio.example");
    QTest::newRow("user alone sends no Authorization")
        << QUrl("http://user@radio.example/") << request("/", "radio.example");
    QTest::newRow("password alone sends no Authorization")
        << QUrl("http://:pw@radio.example/") << request("/", "radio.example");
}

void TestShoutCastRequest::bytes()
{
    QFETCH(QUrl, url);
    QFETCH(QByteArray, expected);
    QVERIFY(url.isValid());
    QCOMPARE(ShoutCastRequest(url).bytes, expected);
}

void TestShoutCastRequest::target_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("sendable");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<int>("port");

    QTest::newRow("http without port") << QUrl("http://radio.example/") << true << false << 80;
    QTest::newRow("https without port") << QUrl("https://radio.example/") << true << true << 443;
    QTest::newRow("scheme in capitals") << QUrl("HTTPS://radio.example/") << true << true << 443;
    QTest::newRow("https with its own port")
        << QUrl("https://radio.example:8443/") << true << true << 8443;
    QTest::newRow("http on port 443") << QUrl("http://radio.example:443/") << true << false << 443;
    QTest::newRow("CR LF in the path")
        << QUrl("http://radio.example/a%0D%0Ab") << false << false << 80;
    QTest::newRow("NUL in the path") << QUrl("http://radio.example/a%00") << false << false << 80;
    QTest::newRow("DEL in the path") << QUrl("https://radio.example/%7F") << false << true << 443;
    QTest::newRow("tab in the path") << QUrl("http://radio.example/a%09b") << false << false << 80;
    QTest::newRow("C1 control in the path")
        << QUrl("http://radio.example/a%C2%85b") << false << false << 80;
    QTest::newRow("CR LF in the query")
        << QUrl("http://radio.example/a?x=%0D%0AX-Injected:1") << false << false << 80;
    QTest::newRow("NUL in the query")
        << QUrl("http://radio.example/a?x=%00") << false << false << 80;
    QTest::newRow("C1 control in the query")
        << QUrl("http://radio.example/a?x=%C2%9B") << false << false << 80;
    QTest::newRow("plain query") << QUrl("http://radio.example/a?x=1&y=%2F") << true << false << 80;
    QTest::newRow("percent sign itself")
        << QUrl("http://radio.example/100%25") << true << false << 80;
}

void TestShoutCastRequest::target()
{
    QFETCH(QUrl, url);
    QVERIFY(url.isValid());
    QTEST(ShoutCastRequest::isSendable(url), "sendable");
    QTEST(ShoutCastRequest::isEncrypted(url), "encrypted");
    QTEST(int(ShoutCastRequest::port(url)), "port");
}

QTEST_GUILESS_MAIN(TestShoutCastRequest)
#include "tst_shoutcastrequest.moc"
