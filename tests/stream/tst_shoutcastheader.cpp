/*
 * Checks how a stream's response header is turned into fields, first with ShoutCastHeader alone
 * and then through HeaderReader, which adds the search for the end of the header and a size limit.
 * Tables of raw bytes state how many bytes each parse must consume and which fields must result.
 * The accessor table fills the fields directly, so number and flag conversion is tested apart from
 * parsing. The split and reader tests drop the consumed bytes from a pending buffer and call
 * again, so the parsing objects must keep their state between calls.
 */
#include "stream/headerreader.h"
#include "stream/shoutcastheader.h"

#include <QStandardPaths>
#include <QTest>

using Fields = QMap<QString, QString>;
// Qt Test carries column values by meta type, so both types must be declared before a table can
// use them. The alias is needed because the comma in QMap<QString, QString> would split the macro
// argument.
Q_DECLARE_METATYPE(Fields)
Q_DECLARE_METATYPE(HeaderReader::Status)

class TestShoutCastHeader : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test and points the standard paths at test locations, away from
    // the user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test runs a slot once for each row added by its _data partner, matching them by name;
    // renaming one without the other separates a test from its table.
    void parse_data();
    void parse();
    void splitAnywhere_data();
    void splitAnywhere();
    void accessors_data();
    void accessors();
    void reader_data();
    void reader();
};

namespace
{
// The text is 142 bytes long, of which the last 2 are the blank line. Tables therefore expect
// size() - 2, here 140, as the length of the header lines. Only icy-name has a space after its
// colon, so both spellings are covered.
const QByteArray icyHeader = QByteArrayLiteral("ICY 200 OK\r\n"
                                               "icy-notice1:<BR>hello<BR>\r\n"
                                               "icy-name: Test FM\r\n"
                                               "icy-genre:Rock\r\n"
                                               "content-type:audio/mpeg\r\n"
                                               "icy-pub:1\r\n"
                                               "icy-metaint:8192\r\n"
                                               "icy-br:128\r\n"
                                               "\r\n");
} // namespace

