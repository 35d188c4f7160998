/*
 * Checks where SongCutter splits a radio stream into songs, and how much audio it holds back to do
 * so. The tests feed it synthetic MPEG frames or real MP3s, mark titles at chosen offsets and
 * gather what it passes on in a Parts sink. They then compare the cut offsets and held bytes with
 * the expected ones, and in most cases join the parts again to show that no byte was lost, doubled
 * or moved. Some pieces are also decoded, to show that they start on a frame or end in silence. A
 * flush must close each session, as the cutter may still hold bytes until then.
 */
#include "media/mp3frame.h"
#include "recording/songcutter.h"
#include "tests/recording/mpegstream.h"
#include "tests/recording/mpgdecode.h"
#include "tests/support/testmedia.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Collects the cutter's output: parts[0] is the audio before the first title.
class Parts final : public SongSink
{
public:
    // Both lists begin with one entry for the audio before any title, so they share their indexes
    // and last() has a part to append to from the first byte.
    QStringList titles{QString()};
    QList<QByteArray> parts{QByteArray()};
    qint64 total = 0;

    void songStarts(const QString &title) override
    {
        titles.append(title);
        parts.append(QByteArray());
    }
    void songBytes(const char *data, qint64 length) override
    {
        // The cutter must not report empty runs, not even when it is fed zero bytes.
        QVERIFY(length > 0);
        parts.last().append(data, qsizetype(length));
        total += length;
    }
    // Where each titled song starts in the stream.
    QList<qint64> cuts() const
    {
        // A song starts where the sizes of the parts before it add up to: parts of 100, 0 and 50
        // bytes give cuts at 100 and 100. A song without bytes thus shows as a repeated offset.
        QList<qint64> out;
        qint64 at = 0;
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0)
                out.append(at);
            at += parts.at(i).size();
        }
        return out;
    }
};

// Feeds stream to the cutter in runs of at most run bytes, marking title i at points[i].
void play(SongCutter &cutter, const QByteArray &stream, const QList<qint64> &points, int run,
          qint64 *maxHeld = nullptr)
{
    // The points must be in ascending order and lie within the stream; its size is allowed and
    // marks a title after the last byte.
    qint64 at = 0;
    int next = 0;
    while (at < stream.size() || next < points.size()) {
        // A loop, not a single test, since several titles may share one offset and are all marked
        // before the next byte goes in.
        while (next < points.size() && points.at(next) == at) {
            cutter.markTitle(QStringLiteral("song %1").arg(next + 1));
            ++next;
        }
        if (at >= stream.size())
            break;
        qint64 end = qMin<qint64>(at + run, stream.size());
        // The run is shortened to stop exactly at the next title: with runs of 4096, at 4096 and a
        // title at 5000, 904 bytes are fed.
        if (next < points.size())
            end = qMin(end, points.at(next));
        cutter.feed(stream.constData() + at, end - at);
        at = end;
        if (maxHeld)
            *maxHeld = qMax(*maxHeld, cutter.heldBytes());
    }
    cutter.flush();
}

// tone A for 6 s, 1 s of digital silence, tone B for 6 s, as one MP3 stream.
QByteArray toneSilenceTone()
{
    // Made once and shared by the rows that need it. A failed attempt leaves the array empty, so
    // the next call tries again.
    static QTemporaryDir dir;
    static QByteArray made;
    if (!made.isEmpty())
        return made;
    const QString a = dir.filePath("a.wav"), b = dir.filePath("b.wav"), ab = dir.filePath("ab.wav"),
                  mp3 = dir.filePath("ab.mp3");
    const auto run = [](const QString &program, const QStringList &args) {
        QProcess p;
        p.start(program, args);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    };
    const QStringList format{"-r", "44100", "-c", "2", "-b", "16"};
    // "pad 0 1" puts the second of silence after tone A. The chain stops at the first program that
    // fails, and the empty result fails the test that asked. LAME's -t leaves out its info frame,
    // which would shift the audio against offsetAt().
    if (!run("sox",
             QStringList{"-n"} + format +
                 QStringList{a, "synth", "6", "sine", "440", "vol", "0.5", "pad", "0", "1"}) ||
        !run("sox", QStringList{"-n"} + format +
                        QStringList{b, "synth", "6", "sine", "660", "vol", "0.5"}) ||
        !run("sox", {a, b, ab}) || !run("lame", {"--quiet", "-b", "128", "--cbr", "-t", ab, mp3}))
        return QByteArray();
    QFile file(mp3);
    if (file.open(QIODevice::ReadOnly))
        made = file.readAll();
    return made;
}

