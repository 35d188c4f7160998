/*
 * Feeds chunked bodies to ChunkedDecoder and checks the payload it puts into a ReceiveBuffer, the
 * status it ends in and the number of bytes it took. The table tests go through decodePieces,
 * which runs a fresh decoder over a list of pieces and sums up the results. The streaming test
 * drives one decoder by hand, so that it can look at the buffer between reads. Limits are built
 * from the decoder's own constants, so those rows move with them.
 */
#include "stream/chunkeddecoder.h"

#include <QStandardPaths>
#include <QTest>

using Status = ChunkedDecoder::Status;
// Lets Status values sit in the data columns below; the macro has to stand at global scope.
Q_DECLARE_METATYPE(ChunkedDecoder::Status)

class TestChunkedDecoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // QTest runs decode() once for each row that decode_data() adds; the pairing rests on the
    // _data suffix alone.
    void decode_data();
    void decode();
    void bounds_data();
    void bounds();
    void largeChunkStreamsThrough();
};

namespace
{
struct Decoded {
    QByteArray payload;
    Status status = Status::NeedMore;
    qint64 consumed = 0;
};

// Hands the input to one decoder in the given pieces, as reads would; stops feeding once the
// decoder has finished or failed.
Decoded decodePieces(const QList<QByteArray> &pieces)
{
    Decoded d;
    ChunkedDecoder decoder;
    ReceiveBuffer out;
    for (const QByteArray &piece : pieces) {
        const ChunkedDecoder::Result r = decoder.decode(piece.constData(), piece.size(), out);
        // Summed over the pieces, so that the total can be compared however the input was cut. In
        // the last piece the decoder may take less than it was given.
        d.consumed += r.consumed;
        d.status = r.status;
        if (r.status != Status::NeedMore)
            break;
    }
    // A deep copy, because the receive buffer dies with this function.
    d.payload = QByteArray(out.data(), out.size());
    return d;
}
} // namespace

void TestChunkedDecoder::decode_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Status>("status");
    QTest::addColumn<int>("consumed"); // -1: all of the input

    QTest::newRow("two chunks, body goes on")
        << QByteArray("5\r\nhello\r\n6\r\n world\r\n") << QByteArray("hello world")
        << Status::NeedMore << -1;
    QTest::newRow("hex sizes in both cases, leading zeros")
        << QByteArray("0A\r\n0123456789\r\n00b\r\nabcdefghijk\r\n")
        << QByteArray("0123456789abcdefghijk") << Status::NeedMore << -1;
    QTest::newRow("chunk extensions skipped")
        << QByteArray("3;name=\"v\"\r\nabc\r\n2 ; x\r\nde\r\n") << QByteArray("abcde")
        << Status::NeedMore << -1;
    QTest::newRow("payload holds CR LF and chunk-like text")
        << QByteArray("8\r\n\r\n0\r\n\r\nX\r\n") << QByteArray("\r\n0\r\n\r\nX") << Status::NeedMore
        << -1;
    QTest::newRow("last chunk ends the body, bytes behind it stay")
        << QByteArray("2\r\nab\r\n0\r\n\r\nNEXT") << QByteArray("ab") << Status::Done << 12;
    QTest::newRow("trailers after the last chunk")
        << QByteArray("1\r\nz\r\n0\r\nX-Sum: 1\r\nX-Other: 2\r\n\r\n") << QByteArray("z")
        << Status::Done << -1;
    // In the error rows the count includes the byte that broke the rule: here the CR that came
    // where a digit was due.
    QTest::newRow("size without digits")
        << QByteArray("\r\nabc") << QByteArray() << Status::Error << 1;
    QTest::newRow("size not hex") << QByteArray("5g\r\nhello") << QByteArray() << Status::Error
                                  << 2;
    QTest::newRow("negative size")
        << QByteArray("-5\r\nhello") << QByteArray() << Status::Error << 1;
    QTest::newRow("size line ends in LF alone")
        << QByteArray("5\nhello\r\n") << QByteArray() << Status::Error << 2;
    QTest::newRow("CR without LF after the size")
        << QByteArray("5\rXhello") << QByteArray() << Status::Error << 3;
    // The 3 bytes of the size line and abc make 6; the d in place of CR is the seventh. The
    // payload before the error is still delivered.
    QTest::newRow("data longer than its size")
        << QByteArray("3\r\nabcd\r\n") << QByteArray("abc") << Status::Error << 7;
    QTest::newRow("data followed by CR without LF")
        << QByteArray("3\r\nabc\rx") << QByteArray("abc") << Status::Error << 8;
    QTest::newRow("LF inside an extension")
        << QByteArray("3;a\nb\r\nabc\r\n") << QByteArray() << Status::Error << 4;
    QTest::newRow("bare LF in a trailer")
        << QByteArray("0\r\nX: 1\n\r\n") << QByteArray() << Status::Error << 8;
}

