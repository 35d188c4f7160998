// The Ogg reader over streams made here with libogg's own page writer: chains of Vorbis and
// Opus headers, packets split across pages, a full page of 255 segments, broken checksums,
// chains cut short, grouped streams and hostile sizes; and over real files of oggenc and
// opusenc sent back to back, as an Ogg station sends its songs.
#include "media/oggreader.h"
#include "tests/media/oggfixture.h"
#include "tests/support/testmode.h"

#include <QTemporaryDir>
#include <QTest>

using namespace OggFixture;

namespace
{

// Collects what one whole stream gave, so that a test can compare totals after the last byte.
// begins and chains are kept apart because a chain can begin and yet fail to become ready.
struct Read {
    QList<Ogg::ChainInfo> chains; // as each was when ready
    int begins = 0;
    QByteArray pages;
    int pageCount = 0;
    QList<QByteArray> packets;
    qint64 skipped = 0;
    int dropped = 0;
    // The reader's info after the last byte. It shows what was learned of a chain that did not
    // become ready and so is missing from chains.
    Ogg::ChainInfo last;
};

// Feeds the stream in runs of runSize bytes and empties the reader after each one, as a network
// client would. The last run is cut to what is left: 20 bytes in runs of 7 go in as 7, 7 and 6.
// runSize must be above 0, or the loop stays at the same place.
Read readAll(const QByteArray &stream, int runSize)
{
    Ogg::Reader reader;
    Read r;
    for (qint64 at = 0; at < stream.size(); at += runSize) {
        reader.feed(stream.constData() + at, qMin<qint64>(runSize, stream.size() - at));
        Ogg::Reader::Item item;
        // One run can complete several items or none, so next() is called until it has nothing
        // more to give; the bytes of an unfinished page wait in the reader for the next run.
        while (reader.next(item)) {
            switch (item.kind) {
            case Ogg::Reader::Item::Kind::ChainBegins:
                ++r.begins;
                break;
            case Ogg::Reader::Item::Kind::ChainReady:
                r.chains.append(item.chain);
                break;
            case Ogg::Reader::Item::Kind::Page:
                r.pages += item.bytes;
                ++r.pageCount;
                break;
            case Ogg::Reader::Item::Kind::AudioPacket:
                r.packets.append(item.bytes);
                break;
            }
        }
    }
    // The counters and the info are totals of the reader, so they are taken after the last run.
    r.skipped = reader.skippedBytes();
    r.dropped = reader.droppedPackets();
    r.last = reader.info();
    return r;
}

} // namespace

class TestOggReader : public QObject
{
    Q_OBJECT
private slots:
    void chains_data();
    void chains();
    void brokenChecksumSkipsOnePage();
    void fullPageOf255Segments();
    void packetSplitAcrossPages();
    void oversizePacketDropped();
    void oversizeCommentHeader();
    void identification_data();
    void identification();
    void comments_data();
    void comments();
    void encodedFilesBackToBack();
};