// CBR 128 kbit/s: the byte offset of a time in the stream.
qint64 offsetAt(double seconds)
{
    // 128000 bits are 16000 bytes a second, so 6.5 s lies at byte 104000. Padding makes frames
    // differ by a byte, so this is seldom a frame start.
    return qint64(seconds * 16000);
}

} // namespace

// Options are given as {cut at frames, seconds of silence search}; the tests go from both off,
// through frame cuts alone, to both on.
class TestSongCutter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void optionsOffCutAtTheTitle();
    void frameCuts_data();
    void frameCuts();
    void frameCutsHoldOnlyUntilTheNextHeader();
    void noMp3CutsAtTheTitle();
    void frameCutPiecesDecodeFromTheirFirstByte_data();
    void frameCutPiecesDecodeFromTheirFirstByte();
    void silenceSearch_data();
    void silenceSearch();
    void silenceSearchHoldsTheWindowOnly();
    void flushStartsANewSession();
};

void TestSongCutter::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Today's behaviour: every byte goes out as it comes and each song starts exactly at its
// title, even inside a frame header and on bytes that are no MP3 at all.
void TestSongCutter::optionsOffCutAtTheTitle()
{
    const QByteArray stream = MpegStream().junk(100).frames(6, MpegStream::mpeg1L3(), 417).bytes();
    // The 0 and the second 1000 make feeds of zero length, and the last point is the end of the
    // stream.
    const QList<qint64> points{0, 100, 101, 1000, 1000, qint64(stream.size())};
    Parts parts;
    SongCutter cutter(&parts, {});
    qint64 at = 0;
    for (int i = 0; i < points.size(); ++i) {
        cutter.feed(stream.constData() + at, points.at(i) - at);
        at = points.at(i);
        // Checked before the title is marked: everything fed so far must already be out.
        QCOMPARE(parts.total, at);
        QCOMPARE(cutter.heldBytes(), qint64(0));
        cutter.markTitle(QString::number(i));
        QCOMPARE(parts.titles.size(), i + 2);
    }
    cutter.flush();
    QCOMPARE(parts.cuts(), points);
    QCOMPARE(parts.parts.join(), stream);
}

void TestSongCutter::frameCuts_data()
{
    // points are the offsets where titles are marked, cuts those where the songs must start.
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<qint64>>("points");
    QTest::addColumn<QList<qint64>>("cuts");

    using S = MpegStream;
    // Frame i starts at 150 + 417 * i. A title in mid-frame at f(3) + 200 = 1601 therefore moves
    // to f(4) = 1818.
    const S cbr = S().junk(150).frames(8, S::mpeg1L3(), 417);
    const auto f = [&cbr](int i) { return cbr.start(i); };
    // A title exactly on a frame start stays there and does not wait for the next frame.
    QTest::newRow("at a frame start") << cbr.bytes() << QList<qint64>{f(3)} << QList<qint64>{f(3)};
    QTest::newRow("mid-frame") << cbr.bytes() << QList<qint64>{f(3) + 200} << QList<qint64>{f(4)};
    QTest::newRow("last byte of a frame")
        << cbr.bytes() << QList<qint64>{f(4) - 1} << QList<qint64>{f(4)};
    // The title splits the four header bytes. That frame has begun before the title, so it stays
    // whole with the song before.
    for (int k = 1; k < 4; ++k)
        QTest::addRow("inside a header, after byte %d", k)
            << cbr.bytes() << QList<qint64>{f(2) + k} << QList<qint64>{f(3)};
    QTest::newRow("before the first frame")
        << cbr.bytes() << QList<qint64>{40} << QList<qint64>{f(0)};
    // Both titles move to the same frame, which leaves the first song empty; it must still be
    // announced.
    QTest::newRow("two titles in one frame")
        << cbr.bytes() << QList<qint64>{f(2) + 10, f(2) + 20} << QList<qint64>{f(3), f(3)};
    QTest::newRow("titles in following frames")
        << cbr.bytes() << QList<qint64>{f(1) + 9, f(2) + 9, f(5)}
        << QList<qint64>{f(2), f(3), f(5)};

    const S junk = S().frames(3, S::mpeg1L3(), 417).junk(60).frames(3, S::mpeg1L3(), 417);
    QTest::newRow("in junk between frames")
        << junk.bytes() << QList<qint64>{junk.start(3) - 30} << QList<qint64>{junk.start(3)};
    // The cut goes to the next header, not to the end of the title's frame: the title at 1134 is
    // in a frame that ends at 1251, and the 60 junk bytes after it stay with the old song, so the
    // cut is at 1311.
    QTest::newRow("in the frame before junk")
        << junk.bytes() << QList<qint64>{junk.start(2) + 300} << QList<qint64>{junk.start(3)};

    // A free-format header gives no bit rate, so a frame's length has to come from the distance
    // between headers. The 601-byte frame is a padded one, a byte longer than its neighbours.
    const S freeFormat =
        S().frames(3, S::freeL3(), 600).frame(S::freeL3(true), 601).frames(3, S::freeL3(), 600);
    QTest::newRow("free format") << freeFormat.bytes()
                                 << QList<qint64>{freeFormat.start(2) + 599,
                                                  freeFormat.start(3) + 2}
                                 << QList<qint64>{freeFormat.start(3), freeFormat.start(4)};
    const S low = S().junk(5).frames(10, S::mpeg25L3(), 72);
    QTest::newRow("MPEG2.5 8 kHz")
        << low.bytes() << QList<qint64>{low.start(6) + 1} << QList<qint64>{low.start(7)};

    // No header follows: the title stays where it came.
    QTest::newRow("in the last frame")
        << cbr.bytes() << QList<qint64>{f(7) + 100} << QList<qint64>{f(7) + 100};
    QTest::newRow("after the last byte") << cbr.bytes() << QList<qint64>{qint64(cbr.bytes().size())}
                                         << QList<qint64>{qint64(cbr.bytes().size())};
}

