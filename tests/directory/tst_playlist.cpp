/*
 * Covers the two playlist parsers and the reading of playlist files. TuneInPlaylist::parse() is
 * tested as a strict reader that goes by line position: the second line decides whether a playlist
 * is available and the third gives the address. The free parsePlaylist() is tested as the lenient
 * one, which takes PLS or M3U, either line ending and entries in any order. PlaylistFile::read()
 * is tried on files built just below, at and above the size limit, and what it reads is passed on
 * to parsePlaylist().
 */
#include "directory/playlist.h"
#include "tests/support/testmode.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestPlaylist : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void megabyteOfJunk();
    void entries_data();
    void entries();
    void readWithinTheLimit_data();
    void readWithinTheLimit();
};

void TestPlaylist::parse_data()
{
    // The address column counts only in rows that are available; in the others it is a filler that
    // parse() does not compare.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("address");

    QTest::newRow("LF playlist")
        << QByteArray("[playlist]\nnumberofentries=1\nFile1=http://127.0.0.1:8000/\n") << true
        << "http://127.0.0.1:8000/";
    // The carriage return stays attached to the count, so "1\r" is expected to make the playlist
    // unavailable. parsePlaylist() accepts the same line ending, as a row of entries_data() shows.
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
    // A title pushes File1 to the fourth line. The count still makes the playlist available, but
    // the address stays empty, so callers cannot take available() as proof of an address.
    QTest::newRow("File1 on line four")
        << QByteArray("[playlist]\nnumberofentries=1\nTitle1=x\nFile1=http://h/\n") << true << "";
    QTest::newRow("two lines only") << QByteArray("[playlist]\nnumberofentries=1") << true << "";
    QTest::newRow("text before File1")
        << QByteArray("[playlist]\nn=1\nxxFile1=http://h/\n") << true << "http://h/";
    // The value starts after the first equals sign, giving "1=2", which is not a number. Split at
    // the last sign it would be 2, and the playlist would wrongly count as available.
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
    // A fixed seed gives the same bytes on each run, so a failure can be repeated. The unsigned
    // product wraps at 32 bits by definition, and the top byte is used because the low bits of
    // such a generator repeat after short cycles.
    quint32 x = 12345;
    while (junk.size() < (1 << 20)) {
        x = x * 1103515245u + 12345u;
        junk.append(char(x >> 24));
    }
    const TuneInPlaylist playlist = TuneInPlaylist::parse(junk);
    // Whatever it makes of it, an address comes only from a third line.
    QVERIFY(playlist.address.size() < junk.size());
    // The header is 37 bytes long and is padded with three 'y' to 40, so it replaces the first 40
    // bytes without changing the size. The address must then be found with about a megabyte of
    // junk behind it.
    junk.replace(0, 40,
                 QByteArray("[playlist]\nnumberofentries=1\nFile1=x\n").leftJustified(40, 'y'));
    QCOMPARE(TuneInPlaylist::parse(junk).address.left(1), QStringLiteral("x"));
}

