/*
 * Checks the MP3 header parser and the frame scanner built around it, first on hand-made bytes and
 * then on encoder output. Header rows pin down the decoded fields, while scanner rows pair a
 * synthetic stream with the offsets and lengths expected from it. The scanner tests feed a stream
 * in runs and take frames out with next(), and those that check the complete list of frames call
 * finish() before collecting. Two further tests bound how far the scanner may lag behind its input
 * and compare its frame count with a decoder's.
 */
#include "media/mp3frame.h"
#include "tests/recording/mpegstream.h"
#include "tests/recording/mpgdecode.h"
#include "tests/support/testmedia.h"

#include <QStandardPaths>
#include <QtTest>

using Mp3Frame::Frame;
using Mp3Frame::FrameScanner;

class TestMp3Frame : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase before the tests, and calls a test once for each row that the
    // function of the same name with _data adds.
    void initTestCase();
    void parseHeader_data();
    void parseHeader();
    void scannerFindsFrames_data();
    void scannerFindsFrames();
    void scannerHoldsLittle();
    void scannerAgreesWithLibmpg123_data();
    void scannerAgreesWithLibmpg123();
};

void TestMp3Frame::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestMp3Frame::parseHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("length");

    // Each row holds exactly the four header bytes. Version is written as ten times the MPEG
    // number, so 25 is MPEG2.5.
    const auto h = [](const char *hex) { return QByteArray::fromHex(hex); };
    // Length rounds down: 144 * 128000 / 44100 is 417.96, giving 417. The padded row below sets
    // one bit in the third byte and gets 418.
    QTest::newRow("MPEG1 L3 128k 44.1k")
        << h("FFFB9000") << true << 10 << 3 << 128 << 44100 << 1152 << 417;
    QTest::newRow("MPEG1 L3 padded")
        << h("FFFB9200") << true << 10 << 3 << 128 << 44100 << 1152 << 418;
    QTest::newRow("MPEG1 L3 320k 48k")
        << h("FFFBE400") << true << 10 << 3 << 320 << 48000 << 1152 << 960;
    QTest::newRow("MPEG1 L3 without CRC bit")
        << h("FFFA9000") << true << 10 << 3 << 128 << 44100 << 1152 << 417;
    QTest::newRow("MPEG1 L2 384k 48k")
        << h("FFFDE400") << true << 10 << 2 << 384 << 48000 << 1152 << 1152;
    QTest::newRow("MPEG1 L1 32k 32k padded")
        << h("FFFF1A00") << true << 10 << 1 << 32 << 32000 << 384 << 52;
    QTest::newRow("MPEG2 L1 256k 16k")
        << h("FFF7E800") << true << 20 << 1 << 256 << 16000 << 384 << 768;
    // An MPEG2 layer III frame carries 576 samples instead of 1152, which halves the factor: 72 *
    // 64000 / 22050 rounds down to 208.
    QTest::newRow("MPEG2 L3 64k 22.05k")
        << h("FFF38000") << true << 20 << 3 << 64 << 22050 << 576 << 208;
    QTest::newRow("MPEG2 L2 160k 24k")
        << h("FFF5E400") << true << 20 << 2 << 160 << 24000 << 1152 << 960;
    QTest::newRow("MPEG2.5 L3 8k 8k") << h("FFE31800") << true << 25 << 3 << 8 << 8000 << 576 << 72;
    QTest::newRow("MPEG2.5 L3 64k 11.025k")
        << h("FFE38000") << true << 25 << 3 << 64 << 11025 << 576 << 417;
    // Bitrate index 0 is valid but names no bitrate, so the length cannot be computed from the
    // header and is reported as 0.
    QTest::newRow("free format") << h("FFFB0000") << true << 10 << 3 << 0 << 44100 << 1152 << 0;

    // The rejected rows break one header field at a time. Their zeros only fill the columns, as
    // the test returns before reading them.
    QTest::newRow("no sync") << h("FF7B9000") << false << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("first byte not FF") << h("FEFB9000") << false << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("reserved version") << h("FFEB9000") << false << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("reserved layer") << h("FFF99000") << false << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("bitrate index 15") << h("FFFBF000") << false << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("reserved sample rate") << h("FFFB9C00") << false << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("reserved emphasis") << h("FFFB9002") << false << 0 << 0 << 0 << 0 << 0 << 0;
}

