/*
 * Checks how a stream body that alternates fixed-length audio runs with length-prefixed metadata
 * blocks is taken apart again. The receive buffer is tested alone first, then the static parsers
 * for a block and its title, and finally the stepping itself through a helper that replays a list
 * of reads. That helper keeps one buffer and one interleaver across its reads, so bytes left
 * incomplete by one read are finished by a later one. Most stepping tests build a body with a
 * known audio part, cut it at chosen places and expect the same audio and titles whatever the
 * cuts.
 */
#include "icybody.h"
#include "stream/metadatainterleaver.h"

#include <QStandardPaths>
#include <QTest>

using Block = MetadataInterleaver::Block;
using Phase = MetadataInterleaver::Phase;

// Qt Test runs the private slots in declaration order. A slot whose name ends in _data runs before
// its namesake and supplies the rows, and the namesake then runs once per row.
class TestMetadataInterleaver : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests and points QStandardPaths at separate test locations, so that
    // nothing here can touch the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void receiveBufferKeepsOrder();
    void receiveBufferMemoryStaysBounded();
    void receiveBufferPointerSurvivesConsume();

    void takeBlock_data();
    void takeBlock();
    void streamTitle_data();
    void streamTitle();
    void changedTitleSequence();

    void stepWaitsForByteBeyondRun();
    void stepWaitsForWholeBlock_data();
    void stepWaitsForWholeBlock();
    void stepAnySplit_data();
    void stepAnySplit();
    void withoutInterval();
};

namespace
{
// What a consumer of the stream would have seen, plus the state left behind. The run lengths are
// kept beside the joined audio because the joined bytes alone can't show where one delivery ended
// and the next began.
struct Output {
    QByteArray audio;
    QList<qint64> runLengths;
    QStringList titles;
    // Metadata here means that a run has gone out and its block is still incomplete; Audio means
    // that the next bytes belong to a run.
    Phase phase = Phase::Audio;
    qint64 left = 0; // bytes still buffered after the last read
};

// Feeds the pieces one read at a time and steps until the next piece is incomplete, as the
// stream does.
Output feed(const QList<QByteArray> &pieces, qint64 metaInt)
{
    Output out;
    ReceiveBuffer buffer;
    MetadataInterleaver interleaver(metaInt);
    for (const QByteArray &piece : pieces) {
        buffer.append(piece);
        // One read can complete several runs and blocks, so stepping goes on until NeedMore. The
        // loop body is empty because the callbacks do the collecting, and they copy the bytes at
        // once since the pointer is good only until the next append.
        while (interleaver.step(
                   buffer,
                   [&](const char *data, qint64 len) {
                       out.audio.append(data, len);
                       out.runLengths << len;
                   },
                   [&](const QString &title) { out.titles << title; }) !=
               MetadataInterleaver::Status::NeedMore) {
        }
    }
    out.phase = interleaver.phase();
    out.left = buffer.size();
    return out;
}
} // namespace

void TestMetadataInterleaver::receiveBufferKeepsOrder()
{
    ReceiveBuffer buffer;
    QByteArray expected;
    // The fixed seed makes a failure repeatable. Pieces are 0 to 299 bytes long, so empty appends
    // occur too, and the letter changes with each piece so that bytes out of order show up.
    QRandomGenerator random(7);
    for (int i = 0; i < 2000; ++i) {
        const QByteArray piece(int(random.bounded(300)), char('a' + i % 26));
        buffer.append(piece);
        expected += piece;
        // The bound is exclusive, hence the + 1: a take ranges from nothing to the whole buffer,
        // which covers both the no-op and the fully drained case.
        const int take = int(random.bounded(int(buffer.size()) + 1));
        QCOMPARE(QByteArray(buffer.data(), take), expected.left(take));
        buffer.consume(take);
        expected.remove(0, take);
        QCOMPARE(buffer.size(), expected.size());
    }
    // Consuming more than is buffered must stop at empty, not drive the size negative.
    buffer.consume(buffer.size() + 10);
    QCOMPARE(buffer.size(), 0);
    // Ten bytes are reserved but only six are committed. The size must follow finishAppend, as a
    // socket read may deliver less than the room offered.
    char *tail = buffer.beginAppend(10);
    std::memcpy(tail, "abcdef", 6);
    buffer.finishAppend(6);
    QCOMPARE(QByteArray(buffer.data(), buffer.size()), QByteArray("abcdef"));
}

