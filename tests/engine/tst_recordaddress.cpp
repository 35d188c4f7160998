/*
 * Checks the folder name derived from a station's name, and the codec and playing time that
 * FrameCounter works out from raw stream bytes. Both tests are table driven and need no network or
 * disk; the audio is built in memory. The counter is fed piece by piece and its results are added
 * up, so frames cut by a read boundary are covered too.
 */
#include "engine/framecounter.h"
#include "engine/recordaddress.h"
#include "tests/recording/mpegstream.h"
#include "tests/support/testmode.h"

#include <QTest>

// The pure parts of the recorder: the station's folder name, and the seconds and codec read
// from frame headers.
class TestRecordAddress : public QObject
{
    Q_OBJECT

private slots:
    void stationFolderName_data();
    void stationFolderName();
    void frameCounter_data();
    void frameCounter();
};

void TestRecordAddress::stationFolderName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "Radio Paradise"
                           << "Radio Paradise";
    // Each forbidden character becomes one underscore and runs are not merged, so ">?" ends up as
    // two.
    QTest::newRow("file-name rule") << "Jazz: Live/24 <HQ>?"
                                    << "Jazz_ Live_24 _HQ__";
    QTest::newRow("leading dot") << ".hidden fm"
                                 << "_hidden fm";
    QTest::newRow("spaces around") << "  Radio  "
                                   << "Radio";
    QTest::newRow("empty: the host") << ""
                                     << "127.0.0.9";
    QTest::newRow("blank: the host") << "   "
                                     << "127.0.0.9";
    // As a folder name ".." would lead out of the music folder, so the host is used, without its
    // port.
    QTest::newRow("dot dot: the host") << ".."
                                       << "127.0.0.9";
    // A folder carries no date or suffix: the whole 255 bytes of a name are its own.
    QTest::newRow("too long") << QString(400, u'x') << QString(255, u'x');
    QTest::newRow("controls") << QStringLiteral("\x01\x07\x1b[31mred\x7f\x08")
                              << QStringLiteral("___[31mred__");
    // Direction marks are removed, whereas control characters are replaced by underscores.
    QTest::newRow("direction override")
        << QStringLiteral("\u202Eevil fm\u2066") << QStringLiteral("evil fm");
}

void TestRecordAddress::stationFolderName()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QCOMPARE(RecordAddress::stationFolderName(name, QUrl("http://127.0.0.9:8000/s")), folder);
}

void TestRecordAddress::frameCounter_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("codec"); // -1: undecided, -2: neither
    QTest::addColumn<double>("seconds");
    const double mp3Frame = 1152.0 / 44100.0;
    QTest::newRow("mp3") << MpegStream().frames(100, MpegStream::mpeg1L3(), 417).bytes()
                         << int(Codec::Mp3) << 100 * mp3Frame;
    QTest::newRow("mp3 after junk")
        << MpegStream().junk(5000).frames(50, MpegStream::mpeg1L3(), 417).bytes() << int(Codec::Mp3)
        << 50 * mp3Frame;
    // ADTS, 44.1 kHz LC stereo: 1024 samples a frame.
    QByteArray adts;
    for (int i = 0; i < 60; ++i) {
        const int length = 300;
        QByteArray frame(length, '\x21');
        // The first two bytes carry the sync word and announce a 7-byte header without checksum.
        // The filler 0x21 cannot be mistaken for a sync byte.
        frame[0] = char(0xFF);
        frame[1] = char(0xF1);
        frame[2] = char((1 << 6) | (4 << 2));
        // The frame length, header included, is spread over three bytes. For 300 the top bits are
        // 0, the middle byte is 37 and the low three bits are 4: 37 * 8 + 4 = 300.
        frame[3] = char((2 << 6) | ((length >> 11) & 3));
        frame[4] = char((length >> 3) & 0xFF);
        frame[5] = char(((length & 7) << 5) | 0x1F);
        frame[6] = char(0xFC);
        adts += frame;
    }
    QTest::newRow("aac") << adts << int(Codec::Aac) << 60 * 1024.0 / 44100.0;
    // Two frames may be chance, so no codec is named and no seconds are counted yet.
    QTest::newRow("two frames decide nothing")
        << MpegStream().frames(2, MpegStream::mpeg1L3(), 417).bytes() << -1 << 0.0;
    // One byte past the limit makes the counter give up, which differs from still being undecided.
    QTest::newRow("junk") << MpegStream().junk(FrameCounter::sniffLimit + 1).bytes() << -2 << 0.0;
}

void TestRecordAddress::frameCounter()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, codec);
    QFETCH(double, seconds);
    // Fed in uneven runs, as a station's reads come.
    FrameCounter counter;
    double counted = 0;
    // Run lengths go 1, 4, 13, 40, 121 and so on, wrapping at 4097. The added 1 keeps a run from
    // being 0, which would stall the loop, and qMin trims the last run to the bytes left.
    for (qsizetype at = 0, run = 1; at < bytes.size(); at += run, run = run * 3 % 4097 + 1)
        counted += counter.feed(bytes.constData() + at, qMin(run, bytes.size() - at));
    QCOMPARE(counter.isNeither(), codec == -2);
    QCOMPARE(counter.codec().has_value(), codec >= 0);
    if (codec >= 0)
        QCOMPARE(int(*counter.codec()), codec);
    QVERIFY2(qAbs(counted - seconds) < 1e-9, qPrintable(QString::number(counted)));
}

QTEST_GUILESS_MAIN(TestRecordAddress)
#include "tst_recordaddress.moc"