void TestMp3Frame::parseHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    const auto header = Mp3Frame::parseHeader(reinterpret_cast<const uchar *>(bytes.constData()));
    QCOMPARE(header.has_value(), valid);
    // An invalid header yields an empty optional, which must not be dereferenced below.
    if (!valid)
        return;
    QTEST(header->version, "version");
    QTEST(header->layer, "layer");
    QTEST(header->bitrate, "bitrate");
    QTEST(header->sampleRate, "sampleRate");
    QTEST(header->samplesPerFrame, "samples");
    QTEST(header->length, "length");
    QCOMPARE(header->freeFormat(), header->bitrate == 0);
}

void TestMp3Frame::scannerFindsFrames_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<qint64>>("starts");
    QTest::addColumn<QList<int>>("lengths");

    // The builder supplies the expected offsets and lengths along with the bytes, so a row cannot
    // drift from its stream when it is edited.
    const auto row = [](const char *name, const MpegStream &s) {
        QTest::newRow(name) << s.bytes() << s.starts() << s.lengths();
    };
    using S = MpegStream;
    row("constant bitrate with padding",
        S().frame(S::mpeg1L3(), 417).frame(S::mpeg1L3(true), 418).frames(4, S::mpeg1L3(), 417));
    // The third byte's upper half selects the bitrate: 0x50 is 64k (208 bytes), 0xB0 is 192k (626)
    // and 0xE0 is 320k (1044). Each step must therefore come from the frame's own header.
    row("variable bitrate", S().frame(S::header(0xFB, 0x50), 208)
                                .frame(S::header(0xFB, 0xB0), 626)
                                .frame(S::header(0xFB, 0xE0), 1044)
                                .frame(S::mpeg1L3(), 417));
    // The stream joins in the middle of a frame: its tail is no frame.
    row("starts mid-frame", S().junk(QByteArray(300, 'x')).frames(3, S::mpeg1L3(), 417));
    // A sync pattern in the junk whose frame length leads to no further header.
    row("false sync in junk",
        S().junk(20).junk(S::mpeg1L3() + QByteArray(50, 'y')).junk(3).frames(3, S::mpeg1L3(), 417));
    // A sync pattern inside a frame's payload is jumped over once the stream is in step.
    row("sync inside a frame", S().frame(S::mpeg1L3(), 417)
                                   .frame(S::mpeg1L3(), 417, "abc" + S::mpeg1L3())
                                   .frames(2, S::mpeg1L3(), 417));
    row("junk between frames",
        S().frames(2, S::mpeg1L3(), 417).junk(37).frames(3, S::mpeg1L3(), 417));
    // Two FF bytes in a row look like a sync, but the third byte then starts with four set bits,
    // which is the rejected bitrate index 15. The real header directly after them must still be
    // found.
    row("stray FF bytes between frames", S().frames(2, S::mpeg1L3(), 417)
                                             .junk(QByteArray(5, char(0xFF)))
                                             .frames(2, S::mpeg1L3(), 417));
    // Without a bitrate the frame size has to be learnt from the distance between headers, with
    // padding adding one byte. The final padded frame has no header after it to measure against.
    row("free format", S().frame(S::freeL3(), 500)
                           .frame(S::freeL3(true), 501)
                           .frames(3, S::freeL3(), 500)
                           .frame(S::freeL3(true), 501));
    row("free format after junk", S().junk(11).frames(4, S::freeL3(), 300));
    row("MPEG2 22.05k", S().frames(5, S::mpeg2L3(), 208));
    row("MPEG2.5 8k", S().junk(9).frames(6, S::mpeg25L3(), 72));
    row("layer I",
        S().frame(S::mpeg1L1(), 48).frame(S::mpeg1L1(true), 52).frames(3, S::mpeg1L1(), 48));
    // The version changes at offset 3 * 417 = 1251, and no frame may be lost at the join.
    row("stream changes format", S().frames(3, S::mpeg1L3(), 417).frames(3, S::mpeg2L3(), 208));
    row("last frame cut short", S().frames(3, S::mpeg1L3(), 417).truncate(100));
    row("no frames at all", S().junk(2000));
}

