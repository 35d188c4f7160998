/*
 * Tests the ADTS code in AdtsFrame: header parsing and writing, the check that two headers belong
 * to one stream, and the scanner that cuts a byte stream into frames. AdtsStream builds byte
 * streams and keeps the expected frame starts and lengths beside them, so the scanner's answers
 * are compared with what was put in. The scanner is driven in one order: feed() bytes, take frames
 * with next(), and call finish() when no more will come, which releases what it still held back. A
 * second source of truth is real audio: ffmpeg encodes a tone, ffprobe lists its packets, and the
 * scanner has to report the same positions and sizes. Those tests need both programs on the path
 * and share one temporary directory.
 */
#include "media/adtsframe.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using AdtsFrame::Frame;
using AdtsFrame::FrameScanner;

namespace
{

// The fields an ADTS header is written with.
struct Format {
    bool mpeg2 = false;
    // The header's two-bit profile is the object type minus one, so 1 here reads back from
    // objectType() as 2.
    int profile = 1;   // LC
    int rateIndex = 4; // 44.1 kHz
    int channels = 2;
    bool crc = false;
    // Ranges from 1 to 4: the header stores the count minus one in two bits, and a larger count
    // would spill into the fullness bits beside it.
    int rawBlocks = 1;
};

Format withCrc()
{
    Format f;
    f.crc = true;
    return f;
}

// Differs from the default format in MPEG version, sample rate and channel count, so a header of
// this format next to a default one marks a change of stream.
Format mono24()
{
    Format f;
    f.mpeg2 = true;
    f.rateIndex = 6;
    f.channels = 1;
    return f;
}

// Builds small ADTS byte streams of made-up frames: real headers, payload bytes that never
// contain a sync byte, and junk in between, remembering where each frame starts.
class AdtsStream
{
public:
    // Packs the fields bit by bit, independently of AdtsFrame::writeHeader(), so that parser and
    // writer are not tested merely against each other. The length covers header, CRC and payload,
    // and must fit in 13 bits (at most 8191). For the default format and length 371 the result is
    // FF F1 50 80 2E 7F FC, the same bytes as the "LC 44.1k stereo" row of parseHeader_data().
    static QByteArray header(const Format &f, int length)
    {
        const int fullness = 0x7FF; // variable bit rate
        QByteArray h(f.crc ? 9 : 7, '\0');
        h[0] = char(0xFF);
        // Twelve sync bits end in the high half of this byte. Below them come the MPEG-2 bit, two
        // layer bits left at zero, and a lowest bit that is set when there is no CRC.
        h[1] = char(0xF0 | (f.mpeg2 ? 8 : 0) | (f.crc ? 0 : 1));
        // The three-bit channel count straddles two bytes: its top bit goes here, the lower two
        // into the next byte. Two channels give 0 here and 0x80 there.
        h[2] = char((f.profile << 6) | (f.rateIndex << 2) | (f.channels >> 2));
        // The 13-bit length is spread over three bytes as 2, 8 and 3 bits. For 371 these are 0, 46
        // (0x2E) and 3, since 46 * 8 + 3 = 371.
        h[3] = char(((f.channels & 3) << 6) | ((length >> 11) & 3));
        h[4] = char((length >> 3) & 0xFF);
        h[5] = char(((length & 7) << 5) | (fullness >> 6));
        h[6] = char(((fullness & 0x3F) << 2) | (f.rawBlocks - 1));
        if (f.crc) { // the scanner does not check the CRC
            h[7] = 0x12;
            h[8] = 0x34;
        }
        return h;
    }

