/*
 * Checks that a sequential device gives back the bytes written to it, in order and with the right
 * counts. Qt Test runs the private slots; a slot with a _data partner runs once per row, fetching
 * its values by column name. Each run makes its own device, so nothing carries over. The tests on
 * one thread compare against a copy of what they wrote, while the two-thread test works out the
 * expected byte from its position.
 */
#include "playback/shoutcastiodevice.h"

#include <QSignalSpy>
#include <QtTest>

#include <thread>

namespace
{

// SIZE pseudo-random bytes; STATE carries the generator from one call to the next.
QByteArray noise(int size, quint32 &state)
{
    QByteArray bytes(size, '\0');
    for (char &c : bytes) {
        state = state * 1664525u + 1013904223u;
        // The top byte is used because the low bits of a generator that wraps at 2^32 repeat after
        // short cycles.
        c = char(state >> 24);
    }
    return bytes;
}

} // namespace

class TestShoutCastIODevice : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatThereIs_data();
    void readsWhatThereIs();
    void keepsOrderAcrossManyWrites();
    void keepsOrderAcrossBlocks_data();
    void keepsOrderAcrossBlocks();
    void writerAndReaderOnTwoThreads();
};

void TestShoutCastIODevice::readsWhatThereIs_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("got");
    QTest::newRow("nothing buffered") << 0 << 4096 << 0;
    QTest::newRow("less than asked") << 100 << 4096 << 100;
    QTest::newRow("more than asked") << 10000 << 4096 << 4096;
    QTest::newRow("exactly") << 4096 << 4096 << 4096;
}

void TestShoutCastIODevice::readsWhatThereIs()
{
    QFETCH(int, written);
    QFETCH(int, asked);
    QFETCH(int, got);
    ShoutCastIODevice device;
    QVERIFY(device.isOpen());
    QVERIFY(device.isSequential());
    QSignalSpy ready(&device, &QIODevice::readyRead);
    QByteArray data(written, 'x');
    // 7 is odd, so the pattern takes 256 different values before it repeats and a small shift
    // shows up.
    for (int i = 0; i < written; ++i)
        data[i] = char(i * 7);
    QCOMPARE(device.write(data), qint64(written));
    QCOMPARE(device.bytesAvailable(), qint64(written));
    // A non-empty write signals exactly once and an empty one not at all. The spy sees it without
    // an event loop, since everything is on one thread.
    QCOMPARE(ready.count(), written > 0 ? 1 : 0);
    QByteArray out(asked, '\0');
    QCOMPARE(device.read(out.data(), asked), qint64(got));
    QCOMPARE(out.left(got), data.left(got));
    QCOMPARE(device.bytesAvailable(), qint64(written - got));
}

void TestShoutCastIODevice::keepsOrderAcrossManyWrites()
{
    ShoutCastIODevice device;
    QByteArray all;
    QByteArray read;
    quint32 x = 1;
    for (int round = 0; round < 2000; ++round) {
        // The size is taken from x before noise() advances it. In round 0 x is 1, so one byte is
        // written; x becomes 1015568748, and the read below asks for 748 bytes and gets that one.
        const QByteArray chunk = noise(int(x % 5000), x);
        device.write(chunk);
        all += chunk;
        QByteArray out(int(x % 4000), '\0');
        const qint64 n = device.read(out.data(), out.size());
        read += out.left(int(n));
    }
    read += device.readAll();
    QCOMPARE(read.size(), all.size());
    QVERIFY(read == all);
}

void TestShoutCastIODevice::keepsOrderAcrossBlocks_data()
{
    // Writes and reads that end just before, on and just after the queue's block edges.
    const int block = int(ShoutCastIODevice::BlockSize);
    QTest::addColumn<int>("writeSize");
    QTest::addColumn<int>("readSize");
    QTest::addColumn<int>("writes");
    QTest::newRow("one block less a byte") << block - 1 << 65536 << 3;
    QTest::newRow("exactly one block") << block << 65536 << 3;
    QTest::newRow("one block and a byte") << block + 1 << 65536 << 3;
    QTest::newRow("three blocks at once, read in one") << 3 * block + 5 << 3 * block + 5 << 1;
    // Five writes make two and a half blocks plus 15 bytes, so neither the writes nor the reads
    // line up with the block size.
    QTest::newRow("read across two edges") << block / 2 + 3 << block + block / 2 << 5;
}

void TestShoutCastIODevice::keepsOrderAcrossBlocks()
{
    QFETCH(int, writeSize);
    QFETCH(int, readSize);
    QFETCH(int, writes);
    ShoutCastIODevice device;
    QByteArray all;
    quint32 x = 7;
    for (int i = 0; i < writes; ++i) {
        const QByteArray chunk = noise(writeSize, x);
        QCOMPARE(device.write(chunk), qint64(writeSize));
        all += chunk;
    }
    QCOMPARE(device.bytesAvailable(), qint64(all.size()));
    QByteArray read;
    QByteArray out(readSize, '\0');
    qint64 n;
    // An empty device returns 0, which ends the loop.
    while ((n = device.read(out.data(), readSize)) > 0)
        read += out.left(int(n));
    QCOMPARE(read.size(), all.size());
    QVERIFY(read == all);
    QCOMPARE(device.bytesAvailable(), qint64(0));

    // Emptied, the device takes and gives back data as before.
    QCOMPARE(device.write("tail", 4), qint64(4));
    QCOMPARE(device.readAll(), QByteArray("tail"));
}

void TestShoutCastIODevice::writerAndReaderOnTwoThreads()
{
    // The sink may pull from another thread: every byte arrives once, in order.
    ShoutCastIODevice device;
    // 4 MiB is 4096 whole chunks of 1024. It must match what is written, as the reader stops only
    // at this count.
    const int total = 4 << 20;
    QByteArray got;
    got.reserve(total);
    std::thread reader([&] {
        // 3000 is no multiple of 1024, so full reads straddle chunks.
        char buffer[3000];
        while (got.size() < total) {
            const qint64 n = device.read(buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, int(n));
            else
                std::this_thread::yield();
        }
    });
    QByteArray chunk(1024, '\0');
    for (int i = 0; i < total / chunk.size(); ++i) {
        chunk.fill(char(i));
        device.write(chunk);
    }
    // Only the reader touches got until this join, so no lock is needed to check it afterwards.
    reader.join();
    // Looks at the first byte of each chunk. Values wrap after 256 chunks, so offset 262144
    // expects 0 again.
    for (int i = 0; i < total; i += 1024)
        QCOMPARE(got.at(i), char(i / 1024));
}

QTEST_GUILESS_MAIN(TestShoutCastIODevice)
#include "tst_shoutcastiodevice.moc"