void TestMp3Frame::scannerFindsFrames()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<qint64>, starts);
    QFETCH(QList<int>, lengths);

    // The same frames whatever the runs the bytes come in.
    for (const int run : {int(stream.size()), 1, 3, 417, 1000}) {
        FrameScanner scanner(true);
        // Runs of 1 and 3 split the four header bytes across calls. The last run is shortened to
        // what remains.
        for (qint64 at = 0; at < stream.size(); at += run)
            scanner.feed(stream.constData() + at, qMin<qint64>(run, stream.size() - at));
        scanner.finish();
        QList<qint64> foundStarts;
        QList<int> foundLengths;
        Frame frame;
        while (scanner.next(&frame)) {
            foundStarts.append(frame.offset);
            foundLengths.append(frame.length);
            // Compares the payload as well, since a right offset and length could still come with
            // the wrong bytes.
            QCOMPARE(frame.data, stream.mid(frame.offset, frame.length));
        }
        const QByteArray context = "runs of " + QByteArray::number(run);
        // The message carries the run size, because the row name alone would not tell which pass
        // failed.
        QVERIFY2(foundStarts == starts, context);
        QVERIFY2(foundLengths == lengths, context);
        // After finish() no byte may be left undecided, even where the stream ends in junk or a
        // partial frame.
        QCOMPARE(scanner.frontier(), qint64(stream.size()));
    }
}

// Without a title to wait for, the scanner keeps only what it still needs to judge.
void TestMp3Frame::scannerHoldsLittle()
{
    const QByteArray stream = MpegStream()
                                  .junk(5000)
                                  .frames(200, MpegStream::mpeg1L3(), 417)
                                  .junk(3000)
                                  .frames(20, MpegStream::freeL3(), 700)
                                  .bytes();
    FrameScanner scanner;
    qint64 maxBehind = 0;
    for (qint64 at = 0; at < stream.size(); at += 100) {
        scanner.feed(stream.constData() + at, qMin<qint64>(100, stream.size() - at));
        // Measured after feeding and before frames are taken, and without finish(), so the limit
        // has to hold while the stream is still running.
        maxBehind = qMax(maxBehind, scanner.bytesFed() - scanner.frontier());
        Frame frame;
        while (scanner.next(&frame)) {
        }
    }
    // The bound is two free-format frames of the largest size plus one run of 100 bytes.
    QVERIFY2(maxBehind <= 2 * FrameScanner::maxFreeFrameBytes + 100, QByteArray::number(maxBehind));
}

void TestMp3Frame::scannerAgreesWithLibmpg123_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("version");
    QTest::newRow("MPEG1 44.1k stereo") << 44100 << 2 << 10;
    QTest::newRow("MPEG2 22.05k mono") << 22050 << 1 << 20;
    QTest::newRow("MPEG2.5 8k mono") << 8000 << 1 << 25;
}

// On real encoder output every byte belongs to a frame and the frames are those the decoder
// plays.
void TestMp3Frame::scannerAgreesWithLibmpg123()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, version);
    const QByteArray mp3 = TestMedia::toneMp3(440, 3, rate, channels);
    // An empty stream would let the coverage check below pass with 0 equal to 0.
    QVERIFY(!mp3.isEmpty());

    FrameScanner scanner;
    for (qint64 at = 0; at < mp3.size(); at += 1000)
        scanner.feed(mp3.constData() + at, qMin<qint64>(1000, mp3.size() - at));
    scanner.finish();
    int count = 0;
    qint64 next = 0;
    Frame frame;
    while (scanner.next(&frame)) {
        // next is the end of the previous frame, so equality rules out gaps and overlaps, and the
        // first frame must start at 0.
        QCOMPARE(frame.offset, next);
        QCOMPARE(frame.header.version, version);
        QCOMPARE(frame.header.sampleRate, rate);
        next += frame.length;
        ++count;
    }
    QCOMPARE(next, qint64(mp3.size()));
    const Decoded decoded = decodeMp3(mp3);
    QVERIFY(decoded.ok);
    // Contiguous offsets alone would not reveal two frames reported as one, but the decoder's
    // count does.
    QCOMPARE(count, decoded.frames);
}

QTEST_GUILESS_MAIN(TestMp3Frame)
#include "tst_mp3frame.moc"