// Consuming only moves an offset; the consumed prefix must still be dropped now and then, or a
// long stream would keep every byte it ever received.
void TestMetadataInterleaver::receiveBufferMemoryStaysBounded()
{
    ReceiveBuffer buffer;
    const QByteArray read(1000, 'x');
    for (int i = 0; i < 20000; ++i) {
        buffer.append(read);
        // Two rounds in three leave 300 bytes behind, so the live part grows to about 4 MB while
        // 20000 reads of 1000 bytes pass through. Both a fully drained buffer and a growing
        // backlog are covered.
        buffer.consume(i % 3 == 0 ? 1000 : 700);
        // The consumed prefix may be as large as the live bytes plus one read. After the first
        // round nothing is live, so up to 1000 bytes may still be held; with 300 live the limit is
        // 1600.
        QVERIFY2(
            buffer.heldBytes() <= 2 * buffer.size() + read.size(),
            qPrintable(QString("held %1 for %2 live").arg(buffer.heldBytes()).arg(buffer.size())));
    }
}

// newFrame hands out a pointer into the buffer and consumes the run after the emission; the
// bytes must still be there until the next append.
void TestMetadataInterleaver::receiveBufferPointerSurvivesConsume()
{
    ReceiveBuffer buffer;
    buffer.append(QByteArray("0123456789"));
    const char *run = buffer.data();
    buffer.consume(10);
    QCOMPARE(QByteArray(run, 10), QByteArray("0123456789"));
    buffer.clear();
    QCOMPARE(buffer.size(), 0);
}

// In these rows size is the length byte times 16, even when the block is cut short, and left is
// what remains buffered after the call.
void TestMetadataInterleaver::takeBlock_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("left");

    QTest::newRow("empty buffer") << QByteArray() << int(Block::Truncated) << "" << qint64(0)
                                  << qint64(0);
    // The explicit length is needed because the literal starts with a NUL. A zero length byte is a
    // complete block of its own: it is consumed, and the three bytes behind it stay.
    QTest::newRow("length 0") << QByteArray("\0abc", 4) << int(Block::Empty) << "" << qint64(0)
                              << qint64(3);
    // The text has 20 characters, so it is padded to 32 bytes behind a length byte of 2. The
    // padding must not show up in the text.
    const QByteArray title = metadataBlock("StreamTitle='A - B';");
    QTest::newRow("padded block") << title + "rest" << int(Block::Text) << "StreamTitle='A - B';"
                                  << qint64(32) << qint64(4);
    QTest::newRow("NUL inside the text keeps what follows")
        << metadataBlock(QByteArray("StreamTitle='A\0B';", 18)) << int(Block::Text)
        << QString::fromLatin1("StreamTitle='A\0B';", 18) << qint64(32) << qint64(0);
    // Text with an empty string, not Empty: the block did have 16 bytes, and Empty is kept for a
    // length byte of 0.
    QTest::newRow("only NUL bytes")
        << metadataBlock(QByteArray(16, '\0')) << int(Block::Text) << "" << qint64(16) << qint64(0);
    // The length byte must be read as unsigned. Where char is signed, 255 would otherwise become
    // -1 instead of giving 255 * 16 = 4080.
    QTest::newRow("length 255 reads 4080 bytes")
        << QByteArray(1, char(255)) + QByteArray(4080, 'x') + "y" << int(Block::Text)
        << QString(4080, 'x') << qint64(4080) << qint64(1);
    // The length byte announces 32 bytes and only 20 are there. All 21 stay buffered, length byte
    // included, so that the same call can be repeated once more data has come.
    QTest::newRow("block cut short takes nothing")
        << QByteArray(1, char(2)) + QByteArray(20, 'x') << int(Block::Truncated) << "" << qint64(32)
        << qint64(21);
    QTest::newRow("length 255 one byte short")
        << QByteArray(1, char(255)) + QByteArray(4079, 'x') << int(Block::Truncated) << ""
        << qint64(4080) << qint64(4080);
    QTest::newRow("Latin-1 text") << metadataBlock("Caf\xe9") << int(Block::Text)
                                  << QString::fromLatin1("Caf\xe9") << qint64(16) << qint64(0);
}

void TestMetadataInterleaver::takeBlock()
{
    QFETCH(QByteArray, input);
    ReceiveBuffer buffer;
    buffer.append(input);
    const Block block = MetadataInterleaver::takeBlock(buffer);
    QTEST(int(block.result), "result");
    QTEST(block.text, "text");
    QTEST(block.size, "size");
    QTEST(buffer.size(), "left");
    // Available counts the bytes behind the length byte, 20 for the row with 21 buffered. The qMax
    // keeps an empty buffer at 0 instead of -1.
    if (block.result == Block::Truncated)
        QCOMPARE(block.available, qMax<qint64>(0, buffer.size() - 1));
}

