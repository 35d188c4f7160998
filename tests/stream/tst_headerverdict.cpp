// The judgement of a response header on its own: header text in, verdict out, no socket.
#include "stream/headerverdict.h"

#include <QStandardPaths>
#include <QTest>

// Enum types used in data columns are registered here, at global scope, so that QTest can store
// and fetch them.
Q_DECLARE_METATYPE(HeaderVerdict::Action)
Q_DECLARE_METATYPE(HeaderVerdict::Reason)
Q_DECLARE_METATYPE(HeaderVerdict::BodyCheck)
Q_DECLARE_METATYPE(BodyVerdict)

class TestHeaderVerdict : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests and turns the standard paths to test locations, away from the
    // user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Each _data method fills the table for the test slot of the same name, which then runs once
    // per row. Columns are fetched by name and type, so both must match between the two methods.
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void redirects_data();
    void redirects();
    void codecs_data();
    void codecs();
    void bodyChecks_data();
    void bodyChecks();
    void bodyStart_data();
    void bodyStart();
    void oggCodec_data();
    void oggCodec();
};

namespace
{
// The header as the reader stores it: every line up to the blank one.
ShoutCastHeader parsed(const QByteArray &lines)
{
    // Adds the blank line that ends a header. The lines passed in must therefore each bring their
    // own CR LF, and an empty argument becomes a header of nothing but the blank line.
    const QByteArray text = lines + "\r\n";
    ShoutCastHeader header;
    header.parse(text.constData(), int(text.size()));
    return header;
}

// Judges with the AAC option left at the context's default; codecs() and bodyChecks() build their
// own context to set it. The url is the base against which a relative Location is resolved.
HeaderVerdict judged(const QByteArray &lines, bool acceptHttp = false, int redirects = 0,
                     const QUrl &url = QUrl("http://127.0.0.1:8000/live"))
{
    JudgeContext context;
    context.url = url;
    context.acceptHttp = acceptHttp;
    context.redirects = redirects;
    return judgeHeader(parsed(lines), context);
}

// Status line and content type without the closing blank line, so that rows can append further
// fields.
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
    // The HTTP option opens the door to web-server answers and must leave ICY answers as they are.
    QTest::newRow("ICY, option on changes nothing") << icyMpeg + "icy-metaint:16000\r\n"
                                                    << true << qint64(16000) << false << QString();
    QTest::newRow("HTTP/1.0 with the option")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nicy-metaint:16000\r\n")
        << true << qint64(16000) << false << QString();
    // Codings are matched without regard to case, and chunked has to be the last one. Here it is;
    // the row "chunked not last" in refused_data turns the order round and is refused.
    QTest::newRow("HTTP/1.1 with the option, chunked")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nicy-metaint:8192\r\n"
                      "Transfer-Encoding: gzip, Chunked\r\n")
        << true << qint64(8192) << true << QString();
    // The header text spells out the value of MaxMetaInt. If the constant changes, this row and
    // the one for 1048577 in refused_data have to change with it.
    QTest::newRow("interval at the cap")
        << icyMpeg + "icy-metaint:1048576\r\n"
        << false << HeaderVerdict::MaxMetaInt << false << QString();
    QTest::newRow("no interval: audio alone") << icyMpeg << false << qint64(0) << false << noMeta;
    // An interval that is negative or no number is treated like a missing one: metaInt is 0 and
    // the stream plays without metadata, with the same debug line.
    QTest::newRow("negative interval") << icyMpeg + "icy-metaint:-5\r\n"
                                       << false << qint64(0) << false << noMeta;
    QTest::newRow("interval that is no number") << icyMpeg + "icy-metaint:lots\r\n"
                                                << false << qint64(0) << false << noMeta;
    // The status code decides and the words behind it do not. The interval of 1 is the smallest
    // one that still counts as metadata.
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
    // Two redirects are already behind this connection; an accepted answer must hand the count on
    // unchanged, neither raised nor reset.
    const HeaderVerdict verdict = judged(lines, acceptHttp, 2);
    QCOMPARE(verdict.action, HeaderVerdict::Action::Accept);
    QCOMPARE(verdict.reason, HeaderVerdict::Reason::None);
    QVERIFY(verdict.playing);
    QCOMPARE(verdict.metaInt, metaInt);
    QCOMPARE(verdict.chunked, chunked);
    QCOMPARE(verdict.debugLine, debugLine);
    QCOMPARE(verdict.redirects, 2);
    // The hint and the redirect target belong to other outcomes and must stay unset on an accepted
    // answer.
    QVERIFY(!verdict.pointToHttpOption);
    QVERIFY(verdict.target.isEmpty());
}

