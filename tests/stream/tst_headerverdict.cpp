// The judgement of a response header on its own: header text in, verdict out, no socket.
#include "stream/headerverdict.h"

#include <QStandardPaths>
#include <QTest>

Q_DECLARE_METATYPE(HeaderVerdict::Action)
Q_DECLARE_METATYPE(HeaderVerdict::Reason)

class TestHeaderVerdict : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void redirects_data();
    void redirects();
    void codecs_data();
    void codecs();
};

namespace
{
// The header as the reader stores it: every line up to the blank one.
ShoutCastHeader parsed(const QByteArray &lines)
{
    const QByteArray text = lines + "\r\n";
    ShoutCastHeader header;
    header.parse(text.constData(), int(text.size()));
    return header;
}

HeaderVerdict judged(const QByteArray &lines, bool acceptHttp = false, int redirects = 0,
                     const QUrl &url = QUrl("http://127.0.0.1:8000/live"))
{
    JudgeContext context;
    context.url = url;
    context.acceptHttp = acceptHttp;
    context.redirects = redirects;
    return judgeHeader(parsed(lines), context);
}

const QByteArray icyMpeg = "ICY 200 OK\r\ncontent-type:audio/mpeg\r\n";
} // namespace

void TestHeaderVerdict::accepted_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("acceptHttp");
    QTest::addColumn<qint64>("metaInt");
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<QString>("debugLine");

    const QString noMeta = "ShoutCastStream: No icy-metaint, playing without metadata";
    QTest::newRow("ICY with interval") << icyMpeg + "icy-metaint:8192\r\n"
                                       << false << qint64(8192) << false << QString();
    QTest::newRow("ICY, option on changes nothing") << icyMpeg + "icy-metaint:16000\r\n"
                                                    << true << qint64(16000) << false << QString();
    QTest::newRow("HTTP/1.0 with the option")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nicy-metaint:16000\r\n")
        << true << qint64(16000) << false << QString();
    QTest::newRow("HTTP/1.1 with the option, chunked")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nicy-metaint:8192\r\n"
                      "Transfer-Encoding: gzip, Chunked\r\n")
        << true << qint64(8192) << true << QString();
    QTest::newRow("interval at the cap")
        << icyMpeg + "icy-metaint:1048576\r\n"
        << false << HeaderVerdict::MaxMetaInt << false << QString();
    QTest::newRow("no interval: audio alone") << icyMpeg << false << qint64(0) << false << noMeta;
    QTest::newRow("negative interval") << icyMpeg + "icy-metaint:-5\r\n"
                                       << false << qint64(0) << false << noMeta;
    QTest::newRow("interval that is no number") << icyMpeg + "icy-metaint:lots\r\n"
                                                << false << qint64(0) << false << noMeta;
    QTest::newRow("status 200 with a reason of its own")
        << QByteArray("ICY 200 Fine\r\ncontent-type:audio/mpeg\r\nicy-metaint:1\r\n") << false
        << qint64(1) << false << QString();
}

void TestHeaderVerdict::accepted()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, acceptHttp);
    QFETCH(qint64, metaInt);
    QFETCH(bool, chunked);
    QFETCH(QString, debugLine);
    const HeaderVerdict verdict = judged(lines, acceptHttp, 2);
    QCOMPARE(verdict.action, HeaderVerdict::Action::Accept);
    QCOMPARE(verdict.reason, HeaderVerdict::Reason::None);
    QVERIFY(verdict.playing);
    QCOMPARE(verdict.metaInt, metaInt);
    QCOMPARE(verdict.chunked, chunked);
    QCOMPARE(verdict.debugLine, debugLine);
    QCOMPARE(verdict.redirects, 2);
    QVERIFY(!verdict.pointToHttpOption);
    QVERIFY(verdict.target.isEmpty());
}