void TestOggReader::chains_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("titles"); // "codec|artist|title" of each ready chain
    // Counts beginnings, including those of chains cut off before they were ready, so it can
    // exceed the number of titles.
    QTest::addColumn<int>("begins");
    QTest::addColumn<int>("audioPackets");
    QTest::addColumn<qint64>("skipped");

    const QByteArray two =
        vorbisChain(1, "Artist One", "Song One", 40) + vorbisChain(2, "Artist Two", "Song Two", 25);
    QTest::newRow("two Vorbis chains")
        << two << QStringList{"Ogg Vorbis|Artist One|Song One", "Ogg Vorbis|Artist Two|Song Two"}
        << 2 << 65 << qint64(0);
    QTest::newRow("Vorbis then Opus")
        << vorbisChain(7, "A", "Vorbis song", 10) + opusChain(8, "Opus song", 12)
        << QStringList{"Ogg Vorbis|A|Vorbis song", "Ogg Opus||Opus song"} << 2 << 22 << qint64(0);
    // The junk is 26 bytes long, which is the skipped count. Its "OggX" shares three letters with
    // the capture pattern "OggS", so a reader that matches too early would trip here.
    QTest::newRow("junk before the first page")
        << QByteArray("HTTP junk OggX not a page ") + vorbisChain(3, "J", "After junk", 5)
        << QStringList{"Ogg Vorbis|J|After junk"} << 1 << 5 << qint64(26);

    // A chain cut before its setup header, then a new beginning of stream: the first never
    // becomes ready, the second does.
    Writer cut(4);
    cut.packet(vorbisId(), true);
    // The flag closes the page after this packet, so the identification and the comments lie on
    // two pages and the next row can take the first one alone.
    cut.packet(vorbisComment({"TITLE=Cut short"}), true);
    QTest::newRow("beginning of stream in the middle of the headers")
        << cut.bytes + vorbisChain(5, "B", "Whole", 6) << QStringList{"Ogg Vorbis|B|Whole"} << 2
        << 6 << qint64(0);

    QTest::newRow("chain cut after its first page")
        << cut.pages[0] + vorbisChain(6, "C", "Next song", 4)
        << QStringList{"Ogg Vorbis|C|Next song"} << 2 << 4 << qint64(0);

    // A stream of no known codec grouped with a Vorbis one (as a skeleton track is): one chain.
    Writer skeleton(9);
    // The explicit length of 8 keeps the closing zero byte, which a plain C string would lose.
    // With the 56 zeros the packet is 64 bytes.
    skeleton.packet(QByteArray("fishead\0", 8) + QByteArray(56, '\0'), true);
    Writer vorbis(10);
    vorbis.packet(vorbisId(), true);
    vorbis.packet(vorbisComment({"TITLE=Grouped"}));
    vorbis.packet(vorbisSetup(), true);
    vorbis.packet(QByteArray(100, 'g'));
    vorbis.packet(QByteArray(100, 'h'), false, true);
    // Both beginning-of-stream pages first, then the rest of the Vorbis stream.
    const QByteArray grouped = skeleton.bytes + vorbis.bytes;
    // The two streams begin on neighbouring pages with no other page between them, so they count
    // as one beginning. The two packets expected are the Vorbis ones, 'g' and 'h'.
    QTest::newRow("grouped with an unknown stream")
        << grouped << QStringList{"Ogg Vorbis||Grouped"} << 1 << 2 << qint64(0);

    // The search from offset 200 passes the first page, whose packet of 30 bytes makes it far
    // shorter than that, and the cut falls on a page's capture pattern. So nothing is skipped and
    // the pages still come out, but without a beginning there is no chain and no audio packet.
    QTest::newRow("data pages before any beginning of stream")
        << vorbisChain(11, "X", "Y", 30).mid(vorbisChain(11, "X", "Y", 30).indexOf("OggS", 200))
        << QStringList{} << 0 << 0 << qint64(0);
}

void TestOggReader::chains()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, titles);
    QFETCH(int, begins);
    QFETCH(int, audioPackets);
    QFETCH(qint64, skipped);

    // Whatever the runs, the same reading.
    for (int run : {1, 7, 4096, int(stream.size())}) {
        // Runs of 1 and 7 bytes split page headers, segment tables and bodies at many places,
        // while the last run holds the whole stream at once. A reader that needs a whole header in
        // one run would fail here.
        const Read r = readAll(stream, run);
        QStringList got;
        for (const Ogg::ChainInfo &c : r.chains)
            got << Ogg::codecName(c.codec) + '|' + QString::fromUtf8(c.artist) + '|' +
                       QString::fromUtf8(c.title);
        QCOMPARE(got, titles);
        QCOMPARE(r.begins, begins);
        QCOMPARE(r.packets.size(), audioPackets);
        // In these rows the skipped bytes all lie at the front, which is why the stream from that
        // offset on is what the pages must add up to. A row with junk in the middle would need
        // another check.
        QCOMPARE(r.skipped, skipped);
        // Every page is handed on exactly as it came.
        QCOMPARE(r.pages, stream.mid(int(skipped)));
    }
}