    // A frame with this format and length; the payload may be given (it is cut or filled up).
    AdtsStream &frame(const Format &f, int length, const QByteArray &payload = {})
    {
        // The length has to be at least the header's size, 7 bytes or 9 with a CRC; what remains
        // after the header is the payload.
        const QByteArray head = header(f, length);
        // Taken before the bytes are added, so it is the offset of the header's first byte.
        m_starts.append(m_bytes.size());
        m_lengths.append(length);
        QByteArray body = payload.left(length - head.size());
        // The filler runs from 0x20 to 0x79, so it cannot hold the FF that starts a header. It
        // also varies with the frame's position in the stream, which lets a comparison of the data
        // notice bytes taken from the wrong place.
        for (int i = int(body.size()); i < length - head.size(); ++i)
            body.append(char(0x20 + (m_bytes.size() + i) % 90));
        m_bytes += head + body;
        return *this;
    }
    AdtsStream &frames(int count, const Format &f, int length)
    {
        for (int i = 0; i < count; ++i)
            frame(f, length);
        return *this;
    }
    // Bytes that belong to no frame.
    AdtsStream &junk(const QByteArray &bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    // Repeats the letters A to Z, so no FF turns up and the scanner can reject these bytes at
    // sight. For junk that looks like a header, pass the bytes themselves.
    AdtsStream &junk(int count)
    {
        for (int i = 0; i < count; ++i)
            m_bytes.append(char(0x41 + i % 26));
        return *this;
    }
    // Drops the last count bytes, leaving the last frame short; what is left of it counts as
    // a frame only while it still holds the fixed header.
    AdtsStream &truncate(int count)
    {
        // The bytes that remain stay in the stream even when the frame is struck from the lists
        // below. Cutting 366 from a 371-byte frame leaves 5 bytes that belong to no expected
        // frame, while cutting 363 leaves 8, which still count as one.
        m_bytes.chop(count);
        m_lengths.last() -= count;
        if (m_lengths.last() < AdtsFrame::headerSize) {
            m_lengths.removeLast();
            m_starts.removeLast();
        }
        return *this;
    }

    QByteArray bytes() const { return m_bytes; }
    QList<qint64> starts() const { return m_starts; }
    QList<int> lengths() const { return m_lengths; }

private:
    QByteArray m_bytes;
    QList<qint64> m_starts;
    QList<int> m_lengths;
};

// What a scanner handed out, as two parallel lists: entry i of both describes the same frame.
struct Scan {
    QList<qint64> starts;
    QList<int> lengths;
    bool dataMatches = true;
};

// Takes frames until next() has no more to give. Call it after finish() if the held-back frames
// are wanted too. The stream must hold the same bytes that were fed, from the first one on,
// because the frame offsets are used to index it.
Scan collect(FrameScanner &scanner, const QByteArray &stream)
{
    Scan scan;
    Frame frame;
    while (scanner.next(&frame)) {
        scan.starts.append(frame.offset);
        scan.lengths.append(frame.length);
        // One mismatch settles the flag for the whole scan; it is not set back to true by later
        // frames that match.
        if (frame.data != stream.mid(frame.offset, frame.length))
            scan.dataMatches = false;
    }
    return scan;
}

// Runs a program to its end and reports success only for a normal exit with code 0. Standard
// output is stored before the exit status is looked at, so out may be filled even when the result
// is false.
bool run(const QString &program, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess process;
    process.start(program, args);
    // False both when the program could not be started and when it is still running after 60
    // seconds. In the latter case the QProcess destructor kills it on return.
    if (!process.waitForFinished(60000))
        return false;
    if (out)
        *out = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QTemporaryDir &mediaDir()
{
    // Created on first use and shared by the tests that write media; the destructor removes it
    // with its contents when the program ends. Files in it are told apart by name alone.
    static QTemporaryDir dir;
    return dir;
}

// Two seconds of a 440 Hz tone encoded by ffmpeg's AAC encoder into ADTS with these options.
QByteArray encodeTone(const QString &name, const QStringList &options)
{
    const QString path = mediaDir().filePath(name + ".aac");
    QStringList args{"-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=2"};
    args << options << QStringList{"-c:a", "aac", "-f", "adts", path};
    if (!run("ffmpeg", args))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The packets ffprobe reads from ADTS bytes, and the count it reports on its own.
struct Probe {
    // Set at the very end, so every early return of probe() leaves it false, whatever the lists
    // already hold.
    bool ok = false;
    QList<qint64> starts;
    QList<int> lengths;
    int count = -1;
};

// Writes the bytes to a file and asks ffprobe about it twice: once for the position and size of
// the packets, once for their number. The caller compares the two answers, which catches a packet
// list that was misread here.
Probe probe(const QString &name, const QByteArray &bytes)
{
    Probe result;
    const QString path = mediaDir().filePath(name + ".probe.aac");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return result;
    // Closing flushes Qt's write buffer; without it ffprobe could read a file that still lacks its
    // end.
    file.close();
    QByteArray packets;
    QByteArray count;
    if (!run("ffprobe",
             {"-v", "error", "-show_entries", "packet=pos,size", "-of", "compact=p=0", path},
             &packets) ||
        !run("ffprobe",
             {"-v", "error", "-count_packets", "-show_entries", "stream=nb_read_packets", "-of",
              "csv=p=0", path},
             &count))
        return result;
    // A line has the form "pos=0|size=371". Fields are picked by name, so their order does not
    // matter.
    for (const QByteArray &line : packets.split('\n')) {
        if (line.isEmpty())
            continue;
        // Starting at -1 makes a missing field detectable, since 0 is a valid position: the first
        // frame begins there.
        qint64 pos = -1;
        int size = -1;
        for (const QByteArray &field : line.split('|')) {
            if (field.startsWith("pos="))
                pos = field.mid(4).toLongLong();
            else if (field.startsWith("size="))
                size = field.mid(5).toInt();
        }
        if (pos < 0 || size < 0)
            return result;
        result.starts.append(pos);
        result.lengths.append(size);
    }
    bool numeric = false;
    result.count = count.trimmed().toInt(&numeric);
    result.ok = numeric;
    return result;
}

// The same frames with a (made-up) CRC after each header, as encoders that protect their
// frames send them.
QByteArray insertCrc(const QByteArray &adts, const QList<qint64> &starts, const QList<int> &lengths)
{
    QByteArray out;
    for (int i = 0; i < starts.size(); ++i) {
        QByteArray frame = adts.mid(starts.at(i), lengths.at(i));
        // The length field counts the CRC too, so it has to grow by 2, or the scanner would look
        // for the next header two bytes early. Going from 371 to 373 changes the low three bits
        // from 3 to 5, so a sixth byte of 7F becomes BF.
        const int length = lengths.at(i) + 2;
        // Clears the "no CRC" bit, which tells a reader that the header is now 9 bytes long.
        frame[1] = char(uchar(frame[1]) & ~1);
        // The masks here and below keep the neighbouring bits: the channel bits in this byte, and
        // the upper fullness bits in the sixth.
        frame[3] = char((uchar(frame[3]) & ~3) | ((length >> 11) & 3));
        frame[4] = char((length >> 3) & 0xFF);
        frame[5] = char((uchar(frame[5]) & 0x1F) | ((length & 7) << 5));
        out += frame.left(7) + QByteArray::fromHex("5A5A") + frame.mid(7);
    }
    return out;
}

} // namespace

// Qt Test calls initTestCase() first and then the other slots in order of declaration. A slot
// ending in _data fills the table for the test of the same name, which then runs once per row.
class TestAdtsFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parseHeader_data();
    void parseHeader();
    void sameStream_data();
    void sameStream();
    void scannerFindsFrames_data();
    void scannerFindsFrames();
    void scannerWaitsForTheRest_data();
    void scannerWaitsForTheRest();
    void scannerHoldsLittle();
    void scannerAgreesWithFfprobe_data();
    void scannerAgreesWithFfprobe();
    void writeHeader_data();
    void writeHeader();
};

void TestAdtsFrame::initTestCase()
{
    // Points QStandardPaths at separate test locations, so the user's own files and settings stay
    // out of the run.
    QStandardPaths::setTestModeEnabled(true);
}

// The rows are literal hex rather than output of AdtsStream::header(), so they check the parser
// against fixed bytes. The length can be read off the fourth to sixth bytes: 80 2E 7F gives 0 +
// 0x2E * 8 + 3 = 371.
void TestAdtsFrame::parseHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("objectType");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("crc");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("samples");