void TestHeaderVerdict::refused_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("acceptHttp");
    QTest::addColumn<HeaderVerdict::Reason>("reason");
    // True once the answer has passed as a 200 from a station, even if its type, interval or
    // coding then gets it refused. It stays false when the status line already settles the matter.
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("pointToHttpOption");
    QTest::addColumn<QString>("debugLine");

    using R = HeaderVerdict::Reason;
    QTest::newRow("ICY with audio/aacp")
        << QByteArray("ICY 200 OK\r\ncontent-type:audio/aacp\r\nicy-metaint:8192\r\n") << false
        << R::WrongContentType << true << false << QString();
    // A parameter behind audio/mpeg is enough to refuse it, whereas the Ogg and playlist types in
    // the later tables are recognised with parameters.
    QTest::newRow("content type compared in full")
        << QByteArray("ICY 200 OK\r\ncontent-type:audio/mpeg; charset=x\r\n") << false
        << R::WrongContentType << true << false << QString();
    QTest::newRow("interval one over the cap") << icyMpeg + "icy-metaint:1048577\r\n"
                                               << false << R::MetaIntTooLarge << true << false
                                               << "ShoutCastStream: icy-metaint 1048577 too large";
    // Both the type and the interval are bad here. The type must win, so the reason is
    // WrongContentType and no debug line about the interval appears.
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
    // The user is pointed to the HTTP option because the type is audio/mpeg: with the option on,
    // this same answer would play.
    QTest::newRow("HTTP/1.0 mpeg, option off")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n") << false
        << R::WebServerAnswer << false << true
        << "ShoutCastStream: HTTP/1.0 answer refused, web-server answers are off";
    QTest::newRow("HTTP/1.1 mpeg, option off")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\n") << false
        << R::WebServerAnswer << false << true
        << "ShoutCastStream: HTTP/1.1 answer refused, web-server answers are off";
    // Turning the HTTP option on would not help here, as the next row shows, so the hint stays
    // off.
    QTest::newRow("HTTP/1.1 aacp, option off: not worth pointing to")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: audio/aacp\r\n") << false
        << R::WebServerAnswer << false << false
        << "ShoutCastStream: HTTP/1.1 answer refused, web-server answers are off";
    // With the option on the answer gets past the web-server check, and the reason changes from
    // WebServerAnswer to WrongContentType. That shows the order in which the two are judged.
    QTest::newRow("HTTP/1.1 aacp, option on")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: audio/aacp\r\n") << true
        << R::WrongContentType << true << false << QString();
    // The status line carries version 1.2. Unlike 1.0 and 1.1 it is not taken for a web-server
    // answer, so the option makes no difference and no hint is given.
    QTest::newRow("HTTP/2, option on")
        << QByteArray("HTTP/1.2 200 OK\r\ncontent-type:audio/mpeg\r\n") << true << R::NotPlayable
        << false << false << QString();
    QTest::newRow("ICY 404") << QByteArray("ICY 404 Resource Not Found\r\n") << false
                             << R::NotPlayable << false << false << QString();
    QTest::newRow("HTTP/1.1 404, option on") << QByteArray("HTTP/1.1 404 Not Found\r\n") << true
                                             << R::NotPlayable << false << false << QString();
    // The first line is a header field, so there is no status to read; a good content type does
    // not make up for that.
    QTest::newRow("no status line") << QByteArray("content-type:audio/mpeg\r\n") << false
                                    << R::NotPlayable << false << false << QString();
    QTest::newRow("empty header") << QByteArray() << true << R::NotPlayable << false << false
                                  << QString();
    // A usable Location is there, yet the code is neither 301 nor 302. The count stays at 0 too,
    // which refused() checks for all its rows.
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
    // The count started at 0, and a refusal that is no redirect must not raise it.
    QCOMPARE(verdict.redirects, 0);
}

