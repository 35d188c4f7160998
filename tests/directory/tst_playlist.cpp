#include "directory/playlist.h"
#include "tests/support/testmode.h"

#include <QtTest>

class TestPlaylist : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void megabyteOfJunk();
};

void TestPlaylist::parse_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("address");

    QTest::newRow("LF playlist")
        << QByteArray("[playlist]\nnumberofentries=1\nFile1=http://127.0.0.1:8000/\n") << true
        << "http://127.0.0.1:8000/";
    QTest::newRow("CRLF count is not a number")
        << QByteArray("[playlist]\r\nnumberofentries=1\r\nFile1=http://h/\r\n") << false << "";
    QTest::newRow("no trailing newline")
        << QByteArray("[playlist]\nnumberofentries=2\nFile1=http://h:1/x") << true
        << "http://h:1/x";
    QTest::newRow("zero entries") << QByteArray("[playlist]\nnumberofentries=0\nFile1=http://h/\n")
                                  << false << "";
    QTest::newRow("negative entries")
        << QByteArray("[playlist]\nnumberofentries=-3\nFile1=http://h/\n") << false << "";
    QTest::newRow("empty body") << QByteArray() << false << "";
    QTest::newRow("one line") << QByteArray("[playlist]") << false << "";
    QTest::newRow("second line without =")
        << QByteArray("[playlist]\nentries 1\nFile1=http://h/\n") << false << "";
    QTest::newRow("File1 on line four")
        << QByteArray("[playlist]\nnumberofentries=1\nTitle1=x\nFile1=http://h/\n") << true << "";
    QTest::newRow("two lines only") << QByteArray("[playlist]\nnumberofentries=1") << true << "";
    QTest::newRow("text before File1")
        << QByteArray("[playlist]\nn=1\nxxFile1=http://h/\n") << true << "http://h/";
    QTest::newRow("first = only") << QByteArray("x\na=1=2\nFile1=u\n") << false << "";
    QTest::newRow("latin-1 address") << QByteArray("x\nn=1\nFile1=http://h/\xe9\n") << true
                                     << QString::fromLatin1("http://h/\xe9");
}

void TestPlaylist::parse()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, available);
    QFETCH(QString, address);
    const TuneInPlaylist playlist = TuneInPlaylist::parse(body);
    QCOMPARE(playlist.available(), available);
    if (available)
        QCOMPARE(playlist.address, address);
}

void TestPlaylist::megabyteOfJunk()
{
    QByteArray junk;
    junk.reserve(1 << 20);
    quint32 x = 12345;
    while (junk.size() < (1 << 20)) {
        x = x * 1103515245u + 12345u;
        junk.append(char(x >> 24));
    }
    const TuneInPlaylist playlist = TuneInPlaylist::parse(junk);
    // Whatever it makes of it, an address comes only from a third line.
    QVERIFY(playlist.address.size() < junk.size());
    junk.replace(0, 40,
                 QByteArray("[playlist]\nnumberofentries=1\nFile1=x\n").leftJustified(40, 'y'));
    QCOMPARE(TuneInPlaylist::parse(junk).address.left(1), QStringLiteral("x"));
}

QTEST_GUILESS_MAIN(TestPlaylist)
#include "tst_playlist.moc"
