/*
 * Checks the ID3v2 reader on tags built byte by byte in memory, so no sample files are needed. The
 * helpers build frames and wrap them in a tag header; each data slot names a table row, and the
 * slot it feeds runs once per row. Parsed fields are flattened to one line by described(), and
 * expect() builds the same notation for the table, so the two must change together. Separate
 * tables cover sizing a tag from its first bytes and choosing one title from the parsed fields.
 */
#include "media/id3title.h"
#include "tests/support/testmode.h"

#include <QTest>

using Id3Title::Encoding;
using Id3Title::Fields;
using Id3Title::TagStart;

namespace
{

// Packs the low 28 bits into four bytes of seven bits, so no byte has its high bit set: 300
// becomes 00 00 02 2C, since 2 * 128 + 44 = 300.
QByteArray syncsafe(qsizetype n)
{
    const char b[] = {char((n >> 21) & 0x7F), char((n >> 14) & 0x7F), char((n >> 7) & 0x7F),
                      char(n & 0x7F)};
    return QByteArray(b, 4);
}

// Plain 32-bit size with the high byte first: 300 becomes 00 00 01 2C. It differs from syncsafe()
// only from 128 upwards, so short frames have the same size bytes either way.
QByteArray bigEndian(qsizetype n)
{
    const char b[] = {char((n >> 24) & 0xFF), char((n >> 16) & 0xFF), char((n >> 8) & 0xFF),
                      char(n & 0xFF)};
    return QByteArray(b, 4);
}

// An ID3v2 tag of the version (2, 3 or 4) with these header flags around body.
QByteArray tag(int version, const QByteArray &body, char flags = 0)
{
    // The size counts the body alone, not the ten header bytes. It is taken from the body as
    // passed, so rows that need a tag cut short must chop the result, not the body.
    return QByteArray("ID3") + char(version) + '\0' + flags + syncsafe(body.size()) + body;
}

// A frame of ID3v2.4 (syncsafe size), ID3v2.3 (plain size) or ID3v2.2 (three-byte id and size).
QByteArray frame(int version, const QByteArray &id, const QByteArray &content, char flags = 0)
{
    // The v2.2 frame header is six bytes and has no flags, so the flags argument is ignored here.
    // In the later versions flags fills the second flag byte and the first stays zero.
    if (version == 2) {
        const qsizetype n = content.size();
        return id + char(n >> 16) + char((n >> 8) & 0xFF) + char(n & 0xFF) + content;
    }
    return id + (version == 4 ? syncsafe(content.size()) : bigEndian(content.size())) + '\0' +
           flags + content;
}

// The explicit length keeps zero bytes inside the literal; converting from a plain char pointer
// would stop at the first one. n must match the literal, so recount it whenever the text changes.
QByteArray bytes(const char *text, qsizetype n)
{
    return QByteArray(text, n);
}

// The fields as one line, to compare with a table's expectation.
QString described(const Fields &f)
{
    // Hex shows the bytes exactly as the reader returned them, so stray zeros, byte order marks
    // and invalid UTF-8 can't be hidden by decoding.
    auto text = [](const Id3Title::Text &t) {
        return QString::number(int(t.encoding)) + u':' + QString::fromLatin1(t.bytes.toHex());
    };
    // The order is fixed: station fields as the reader lists them, then artist, then title,
    // wherever their frames stood in the tag. Expected lists must follow it. A field that is
    // present but empty still leaves its label.
    QStringList parts;
    for (const Id3Title::StreamTitle &s : f.streamTitles)
        parts << (s.icyBlock ? QStringLiteral("icy ") : QStringLiteral("stream ")) + text(s.text);
    if (f.artist)
        parts << QStringLiteral("artist ") + text(*f.artist);
    if (f.title)
        parts << QStringLiteral("title ") + text(*f.title);
    return parts.join(QStringLiteral("; "));
}

// what must be one of the labels described() writes: stream, icy, artist or title.
QString expect(const QString &what, Encoding e, const QByteArray &value)
{
    return what + u' ' + QString::number(int(e)) + u':' + QString::fromLatin1(value.toHex());
}

} // namespace

class TestId3Title : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void tagStart_data();
    void tagStart();
    void pick_data();
    void pick();
};