// A damaged page costs its own packets and no more: the reader must find the next page by itself
// and go on with the same chain.
void TestOggReader::brokenChecksumSkipsOnePage()
{
    Writer w(21);
    w.packet(vorbisId(), true);
    w.packet(vorbisComment({"TITLE=T"}));
    w.packet(vorbisSetup(), true);
    for (int i = 0; i < 3; ++i)
        w.packet(QByteArray(500, char('0' + i)), true);
    // Comments and setup share a page because the first of them was not flushed: one page for the
    // identification, one for those two, three for audio. The indexes below rest on this.
    QCOMPARE(w.pages.size(), 5);
    QByteArray stream = w.bytes;
    // One byte of the second audio page's body changed: its checksum fails.
    const int second = stream.indexOf(w.pages[3]);
    // The body is the last 500 bytes of the page, so this is its byte 490. Header and segment
    // table stay whole, and only the checksum can tell that the page is bad.
    stream[second + w.pages[3].size() - 10] = 'X';

    const Read r = readAll(stream, 333);
    QCOMPARE(r.chains.size(), 1);
    QCOMPARE(r.packets.size(), 2);
    QCOMPARE(r.packets[0], QByteArray(500, '0'));
    QCOMPARE(r.packets[1], QByteArray(500, '2'));
    QCOMPARE(r.pages, w.pages[0] + w.pages[1] + w.pages[2] + w.pages[4]);
    // The whole page counts as skipped, not just its body: 27 bytes of header, 2 segment sizes
    // (255 + 245) and 500 bytes of body make 529.
    QCOMPARE(r.skipped, qint64(w.pages[3].size()));
}

void TestOggReader::fullPageOf255Segments()
{
    Writer w(31);
    w.packet(vorbisId(), true);
    w.packet(vorbisComment({}));
    w.packet(vorbisSetup(), true);
    QList<QByteArray> sent;
    for (int i = 0; i < 255; ++i) {
        // The fill byte differs in each packet (0 to 254), so a lost, doubled or swapped packet
        // shows. At 10 bytes each takes one segment, and 255 of them fill the table.
        sent.append(QByteArray(10, char(i)));
        w.packet(sent.last());
    }
    // The packets were added without closing the page, so it has to be flushed before it can be
    // looked at.
    w.flush();
    const QByteArray &full = w.pages.last();
    // The count is a single byte and 255 its highest value. Where char is signed it would read as
    // -1, hence the uchar.
    QCOMPARE(uchar(full.at(26)), uchar(255)); // segments on the page

    const Read r = readAll(w.bytes, 1000);
    QCOMPARE(r.packets, sent);
}

void TestOggReader::packetSplitAcrossPages()
{
    Writer w(41);
    w.packet(vorbisId(), true);
    w.packet(vorbisComment({"TITLE=Long"}));
    w.packet(vorbisSetup(), true);
    // 70000 bytes need 275 segments (274 of 255 bytes and one of 130), 20 more than a page can
    // list, so the packet must go on in a second page.
    QByteArray big(70000, '\0');
    // Steps of 7 repeat only after 256 bytes, so a lost segment of 255 bytes shifts the pattern
    // and the comparison fails.
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 7);
    w.packet(big, true);
    QVERIFY(w.pages.size() >= 4); // a page holds at most 255 x 255 bytes

    const Read r = readAll(w.bytes, 5000);
    QCOMPARE(r.packets.size(), 1);
    QCOMPARE(r.packets[0], big);
}

// A packet over the limit is counted and left out, the packet after it arrives as usual, and the
// pages of both are still handed on.
void TestOggReader::oversizePacketDropped()
{
    Writer w(51);
    w.packet(vorbisId(), true);
    w.packet(vorbisComment({"TITLE=Hostile"}));
    w.packet(vorbisSetup(), true);
    w.packet(QByteArray(int(Ogg::Reader::maxPacketBytes) + 100000, 'h'), true);
    w.packet(QByteArray(200, 'n'), true);

    const Read r = readAll(w.bytes, 65536);
    QCOMPARE(r.dropped, 1);
    QCOMPARE(r.packets, QList<QByteArray>{QByteArray(200, 'n')});
    QCOMPARE(r.pages, w.bytes);
}

// When the comment header passes its limit the chain does not become ready and gives no audio
// packets, though its codec is already known from the identification.
void TestOggReader::oversizeCommentHeader()
{
    Writer w(61);
    w.packet(vorbisId(), true);
    w.packet(
        vorbisComment({"TITLE=Picture", "METADATA_BLOCK_PICTURE=" +
                                            QByteArray(int(Ogg::Reader::maxHeaderBytes), 'p')}));
    w.packet(vorbisSetup(), true);
    w.packet(QByteArray(100, 'a'), true);

    const Read r = readAll(w.bytes, 65536);
    QVERIFY(r.chains.isEmpty());
    // Read from last, since chains is empty here.
    QCOMPARE(r.last.codec, Ogg::Codec::Vorbis);
    QVERIFY(r.last.commentsCut);
    QVERIFY(r.packets.isEmpty());
    QCOMPARE(r.pages, w.bytes); // the pages still go on, for a recording
}