void TestShoutCastHeader::parse_data()
{
    // Each row gives raw input, the bytes parse() must report as used up, and the exact resulting
    // map. Since the whole map is compared, a stray extra field fails the row as well.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("consumed");
    QTest::addColumn<Fields>("fields");

    const Fields icy{
        {"protocol", "ICY"},     {"status", "200"},       {"icy-notice1", "<BR>hello<BR>"},
        {"icy-name", "Test FM"}, {"icy-genre", "Rock"},   {"content-type", "audio/mpeg"},
        {"icy-pub", "1"},        {"icy-metaint", "8192"}, {"icy-br", "128"}};
    // The blank line is left unconsumed, which lets the caller see that the header has ended.
    QTest::newRow("whole ICY header stops before the blank line")
        << icyHeader << int(icyHeader.size() - 2) << icy;
    QTest::newRow("HTTP redirect")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: http://example.com/a\r\n\r\n") << 52
        << Fields{
               {"protocol", "HTTP/1.1"}, {"status", "302"}, {"location", "http://example.com/a"}};
    QTest::newRow("HTTP/1.0 with Content-Type in mixed case")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n\r\n") << 43
        << Fields{{"protocol", "HTTP/1.0"}, {"status", "200"}, {"content-type", "audio/mpeg"}};
    QTest::newRow("LOCATION in upper case, value trimmed")
        << QByteArray("LOCATION: \t /next \r\n") << 20 << Fields{{"location", "/next"}};
    // Unlike location or content-type, icy keys must begin with a lower-case "icy" and keep the
    // rest of their spelling. All 18 + 12 + 20 = 50 bytes are consumed, but only the last line
    // leaves a field.
    QTest::newRow("icy keys only in lower case")
        << QByteArray("Icy-MetaInt:8192\r\nICY-BR:128\r\nicy-MetaInt: 16000\r\n") << 50
        << Fields{{"icy-MetaInt", "16000"}};
    QTest::newRow("status word with runs of white space")
        << QByteArray("ICY   200 \t  OK\r\n") << 17
        << Fields{{"protocol", "ICY"}, {"status", "200"}};
    QTest::newRow("status line without reason")
        << QByteArray("ICY 200\r\n") << 9 << Fields{{"protocol", "ICY"}, {"status", "200"}};
    // The status key is still present with an empty value, which differs from a missing key when
    // the maps are compared.
    QTest::newRow("status line without a space")
        << QByteArray("HTTP/1.1\r\n") << 10 << Fields{{"protocol", "HTTP/1.1"}, {"status", ""}};
    QTest::newRow("ICY without space is not a status line")
        << QByteArray("ICY200 OK\r\n") << 11 << Fields{};
    QTest::newRow("later line overwrites")
        << QByteArray("icy-br:64\r\nicy-br:128\r\n") << 23 << Fields{{"icy-br", "128"}};
    // The explicit length of 20 is needed because QByteArray would otherwise stop at the NUL. The
    // value ends there, yet the line is consumed through its CR LF.
    QTest::newRow("text ends at a NUL byte")
        << QByteArray("icy-name: Ro\0ck FM\r\n", 20) << 20 << Fields{{"icy-name", "Ro"}};
    QTest::newRow("bytes above 127 are Latin-1")
        << QByteArray("icy-name: Caf\xe9 \xff\r\n") << 18
        << Fields{{"icy-name", QString::fromLatin1("Caf\xe9 \xff")}};
    QTest::newRow("icy line without colon")
        << QByteArray("icy-pub\r\n") << 9 << Fields{{"icy-pub", ""}};
    QTest::newRow("unknown lines are consumed and ignored")
        << QByteArray("Server: x\r\nX-Foo: y\r\n") << 21 << Fields{};
    QTest::newRow("incomplete last line stays") << QByteArray("ICY 200 OK\r\nicy-br:12") << 12
                                                << Fields{{"protocol", "ICY"}, {"status", "200"}};
    // A CR at the end of the buffer does not complete a line: only the 12 bytes of the status line
    // are consumed, and icy-br waits for the next call.
    QTest::newRow("line whose LF has not arrived stays")
        << QByteArray("ICY 200 OK\r\nicy-br:128\r") << 12
        << Fields{{"protocol", "ICY"}, {"status", "200"}};
    QTest::newRow("blank line first") << QByteArray("\r\nICY 200 OK\r\n") << 0 << Fields{};
    QTest::newRow("LF-only lines are never complete")
        << QByteArray("ICY 200 OK\nicy-br:128\n\n") << 0 << Fields{};
    // A CR ends the line and the byte after it is skipped, whatever it is. Here 8 + 2 bytes go
    // with the first line, so the X is dropped and the second line starts cleanly at "icy-br:2",
    // overwriting the 1.
    QTest::newRow("byte after CR is not examined")
        << QByteArray("icy-br:1\rXicy-br:2\r\n") << 20 << Fields{{"icy-br", "2"}};
    QTest::newRow("empty") << QByteArray() << 0 << Fields{};
    QTest::newRow("Transfer-Encoding in any case")
        << QByteArray("TRANSFER-encoding:  gzip, Chunked \r\n") << 36
        << Fields{{"transfer-encoding", "gzip, Chunked"}};
}

void TestShoutCastHeader::parse()
{
    QFETCH(QByteArray, input);
    QFETCH(int, consumed);
    QFETCH(Fields, fields);

    ShoutCastHeader header;
    QCOMPARE(header.parse(input.constData(), int(input.size())), consumed);
    QCOMPARE(header.fields, fields);
}

// The stream parses what has arrived, drops the consumed bytes and parses again when more
// arrives; wherever the header is cut, the fields must come out the same.
void TestShoutCastHeader::splitAnywhere_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("ICY header") << icyHeader;
    QTest::newRow("redirect") << QByteArray("HTTP/1.0 301 Moved\r\nlocation: /x\r\n\r\n");
}