void TestSongCutter::frameCuts()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<qint64>, points);
    QFETCH(QList<qint64>, cuts);
    // The cuts must not depend on how the stream is split into feeds: runs of 1 and 7 break
    // headers apart, while 500 spans more than a frame.
    for (const int run : {1, 7, 500, int(stream.size())}) {
        Parts parts;
        SongCutter cutter(&parts, {true, 0});
        play(cutter, stream, points, run);
        const QByteArray context = "runs of " + QByteArray::number(run);
        QVERIFY2(parts.cuts() == cuts, context);
        QVERIFY2(parts.parts.join() == stream, context);
        QCOMPARE(parts.titles.size(), points.size() + 1);
        QCOMPARE(parts.titles.last(), QStringLiteral("song %1").arg(points.size()));
    }
}

// Frame cuts hold nothing while no title waits, and a title's bytes only until the frame
// after it has come whole (the stream being in step, its header needs no further proof).
void TestSongCutter::frameCutsHoldOnlyUntilTheNextHeader()
{
    const MpegStream s = MpegStream().frames(6, MpegStream::mpeg1L3(), 417);
    const QByteArray stream = s.bytes();
    Parts parts;
    SongCutter cutter(&parts, {true, 0});
    cutter.feed(stream.constData(), s.start(2) + 100);
    QCOMPARE(cutter.heldBytes(), qint64(0));
    cutter.markTitle("next");
    // Feeds up to 100 bytes into frame 3. Its header has come but the frame is not whole, so the
    // 417 bytes since the title are held and the title is not passed on yet.
    cutter.feed(stream.constData() + s.start(2) + 100, s.start(3) - s.start(2));
    QCOMPARE(cutter.heldBytes(), s.start(3) + 100 - (s.start(2) + 100));
    QCOMPARE(parts.titles.size(), 1);
    // The remaining 317 bytes complete frame 3: the title goes out, the cut falls at 1251 and
    // nothing is held any more.
    cutter.feed(stream.constData() + s.start(3) + 100, s.start(4) - s.start(3) - 100);
    QCOMPARE(parts.titles.size(), 2);
    QCOMPARE(cutter.heldBytes(), qint64(0));
    QCOMPARE(parts.total, s.start(4));
    QCOMPARE(parts.parts.at(0).size(), s.start(3));
}

