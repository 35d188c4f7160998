#include "stream/shoutcastheader.h"

#include <QTest>

using Fields = QMap<QString, QString>;
Q_DECLARE_METATYPE(Fields)

class TestShoutCastHeader : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void splitAnywhere_data();
    void splitAnywhere();
    void accessors_data();
    void accessors();
};

namespace
{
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
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("consumed");
    QTest::addColumn<Fields>("fields");

    const Fields icy{
        {"protocol", "ICY"},     {"status", "200"},       {"icy-notice1", "<BR>hello<BR>"},
        {"icy-name", "Test FM"}, {"icy-genre", "Rock"},   {"content-type", "audio/mpeg"},
        {"icy-pub", "1"},        {"icy-metaint", "8192"}, {"icy-br", "128"}};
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
    QTest::newRow("icy keys only in lower case")
        << QByteArray("Icy-MetaInt:8192\r\nICY-BR:128\r\nicy-MetaInt: 16000\r\n") << 50
        << Fields{{"icy-MetaInt", "16000"}};
    QTest::newRow("status word with runs of white space")
        << QByteArray("ICY   200 \t  OK\r\n") << 17
        << Fields{{"protocol", "ICY"}, {"status", "200"}};
    QTest::newRow("status line without reason")
        << QByteArray("ICY 200\r\n") << 9 << Fields{{"protocol", "ICY"}, {"status", "200"}};
    QTest::newRow("status line without a space")
        << QByteArray("HTTP/1.1\r\n") << 10 << Fields{{"protocol", "HTTP/1.1"}, {"status", ""}};
    QTest::newRow("ICY without space is not a status line")
        << QByteArray("ICY200 OK\r\n") << 11 << Fields{};
    QTest::newRow("later line overwrites")
        << QByteArray("icy-br:64\r\nicy-br:128\r\n") << 23 << Fields{{"icy-br", "128"}};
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
    QTest::newRow("line whose LF has not arrived stays")
        << QByteArray("ICY 200 OK\r\nicy-br:128\r") << 12
        << Fields{{"protocol", "ICY"}, {"status", "200"}};
    QTest::newRow("blank line first") << QByteArray("\r\nICY 200 OK\r\n") << 0 << Fields{};
    QTest::newRow("LF-only lines are never complete")
        << QByteArray("ICY 200 OK\nicy-br:128\n\n") << 0 << Fields{};
    QTest::newRow("byte after CR is not examined")
        << QByteArray("icy-br:1\rXicy-br:2\r\n") << 20 << Fields{{"icy-br", "2"}};
    QTest::newRow("empty") << QByteArray() << 0 << Fields{};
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

    for (int cut = 0; cut <= input.size(); ++cut) {
        ShoutCastHeader header;
        QByteArray pending = input.left(cut);
        int consumed = header.parse(pending.constData(), int(pending.size()));
        pending.remove(0, consumed);
        pending += input.mid(cut);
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

    QTest::newRow("missing everything") << Fields{} << false << 0 << 0 << 0 << "||";
    QTest::newRow("full") << Fields{{"protocol", "ICY"},
                                    {"status", "200"},
                                    {"icy-metaint", "16000"},
                                    {"icy-br", "128"},
                                    {"icy-name", "N"},
                                    {"icy-genre", "G"},
                                    {"content-type", "audio/mpeg"}}
                          << true << 200 << 16000 << 128 << "N|G|audio/mpeg";
    QTest::newRow("not numbers") << Fields{{"protocol", "HTTP/1.1"},
                                           {"status", "2OO"},
                                           {"icy-metaint", "8k"},
                                           {"icy-br", ""}}
                                 << false << 0 << 0 << 0 << "||";
    QTest::newRow("ICY judged on the first three characters")
        << Fields{{"protocol", "ICYX"}, {"status", "302"}} << true << 302 << 0 << 0 << "||";
    QTest::newRow("lower-case icy is not ICY")
        << Fields{{"protocol", "icy"}} << false << 0 << 0 << 0 << "||";
}

void TestShoutCastHeader::accessors()
{
    QFETCH(Fields, fields);
    ShoutCastHeader header;
    header.fields = fields;
    QTEST(header.isIcy(), "icy");
    QTEST(header.statusCode(), "status");
    QTEST(header.metaInt(), "metaInt");
    QTEST(header.bitrate(), "bitrate");
    QTEST(header.name() + '|' + header.genre() + '|' + header.contentType(), "text");
}

QTEST_GUILESS_MAIN(TestShoutCastHeader)
#include "tst_shoutcastheader.moc"