void TestShoutCastHeader::splitAnywhere()
{
    QFETCH(QByteArray, input);

    ShoutCastHeader whole;
    const int wholeConsumed = whole.parse(input.constData(), int(input.size()));

    // Both ends are included: cut 0 starts with an empty parse, and a cut at the full size makes
    // the second call see only the remaining blank line, which must add 0.
    for (int cut = 0; cut <= input.size(); ++cut) {
        ShoutCastHeader header;
        QByteArray pending = input.left(cut);
        int consumed = header.parse(pending.constData(), int(pending.size()));
        pending.remove(0, consumed);
        pending += input.mid(cut);
        // The same object parses the rest, so parse() has to add to the existing fields rather
        // than clear them. With the redirect cut at 25, the first call consumes 20 and leaves
        // "locat"; the second consumes 14, giving the same 34 as one call.
        consumed += header.parse(pending.constData(), int(pending.size()));
        QVERIFY2(consumed == wholeConsumed, qPrintable(QString("cut at %1").arg(cut)));
        QVERIFY2(header.fields == whole.fields, qPrintable(QString("cut at %1").arg(cut)));
    }
}

void TestShoutCastHeader::accessors_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<bool>("icy");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("metaInt");
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<QString>("text"); // name|genre|content type
    QTest::addColumn<bool>("http");
    QTest::addColumn<bool>("chunked");

    QTest::newRow("missing everything")
        << Fields{} << false << 0 << 0 << 0 << "||" << false << false;
    QTest::newRow("full") << Fields{{"protocol", "ICY"},
                                    {"status", "200"},
                                    {"icy-metaint", "16000"},
                                    {"icy-br", "128"},
                                    {"icy-name", "N"},
                                    {"icy-genre", "G"},
                                    {"content-type", "audio/mpeg"}}
                          << true << 200 << 16000 << 128 << "N|G|audio/mpeg" << false << false;
    // The status holds two letters O, not zeros. Text that is not wholly a number yields 0, so
    // "8k" must not be read as 8.
    QTest::newRow("not numbers") << Fields{{"protocol", "HTTP/1.1"},
                                           {"status", "2OO"},
                                           {"icy-metaint", "8k"},
                                           {"icy-br", ""}}
                                 << false << 0 << 0 << 0 << "||" << true << false;
    QTest::newRow("ICY judged on the first three characters")
        << Fields{{"protocol", "ICYX"}, {"status", "302"}} << true << 302 << 0 << 0 << "||" << false
        << false;
    QTest::newRow("lower-case icy is not ICY")
        << Fields{{"protocol", "icy"}} << false << 0 << 0 << 0 << "||" << false << false;
    QTest::newRow("HTTP/1.0, chunked")
        << Fields{{"protocol", "HTTP/1.0"}, {"transfer-encoding", "CHUNKED"}} << false << 0 << 0
        << 0 << "||" << true << true;
    // The name of the last coding in the list decides, without regard to case, so "gzip, chunked"
    // counts and "chunked, gzip" in the next row does not.
    QTest::newRow("only HTTP/1.0 and 1.1; chunked applied last")
        << Fields{{"protocol", "HTTP/1.2"}, {"transfer-encoding", "gzip, chunked"}} << false << 0
        << 0 << 0 << "||" << false << true;
    QTest::newRow("chunked not last")
        << Fields{{"protocol", "HTTP/1.1x"}, {"transfer-encoding", "chunked, gzip"}} << false << 0
        << 0 << 0 << "||" << false << false;
}

void TestShoutCastHeader::accessors()
{
    QFETCH(Fields, fields);
    ShoutCastHeader header;
    // Assigning the map bypasses parse(), so rows may hold values and combinations that need not
    // come from a real header.
    header.fields = fields;
    QTEST(header.isIcy(), "icy");
    QTEST(header.statusCode(), "status");
    QTEST(header.metaInt(), "metaInt");
    QTEST(header.bitrate(), "bitrate");
    QTEST(header.name() + '|' + header.genre() + '|' + header.contentType(), "text");
    QTEST(header.isHttp(), "http");
    QTEST(header.isChunked(), "chunked");
}