    const auto h = [](const char *hex) { return QByteArray::fromHex(hex); };
    // The first header ffmpeg writes for a 44.1 kHz mono tone.
    QTest::newRow("ffmpeg LC 44.1k mono")
        << h("FFF15040283FFC") << true << 4 << 2 << 44100 << 1 << false << 321 << 1024;
    QTest::newRow("LC 44.1k stereo")
        << h("FFF150802E7FFC") << true << 4 << 2 << 44100 << 2 << false << 371 << 1024;
    QTest::newRow("with CRC") << h("FFF050802E7FFC") << true << 4 << 2 << 44100 << 2 << true << 371
                              << 1024;
    // HE-AAC announces its LC core: half the output rate, 1024 of its 2048 samples.
    QTest::newRow("HE-AAC's LC core at 24k")
        << h("FFF15880191FFC") << true << 4 << 2 << 24000 << 2 << false << 200 << 1024;
    QTest::newRow("MPEG-2 24k mono")
        << h("FFF958403C7FFC") << true << 2 << 2 << 24000 << 1 << false << 483 << 1024;
    QTest::newRow("5.1 at 48k") << h("FFF14D80259FFC") << true << 4 << 2 << 48000 << 6 << false
                                << 300 << 1024;
    QTest::newRow("Main profile 96k")
        << h("FFF100802E7FFC") << true << 4 << 1 << 96000 << 2 << false << 371 << 1024;
    QTest::newRow("7350 Hz") << h("FFF170802E7FFC") << true << 4 << 2 << 7350 << 2 << false << 371
                             << 1024;
    QTest::newRow("four raw blocks")
        << h("FFF150802E7FFF") << true << 4 << 2 << 44100 << 2 << false << 371 << 4096;
    QTest::newRow("header alone") << h("FFF1508000FFFC") << true << 4 << 2 << 44100 << 2 << false
                                  << 7 << 1024;
    // Together with "CRC frame of 8" below this pins the lower limit: 8 bytes are enough for a
    // 7-byte header but not for one of 9.
    QTest::newRow("8 bytes without CRC")
        << h("FFF15080011FFC") << true << 4 << 2 << 44100 << 2 << false << 8 << 1024;
    QTest::newRow("header and CRC alone")
        << h("FFF05080013FFC") << true << 4 << 2 << 44100 << 2 << true << 9 << 1024;
    // Sets all 13 length bits: 3 * 2048 + 255 * 8 + 7 = 8191.
    QTest::newRow("longest frame")
        << h("FFF15083FFFFFC") << true << 4 << 2 << 44100 << 2 << false << 8191 << 1024;

