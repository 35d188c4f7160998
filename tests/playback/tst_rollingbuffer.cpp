#include "playback/rollingbuffer.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The rolling buffer on its own: byte runs and stream times in, no socket and no clock. It
// never holds more than its bounds, keeps exactly the newest bytes, wraps around in memory and
// in its file without growing either, and knows which songs it still holds whole.
class TestRollingBuffer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void keepsTheNewestWithinItsBounds_data();
    void keepsTheNewestWithinItsBounds();
    void songsAndTitles_data();
    void songsAndTitles();
    void pointsAndTimes();
    void fileIsRemovedWithTheBuffer();
};

namespace
{

constexpr qint64 block = RollingBuffer::blockSize;

// Bytes that differ at every offset within a long stretch, so that a byte read from the wrong
// place is seen.
QByteArray pattern(qint64 from, qint64 length)
{
    QByteArray out(qsizetype(length), Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i) {
        const quint64 x = quint64(from + i);
        out[qsizetype(i)] = char((x * 2654435761u) >> 13);
    }
    return out;
}

} // namespace

void TestRollingBuffer::keepsTheNewestWithinItsBounds_data()
{
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<double>("maxSeconds");
    QTest::addColumn<qint64>("memoryBound");
    QTest::addColumn<int>("runSize");
    QTest::addColumn<qint64>("total");
    // Bytes per second of stream time, a frame start marked every 418 bytes; 0: no times.
    QTest::addColumn<int>("byteRate");

    QTest::newRow("less than the bound")
        << 10 * block << 600.0 << 16 * block << 4096 << 3 * block + 17 << 0;
    QTest::newRow("byte bound, in memory")
        << 4 * block + 100 << 600.0 << 16 * block << 8192 << 40 * block + 5 << 0;
    QTest::newRow("byte bound, one-byte runs")
        << 3 * block << 600.0 << 16 * block << 1 << 3 * block + 3000 << 0;
    QTest::newRow("runs bigger than the bound")
        << 2 * block << 600.0 << 16 * block << int(5 * block + 7) << 30 * block << 0;
    QTest::newRow("beyond memory, into the file")
        << 12 * block << 600.0 << 3 * block << 16000 << 100 * block << 0;
    QTest::newRow("fast sender, file wraps many times")
        << 8 * block << 600.0 << 2 * block << 200000 << 400 * block << 0;
    QTest::newRow("time bound, frame starts")
        << 100 * block << 10.0 << 16 * block << 8192 << 20 * block << 16000;
    QTest::newRow("time bound beyond memory")
        << 100 * block << 30.0 << 2 * block << 8192 << 60 * block << 16000;
    QTest::newRow("byte bound with frame starts")
        << 5 * block << 600.0 << 16 * block << 3000 << 25 * block << 16000;
}