void TestShoutCastHeader::reader_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<HeaderReader::Status>("status");
    // A value of -1 marks rows where the end of the header is not reached; reader() then checks
    // the status alone.
    QTest::addColumn<int>("lineBytes"); // header lines before the blank line, when it came

    QByteArray body(70 * 1024, 'a');
    QTest::newRow("header then body")
        << icyHeader + "body" << HeaderReader::Status::Complete << int(icyHeader.size() - 2);
    // Only the first blank line belongs to the header. A CR LF after it is body data and must stay
    // in the buffer.
    QTest::newRow("body starting with CR LF")
        << icyHeader + "\r\n"
        << HeaderReader::Status::Complete << int(icyHeader.size() - 2);
    QTest::newRow("no blank line yet")
        << icyHeader.chopped(2) << HeaderReader::Status::NeedMore << -1;
    QByteArray lines = "ICY 200 OK\r\n";
    // The current size goes into each key, the first being icy-x12, so the lines differ. They are
    // complete and get consumed as they come, so the limit must count bytes already taken, not
    // just those still buffered.
    while (lines.size() < 70 * 1024)
        lines += "icy-x" + QByteArray::number(lines.size()) + ":1\r\n";
    QTest::newRow("endless header lines") << lines << HeaderReader::Status::TooLong << -1;
    QTest::newRow("one line without CR")
        << "ICY 200 OK\r\nicy-name:" + body << HeaderReader::Status::TooLong << -1;
    // Without a CR no line is ever complete and nothing is consumed, so here the limit must act on
    // data that merely piles up.
    QByteArray lfOnly = "ICY 200 OK\n";
    while (lfOnly.size() < 70 * 1024)
        lfOnly += "icy-br:128\n";
    QTest::newRow("lines ending in LF alone") << lfOnly << HeaderReader::Status::TooLong << -1;
    QByteArray nearLimit = "ICY 200 OK\r\n";
    // Each line adds 73 bytes, so the loop ends at most 28 below MaxBytes and the blank line still
    // fits. The large body then takes the buffer past the limit, which must not cause a refusal
    // because the header itself is short enough.
    while (nearLimit.size() < HeaderReader::MaxBytes - 100)
        nearLimit += "icy-notice:" + QByteArray(60, 'n') + "\r\n";
    nearLimit += "\r\n";
    QTest::newRow("long header with its end in reach")
        << nearLimit + body << HeaderReader::Status::Complete << int(nearLimit.size() - 2);
}

// The reader is fed the way the stream feeds it: what has arrived, minus what it consumed, in
// reads of 1000 bytes; where the header ends, and whether it is refused, must not depend on
// the reads.
void TestShoutCastHeader::reader()
{
    QFETCH(QByteArray, input);
    QFETCH(HeaderReader::Status, status);
    QFETCH(int, lineBytes);

    // One read of everything, reads of 1000, and reads of 7 that are shorter than any header line,
    // so lines arrive in pieces.
    for (const int readSize : {int(input.size()), 1000, 7}) {
        HeaderReader reader;
        QByteArray pending;
        qint64 consumed = 0;
        HeaderReader::Status last = HeaderReader::Status::NeedMore;
        for (int at = 0; at < input.size() && last == HeaderReader::Status::NeedMore;
             at += readSize) {
            pending += input.mid(at, readSize);
            // The stream examines one window per read; several calls finish what is buffered.
            HeaderReader::Result r;
            // Repeats while the reader makes progress. NeedMore with nothing consumed means that
            // only new bytes can help, and without that test the loop would not end.
            do {
                r = reader.read(pending.constData(), pending.size());
                pending.remove(0, r.consumed);
                consumed += r.consumed;
            } while (r.status == HeaderReader::Status::NeedMore && r.consumed > 0);
            last = r.status;
        }
        const QByteArray where = "reads of " + QByteArray::number(readSize);
        QVERIFY2(last == status, where.constData());
        // The reader consumes the blank line, unlike parse(), so the total is 2 more than
        // headerBytes(). For the header followed by "body" that is 142 against 140, leaving the
        // buffer at the first body byte.
        if (lineBytes >= 0) {
            QVERIFY2(consumed == lineBytes + 2, where.constData());
            QVERIFY2(reader.headerBytes() == lineBytes, where.constData());
            QCOMPARE(reader.header().statusCode(), 200);
        }
    }
}

// The tests need no GUI, so a plain core application is enough. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestShoutCastHeader)
#include "tst_shoutcastheader.moc"