// Bytes without MP3 frames (another format, a broken stream) are not held for long: past
// waitForFrameBytes the cut falls back to the title.
void TestSongCutter::noMp3CutsAtTheTitle()
{
    QByteArray stream(3 * SongCutter::waitForFrameBytes, 'a');
    // Each FF looks like the first byte of a frame header, but the "a" after it does not complete
    // the sync, so the cutter meets many false starts and no frame.
    for (int i = 0; i < stream.size(); i += 333)
        stream[i] = char(0xFF);
    const qint64 point = 1000;
    Parts parts;
    SongCutter cutter(&parts, {true, 5});
    qint64 maxHeld = 0;
    // Each step passes a full 4096 bytes, so the stream's length must be a multiple of that.
    for (qint64 at = 0; at < stream.size(); at += 4096) {
        if (at <= point && point < at + 4096) {
            cutter.feed(stream.constData() + at, point - at);
            cutter.markTitle("t");
            cutter.feed(stream.constData() + point, at + 4096 - point);
        } else {
            cutter.feed(stream.constData() + at, 4096);
        }
        maxHeld = qMax(maxHeld, cutter.heldBytes());
    }
    // Checked before flush(), which would release a waiting title anyway: the fallback must have
    // come while the stream was still running.
    QCOMPARE(parts.titles.size(), 2);
    QCOMPARE(parts.cuts(), QList<qint64>{point});
    QVERIFY2(maxHeld <= SongCutter::holdLimit({true, 5}), QByteArray::number(maxHeld));
    cutter.flush();
    QCOMPARE(parts.parts.join(), stream);
}

void TestSongCutter::frameCutPiecesDecodeFromTheirFirstByte_data()
{
    QTest::addColumn<bool>("cutAtFrames");
    QTest::addColumn<bool>("cleanStart");
    QTest::newRow("frame cuts") << true << true;
    // The check tells the two apart: a cut inside a frame makes the decoder search.
    QTest::newRow("cuts at the title") << false << false;
}

void TestSongCutter::frameCutPiecesDecodeFromTheirFirstByte()
{
    QFETCH(bool, cutAtFrames);
    QFETCH(bool, cleanStart);
    const QByteArray mp3 = TestMedia::toneMp3(440, 10);
    QVERIFY(!mp3.isEmpty());
    Parts parts;
    SongCutter cutter(&parts, {cutAtFrames, 0});
    play(cutter, mp3, {offsetAt(2.3) + 5, offsetAt(5.7) + 211}, 8192);
    QCOMPARE(parts.parts.join(), mp3);
    QCOMPARE(parts.parts.size(), 3);
    // Starts at 1, since part 0 begins with the stream itself and not at a cut.
    for (int i = 1; i < parts.parts.size(); ++i) {
        const QByteArray &piece = parts.parts.at(i);
        Mp3Frame::FrameScanner scanner;
        scanner.feed(piece.constData(), piece.size());
        scanner.finish();
        int frames = 0;
        Mp3Frame::Frame frame;
        while (scanner.next(&frame))
            ++frames;
        const Decoded decoded = decodeMp3(piece);
        QVERIFY(decoded.ok);
        // Compared as a bool, so the row without frame cuts must also show a decoder that starts
        // late; otherwise the check would prove nothing.
        QCOMPARE(decoded.firstFrameAt == 0, cleanStart);
        // The scanner's count is the measure: a decoder that drops a frame at the start of the
        // piece comes out lower.
        if (cleanStart)
            QCOMPARE(decoded.frames, frames);
    }
}

void TestSongCutter::silenceSearch_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<double>("titleAt");
    QTest::addColumn<bool>("inSilence");
    // The silence lies between 6 and 7 s.
    QTest::newRow("title on time") << 3 << 6.5 << true;
    // The search goes both ways from the title: 3 s around 4.5 reach from 1.5 to 7.5 and take in
    // the silence after the title. In the next row, 5.5 to 11.5, it lies before the title, in
    // audio that must still be held.
    QTest::newRow("title 2 s early") << 3 << 4.5 << true;
    QTest::newRow("title 2 s late") << 3 << 8.5 << true;
    // The window is wider than the stream on both sides of the title, so the search has to do with
    // what there is.
    QTest::newRow("title 2 s late, 10 s window") << 10 << 8.5 << true;
    // The window from 3.5 to 5.5 ends before the silence, so the cut falls within tone A.
    QTest::newRow("silence beyond the window") << 1 << 4.5 << false;
    QTest::newRow("search off") << 0 << 4.5 << false;
}