void TestRollingBuffer::keepsTheNewestWithinItsBounds()
{
    QFETCH(qint64, maxBytes);
    QFETCH(double, maxSeconds);
    QFETCH(qint64, memoryBound);
    QFETCH(int, runSize);
    QFETCH(qint64, total);
    QFETCH(int, byteRate);

    QTemporaryDir folder;
    RollingBuffer buffer(maxBytes, maxSeconds, memoryBound, folder.path());
    constexpr int frame = 418;
    qint64 sent = 0;
    qint64 nextFrame = 0;
    qint64 maxFile = 0;
    while (sent < total) {
        const qint64 n = qMin<qint64>(runSize, total - sent);
        buffer.append(QByteArrayView(pattern(sent, n)));
        sent += n;
        if (byteRate > 0) {
            for (; nextFrame < sent; nextFrame += frame)
                buffer.markTime(nextFrame, double(nextFrame) / byteRate);
        }
        QVERIFY(buffer.size() <= maxBytes);
        QVERIFY2(buffer.memoryBytes() <= memoryBound + block,
                 qPrintable(QString::number(buffer.memoryBytes())));
        if (!buffer.spillPath().isEmpty())
            maxFile = qMax(maxFile, QFileInfo(buffer.spillPath()).size());
    }
    QCOMPARE(buffer.end(), total);
    // Whole blocks go: what is kept besides the audio held is the rest of its oldest block.
    QCOMPARE(buffer.memoryBytes() + buffer.fileBytes(), buffer.size() + buffer.start() % block);
    // The file holds whole blocks of what is held, reused as the oldest go.
    QVERIFY2(maxFile <= maxBytes + 2 * block, qPrintable(QString::number(maxFile)));
    if (memoryBound >= maxBytes + block)
        QVERIFY(buffer.spillPath().isEmpty());

    const qint64 expected = qMin<qint64>(total, maxBytes);
    if (byteRate == 0) {
        QCOMPARE(buffer.size(), expected);
    } else {
        // Cut at a frame start: at most one frame less than the bound allows.
        QVERIFY(buffer.size() <= expected);
        QVERIFY(buffer.size() >= qMin<qint64>(expected, qint64(maxSeconds * byteRate)) - 2 * frame);
        QCOMPARE(buffer.start() % frame, 0);
        QVERIFY(buffer.endSeconds() - buffer.startSeconds() <= maxSeconds);
    }
    QCOMPARE(buffer.read(buffer.start(), buffer.size()), pattern(buffer.start(), buffer.size()));
    // A read from the middle that crosses blocks, and one past the end.
    const qint64 mid = buffer.start() + buffer.size() / 3;
    QCOMPARE(buffer.read(mid, block + 11), pattern(mid, qMin(block + 11, buffer.end() - mid)));
    QCOMPARE(buffer.read(buffer.end(), 100), QByteArray());
    QCOMPARE(buffer.readRange(buffer.start() - 1, buffer.end()), QByteArray());
}

void TestRollingBuffer::songsAndTitles_data()
{
    QTest::addColumn<qint64>("maxBytes");
    // Bytes appended before each title; the last entry is what follows the last title.
    QTest::addColumn<QList<qint64>>("stretches");
    // Per song still held, oldest first: whole (1) or partly dropped (0).
    QTest::addColumn<QList<int>>("whole");
    QTest::addColumn<int>("firstHeld");

    QTest::newRow("all held") << 100 * block << QList<qint64>{1000, 5000, 7000, 300}
                              << QList<int>{1, 1, 1} << 0;
    QTest::newRow("first song straddles the limit")
        << qint64(10000) << QList<qint64>{0, 6000, 7000, 1000} << QList<int>{0, 1, 1} << 0;
    QTest::newRow("first song gone, second straddles")
        << qint64(5000) << QList<qint64>{0, 3000, 4000, 2000} << QList<int>{0, 1} << 1;
    QTest::newRow("the playing song is longer than the buffer")
        << qint64(4000) << QList<qint64>{0, 3000, 9000} << QList<int>{0} << 1;
    QTest::newRow("title at the very start")
        << qint64(8000) << QList<qint64>{0, 8000, 0} << QList<int>{1, 1} << 0;
}