void TestMetadataInterleaver::streamTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("title");

    QTest::newRow("title and url")
        << "StreamTitle='Artist - Song';StreamUrl='';" << true << "Artist - Song";
    // An empty title counts as found, so a station can clear its title; that differs from a text
    // without the field.
    QTest::newRow("empty title") << "StreamTitle='';" << true << "";
    QTest::newRow("no closing quote") << "StreamTitle='Artist - Song" << true << "Artist - Song";
    // The title ends at a quote followed by a semicolon, not at the first quote, or this one would
    // be cut to "Don".
    QTest::newRow("apostrophe inside") << "StreamTitle='Don't Stop';" << true << "Don't Stop";
    QTest::newRow("title after url") << "StreamUrl='x';StreamTitle='T';" << true << "T";
    QTest::newRow("no title field") << "StreamUrl='http://x/';" << false << "";
    QTest::newRow("empty text") << "" << false << "";
    // Titles are Latin-1; a detour through the local 8-bit encoding (UTF-8 here) would turn
    // every accented letter into two.
    QTest::newRow("Latin-1 letters kept")
        << QString::fromLatin1("StreamTitle='Beyonc\xe9 - D\xe9j\xe0';") << true
        << QString::fromLatin1("Beyonc\xe9 - D\xe9j\xe0");
}

void TestMetadataInterleaver::streamTitle()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    const auto title = MetadataInterleaver::streamTitle(text);
    QCOMPARE(title.has_value(), found);
    // Without a title the optional holds nothing and must not be dereferenced.
    if (found)
        QTEST(*title, "title");
}

// Comparison is by whole text, not by title. A new StreamUrl therefore reports "A" a second time,
// while an identical text reports nothing. A text without a title reports nothing either, yet it
// still replaces the remembered one, which the check inside the loop pins down.
void TestMetadataInterleaver::changedTitleSequence()
{
    const QStringList texts{"",
                            "StreamTitle='A';StreamUrl='';",
                            "StreamTitle='A';StreamUrl='';",
                            "StreamTitle='A';StreamUrl='u';",
                            "StreamUrl='only';",
                            "StreamTitle='';",
                            "StreamTitle='A';StreamUrl='';"};
    QString last;
    QStringList titles;
    for (const QString &text : texts) {
        if (const auto t = MetadataInterleaver::changedTitle(text, last))
            titles << *t;
        QCOMPARE(last, text);
    }
    QCOMPARE(titles, (QStringList{"A", "A", "", "A"}));
}

void TestMetadataInterleaver::stepWaitsForByteBeyondRun()
{
    const QByteArray run(8192, 'a');
    // A full run with nothing behind it is held back; it goes out only once the next byte, the
    // length byte, is there.
    Output out = feed({run}, 8192);
    QCOMPARE(out.audio.size(), 0);
    QCOMPARE(out.phase, Phase::Audio);

    out = feed({run, QByteArray(1, '\0')}, 8192);
    QCOMPARE(out.runLengths, QList<qint64>{8192});
    // The empty block behind the run is whole at once.
    QCOMPARE(out.phase, Phase::Audio);
    QCOMPARE(out.left, 0);
}

void TestMetadataInterleaver::stepWaitsForWholeBlock_data()
{
    QTest::addColumn<int>("metaInt");
    QTest::addColumn<int>("blockBytes"); // of the 4080 behind the length byte in the first read
    QTest::newRow("interval 1, length byte alone") << 1 << 0;
    QTest::newRow("interval 1000, half the block") << 1000 << 2040;
    QTest::newRow("interval 4000, one byte short") << 4000 << 4079;
    QTest::newRow("interval 8192, half the block") << 8192 << 2040;
}

// A block longer than the interval may end in a later read than the one that brought its
// length byte; the step waits for it whatever the interval, instead of giving up on a good
// stream.
void TestMetadataInterleaver::stepWaitsForWholeBlock()
{
    QFETCH(int, metaInt);
    QFETCH(int, blockBytes);
    // 19 characters and 4061 spaces make exactly 4080 bytes, the largest block that a length byte
    // can announce.
    const QByteArray text = QByteArray("StreamTitle='Long';") + QByteArray(4061, ' ');
    const IcyBody body = makeIcyBody(metaInt, {text, "StreamTitle='Next';"});
    // The cut falls behind the first run, its length byte and blockBytes of the block. With
    // interval 1000 and 2040 bytes that is 3041: the run goes out, and 2041 bytes wait.
    const int cut = metaInt + 1 + blockBytes;

    const Output first = feed({body.bytes.left(cut)}, metaInt);
    QCOMPARE(first.audio, body.audio.left(metaInt));
    QVERIFY(first.titles.isEmpty());
    QCOMPARE(first.phase, Phase::Metadata);
    QCOMPARE(first.left, qint64(1 + blockBytes)); // the length byte waits with its block

    // Same body, now with the rest as a second read. The title must appear once and the following
    // run must start at the right byte.
    const Output all = feed(cutAt(body.bytes, {cut}), metaInt);
    QCOMPARE(all.audio, body.audio);
    QCOMPARE(all.titles, (QStringList{"Long", "Next"}));
}