void TestOggReader::identification_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    // Invalid rows hold zeros in the columns after valid; identification() returns before it looks
    // at them.
    QTest::addColumn<int>("preSkip");

    QTest::newRow("Vorbis") << vorbisId(2, 44100) << true << int(Ogg::Codec::Vorbis) << 44100 << 2
                            << 0;
    QTest::newRow("Vorbis mono 22050")
        << vorbisId(1, 22050) << true << int(Ogg::Codec::Vorbis) << 22050 << 1 << 0;
    // The packet is 30 bytes long, so this drops just the last one, which holds the framing bit
    // cleared in a later row.
    QTest::newRow("Vorbis truncated") << vorbisId().left(29) << false << 0 << 0 << 0 << 0;
    QTest::newRow("Vorbis no channels") << vorbisId(0) << false << 0 << 0 << 0 << 0;
    QTest::newRow("Vorbis no rate") << vorbisId(2, 0) << false << 0 << 0 << 0 << 0;
    QByteArray noFraming = vorbisId();
    noFraming[29] = 0;
    QTest::newRow("Vorbis no framing bit") << noFraming << false << 0 << 0 << 0 << 0;
    // Opus is decoded at 48000 Hz whatever the rate of its source, so that is the rate expected.
    QTest::newRow("Opus") << opusHead(2) << true << int(Ogg::Codec::Opus) << 48000 << 2 << 312;
    // The smallest OpusHead has 19 bytes; this one lacks the last.
    QTest::newRow("Opus truncated") << opusHead().left(18) << false << 0 << 0 << 0 << 0;
    QByteArray future = opusHead();
    // The upper four bits of the version byte are the major version, so 0x10 means major 1, minor
    // 0.
    future[8] = char(0x10); // a major version this reader does not know
    QTest::newRow("Opus of another major version") << future << false << 0 << 0 << 0 << 0;
    // The literal is split because "\x7fF" would read the F as one more hex digit, and the length
    // of 7 keeps the final zero. The codec is recognised, while rate and channels stay 0.
    QTest::newRow("FLAC") << QByteArray("\x7f"
                                        "FLAC\x01\x00",
                                        7)
                          << true << int(Ogg::Codec::Flac) << 0 << 0 << 0;
    QTest::newRow("Speex") << QByteArray("Speex   ") + QByteArray(72, '\0') << false << 0 << 0 << 0
                           << 0;
    QTest::newRow("empty") << QByteArray() << false << 0 << 0 << 0 << 0;
}

void TestOggReader::identification()
{
    QFETCH(QByteArray, packet);
    QFETCH(bool, valid);
    Ogg::ChainInfo info;
    QCOMPARE(Ogg::parseIdentification(packet, info), valid);
    if (!valid)
        return;
    QTEST(int(info.codec), "codec");
    QTEST(info.sampleRate, "rate");
    QTEST(info.channels, "channels");
    QTEST(info.preSkip, "preSkip");
}