void TestHeaderVerdict::refused_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("acceptHttp");
    QTest::addColumn<HeaderVerdict::Reason>("reason");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("pointToHttpOption");
    QTest::addColumn<QString>("debugLine");

    using R = HeaderVerdict::Reason;
    QTest::newRow("ICY with audio/aacp")
        << QByteArray("ICY 200 OK\r\ncontent-type:audio/aacp\r\nicy-metaint:8192\r\n") << false
        << R::WrongContentType << true << false << QString();
    QTest::newRow("content type compared in full")
        << QByteArray("ICY 200 OK\r\ncontent-type:audio/mpeg; charset=x\r\n") << false
        << R::WrongContentType << true << false << QString();
    QTest::newRow("no content type") << QByteArray("ICY 200 OK\r\nicy-metaint:8192\r\n") << false
                                     << R::WrongContentType << true << false << QString();
    QTest::newRow("interval one over the cap") << icyMpeg + "icy-metaint:1048577\r\n"
                                               << false << R::MetaIntTooLarge << true << false
                                               << "ShoutCastStream: icy-metaint 1048577 too large";
    QTest::newRow("content type judged before the interval")
        << QByteArray("ICY 200 OK\r\ncontent-type:text/html\r\nicy-metaint:99999999\r\n") << false
        << R::WrongContentType << true << false << QString();
    QTest::newRow("unknown transfer coding")
        << icyMpeg + "icy-metaint:8192\r\ntransfer-encoding: gzip\r\n"
        << false << R::UnsupportedCoding << true << false
        << "ShoutCastStream: Unsupported transfer coding gzip";
    QTest::newRow("chunked not last")
        << icyMpeg + "transfer-encoding: chunked, gzip\r\n"
        << false << R::UnsupportedCoding << true << false
        << "ShoutCastStream: Unsupported transfer coding chunked, gzip";
    QTest::newRow("HTTP/1.0 mpeg, option off")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n") << false
        << R::WebServerAnswer << false << true
        << "ShoutCastStream: HTTP/1.0 answer refused, web-server answers are off";
    QTest::newRow("HTTP/1.1 mpeg, option off")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\n") << false
        << R::WebServerAnswer << false << true
        << "ShoutCastStream: HTTP/1.1 answer refused, web-server answers are off";
    QTest::newRow("HTTP/1.1 aacp, option off: not worth pointing to")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: audio/aacp\r\n") << false
        << R::WebServerAnswer << false << false
        << "ShoutCastStream: HTTP/1.1 answer refused, web-server answers are off";
    QTest::newRow("HTTP/1.1 aacp, option on")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: audio/aacp\r\n") << true
        << R::WrongContentType << true << false << QString();
    QTest::newRow("HTTP/2, option on")
        << QByteArray("HTTP/1.2 200 OK\r\ncontent-type:audio/mpeg\r\n") << true << R::NotPlayable
        << false << false << QString();
    QTest::newRow("ICY 404") << QByteArray("ICY 404 Resource Not Found\r\n") << false
                             << R::NotPlayable << false << false << QString();
    QTest::newRow("HTTP/1.1 404, option on") << QByteArray("HTTP/1.1 404 Not Found\r\n") << true
                                             << R::NotPlayable << false << false << QString();
    QTest::newRow("no status line") << QByteArray("content-type:audio/mpeg\r\n") << false
                                    << R::NotPlayable << false << false << QString();
    QTest::newRow("empty header") << QByteArray() << true << R::NotPlayable << false << false
                                  << QString();
    QTest::newRow("307 is not followed")
        << QByteArray("HTTP/1.1 307 Temporary Redirect\r\nLocation: /next\r\n") << true
        << R::NotPlayable << false << false << QString();
}

void TestHeaderVerdict::refused()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, acceptHttp);
    QFETCH(HeaderVerdict::Reason, reason);
    QFETCH(bool, playing);
    QFETCH(bool, pointToHttpOption);
    QFETCH(QString, debugLine);
    const HeaderVerdict verdict = judged(lines, acceptHttp);
    QCOMPARE(verdict.action, HeaderVerdict::Action::Refuse);
    QCOMPARE(verdict.reason, reason);
    QCOMPARE(verdict.playing, playing);
    QCOMPARE(verdict.pointToHttpOption, pointToHttpOption);
    QCOMPARE(verdict.debugLine, debugLine);
    QCOMPARE(verdict.redirects, 0);
}