// The column names must match the names fetched in read(). An empty expected list means that the
// reader found no fields.
void TestId3Title::read_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QStringList>("fields");
    // Little-endian byte order mark, then three code units. Expected values keep the mark, as the
    // reader leaves it in place.
    const QByteArray utf16 = bytes("\xFF\xFEG\0r\0\xFC\0", 8);

    // "\x03" stands apart from "Band" because B is a hex digit and would be taken into the escape;
    // "\x03Song" needs no split.
    QTest::newRow("v2.4 title and artist, UTF-8")
        << tag(4, frame(4, "TIT2", "\x03Song") + frame(4, "TPE1",
                                                       "\x03"
                                                       "Band \xC3\xA9"))
        << QStringList{expect("artist", Encoding::Utf8, "Band \xC3\xA9"),
                       expect("title", Encoding::Utf8, "Song")};
    // The last character ends in a zero byte, so a bytewise search for two zeros would match one
    // byte early, at offset 7 instead of 8. The terminator has to be looked for in whole code
    // units.
    QTest::newRow("v2.3 UTF-16 title up to its terminator")
        << tag(3, frame(3, "TIT2", "\x01" + utf16 + bytes("\0\0X\0", 4)))
        << QStringList{expect("title", Encoding::Utf16, utf16)};
    QTest::newRow("v2.2 three-byte frames")
        << tag(2, frame(2, "TT2", bytes("\0One", 4)) + frame(2, "TP1", bytes("\0Two", 4)))
        << QStringList{expect("artist", Encoding::Latin1, "Two"),
                       expect("title", Encoding::Latin1, "One")};
    QTest::newRow("the first of several v2.4 values")
        << tag(4, frame(4, "TIT2",
                        bytes("\x03"
                              "A\0B",
                              4)))
        << QStringList{expect("title", Encoding::Utf8, "A")};
    QTest::newRow("an unknown encoding byte reads as Latin-1")
        << tag(4, frame(4, "TIT2", "\x07Song"))
        << QStringList{expect("title", Encoding::Latin1, "Song")};
    // Case and surrounding spaces in the description don't matter, and a title description counts
    // as a station field, not as the tag's title.
    QTest::newRow("TXXX StreamTitle and title, in any case, in order")
        << tag(4, frame(4, "TXXX", bytes("\x03streamtitle\0Live - Now", 23)) +
                      frame(4, "TXXX", bytes("\x03Other\0x", 8)) +
                      frame(4, "TXXX", bytes("\x03 TITLE \0Later", 14)))
        << QStringList{expect("stream", Encoding::Utf8, "Live - Now"),
                       expect("stream", Encoding::Utf8, "Later")};
    // Description and value each carry their own byte order mark, and the value starts after the
    // two-byte terminator.
    QTest::newRow("TXXX in UTF-16")
        << tag(3, frame(3, "TXXX", "\x01" + bytes("\xFF\xFEt\0i\0t\0l\0e\0\0\0", 14) + utf16))
        << QStringList{expect("stream", Encoding::Utf16, utf16)};
    QTest::newRow("TXXX without a terminator after its description")
        << tag(4, frame(4, "TXXX", "\x03StreamTitle")) << QStringList{};
    // The first owner name shares "StreamTi" with the wanted field but then differs, so it must
    // not match. In the second frame the result starts at offset 12, after the owner name and its
    // zero.
    QTest::newRow("PRIV with a StreamTitle, from the field on; other PRIV frames left out")
        << tag(4, frame(4, "PRIV",
                        bytes("com.apple.streaming.transportStreamTimestamp\0\0\0\0\0", 49)) +
                      frame(4, "PRIV", bytes("com.station\0StreamTitle='A - B';", 32)))
        << QStringList{expect("icy", Encoding::Latin1, "StreamTitle='A - B';")};
    // The v2.4 size includes its own four bytes, so 6 puts the first frame at offset 6. In the
    // v2.3 row below the size leaves them out, and the same 6 puts it at offset 10.
    QTest::newRow("v2.4 extended header skipped")
        << tag(4, syncsafe(6) + bytes("\x01\0", 2) + frame(4, "TIT2", "\x03Song"), 0x40)
        << QStringList{expect("title", Encoding::Utf8, "Song")};
    QTest::newRow("v2.3 extended header skipped")
        << tag(3, bigEndian(6) + QByteArray(6, '\0') + frame(3, "TIT2", "\x03Song"), 0x40)
        << QStringList{expect("title", Encoding::Utf8, "Song")};
    QTest::newRow("extended header longer than the tag")
        << tag(4, syncsafe(600) + "xx", 0x40) << QStringList{};
    // The third frame has no flags set, "grouped" is only its value. Finding it shows that skipped
    // frames are still stepped over by their size.
    QTest::newRow("v2.3 compressed and encrypted frames left out")
        << tag(3, frame(3, "TIT2", "\x03zip", '\x80') +
                      frame(3, "TPE1",
                            "\x03"
                            "enc",
                            '\x40') +
                      frame(3, "TXXX", bytes("\x03title\0grouped", 14)))
        << QStringList{expect("stream", Encoding::Utf8, "grouped")};
    QTest::newRow("v2.3 grouping byte before the content")
        << tag(3, frame(3, "TIT2", "G\x03Song", '\x20'))
        << QStringList{expect("title", Encoding::Utf8, "Song")};
    // The group byte comes first, then the four-byte length, so the encoding byte is at offset 5.
    // The length 5 counts that byte and "Song".
    QTest::newRow("v2.4 data length indicator and grouping byte")
        << tag(4, frame(4, "TIT2", "G" + syncsafe(5) + "\x03Song", '\x41'))
        << QStringList{expect("title", Encoding::Utf8, "Song")};
    QTest::newRow("v2.4 compressed frame left out")
        << tag(4, frame(4, "TIT2", "\x03zip", '\x08') + frame(4, "TPE1",
                                                              "\x03"
                                                              "Band"))
        << QStringList{expect("artist", Encoding::Utf8, "Band")};
    // The zero after FF is dropped and is no terminator. The frame size, 4, counts the bytes as
    // stored.
    QTest::newRow("v2.4 unsynchronised frame read back")
        << tag(4, frame(4, "TIT2", bytes("\x03\xFF\0\xE9", 4), '\x02'))
        << QStringList{expect("title", Encoding::Utf8, "\xFF\xE9")};
    // Written by hand because the frame size, 3, counts the content after the zero is removed,
    // while four bytes are stored. The whole tag has to be restored before its frames are walked.
    QTest::newRow("v2.3 unsynchronised tag read back, frame headers too")
        << tag(3, bytes("TIT2\0\0\0\x03\0\0\x03\xFF\0\xE9", 14), '\x80')
        << QStringList{expect("title", Encoding::Utf8, "\xFF\xE9")};
    QTest::newRow("padding ends the frames")
        << tag(4, frame(4, "TIT2", "\x03Song") + QByteArray(32, '\0') + frame(4, "TPE1", "\x03X"))
        << QStringList{expect("title", Encoding::Utf8, "Song")};
    // Chopped before tag() wraps it, so the tag size is consistent and only the frame claims too
    // much: 5 bytes with 3 left.
    QTest::newRow("frame longer than the tag")
        << tag(4, frame(4, "TIT2", "\x03Song").chopped(2)) << QStringList{};
    // Chopped after wrapping, so the header promises 30 bytes and 27 follow. The complete frame
    // before the cut is still returned.
    QTest::newRow("tag cut off inside a frame")
        << tag(4, frame(4, "TPE1",
                        "\x03"
                        "Band") +
                      frame(4, "TIT2", "\x03Song"))
               .chopped(3)
        << QStringList{expect("artist", Encoding::Utf8, "Band")};
    // The value is one byte over the cap. A cut exactly at the cap would leave C3 without its
    // second byte, so the whole character goes.
    QTest::newRow("a value longer than the cap is cut before a whole character")
        << tag(4,
               frame(4, "TIT2", "\x03" + QByteArray(Id3Title::MaxTextBytes - 1, 'a') + "\xC3\xA9"))
        << QStringList{
               expect("title", Encoding::Utf8, QByteArray(Id3Title::MaxTextBytes - 1, 'a'))};
    QTest::newRow("a tag larger than the cap is not read")
        << tag(4, frame(4, "TIT2", "\x03Song") + QByteArray(Id3Title::MaxTagBytes, '\0'))
        << QStringList{};
    QTest::newRow("size with its high bit set")
        << bytes("ID3\x04\0\0\x80\0\0\x10", 10) + frame(4, "TIT2", "\x03Song") << QStringList{};
    QTest::newRow("unknown version") << tag(5, frame(4, "TIT2", "\x03Song")) << QStringList{};
    // The same 0x40 bit that marks an extended header in the v2.3 and v2.4 rows means compression
    // in v2.2.
    QTest::newRow("v2.2 compressed tag")
        << tag(2, frame(2, "TT2", "\x03One"), 0x40) << QStringList{};
    QTest::newRow("no ID3") << QByteArray("TAG...Song") << QStringList{};
    QTest::newRow("other frames only") << tag(4, frame(4, "TALB",
                                                       "\x03"
                                                       "Album"))
                                       << QStringList{};
}