void TestOggReader::comments_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QByteArray>("packet");
    // Whether the packet is a comment header of the given codec at all. A packet can be taken and
    // still be cut, when its lengths run past its end.
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QByteArray>("artist");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("cut");

    const int vorbis = int(Ogg::Codec::Vorbis);
    const int opus = int(Ogg::Codec::Opus);
    QTest::newRow("Vorbis, keys in any case")
        << vorbis << vorbisComment({"artist=Ärzte", "Title=Schrei nach Liebe", "ALBUM=x"}) << true
        << QByteArray("Ärzte") << QByteArray("Schrei nach Liebe") << 3 << false;
    // The first title wins, yet both comments are counted.
    QTest::newRow("first of two titles") << vorbis << vorbisComment({"TITLE=One", "TITLE=Two"})
                                         << true << QByteArray() << QByteArray("One") << 2 << false;
    QTest::newRow("value with '='") << opus << opusTags({"TITLE=a=b"}) << true << QByteArray()
                                    << QByteArray("a=b") << 1 << false;
    QTest::newRow("no comments") << opus << opusTags({}) << true << QByteArray() << QByteArray()
                                 << 0 << false;
    QTest::newRow("Opus tags under Vorbis")
        << vorbis << opusTags({"TITLE=x"}) << false << QByteArray() << QByteArray() << 0 << false;
    QByteArray longCount = vorbisComment({"TITLE=Kept"});
    // The offset passes 7 bytes of packet type and "vorbis", 4 of vendor length and 6 of vendor
    // text, which leads to the comment count at byte 17. The one real comment must survive.
    longCount.replace(7 + 4 + 6, 4, le32(1000000)); // claims a million comments
    QTest::newRow("count past the packet")
        << vorbis << longCount << true << QByteArray() << QByteArray("Kept") << 1 << true;
    QByteArray longComment = opusTags({"TITLE=abc"});
    // Here the magic has 8 bytes, and 4 more pass the comment count, so byte 22 holds the first
    // comment's length. With all bits set, adding it to an offset wraps round in 32 bits.
    longComment.replace(8 + 4 + 6 + 4, 4, le32(0xffffffff));
    QTest::newRow("comment length past the packet")
        << opus << longComment << true << QByteArray() << QByteArray() << 0 << true;
    QByteArray longVendor = opusTags({"TITLE=abc"});
    // The largest signed 32-bit value: adding an offset to it would overflow an int.
    longVendor.replace(8, 4, le32(0x7fffffff));
    QTest::newRow("vendor length past the packet")
        << opus << longVendor << true << QByteArray() << QByteArray() << 0 << true;
    QTest::newRow("magic only") << opus << QByteArray("OpusTags") << true << QByteArray()
                                << QByteArray() << 0 << true;
}

void TestOggReader::comments()
{
    QFETCH(int, codec);
    QFETCH(QByteArray, packet);
    QFETCH(bool, taken);
    Ogg::ChainInfo info;
    // Must be set before parsing, because the codec decides which magic the packet has to start
    // with.
    info.codec = Ogg::Codec(codec);
    QCOMPARE(Ogg::parseComments(packet, info), taken);
    if (!taken)
        return;
    QTEST(info.artist, "artist");
    QTEST(info.title, "title");
    // QTEST wants the same type on both sides, so the size is cast to the column's int.
    QTEST(int(info.comments.size()), "count");
    QTEST(info.commentsCut, "cut");
}

void TestOggReader::encodedFilesBackToBack()
{
    if (!encodersFound())
        QSKIP("oggenc, opusenc, sox and ffmpeg are needed (scripts/deps.sh installs them)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Encoded a = encodeTone(dir.path(), "a.ogg", 44100, 2, 440, 3, "Первый", "Song A");
    const Encoded b = encodeTone(dir.path(), "b.opus", 48000, 2, 440, 3, "Second", "Song B");
    const Encoded c = encodeTone(dir.path(), "c.ogg", 44100, 2, 440, 3, "Third", "Song C");
    QVERIFY(!a.bytes.isEmpty() && !b.bytes.isEmpty() && !c.bytes.isEmpty());
    // The codec changes at both joins, Vorbis to Opus and back, so nothing of one chain may leak
    // into the next.
    const QByteArray stream = a.bytes + b.bytes + c.bytes;

    const Read r = readAll(stream, 1200);
    QCOMPARE(r.begins, 3);
    QCOMPARE(r.chains.size(), 3);
    QCOMPARE(r.chains[0].codec, Ogg::Codec::Vorbis);
    QCOMPARE(QString::fromUtf8(r.chains[0].artist), QStringLiteral("Первый"));
    QCOMPARE(r.chains[0].title, QByteArray("Song A"));
    QCOMPARE(r.chains[0].sampleRate, 44100);
    QCOMPARE(r.chains[0].channels, 2);
    QCOMPARE(r.chains[1].codec, Ogg::Codec::Opus);
    QCOMPARE(r.chains[1].artist, QByteArray("Second"));
    QCOMPARE(r.chains[1].title, QByteArray("Song B"));
    // The encoder chooses the pre-skip, so the test asks for some value and not for a fixed one.
    QVERIFY(r.chains[1].preSkip > 0);
    QCOMPARE(r.chains[2].title, QByteArray("Song C"));
    QCOMPARE(r.pages, stream);
    QCOMPARE(r.skipped, qint64(0));
    QVERIFY(r.packets.size() > 100);
}

// Runs without a window system. The moc file is included below because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(TestOggReader)
#include "tst_oggreader.moc"