void TestHeaderVerdict::redirects_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("before");
    QTest::addColumn<HeaderVerdict::Action>("action");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("debugLine");

    using A = HeaderVerdict::Action;
    const QString from = "http://127.0.0.1:8000/a/b";
    QTest::newRow("302 absolute") << QByteArray("HTTP/1.1 302 Found\r\nLocation: "
                                                "http://127.0.0.1:9000/next\r\n")
                                  << from << 0 << A::Redirect << "http://127.0.0.1:9000/next"
                                  << QString();
    QTest::newRow("301 relative to the root")
        << QByteArray("HTTP/1.0 301 Moved\r\nlocation: /x\r\n") << from << 0 << A::Redirect
        << "http://127.0.0.1:8000/x" << QString();
    QTest::newRow("relative to the path")
        << QByteArray("ICY 302 Found\r\nLocation: ../c\r\n") << from << 1 << A::Redirect
        << "http://127.0.0.1:8000/c" << QString();
    QTest::newRow("scheme-relative")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: "
                      "//127.0.0.2:81/s\r\n")
        << "https://127.0.0.1/" << 0 << A::Redirect << "https://127.0.0.2:81/s" << QString();
    QTest::newRow("third redirect is followed")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: /3\r\n") << from << 2 << A::Redirect
        << "http://127.0.0.1:8000/3" << QString();
    QTest::newRow("fourth redirect stops") << QByteArray("HTTP/1.1 302 Found\r\nLocation: /4\r\n")
                                           << from << 3 << A::Refuse << QString() << QString();
    QTest::newRow("no location") << QByteArray("HTTP/1.1 302 Found\r\n") << from << 0 << A::Refuse
                                 << QString() << "ShoutCastStream: Unusable redirect location \"\"";
    QTest::newRow("location without a host")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: mailto:x@y\r\n") << from << 0 << A::Refuse
        << QString() << "ShoutCastStream: Unusable redirect location \"mailto:x@y\"";
}

void TestHeaderVerdict::redirects()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, from);
    QFETCH(int, before);
    QFETCH(HeaderVerdict::Action, action);
    QFETCH(QString, target);
    QFETCH(QString, debugLine);
    const HeaderVerdict verdict = judged(lines, true, before, QUrl(from));
    QCOMPARE(verdict.action, action);
    // Every 301 or 302 counts, followed or not.
    QCOMPARE(verdict.redirects, before + 1);
    QCOMPARE(verdict.target, QUrl(target));
    QCOMPARE(verdict.debugLine, debugLine);
    QVERIFY(!verdict.playing);
    QCOMPARE(verdict.reason, action == HeaderVerdict::Action::Redirect ? HeaderVerdict::Reason::None
                             : debugLine.isEmpty() ? HeaderVerdict::Reason::NotPlayable
                                                   : HeaderVerdict::Reason::UnusableRedirect);
}

// Which codecs play, with and without the AAC option, and what the user is told otherwise.
void TestHeaderVerdict::codecs_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("acceptAac");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("aac");
    QTest::addColumn<bool>("pointToAacOption");
    QTest::addColumn<QString>("refusedCodec");

    QTest::newRow("mp3, option off")
        << QByteArray("audio/mpeg") << false << true << false << false << QString();
    QTest::newRow("mp3, option on")
        << QByteArray("audio/mpeg") << true << true << false << false << QString();
    for (const char *type : {"audio/aac", "audio/aacp", "audio/x-aac"}) {
        QTest::addRow("%s, option off", type)
            << QByteArray(type) << false << false << true << true << QString();
        QTest::addRow("%s, option on", type)
            << QByteArray(type) << true << true << true << false << QString();
    }
    QTest::newRow("ogg vorbis, option on") << QByteArray("application/ogg") << true << false
                                           << false << false << QStringLiteral("Ogg Vorbis");
    QTest::newRow("opus, option off")
        << QByteArray("audio/opus") << false << false << false << false << QStringLiteral("Opus");
    QTest::newRow("something else")
        << QByteArray("text/html") << true << false << false << false << QString();
}

void TestHeaderVerdict::codecs()
{
    QFETCH(QByteArray, contentType);
    QFETCH(bool, acceptAac);
    QFETCH(bool, accepted);
    QFETCH(bool, aac);
    QFETCH(bool, pointToAacOption);
    QFETCH(QString, refusedCodec);
    JudgeContext context;
    context.url = QUrl("http://127.0.0.1:8000/stream");
    context.acceptAac = acceptAac;
    const HeaderVerdict verdict = judgeHeader(
        parsed("ICY 200 OK\r\ncontent-type:" + contentType + "\r\nicy-metaint:8192\r\n"), context);
    QCOMPARE(verdict.action,
             accepted ? HeaderVerdict::Action::Accept : HeaderVerdict::Action::Refuse);
    QVERIFY(verdict.playing);
    if (accepted)
        QCOMPARE(verdict.aac, aac);
    QCOMPARE(verdict.pointToAacOption, pointToAacOption);
    QCOMPARE(verdict.refusedCodec, refusedCodec);
}

QTEST_GUILESS_MAIN(TestHeaderVerdict)
#include "tst_headerverdict.moc"