void TestHeaderVerdict::redirects_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("from");
    // Redirects already followed before this answer; the judge sees the count through the context.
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
    // The base path /a/b has the directory /a/, and one step up from there gives /c. The answer
    // comes with an ICY status line, so redirects are not limited to HTTP ones.
    QTest::newRow("relative to the path")
        << QByteArray("ICY 302 Found\r\nLocation: ../c\r\n") << from << 1 << A::Redirect
        << "http://127.0.0.1:8000/c" << QString();
    // With no scheme of its own the target takes over https from the page it came from, while host
    // and port are replaced.
    QTest::newRow("scheme-relative")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: "
                      "//127.0.0.2:81/s\r\n")
        << "https://127.0.0.1/" << 0 << A::Redirect << "https://127.0.0.2:81/s" << QString();
    // Two redirects came before, so this one makes three, the largest number that is followed.
    QTest::newRow("third redirect is followed")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: /3\r\n") << from << 2 << A::Redirect
        << "http://127.0.0.1:8000/3" << QString();
    // The count reaches 4 and the answer is refused although its Location is fine. No debug line
    // is expected, and redirects() uses that to tell this case from a bad Location.
    QTest::newRow("fourth redirect stops") << QByteArray("HTTP/1.1 302 Found\r\nLocation: /4\r\n")
                                           << from << 3 << A::Refuse << QString() << QString();
    // A missing Location is reported as an empty string between quotes.
    QTest::newRow("no location") << QByteArray("HTTP/1.1 302 Found\r\n") << from << 0 << A::Refuse
                                 << QString() << "ShoutCastStream: Unusable redirect location \"\"";
    // The address parses as a URL but names no host to connect to, so it counts as unusable.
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
    // For refused rows the expected target is an empty string, so this also checks that no address
    // leaks out of a refusal.
    QCOMPARE(verdict.target, QUrl(target));
    QCOMPARE(verdict.debugLine, debugLine);
    QVERIFY(!verdict.playing);
    // The reason has no column of its own and is derived: a followed redirect has none, a refusal
    // without a debug line ran into the limit, and one with a debug line had an unusable Location.
    // A new row has to fit this scheme.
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
    // Filled for Ogg answers as well, although they are accepted: the name taken from the content
    // type is there before any byte of the body has been read.
    QTest::addColumn<QString>("refusedCodec");
    // Ogg is never played: it is taken up only for its first page to name the codec.
    QTest::addColumn<bool>("oggCheck");

    QTest::newRow("mp3, option off")
        << QByteArray("audio/mpeg") << false << true << false << false << QString() << false;
    QTest::newRow("mp3, option on")
        << QByteArray("audio/mpeg") << true << true << false << false << QString() << false;
    // The three spellings must behave alike. With the option off the answer is refused with a
    // pointer to it; with the option on it is accepted as AAC. The aac value in the off rows is
    // not compared, since codecs() looks at it for accepted answers alone.
    for (const char *type : {"audio/aac", "audio/aacp", "audio/x-aac"}) {
        QTest::addRow("%s, option off", type)
            << QByteArray(type) << false << false << true << true << QString() << false;
        QTest::addRow("%s, option on", type)
            << QByteArray(type) << true << true << true << false << QString() << false;
    }
    // Without a codecs parameter the name is Ogg Vorbis; the AAC option has no influence on Ogg.
    QTest::newRow("ogg vorbis, option on") << QByteArray("application/ogg") << true << true << false
                                           << false << QStringLiteral("Ogg Vorbis") << true;
    QTest::newRow("audio/ogg, option off") << QByteArray("audio/ogg") << false << true << false
                                           << false << QStringLiteral("Ogg Vorbis") << true;
    QTest::newRow("opus, option off") << QByteArray("audio/opus") << false << true << false << false
                                      << QStringLiteral("Ogg Opus") << true;
    QTest::newRow("ogg with codecs=opus") << QByteArray("audio/ogg; codecs=opus") << true << true
                                          << false << false << QStringLiteral("Ogg Opus") << true;
    // Type and parameter are matched without regard to case, and the quotes around the value are
    // dropped.
    QTest::newRow("ogg with quoted codecs=\"opus\", capitals")
        << QByteArray("Audio/Ogg;codecs=\"Opus\"") << false << true << false << false
        << QStringLiteral("Ogg Opus") << true;
    // The type names no codec, so refusedCodec stays empty until the body has been looked at. With
    // the AAC option on, the same type leads to the ADTS check instead, as bodyChecks_data shows.
    QTest::newRow("octet-stream, option off: the body may be Ogg")
        << QByteArray("application/octet-stream") << false << true << false << false << QString()
        << true;
    QTest::newRow("something else")
        << QByteArray("text/html") << true << false << false << false << QString() << false;
}