void TestId3Title::read()
{
    QFETCH(QByteArray, tag);
    QFETCH(QStringList, fields);
    QCOMPARE(described(Id3Title::read(tag)), fields.join(QStringLiteral("; ")));
}

// Status is stored as int and cast back to the same form in tagStart(). Rows with NeedMore or
// NoTag expect size 0.
void TestId3Title::tagStart_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("nothing yet") << QByteArray() << int(TagStart::NeedMore) << qsizetype(0);
    QTest::newRow("ID of three") << QByteArray("ID") << int(TagStart::NeedMore) << qsizetype(0);
    QTest::newRow("header cut short")
        << QByteArray("ID3\x04\0", 5) << int(TagStart::NeedMore) << qsizetype(0);
    // The first byte already rules a tag out, so the answer comes without waiting for ten bytes.
    QTest::newRow("other start") << QByteArray("\xFF\xF1") << int(TagStart::NoTag) << qsizetype(0);
    // Only the header is passed in, and the size covers the whole tag: 10 + 300 = 310. The footer
    // row adds ten more: 10 + 20 + 10 = 40.
    QTest::newRow("whole header") << tag(4, QByteArray(300, '\0')).first(10) << int(TagStart::Tag)
                                  << qsizetype(310);
    QTest::newRow("with a footer")
        << tag(4, QByteArray(20, '\0'), 0x10).first(10) << int(TagStart::Tag) << qsizetype(40);
    // The size is still reported when the tag is too large to read.
    QTest::newRow("larger than the cap")
        << (QByteArray("ID3\x04\0\0", 6) + syncsafe(Id3Title::MaxTagBytes))
        << int(TagStart::TooLarge) << qsizetype(Id3Title::MaxTagBytes + 10);
    QTest::newRow("invalid size") << QByteArray("ID3\x04\0\0\0\0\0\x80", 10) << int(TagStart::NoTag)
                                  << qsizetype(0);
}