void TestRollingBuffer::songsAndTitles()
{
    QFETCH(qint64, maxBytes);
    QFETCH(QList<qint64>, stretches);
    QFETCH(QList<int>, whole);
    QFETCH(int, firstHeld);

    RollingBuffer buffer(maxBytes, 3600);
    QList<qint64> titleAt;
    qint64 sent = 0;
    for (int i = 0; i < stretches.size(); ++i) {
        buffer.append(QByteArrayView(pattern(sent, stretches[i])));
        sent += stretches[i];
        if (i + 1 < stretches.size()) {
            titleAt << sent;
            buffer.markTitle(QStringLiteral("Song %1").arg(i), QUrl());
        }
    }
    const std::vector<RollingBuffer::Song> songs = buffer.songs();
    QCOMPARE(int(songs.size()), whole.size());
    for (int i = 0; i < int(songs.size()); ++i) {
        const int n = firstHeld + i;
        const RollingBuffer::Song &s = songs[size_t(i)];
        QCOMPARE(s.title.title, QStringLiteral("Song %1").arg(n));
        QCOMPARE(s.title.offset, titleAt[n]);
        QCOMPARE(s.whole, whole[i] == 1);
        QCOMPARE(s.ended, n + 1 < titleAt.size());
        QCOMPARE(s.end, s.ended ? titleAt[n + 1] : sent);
        const QByteArray bytes = buffer.readRange(s.title.offset, s.end);
        if (s.whole)
            QCOMPARE(bytes, pattern(s.title.offset, s.end - s.title.offset));
        else
            QVERIFY(bytes.isEmpty());
    }
    // A byte is under the title it came after; before the first title there is none.
    if (!titleAt.isEmpty() && titleAt[0] > 0 && buffer.start() < titleAt[0])
        QVERIFY(!buffer.titleAt(titleAt[0] - 1));
    QCOMPARE(buffer.titleAt(buffer.end())->title, songs.back().title.title);
}

void TestRollingBuffer::pointsAndTimes()
{
    RollingBuffer buffer(100 * block, 20.0);
    // 1000 bytes a second, a frame every 100 bytes.
    for (qint64 at = 0; at < 30000; at += 500) {
        buffer.append(QByteArrayView(pattern(at, 500)));
        for (qint64 f = at; f < at + 500; f += 100)
            buffer.markTime(f, f / 1000.0);
    }
    // The newest frame starts at 29.9 s; 20 s are held from a frame start on.
    QCOMPARE(buffer.endSeconds(), 29.9);
    QCOMPARE(buffer.start(), qint64(9900));
    QCOMPARE(buffer.startSeconds(), 9.9);
    QCOMPARE(buffer.secondsAt(15050), 15.0);
    QCOMPARE(buffer.pointAt(15.05)->offset, qint64(15000));
    QCOMPARE(buffer.pointAt(15.0)->offset, qint64(15000));
    // Older than anything held: the oldest frame start; newer than all: the newest.
    QCOMPARE(buffer.pointAt(1.0)->offset, qint64(9900));
    QCOMPARE(buffer.pointAt(100.0)->offset, qint64(29900));
    // A frame start out of order, or outside what is held, is ignored.
    buffer.markTime(20000, 1.0);
    buffer.markTime(50000, 50.0);
    QCOMPARE(buffer.endSeconds(), 29.9);
    QVERIFY(!RollingBuffer(block, 10).pointAt(0));
}

void TestRollingBuffer::fileIsRemovedWithTheBuffer()
{
    QTemporaryDir folder;
    QString path;
    {
        RollingBuffer buffer(20 * block, 600, 2 * block, folder.path() + "/cache");
        for (int i = 0; i < 30; ++i)
            buffer.append(QByteArrayView(pattern(i * block, block)));
        path = buffer.spillPath();
        QVERIFY(!path.isEmpty());
        QVERIFY(path.startsWith(folder.path() + "/cache/"));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(buffer.read(10 * block, 3 * block), pattern(10 * block, 3 * block));
    }
    QVERIFY(!QFileInfo::exists(path));

    // A folder that cannot be written keeps the audio in memory, still within its byte bound.
    QFile blocker(folder.path() + "/plain-file");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RollingBuffer buffer(6 * block, 600, 2 * block, blocker.fileName() + "/sub");
    for (int i = 0; i < 10; ++i)
        buffer.append(QByteArrayView(pattern(i * block, block)));
    QVERIFY(buffer.spillPath().isEmpty());
    QCOMPARE(buffer.size(), 6 * block);
    QCOMPARE(buffer.read(buffer.start(), buffer.size()), pattern(4 * block, 6 * block));
}

QTEST_GUILESS_MAIN(TestRollingBuffer)
#include "tst_rollingbuffer.moc"