void TestHeaderVerdict::codecs()
{
    QFETCH(QByteArray, contentType);
    QFETCH(bool, acceptAac);
    QFETCH(bool, accepted);
    QFETCH(bool, aac);
    QFETCH(bool, pointToAacOption);
    QFETCH(QString, refusedCodec);
    QFETCH(bool, oggCheck);
    JudgeContext context;
    context.url = QUrl("http://127.0.0.1:8000/stream");
    context.acceptAac = acceptAac;
    const HeaderVerdict verdict = judgeHeader(
        parsed("ICY 200 OK\r\ncontent-type:" + contentType + "\r\nicy-metaint:8192\r\n"), context);
    QCOMPARE(verdict.action,
             accepted ? HeaderVerdict::Action::Accept : HeaderVerdict::Action::Refuse);
    // Every row is an ICY 200, so playing holds even where the codec is refused.
    QVERIFY(verdict.playing);
    if (accepted)
        QCOMPARE(verdict.aac, aac);
    QCOMPARE(verdict.pointToAacOption, pointToAacOption);
    QCOMPARE(verdict.refusedCodec, refusedCodec);
    // Compared in both directions and for refused answers too, so an Ogg check must not turn up
    // where the row does not expect one.
    QCOMPARE(verdict.check == HeaderVerdict::BodyCheck::Ogg, oggCheck);
}