void TestId3Title::tagStart()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(qsizetype, size);
    const TagStart start = Id3Title::tagStart(bytes);
    QCOMPARE(int(start.status), status);
    QCOMPARE(start.size, size);
}

void TestId3Title::pick_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QString>("title");
    QTest::newRow("artist and title") << tag(4, frame(4, "TIT2", "\x03Song") + frame(4, "TPE1",
                                                                                     "\x03"
                                                                                     "Band"))
                                      << "Band - Song";
    QTest::newRow("title alone") << tag(4, frame(4, "TIT2", "\x03Song")) << "Song";
    QTest::newRow("artist alone") << tag(4, frame(4, "TPE1",
                                                  "\x03"
                                                  "Band"))
                                  << "Band";
    QTest::newRow("a station field wins")
        << tag(4,
               frame(4, "TIT2", "\x03Song") + frame(4, "PRIV", bytes("x\0StreamTitle='Live';", 21)))
        << "icy(StreamTitle='Live';)";
    // The last field is empty and is passed over, so the choice falls back to the one before it,
    // not to the first.
    QTest::newRow("the last station field that reads as a title wins")
        << tag(4, frame(4, "TXXX", bytes("\x03StreamTitle\0First", 18)) +
                      frame(4, "TXXX", bytes("\x03StreamTitle\0Second", 19)) +
                      frame(4, "TXXX", bytes("\x03StreamTitle\0", 13)))
        << "Second";
    QTest::newRow("empty station fields leave artist and title")
        << tag(4, frame(4, "TXXX", bytes("\x03StreamTitle\0", 13)) + frame(4, "TIT2", "\x03Song"))
        << "Song";
    QTest::newRow("nothing") << tag(4, frame(4, "TALB",
                                             "\x03"
                                             "A"))
                             << "";
}

void TestId3Title::pick()
{
    QFETCH(QByteArray, tag);
    QFETCH(QString, title);
    const QString picked = Id3Title::pick(
        Id3Title::read(tag), [](const Id3Title::Text &t) { return QString::fromLatin1(t.bytes); },
        [](const QByteArray &block) {
            return QStringLiteral("icy(%1)").arg(QString::fromLatin1(block));
        });
    QCOMPARE(picked, title);
}

// Runs the slots under QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestId3Title)
#include "tst_id3title.moc"