    // The zeros only fill the columns; parseHeader() returns before reading them when a row is not
    // valid.
    const auto bad = [&](const char *name, const char *hex) {
        QTest::newRow(name) << h(hex) << false << 0 << 0 << 0 << 0 << false << 0 << 0;
    };
    bad("first byte not FF", "FEF150802E7FFC");
    bad("11-bit sync only", "FFE150802E7FFC");
    // ADTS requires both layer bits to be zero. F3 sets them to 1, F5 to 2 and FB to 1 as well, so
    // the sync bits alone do not make a header.
    bad("layer 1", "FFF350802E7FFC");
    bad("layer 2", "FFF550802E7FFC");
    bad("MP3 layer III header", "FFFB9064000000");
    // The sample rate table ends at index 12 (7350 Hz); the row above for that rate marks the last
    // index that must be accepted.
    bad("rate index 13", "FFF174802E7FFC");
    bad("rate index 15", "FFF17C802E7FFC");
    bad("length 0", "FFF15080001FFC");
    bad("length 6", "FFF1508000DFFC");
    bad("CRC frame of 8", "FFF05080011FFC");
}

void TestAdtsFrame::parseHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    // The parser gets a bare pointer and cannot know how many bytes follow, so a mistyped row has
    // to be caught before the call.
    QCOMPARE(bytes.size(), AdtsFrame::headerSize);
    const auto header = AdtsFrame::parseHeader(reinterpret_cast<const uchar *>(bytes.constData()));
    QCOMPARE(header.has_value(), valid);
    if (!valid)
        return;
    QTEST(header->version, "version");
    QTEST(header->objectType(), "objectType");
    QTEST(header->sampleRate, "sampleRate");
    QTEST(header->channelConfig, "channels");
    QTEST(!header->protectionAbsent, "crc");
    QTEST(header->length, "length");
    QTEST(header->samplesPerFrame, "samples");
    QCOMPARE(header->rawBlocks * 1024, header->samplesPerFrame);
    QCOMPARE(header->headerBytes(), header->protectionAbsent ? 7 : 9);
    // The duration follows from samples and rate: 1024 samples at 44100 Hz last about 23.2 ms.
    QCOMPARE(header->seconds(), double(header->samplesPerFrame) / header->sampleRate);
}

void TestAdtsFrame::sameStream_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");

    // The formats below change one field each against this one, so a failing row names the field
    // that was judged wrongly.
    const Format lc;
    Format blocks;
    blocks.rawBlocks = 3;
    Format mpeg2;
    mpeg2.mpeg2 = true;
    Format main;
    main.profile = 0;
    Format rate48;
    rate48.rateIndex = 3;
    Format mono;
    mono.channels = 1;
    const auto row = [](const char *name, const Format &a, int lengthA, const Format &b,
                        int lengthB, bool same) {
        QTest::newRow(name) << AdtsStream::header(a, lengthA) << AdtsStream::header(b, lengthB)
                            << same;
    };
    // Length, CRC and number of raw blocks may change from frame to frame within a stream;
    // version, profile, rate and channels may not.
    row("other length", lc, 371, lc, 200, true);
    row("CRC on one only", lc, 371, withCrc(), 373, true);
    row("more raw blocks", lc, 371, blocks, 1100, true);
    row("MPEG-2 against MPEG-4", lc, 371, mpeg2, 371, false);
    row("Main against LC", lc, 371, main, 371, false);
    row("48k against 44.1k", lc, 371, rate48, 371, false);
    row("mono against stereo", lc, 371, mono, 371, false);
}