// Answers whose body decides: HLS playlists (ICY or HTTP, whatever the HTTP option says) and
// generic content types, which may be ADTS; both only with the AAC option.
void TestHeaderVerdict::bodyChecks_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("acceptAac");
    QTest::addColumn<HeaderVerdict::Action>("action");
    QTest::addColumn<HeaderVerdict::BodyCheck>("check");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("pointToHlsOption");

    using A = HeaderVerdict::Action;
    using C = HeaderVerdict::BodyCheck;
    // Ends right after the field name; rows append the type and its CR LF.
    const QByteArray http = "HTTP/1.1 200 OK\r\nContent-Type: ";
    // Accepted although web-server answers are not switched on in this test. The playing flag
    // stays false, because a playlist is not audio itself.
    QTest::newRow("apple playlist over HTTP") << http + "application/vnd.apple.mpegurl\r\n"
                                              << true << A::Accept << C::Playlist << false << false;
    QTest::newRow("x-mpegurl with a charset") << http + "application/x-mpegURL; charset=utf-8\r\n"
                                              << true << A::Accept << C::Playlist << false << false;
    QTest::newRow("audio/mpegurl over ICY")
        << QByteArray("ICY 200 OK\r\ncontent-type:audio/mpegurl\r\n") << true << A::Accept
        << C::Playlist << false << false;
    // This pointer is separate from the ones for the HTTP and AAC options and appears when a
    // playlist is turned down for lack of the AAC option.
    QTest::newRow("playlist, option off") << http + "application/vnd.apple.mpegurl\r\n"
                                          << false << A::Refuse << C::None << false << true;
    QTest::newRow("octet-stream") << QByteArray("ICY 200 OK\r\ncontent-type:application/"
                                                "octet-stream\r\nicy-metaint:8192\r\n")
                                  << true << A::Accept << C::Adts << true << false;
    // A missing content type is handled like octet-stream: the body has to show what it is.
    QTest::newRow("no content type") << QByteArray("ICY 200 OK\r\nicy-metaint:8192\r\n") << true
                                     << A::Accept << C::Adts << true << false;
    // Without the AAC option the ADTS check is pointless, but the first bytes may still name an
    // Ogg codec, so the answer is taken up for that.
    QTest::newRow("octet-stream, option off")
        << QByteArray("ICY 200 OK\r\ncontent-type:application/octet-stream\r\n") << false
        << A::Accept << C::Ogg << true << false;
    QTest::newRow("no content type, option off") << QByteArray("ICY 200 OK\r\nicy-metaint:8192\r\n")
                                                 << false << A::Accept << C::Ogg << true << false;
    // The exception for playlists does not extend to generic types: over HTTP they still need the
    // HTTP option.
    QTest::newRow("octet-stream over HTTP, web answers off")
        << http + "application/octet-stream\r\n"
        << true << A::Refuse << C::None << false << false;
    QTest::newRow("mpeg needs no check")
        << icyMpeg << true << A::Accept << C::None << true << false;
}

void TestHeaderVerdict::bodyChecks()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, acceptAac);
    QFETCH(HeaderVerdict::Action, action);
    QFETCH(HeaderVerdict::BodyCheck, check);
    QFETCH(bool, playing);
    QFETCH(bool, pointToHlsOption);
    JudgeContext context;
    context.url = QUrl("http://127.0.0.1:8000/live");
    context.acceptAac = acceptAac;
    const HeaderVerdict verdict = judgeHeader(parsed(lines), context);
    QCOMPARE(verdict.action, action);
    // The check means something on an accepted answer alone; the C::None in refused rows is a
    // filler.
    if (action == HeaderVerdict::Action::Accept)
        QCOMPARE(verdict.check, check);
    QCOMPARE(verdict.playing, playing);
    QCOMPARE(verdict.pointToHlsOption, pointToHlsOption);
    // None of these headers names AAC. Even where ADTS is suspected the flag stays false, since
    // the header by itself proves nothing.
    QVERIFY(!verdict.aac);
}

namespace
{
// count ADTS frames (AAC LC, 44.1 kHz stereo, no CRC) of the given lengths, each filled with
// bytes that hold no sync.
QByteArray adtsFrames(int count, int length = 200)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        QByteArray frame(length, '\x21');
        frame[0] = char(0xFF);
        frame[1] = char(0xF1);
        frame[2] = char(0x50);
        // The top bits belong to the stereo setting; the two lowest take bits 12 and 11 of the
        // length. The next byte takes bits 10 to 3, and the one after it the last three in its top
        // bits. A length of 200 gives 0x80, 0x19 and 0x1F.
        frame[3] = char(0x80 | ((length >> 11) & 0x03));
        frame[4] = char((length >> 3) & 0xFF);
        frame[5] = char(((length & 0x07) << 5) | 0x1F);
        frame[6] = char(0xFC);
        out += frame;
    }
    return out;
}