// Every row is decoded whole, then in two pieces cut at every byte, then a byte at a time: the
// payload, the status and the bytes taken do not depend on the cuts.
void TestChunkedDecoder::decode()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, payload);
    QFETCH(Status, status);
    QFETCH(int, consumed);
    const qint64 taken = consumed < 0 ? input.size() : consumed;

    QList<QList<QByteArray>> splits{{input}};
    // An input of n bytes gives n - 1 cuts; with the whole input and the single bytes that makes n
    // + 1 runs per row.
    for (int cut = 1; cut < input.size(); ++cut)
        splits << QList<QByteArray>{input.left(cut), input.mid(cut)};
    QList<QByteArray> bytes;
    for (char c : input)
        bytes << QByteArray(1, c);
    splits << bytes;

    for (const QList<QByteArray> &pieces : std::as_const(splits)) {
        const Decoded d = decodePieces(pieces);
        // Names the failing split: the full input size means uncut, and 1 means either a cut after
        // the first byte or the run byte by byte.
        const QByteArray where = "first piece " + QByteArray::number(pieces.first().size());
        QVERIFY2(d.payload == payload, where.constData());
        QVERIFY2(d.status == status, where.constData());
        QVERIFY2(d.consumed == taken, where.constData());
    }
}

void TestChunkedDecoder::bounds_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Status>("status");

    const QByteArray largest = QByteArray::number(ChunkedDecoder::MaxChunkSize, 16);
    const QByteArray tooLarge = QByteArray::number(ChunkedDecoder::MaxChunkSize + 1, 16);
    // The size line alone is enough to judge the size, so no data follows and the decoder goes on
    // waiting.
    QTest::newRow("largest chunk size") << largest + "\r\n" << Status::NeedMore;
    QTest::newRow("chunk size one above the limit") << tooLarge + "\r\n" << Status::Error;
    // 40 hex digits are 160 bits; a size that wrapped around could pass for a small one.
    QTest::newRow("size that would overflow 64 bits") << QByteArray(40, 'f') + "\r\n"
                                                      << Status::Error;
    QTest::newRow("leading zeros do not count as size") << QByteArray(100, '0') + "1\r\n"
                                                        << Status::NeedMore;
    // 2 + (MaxLineBytes - 3) + 1 is exactly MaxLineBytes, so the CR counts towards the limit. The
    // LF is still to come, hence NeedMore.
    QTest::newRow("size line at the limit")
        << "1;" + QByteArray(ChunkedDecoder::MaxLineBytes - 3, 'x') + "\r" << Status::NeedMore;
    QTest::newRow("size line one byte too long")
        << "1;" + QByteArray(ChunkedDecoder::MaxLineBytes - 2, 'x') + "\r" << Status::Error;
    // The trailer never ends its line, so the limit has to act without waiting for a CR LF.
    QTest::newRow("endless trailers")
        << "0\r\n" + QByteArray(ChunkedDecoder::MaxTrailerBytes + 1, 'x') << Status::Error;
}

// A server cannot make the decoder hold or promise more than the bounds.
void TestChunkedDecoder::bounds()
{
    QFETCH(QByteArray, input);
    QTEST(decodePieces({input}).status, "status");
}

// A chunk larger than any read is handed on as it arrives, not held until it is complete.
void TestChunkedDecoder::largeChunkStreamsThrough()
{
    ChunkedDecoder decoder;
    ReceiveBuffer out;
    // Announces 1048576 bytes, of which the loop sends 10000, so the chunk stays unfinished
    // throughout.
    const QByteArray head = QByteArray::number(1 << 20, 16) + "\r\n";
    QCOMPARE(decoder.decode(head.constData(), head.size(), out).consumed, head.size());
    const QByteArray read(1000, 'p');
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(decoder.decode(read.constData(), read.size(), out).status, Status::NeedMore);
        // Nothing is removed from the buffer, so it must grow by a full read each time: 1000, 2000
        // and so on up to 10000.
        QCOMPARE(out.size(), qint64(i + 1) * read.size());
    }
    // Counts payload alone; the bytes of the size line are not in it.
    QCOMPARE(decoder.payloadBytes(), 10 * read.size());
}

QTEST_GUILESS_MAIN(TestChunkedDecoder)
#include "tst_chunkeddecoder.moc"