void TestAdtsFrame::sameStream()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    const auto ha = AdtsFrame::parseHeader(reinterpret_cast<const uchar *>(a.constData()));
    const auto hb = AdtsFrame::parseHeader(reinterpret_cast<const uchar *>(b.constData()));
    QVERIFY(ha && hb);
    QTEST(AdtsFrame::sameStream(*ha, *hb), "same");
    // Asked in both directions, because the answer must not depend on which header came first.
    QTEST(AdtsFrame::sameStream(*hb, *ha), "same");
}

void TestAdtsFrame::scannerFindsFrames_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<qint64>>("starts");
    QTest::addColumn<QList<int>>("lengths");

    // The expected values come from the builder, so bytes added with junk() are expected to be
    // skipped even when they look like a header.
    const auto row = [](const char *name, const AdtsStream &s) {
        QTest::newRow(name) << s.bytes() << s.starts() << s.lengths();
    };
    using S = AdtsStream;
    const Format lc;
    Format blocks;
    blocks.rawBlocks = 2;
    row("clean stream",
        S().frame(lc, 371).frame(lc, 300).frame(lc, 412).frame(lc, 7).frame(lc, 380));
    row("CRC frames", S().frames(4, withCrc(), 300));
    row("CRC and plain frames", S().frame(lc, 300).frame(withCrc(), 302).frame(lc, 290));
    row("several raw blocks", S().frames(3, blocks, 700));
    row("shortest frames", S().frames(4, lc, 7).frames(3, withCrc(), 9).frames(2, lc, 7));
    row("longest frames", S().frames(3, lc, 8191));
    // The stream joins in the middle of a frame: its tail is no frame.
    row("junk before", S().junk(QByteArray(300, 'x')).frames(3, lc, 371));
    // A sync pattern in the junk whose frame length leads to no further header.
    row("false sync in junk",
        S().junk(20).junk(S::header(lc, 300) + QByteArray(50, 'y')).junk(3).frames(3, lc, 371));
    // One whose frame length leads exactly to a header, but of another stream.
    row("false sync leads to another stream",
        S().junk(S::header(mono24(), 57) + QByteArray(50, 'z')).frames(3, lc, 371));
    // A sync pattern inside a frame's payload is jumped over once the stream is in step.
    row("false sync inside a frame",
        S().frame(lc, 371).frame(lc, 371, "abc" + S::header(lc, 100)).frames(2, lc, 371));
    row("junk between frames", S().frames(2, lc, 371).junk(37).frames(3, lc, 371));
    row("stray FF bytes between frames",
        S().frames(2, lc, 371).junk(QByteArray(5, char(0xFF))).frames(2, lc, 371));
    // The third frame is followed by a header of another stream, yet it counts, because the
    // scanner is already in step there. The new format is then taken up from its first frame, with
    // nothing lost at the change.
    row("stream changes format", S().frames(3, lc, 371).frames(3, mono24(), 150));
    row("single whole frame", S().frame(lc, 371));
    row("whole last frame and a few bytes", S().frame(lc, 371).junk(QByteArray(6, char(0xFF))));
    row("truncated last frame", S().frames(3, lc, 371).truncate(100));
    row("truncated last CRC frame", S().frames(3, withCrc(), 371).truncate(363));
    row("last frame cut inside its header", S().frames(3, lc, 371).truncate(366));
    row("no frames at all", S().junk(2000));
}