// An MPEG-1 layer III frame header (128 kbps, 44.1 kHz) and its 417 bytes.
QByteArray mp3Frames(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        QByteArray frame(417, '\x21');
        frame[0] = char(0xFF);
        frame[1] = char(0xFB);
        frame[2] = char(0x90);
        frame[3] = char(0x64);
        out += frame;
    }
    return out;
}
} // namespace

void TestHeaderVerdict::bodyStart_data()
{
    QTest::addColumn<HeaderVerdict::BodyCheck>("check");
    QTest::addColumn<QByteArray>("bytes");
    // True when the body has ended. Then an unfinished match can no longer become a Yes, and
    // Undecided is not an answer any more.
    QTest::addColumn<bool>("complete");
    QTest::addColumn<BodyVerdict>("verdict");

    using C = HeaderVerdict::BodyCheck;
    using V = BodyVerdict;
    const QByteArray list = "#EXTM3U\n#EXT-X-VERSION:3\n";
    QTest::newRow("playlist") << C::Playlist << list << false << V::Yes;
    // The BOM, line breaks and spaces are skipped before the tag is looked for.
    QTest::newRow("playlist after a BOM and blank lines")
        << C::Playlist << "\xEF\xBB\xBF\r\n  " + list << false << V::Yes;
    // Four of the seven characters of #EXTM3U match so far, so the judge has to wait. The row with
    // complete set to true gets the same bytes and a No.
    QTest::newRow("playlist tag in pieces")
        << C::Playlist << QByteArray("#EXT") << false << V::Undecided;
    QTest::newRow("part of a BOM")
        << C::Playlist << QByteArray("\xEF\xBB") << false << V::Undecided;
    QTest::newRow("tag cut off by the end") << C::Playlist << QByteArray("#EXT") << true << V::No;
    QTest::newRow("html under a playlist type")
        << C::Playlist << QByteArray("<html><body>gone</body></html>") << false << V::No;
    QTest::newRow("a plain m3u is no HLS playlist")
        << C::Playlist << QByteArray("http://127.0.0.1/stream\n") << false << V::No;
    QTest::newRow("empty body that ended") << C::Playlist << QByteArray() << true << V::No;

    QTest::newRow("ADTS frames") << C::Adts << adtsFrames(3) << false << V::Yes;
    // Starts 77 bytes into the first frame: 123 bytes of it remain, followed by three whole
    // frames, which is just enough for a Yes.
    QTest::newRow("ADTS from inside a frame")
        << C::Adts << adtsFrames(4).mid(77) << false << V::Yes;
    QTest::newRow("two frames wait for a third")
        << C::Adts << adtsFrames(2) << false << V::Undecided;
    QTest::newRow("two frames and the end") << C::Adts << adtsFrames(2) << true << V::No;
    // 12 frames are 5004 bytes, more than the 4 KiB that are searched, so the answer is final
    // without the end of the body. The two frames of the next row are 834 bytes and leave it open.
    QTest::newRow("MP3 frames are not ADTS") << C::Adts << mp3Frames(12) << false << V::No;
    QTest::newRow("MP3, short and still coming")
        << C::Adts << mp3Frames(2) << false << V::Undecided;
    QByteArray changed = adtsFrames(3);
    // Offset 202 is the third byte of the second frame, which holds the sample rate. All three
    // frames still have a valid sync and length, so it is the disagreement between them that has
    // to break the run.
    changed[200 + 2] = char(0x54); // the second frame at another sample rate
    QTest::newRow("frames that disagree") << C::Adts << changed << true << V::No;
    // Three good frames follow the junk, but they begin where the search window ends.
    QTest::newRow("ADTS after 4 KiB of junk is not looked for")
        << C::Adts << QByteArray(BodyCheckBytes, '\x21') + adtsFrames(3) << false << V::No;
}

void TestHeaderVerdict::bodyStart()
{
    QFETCH(HeaderVerdict::BodyCheck, check);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    QFETCH(BodyVerdict, verdict);
    QCOMPARE(judgeBodyStart(check, bytes, complete), verdict);
}

