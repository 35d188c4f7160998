#include "stream/shoutcastrequest.h"

#include <QTest>
#include <QUrl>

class TestShoutCastRequest : public QObject
{
    Q_OBJECT

private slots:
    void bytes_data();
    void bytes();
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

    QTest::newRow("port and no path")
        << QUrl("http://radio.example:8000") << request("/", "radio.example");
    QTest::newRow("path kept, query and fragment dropped")
        << QUrl("http://radio.example/live/stream.mp3?sid=1#top")
        << request("/live/stream.mp3", "radio.example");
    QTest::newRow("path sent percent-decoded")
        << QUrl("http://radio.example/my%20stream") << request("/my stream", "radio.example");
    QTest::newRow("IP address host")
        << QUrl("http://127.0.0.1:9000/;") << request("/;", "127.0.0.1");
    QTest::newRow("user and password")
        << QUrl("http://user:pass@radio.example/") << request("/", "radio.example", "dXNlcjpwYXNz");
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

QTEST_GUILESS_MAIN(TestShoutCastRequest)
#include "tst_shoutcastrequest.moc"