void TestAdtsFrame::scannerFindsFrames()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<qint64>, starts);
    QFETCH(QList<int>, lengths);

    // Feeds the stream in pieces that end at the given offsets, which must ascend and lie within
    // the stream, then compares everything found. In the end frontier() must equal the stream
    // size: no byte may stay undecided after finish().
    const auto check = [&](const QList<qint64> &cuts, const QByteArray &context) {
        FrameScanner scanner(true);
        qint64 from = 0;
        for (const qint64 cut : cuts) {
            scanner.feed(stream.constData() + from, cut - from);
            from = cut;
        }
        scanner.feed(stream.constData() + from, stream.size() - from);
        scanner.finish();
        const Scan scan = collect(scanner, stream);
        QVERIFY2(scan.starts == starts, context);
        QVERIFY2(scan.lengths == lengths, context);
        QVERIFY2(scan.dataMatches, context);
        QVERIFY2(scanner.frontier() == stream.size(), context);
    };

    // The same frames whatever the runs the bytes come in, byte by byte included.
    for (const int run : {int(stream.size()), 1, 2, 7, 9, 371, 1000}) {
        QList<qint64> cuts;
        // With 1113 bytes and runs of 371 the cuts are 371 and 742, and the remainder is fed after
        // the loop. A run as long as the stream gives no cuts at all.
        for (qint64 at = run; at < stream.size(); at += run)
            cuts.append(at);
        check(cuts, "runs of " + QByteArray::number(run));
        // A failed QVERIFY2 inside the lambda leaves only the lambda, so the test has to ask for
        // the failure itself; otherwise it would go on through the remaining cuts.
        if (QTest::currentTestFailed())
            return;
    }
    // In two pieces split anywhere: inside a header, its CRC, a frame or the junk.
    if (stream.size() > 4000)
        return;
    // Both ends are included, so feeding an empty piece first or last is covered as well.
    for (qint64 split = 0; split <= stream.size(); ++split) {
        check({split}, "split at " + QByteArray::number(split));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestAdtsFrame::scannerWaitsForTheRest_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("foundBeforeFinish");
    QTest::addColumn<qint64>("frontierBeforeFinish");
    QTest::addColumn<QList<int>>("lengths");

    const Format lc;
    const auto row = [](const char *name, const AdtsStream &s, int before) {
        // The frontier is expected at the start of the first frame still held back, or at the end
        // of the stream when none is. For three 371-byte frames with the last one cut, two are
        // handed out and it stands at 742.
        const qint64 frontier =
            before < s.starts().size() ? s.starts().at(before) : s.bytes().size();
        QTest::newRow(name) << s.bytes() << before << frontier << s.lengths();
    };
    // In step, a frame is handed out once it is whole; at the end, as far as it goes.
    row("truncated last frame", AdtsStream().frames(3, lc, 371).truncate(100), 2);
    // A first frame waits for the header after it; at the end it is taken as it is.
    row("single whole frame", AdtsStream().frame(lc, 371), 0);
    // Written out by hand because the builder no longer lists the cut frame, so the helper would
    // expect the frontier at the stream's end, 747. The 5 bytes left may still grow into a header,
    // so it has to wait at 742.
    QTest::newRow("last frame cut inside its header")
        << AdtsStream().frames(3, lc, 371).truncate(366).bytes() << 2 << qint64(742)
        << QList<int>{371, 371};
    // Junk without a sync byte is decided at once.
    row("frames and junk", AdtsStream().frames(2, lc, 371).junk(500), 2);
}

// Until finish() the scanner hands out only frames it is sure of, and frontier() stops at the
// first byte still undecided.
void TestAdtsFrame::scannerWaitsForTheRest()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, foundBeforeFinish);
    QFETCH(qint64, frontierBeforeFinish);
    QFETCH(QList<int>, lengths);

    FrameScanner scanner;
    scanner.feed(stream.constData(), stream.size());
    QCOMPARE(scanner.bytesFed(), qint64(stream.size()));
    int found = 0;
    // End of the last frame handed out. What comes after finish() must start exactly there; with
    // no frame so far it is 0, which suits the row whose single frame starts the stream.
    qint64 end = 0;
    Frame frame;
    while (scanner.next(&frame)) {
        QCOMPARE(frame.length, lengths.at(found));
        end = frame.offset + frame.length;
        ++found;
    }
    QCOMPARE(found, foundBeforeFinish);
    QCOMPARE(scanner.frontier(), frontierBeforeFinish);

    scanner.finish();
    // Bytes after the end change nothing.
    scanner.feed(stream.constData(), stream.size());
    // The count stays at one stream's worth, which shows that the second feed was ignored rather
    // than queued.
    QCOMPARE(scanner.bytesFed(), qint64(stream.size()));
    while (scanner.next(&frame)) {
        QVERIFY(found < lengths.size());
        QCOMPARE(frame.offset, end);
        QCOMPARE(frame.length, lengths.at(found));
        end += frame.length;
        ++found;
    }
    QCOMPARE(found, lengths.size());
    QCOMPARE(scanner.frontier(), qint64(stream.size()));
}

// Without a title to wait for, the scanner keeps only what it still needs to judge.
void TestAdtsFrame::scannerHoldsLittle()
{
    const Format lc;
    const QByteArray stream = AdtsStream()
                                  .junk(5000)
                                  .frames(200, lc, 371)
                                  .junk(3000)
                                  .frames(20, lc, AdtsFrame::maxFrameBytes)
                                  .junk(QByteArray(20000, char(0xFF)))
                                  .frames(20, withCrc(), 600)
                                  .bytes();
    FrameScanner scanner;
    qint64 maxBehind = 0;
    int found = 0;
    for (qint64 at = 0; at < stream.size(); at += 100) {
        scanner.feed(stream.constData() + at, qMin<qint64>(100, stream.size() - at));
        // Measured before the frames are taken, so the run just fed counts in full; that is why
        // the limit below allows for 100 extra bytes.
        maxBehind = qMax(maxBehind, scanner.bytesFed() - scanner.frontier());
        Frame frame;
        while (scanner.next(&frame))
            ++found;
    }
    // 200 + 20 + 20 frames. The last one arrives without finish(), because a scanner in step hands
    // out a frame as soon as it is whole.
    QCOMPARE(found, 240);
    // The worst case is a longest frame waiting for the header behind it, plus one run of input.
    QVERIFY2(maxBehind <= AdtsFrame::maxFrameBytes + AdtsFrame::headerSize + 100,
             QByteArray::number(maxBehind));
}