namespace
{
// The first page of an Ogg stream whose first packet starts with head (a single segment).
QByteArray oggPage(const QByteArray &head)
{
    // The size is given because the text holds a NUL byte, at which the constructor would
    // otherwise stop. The final 2 marks the first page of a stream.
    QByteArray page("OggS\0\x02", 6);
    // The checksum stays zero, so the rows below also rely on the judge not verifying it.
    page += QByteArray(20, '\0'); // granule, serial, sequence, checksum
    page += char(1);              // one segment
    // One byte holds the segment length, and 255 would mean that the packet goes on in another
    // segment, so head must be shorter than 255 bytes. The header comes to 28 bytes in all.
    page += char(head.size());
    return page + head;
}
} // namespace

void TestHeaderVerdict::oggCodec_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("complete");
    // False means that more bytes are needed. True with an empty codec means that the body is
    // known not to be Ogg.
    QTest::addColumn<bool>("decided");
    QTest::addColumn<QString>("codec");

    const QByteArray opus = oggPage(QByteArray("OpusHead\x01\x02\x38\x01", 12));
    const QByteArray vorbis = oggPage(QByteArray("\x01vorbis\0\0\0\0\x02", 12));
    QTest::newRow("opus") << opus << false << true << QStringLiteral("Ogg Opus");
    QTest::newRow("vorbis") << vorbis << false << true << QStringLiteral("Ogg Vorbis");
    // The literal is split because a hex escape swallows all hex digits behind it, and the F of
    // FLAC would be taken as one.
    QTest::newRow("flac") << oggPage(QByteArray("\x7f"
                                                "FLAC\x01\0\0\x01",
                                                9))
                          << false << true << QStringLiteral("Ogg FLAC");
    // A valid Ogg page whose packet is not recognised still yields a name, plain Ogg.
    QTest::newRow("other codec") << oggPage("Speex   \x01") << false << true
                                 << QStringLiteral("Ogg");
    // 20 bytes do not reach the end of the 28-byte page header, so the packet cannot be looked at
    // yet.
    QTest::newRow("page header in pieces") << opus.first(20) << false << false << QString();
    QTest::newRow("capture pattern in pieces") << QByteArray("Og") << false << false << QString();
    // 30 bytes hold the page header and the first two bytes of the packet. That is proof of Ogg
    // but too little to name the codec, and no more bytes will come.
    QTest::newRow("page cut by the end") << opus.first(30) << true << true << QStringLiteral("Ogg");
    QTest::newRow("MP3 is no Ogg") << QByteArray("\xff\xfb\x90\x64") << false << true << QString();
    QTest::newRow("ID3 is no Ogg") << QByteArray("ID3\x04") << false << true << QString();
    QTest::newRow("empty body that ended") << QByteArray() << true << true << QString();
}

void TestHeaderVerdict::oggCodec()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    QFETCH(bool, decided);
    QFETCH(QString, codec);
    const std::optional<QString> found = oggCodecAtStart(bytes, complete);
    // Checked before the value is read, because dereferencing an empty optional is undefined.
    QCOMPARE(found.has_value(), decided);
    if (found)
        QCOMPARE(*found, codec);
    // The Ogg check of a body agrees.
    const BodyVerdict verdict = judgeBodyStart(HeaderVerdict::BodyCheck::Ogg, bytes, complete);
    // The expected verdict follows from the same columns: no decision is Undecided, an empty name
    // is No, and a name of any kind, plain Ogg included, is Yes.
    QCOMPARE(verdict, !decided          ? BodyVerdict::Undecided
                      : codec.isEmpty() ? BodyVerdict::No
                                        : BodyVerdict::Yes);
}

// Runs with a core application, without a GUI. The moc output is included behind it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHeaderVerdict)
#include "tst_headerverdict.moc"