void TestPlaylist::entries_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("addresses");
    QTest::newRow("pls as the directory sends it")
        << QByteArray("[playlist]\nnumberofentries=1\nFile1=http://127.0.0.1:8000/a\n")
        << QStringList{"http://127.0.0.1:8000/a"};
    QTest::newRow("pls with no entry")
        << QByteArray("[playlist]\nNumberOfEntries=0\n") << QStringList{};
    QTest::newRow("m3u with comments")
        << QByteArray("#EXTM3U\n#EXTINF:-1,Station\n\nhttp://127.0.0.1:9000/s\n"
                      "http://127.0.0.1/other\n")
        << QStringList{"http://127.0.0.1:9000/s", "http://127.0.0.1/other"};
    QTest::newRow("pls, CRLF, entries out of order")
        << QByteArray("[playlist]\r\nTitle2=B\r\nFile2=http://127.0.0.1/b\r\n"
                      "File1=http://127.0.0.1/a\r\nNumberOfEntries=2\r\n")
        << QStringList{"http://127.0.0.1/a", "http://127.0.0.1/b"};
    // The format must be recognised from the File1 key alone, as there is no header line to go by.
    QTest::newRow("pls without its [playlist] line")
        << QByteArray("NumberOfEntries=1\nFile1=http://127.0.0.1:8000/a\n")
        << QStringList{"http://127.0.0.1:8000/a"};
    QTest::newRow("pls whose first entry is a local file")
        << QByteArray("[playlist]\nFile1=/music/x.mp3\nFile2=http://127.0.0.1/b\n")
        << QStringList{"http://127.0.0.1/b"};
    // An m3u8 address inside a playlist is an entry like others; it is listed, not followed.
    QTest::newRow("m3u naming an HLS stream")
        << QByteArray("#EXTM3U\n#EXTINF:-1,Live\nhttp://127.0.0.1/live/index.m3u8\n")
        << QStringList{"http://127.0.0.1/live/index.m3u8"};
    QTest::newRow("m3u with a local file first")
        << QByteArray("song.mp3\r\nhttps://127.0.0.1/s\r\n") << QStringList{"https://127.0.0.1/s"};
    QTest::newRow("empty m3u") << QByteArray("#EXTM3U\n") << QStringList{};
}

void TestPlaylist::entries()
{
    QFETCH(QByteArray, body);
    QStringList addresses;
    for (const PlaylistEntry &entry : parsePlaylist(body))
        addresses << entry.address;
    QTEST(addresses, "addresses");
}

void TestPlaylist::readWithinTheLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("small") << qint64(100) << true;
    // maxPlaylistBytes is streamed without a cast, so the column must have its type, qint64. This
    // row and the next pin the limit as inclusive.
    QTest::newRow("exactly the limit") << maxPlaylistBytes << true;
    QTest::newRow("one byte more") << maxPlaylistBytes + 1 << false;
    QTest::newRow("a million entries") << qint64(1000000) * 40 << false;
}

// A playlist is read whole or not at all: one past the limit is refused as too large, and
// the address its last line names is never cut into another.
void TestPlaylist::readWithinTheLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.m3u");
    const QByteArray last = "http://127.0.0.1:1/last\n";
    {
        // The inner block closes the file before its size is checked; data still in the buffer
        // would make it look too short.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Comment lines fill the file, so that its only address is on its last line.
        QByteArray chunk(64 * 1000, '#');
        // Line feeds at 99, 199 and so on cut the chunk into 640 comment lines of 100 bytes each.
        for (qsizetype i = 99; i < chunk.size(); i += 100)
            chunk[i] = '\n';
        qint64 left = size - last.size();
        while (left > 0) {
            const qint64 n = qMin<qint64>(left, chunk.size());
            // Each piece ends in a line feed even when it is cut in mid-line, or the address would
            // be glued to a comment and lost. For size 100, the address line takes 24 bytes, which
            // leaves 76: 75 bytes of chunk and one line feed.
            QCOMPARE(file.write(chunk.constData(), n - 1), n - 1);
            QCOMPARE(file.write("\n", 1), qint64(1));
            left -= n;
        }
        file.write(last);
    }
    QCOMPARE(QFileInfo(path).size(), size);
    QByteArray body;
    QString error;
    QCOMPARE(PlaylistFile::read(path, &body, &error), read);
    if (read) {
        QVERIFY(error.isEmpty());
        QCOMPARE(body.size(), size);
        const QList<PlaylistEntry> entries = parsePlaylist(body);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().address, QStringLiteral("http://127.0.0.1:1/last"));
    } else {
        // A refused file must leave no partial body, which a caller could otherwise parse as if it
        // were complete.
        QVERIFY(body.isEmpty());
        QVERIFY2(error.contains("too large"), qPrintable(error));
    }
}

QTEST_GUILESS_MAIN(TestPlaylist)
#include "tst_playlist.moc"