void TestAdtsFrame::scannerAgreesWithFfprobe_data()
{
    QTest::addColumn<QStringList>("options");
    // Bytes cut from the front of the encoded audio before it is scanned.
    QTest::addColumn<int>("skip");
    QTest::addColumn<bool>("crc");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");

    const QStringList stereo{"-ac", "2", "-ar", "44100", "-b:a", "96k"};
    QTest::newRow("MPEG-4 LC 44.1k stereo") << stereo << 0 << false << 4 << 44100 << 2;
    QTest::newRow("MPEG-2 LC 24k mono")
        << QStringList{"-ac", "1", "-ar", "24000", "-b:a", "32k", "-write_mpeg2", "1"} << 0 << false
        << 2 << 24000 << 1;
    QTest::newRow("5.1 at 48k") << QStringList{"-ac", "6", "-ar", "48000", "-b:a", "256k"} << 0
                                << false << 4 << 48000 << 6;
    // A station joined in the middle of a frame.
    QTest::newRow("joined mid-stream") << stereo << 1000 << false << 4 << 44100 << 2;
    QTest::newRow("with CRC") << stereo << 0 << true << 4 << 44100 << 2;
}

// On real encoder output every byte belongs to a frame, and the frames are the packets ffmpeg
// reads from the same bytes.
void TestAdtsFrame::scannerAgreesWithFfprobe()
{
    QFETCH(QStringList, options);
    QFETCH(int, skip);
    QFETCH(bool, crc);
    QFETCH(int, version);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);

    // The row's tag names the media files, so rows do not overwrite each other's output.
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    QByteArray adts = encodeTone(name, options);
    QVERIFY(!adts.isEmpty());
    Probe expected = probe(name, adts);
    QVERIFY(expected.ok);
    QCOMPARE(expected.count, expected.starts.size());
    // Guards against an encoder that wrote next to nothing. Two seconds at 44.1 kHz make about 86
    // frames of 1024 samples, and at 24 kHz about 47.
    QVERIFY(expected.count > 20);
    if (crc) {
        adts = insertCrc(adts, expected.starts, expected.lengths);
        // Probed again because every frame has grown by 2 bytes, which shifts the starts: the
        // second frame by 2, the third by 4 and so on.
        expected = probe(name + "-crc", adts);
        QVERIFY(expected.ok);
        QCOMPARE(expected.count, expected.starts.size());
    }
    if (skip > 0) {
        adts.remove(0, skip);
        // Frames that began inside the removed part have lost their header and are no longer
        // expected. The others move forward by the same amount: a start at 1200 becomes 200.
        while (!expected.starts.isEmpty() && expected.starts.first() < skip) {
            expected.starts.removeFirst();
            expected.lengths.removeFirst();
        }
        for (qint64 &start : expected.starts)
            start -= skip;
        // Makes sure the cut really fell inside a frame; had it hit a frame's start, the row would
        // not test joining in the middle.
        QVERIFY(expected.starts.first() > 0);
    }

    FrameScanner scanner;
    for (qint64 at = 0; at < adts.size(); at += 1000)
        scanner.feed(adts.constData() + at, qMin<qint64>(1000, adts.size() - at));
    scanner.finish();
    QList<qint64> starts;
    QList<int> lengths;
    // The offset the next frame must have. Starting from the first expected frame and adding the
    // lengths, the loop proves that there is no gap between frames.
    qint64 next = expected.starts.first();
    Frame frame;
    while (scanner.next(&frame)) {
        QCOMPARE(frame.offset, next);
        // A frame cut short at the end would have fewer bytes than its header announces; whole
        // encoder output must not produce one.
        QCOMPARE(frame.length, frame.header.length);
        QCOMPARE(frame.header.protectionAbsent, !crc);
        QCOMPARE(frame.header.version, version);
        QCOMPARE(frame.header.objectType(), 2);
        QCOMPARE(frame.header.sampleRate, sampleRate);
        QCOMPARE(frame.header.channelConfig, channels);
        starts.append(frame.offset);
        lengths.append(frame.length);
        next += frame.length;
    }
    // The last frame ends exactly where the audio does, so no trailing bytes were left out.
    QCOMPARE(next, qint64(adts.size()));
    QCOMPARE(starts.size(), expected.starts.size());
    QCOMPARE(starts, expected.starts);
    QCOMPARE(lengths, expected.lengths);
}