void TestMetadataInterleaver::stepAnySplit_data()
{
    QTest::addColumn<int>("metaInt");
    QTest::addColumn<QList<QByteArray>>("texts");
    QTest::addColumn<QStringList>("titles");

    const QList<QByteArray> texts{"StreamTitle='One';",
                                  "",
                                  "StreamTitle='One';",
                                  "StreamTitle='Two';StreamUrl='';",
                                  "StreamTitle='Two';StreamUrl='x';",
                                  QByteArray(16, '\0')};
    // The empty block does not reset the remembered text, so the second "One" is not reported.
    // "Two" comes twice because its StreamUrl changed, and the block of NULs carries no title.
    const QStringList titles{"One", "Two", "Two"};
    QTest::newRow("metaInt 64") << 64 << texts << titles;
    QTest::newRow("metaInt 48, blocks as long as the run") << 48 << texts << titles;
    QTest::newRow("metaInt 16, blocks longer than the run") << 16 << texts << titles;
    QTest::newRow("metaInt 1 with empty blocks")
        << 1 << QList<QByteArray>{"", "", "", "", ""} << QStringList{};
    QTest::newRow("metaInt 3, block of 4080")
        << 3 << QList<QByteArray>{QByteArray("StreamTitle='Long';") + QByteArray(4050, ' '), ""}
        << QStringList{QString("Long")};
    QTest::newRow("metaInt 4080, block of 4080")
        << 4080 << QList<QByteArray>{QByteArray("StreamTitle='Long';") + QByteArray(4050, ' '), ""}
        << QStringList{QString("Long")};
}

// Whatever the read boundaries, the runs put together are the body without its length bytes
// and blocks, every run is metaInt long, and the titles come out once each.
void TestMetadataInterleaver::stepAnySplit()
{
    QFETCH(int, metaInt);
    QFETCH(QList<QByteArray>, texts);
    QFETCH(QStringList, titles);

    const IcyBody body = makeIcyBody(metaInt, texts);
    const int n = int(body.bytes.size());
    auto check = [&](const QList<int> &cuts) {
        const Output out = feed(cutAt(body.bytes, cuts), metaInt);
        QStringList where;
        for (int c : cuts)
            where << QString::number(c);
        // Names the cuts in the failure message, so that a failing split can be replayed alone.
        const QByteArray message = "cuts " + where.join(',').toLatin1();
        QVERIFY2(out.audio == body.audio, message.constData());
        QVERIFY2(out.titles == titles, message.constData());
        // Only the trailing run, which no byte follows, is left.
        QVERIFY2(out.left == metaInt, message.constData());
        for (qint64 len : out.runLengths)
            QVERIFY2(len == metaInt, message.constData());
    };

    for (int a = 0; a <= n; ++a) {
        // A failing QVERIFY2 returns only from the lambda, so each caller has to ask whether the
        // test has failed before going on.
        check({a});
        if (QTest::currentTestFailed())
            return;
        // Pairs of cuts grow with the square of the length, so they are tried only for bodies
        // under 2000 bytes, with the second cut moving in steps of 5. The bodies with a block of
        // 4080 get single cuts here.
        for (int b = a + 1; b < n && n < 2000; b += 5) {
            check({a, b});
            if (QTest::currentTestFailed())
                return;
        }
    }
    // The extreme case of one byte per read, where every run and every block has to be gathered
    // over many reads.
    QList<int> everyByte;
    for (int i = 1; i < n; ++i)
        everyByte << i;
    check(everyByte);
    QRandomGenerator random(42);
    for (int round = 0; round < 200 && !QTest::currentTestFailed(); ++round) {
        QList<int> cuts;
        // The first cut lies within the first 40 positions and the gaps are 1 to 200 bytes, so the
        // cuts come out ascending and distinct.
        for (int at = int(random.bounded(40)); at < n; at += 1 + int(random.bounded(200)))
            cuts << at;
        check(cuts);
    }
}

// Without an interval every read goes out whole as audio, even bytes that look like metadata.
void TestMetadataInterleaver::withoutInterval()
{
    // 255 would announce a block of 4080 bytes if it were taken for a length byte. The empty read
    // at the end must not produce a run of length 0, hence only the lengths 1 and 16.
    const QList<QByteArray> reads{QByteArray(1, char(255)), "StreamTitle='x';", QByteArray()};
    const Output out = feed(reads, 0);
    QCOMPARE(out.audio, reads[0] + reads[1]);
    QCOMPARE(out.runLengths, (QList<qint64>{1, 16}));
    QVERIFY(out.titles.isEmpty());
}

// Needs only a QCoreApplication, so the test runs without a display. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestMetadataInterleaver)
#include "tst_metadatainterleaver.moc"