// Cut with silence search, the first song ends and the second begins inside the silence;
// decoded, each keeps its own tone.
void TestSongCutter::silenceSearch()
{
    QFETCH(int, seconds);
    QFETCH(double, titleAt);
    QFETCH(bool, inSilence);
    const QByteArray mp3 = toneSilenceTone();
    QVERIFY(!mp3.isEmpty());

    Parts parts;
    SongCutter cutter(&parts, {true, seconds});
    play(cutter, mp3, {offsetAt(titleAt) + 7}, 4096);
    QCOMPARE(parts.parts.join(), mp3);
    QCOMPARE(parts.parts.size(), 2);

    const Decoded first = decodeMp3(parts.parts.at(0));
    const Decoded second = decodeMp3(parts.parts.at(1));
    QVERIFY(first.ok && second.ok);
    // A sine of amplitude 0.5 has an RMS of about 0.35, so 0.3 tells tone from silence. Negative
    // times count from the end of the piece.
    QVERIFY(first.rms(0.5, 1.5) > 0.3);
    QVERIFY(second.rms(-1.5, -0.5) > 0.3);
    const double endLevel = first.rms(-0.1, 0);
    const double startLevel = second.rms(0.03, 0.13); // after the first, partly decoded frame
    const QByteArray levels = QByteArray::number(first.seconds()) + " s, levels " +
                              QByteArray::number(endLevel) + " " + QByteArray::number(startLevel);
    if (inSilence) {
        // A tenth of a second is kept clear of each edge of the silence, which allows for the
        // delay that encoding and decoding add.
        QVERIFY2(first.seconds() > 6.1 && first.seconds() < 6.9, levels);
        QVERIFY2(endLevel < 0.001 && startLevel < 0.001, levels);
    } else {
        QVERIFY2(endLevel > 0.1 || startLevel > 0.1, levels);
    }
}

// Without a title, about the search window of audio is held back; after one, until the
// window after it has come.
void TestSongCutter::silenceSearchHoldsTheWindowOnly()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 30);
    QVERIFY(!mp3.isEmpty());
    Parts parts;
    SongCutter cutter(&parts, {true, 2});
    qint64 maxHeld = 0;
    play(cutter, mp3, {}, 1000, &maxHeld);
    // The lower bound matters as well: with less than about 2 s held, a silence just before a
    // title would already have gone out.
    QVERIFY2(maxHeld >= offsetAt(1.9) && maxHeld <= offsetAt(2.2), QByteArray::number(maxHeld));

    // A tone throughout: no silence, so the cut stays at the frame after the title.
    Parts titled;
    SongCutter other(&titled, {true, 2});
    // Set back because play() only ever raises the maximum.
    maxHeld = 0;
    play(other, mp3, {offsetAt(10) + 3}, 1000, &maxHeld);
    // Twice the window: 2 s held from before the title and 2 s that come after it.
    QVERIFY2(maxHeld >= offsetAt(3.9) && maxHeld <= offsetAt(4.3), QByteArray::number(maxHeld));
    QCOMPARE(titled.parts.join(), mp3);
    const qint64 cut = titled.cuts().at(0);
    // At this bit rate a frame has at most 418 bytes, so the next frame start is no further from
    // the title than that.
    QVERIFY(cut > offsetAt(10) + 3 && cut <= offsetAt(10) + 3 + 418);
}

void TestSongCutter::flushStartsANewSession()
{
    const MpegStream s = MpegStream().frames(4, MpegStream::mpeg1L3(), 417);
    const QByteArray stream = s.bytes();
    Parts parts;
    SongCutter cutter(&parts, {true, 2});
    cutter.feed(stream.constData(), 1000);
    cutter.markTitle("a");
    // The title waits for a frame or a silence that will not come in this session; flush() passes
    // it on where it was marked, at byte 1000.
    cutter.flush();
    QCOMPARE(cutter.heldBytes(), qint64(0));
    QCOMPARE(parts.total, qint64(1000));
    QCOMPARE(parts.titles.size(), 2);
    // Offsets begin again at the next session's first byte.
    cutter.feed(stream.constData(), s.start(1) + 50);
    cutter.markTitle("b");
    // Title b is at 467 of the new session, so its cut is at frame 2, byte 834. Had the count run
    // on from the first session, the cut would be looked for in the wrong place. The bytes before
    // it belong to song a, which is still open after the flush.
    cutter.feed(stream.constData() + s.start(1) + 50, stream.size() - s.start(1) - 50);
    cutter.flush();
    QCOMPARE(parts.parts.size(), 3);
    QCOMPARE(parts.parts.at(0), stream.left(1000));
    QCOMPARE(parts.parts.at(1), stream.left(s.start(2)));
    QCOMPARE(parts.parts.at(2), stream.mid(s.start(2)));
}

// Runs without a display. The moc file is included below because the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSongCutter)
#include "tst_songcutter.moc"