void TestAdtsFrame::writeHeader_data()
{
    QTest::addColumn<int>("objectType");
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("payload");
    QTest::addColumn<bool>("written");

    QTest::newRow("LC 44.1k stereo") << 2 << 4 << 2 << 300 << true;
    QTest::newRow("object type: Main") << 1 << 4 << 2 << 300 << true;
    QTest::newRow("object type: LTP") << 4 << 4 << 2 << 300 << true;
    QTest::newRow("rate index: 96k, the first") << 2 << 0 << 2 << 300 << true;
    QTest::newRow("rate index: 7350, the last") << 2 << 12 << 2 << 300 << true;
    QTest::newRow("channels: 0, told by the audio") << 2 << 4 << 0 << 300 << true;
    // The value 7 sets all three channel bits, one in the third header byte and two in the fourth,
    // so losing either part would show.
    QTest::newRow("channels: 7.1, both of its header bytes") << 2 << 4 << 7 << 300 << true;
    QTest::newRow("length: empty payload") << 2 << 4 << 2 << 0 << true;
    QTest::newRow("length: the longest frame, all three of its header bytes")
        << 2 << 4 << 2 << AdtsFrame::maxFrameBytes - AdtsFrame::headerSize << true;
    QTest::newRow("length: one byte too long")
        << 2 << 4 << 2 << AdtsFrame::maxFrameBytes - AdtsFrame::headerSize + 1 << false;
    // Two profile bits hold the object type minus one, so 1 to 4 can be expressed and 5 cannot.
    QTest::newRow("object type 5 has no ADTS profile") << 5 << 4 << 2 << 300 << false;
    QTest::newRow("object type 0") << 0 << 4 << 2 << 300 << false;
    QTest::newRow("reserved rate index") << 2 << 13 << 2 << 300 << false;
    QTest::newRow("channels above 7") << 2 << 4 << 8 << 300 << false;
    QTest::newRow("negative payload") << 2 << 4 << 2 << -1 << false;
}

// A written header reads back as the fields it was written with, and frames behind written
// headers read back as one stream.
void TestAdtsFrame::writeHeader()
{
    QFETCH(int, objectType);
    QFETCH(int, rateIndex);
    QFETCH(int, channels);
    QFETCH(int, payload);
    QFETCH(bool, written);
    const QByteArray header = AdtsFrame::writeHeader(objectType, rateIndex, channels, payload);
    if (!written) {
        // Fields that do not fit are refused with an empty array instead of being cut to their bit
        // width.
        QVERIFY(header.isEmpty());
        return;
    }
    QCOMPARE(header.size(), AdtsFrame::headerSize);
    const std::optional<AdtsFrame::Header> h =
        AdtsFrame::parseHeader(reinterpret_cast<const uchar *>(header.constData()));
    QVERIFY(h);
    QCOMPARE(h->version, 4);
    QCOMPARE(h->objectType(), objectType);
    QCOMPARE(h->sampleRateIndex, rateIndex);
    // Goes from index to rate and back, so the lookup by rate has to agree with the table the
    // parser uses.
    QCOMPARE(AdtsFrame::sampleRateIndex(h->sampleRate), rateIndex);
    QCOMPARE(h->channelConfig, channels);
    QCOMPARE(h->length, payload + AdtsFrame::headerSize);
    QVERIFY(h->protectionAbsent);
    QCOMPARE(h->rawBlocks, 1);

    // The payload byte 0x55 cannot be taken for a sync byte. With an empty payload the frame is
    // the bare 7-byte header.
    const QByteArray frame = header + QByteArray(payload, '\x55');
    FrameScanner scanner;
    // A first frame is confirmed by the header behind it, so several in a row show that the
    // written length leads exactly to the next header.
    const QByteArray stream = frame + frame + frame;
    scanner.feed(stream.constData(), stream.size());
    scanner.finish();
    const Scan scan = collect(scanner, stream);
    // The parentheses matter: they make a list of three equal lengths, where braces would make a
    // list holding the two numbers themselves.
    QCOMPARE(scan.lengths, QList<int>(3, int(frame.size())));
}

// Builds main() around a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestAdtsFrame)
#include "tst_adtsframe.moc"
