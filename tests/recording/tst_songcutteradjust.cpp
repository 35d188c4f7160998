#include "media/adtsframe.h"
#include "recording/cutoffsetlearner.h"
#include "recording/songcutter.h"
#include "tests/recording/encodedstation.h"
#include "tests/support/testmode.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace EncodedStation;

namespace
{
// Collects the parts and, like the song recorder, learns from every boundary found.
class LearningParts final : public SongSink
{
public:
    SongCutter *cutter = nullptr;
    CutOffsetLearner learner;
    std::optional<double> manual;
    QList<QByteArray> parts{QByteArray()};
    QList<bool> offsetKnown{false}; // whether each part's cut was made with an offset
    int finds = 0;

    std::optional<double> offset() const { return manual ? manual : learner.estimate(); }
    void songStarts(const QString &) override
    {
        parts.append(QByteArray());
        offsetKnown.append(offset().has_value());
    }
    void songBytes(const char *data, qint64 length) override
    {
        parts.last().append(data, qsizetype(length));
    }
    void boundaryFound(double offsetSeconds, double confidence) override
    {
        ++finds;
        learner.add(offsetSeconds, confidence);
        cutter->setCutOffset(offset());
    }
    QList<double> cutTimes(const Station &station) const { return startTimes(station, parts); }
};

// Feeds the station in runs of 4000 bytes, each title where its second falls.
void play(SongCutter &cutter, const QByteArray &mp3, const QList<double> &titles)
{
    QList<qint64> points;
    for (double t : titles)
        points.append(qint64(t * 16000));
    qint64 at = 0;
    int next = 0;
    while (at < mp3.size()) {
        while (next < points.size() && points.at(next) <= at) {
            cutter.markTitle(QStringLiteral("song %1").arg(next + 1));
            ++next;
        }
        qint64 end = qMin<qint64>(at + 4000, mp3.size());
        if (next < points.size())
            end = qMin(end, points.at(next));
        cutter.feed(mp3.constData() + at, end - at);
        at = end;
    }
    cutter.flush();
}

// Cuts the station with adjustCuts, the parts learning as the song recorder does.
void cutAdjusted(LearningParts &parts, const QByteArray &mp3, const QList<double> &titles,
                 int silenceSeconds)
{
    SongCutter::Options options{true, silenceSeconds};
    options.adjustCuts = true;
    SongCutter cutter(&parts, options);
    parts.cutter = &cutter;
    cutter.setCutOffset(parts.offset());
    play(cutter, mp3, titles);
    parts.cutter = nullptr;
}
} // namespace

class TestSongCutterAdjust : public QObject
{
    Q_OBJECT

private slots:
    void learnsAndCutsAtTheSongs_data();
    void learnsAndCutsAtTheSongs();
    void crossfadedStationKeepsItsManualOffset();
    void offOrUnlearnedCutsAtTheTitle();
    void aacStationCutsInItsSilence();
};

void TestSongCutterAdjust::learnsAndCutsAtTheSongs_data()
{
    QTest::addColumn<double>("early"); // seconds the titles come before the songs
    QTest::addColumn<QList<double>>("known");
    QTest::addColumn<int>("silenceSeconds");
    QTest::newRow("titles 3 s early") << 3.0 << QList<double>{} << 1;
    QTest::newRow("titles 4 s late") << -4.0 << QList<double>{} << 1;
    QTest::newRow("titles 4 s late, learned in an earlier run")
        << -4.0 << QList<double>{-4.1, -3.9, -4.0} << 1;
    QTest::newRow("titles 3 s early, wide silence search") << 3.0 << QList<double>{} << 3;
}

// Songs separated by 0.6 s of silence, titles early or late by a few seconds with up to 0.5 s
// of jitter: once the offset is learned, every song's first and last sound is within 100 ms
// of its own start and end, the stream's bytes are all there once, and nothing of one song is
// in the next one's file.
void TestSongCutterAdjust::learnsAndCutsAtTheSongs()
{
    QFETCH(double, early);
    QFETCH(QList<double>, known);
    QFETCH(int, silenceSeconds);
    QList<double> titles;
    const PcmFixture pcm = songsWithGaps(early, &titles);
    Station station;
    QVERIFY(load(station, pcm));
    QCOMPARE(station.songs.size(), songCount);

    LearningParts parts;
    parts.learner.setFinds(known);
    cutAdjusted(parts, station.mp3, titles, silenceSeconds);

    QCOMPARE(parts.parts.join(), station.mp3);
    QCOMPARE(parts.parts.size(), songCount);
    QVERIFY(parts.learner.estimate().has_value());
    QVERIFY2(qAbs(*parts.learner.estimate() - early) < 0.5,
             QByteArray::number(*parts.learner.estimate()));
    // Three finds teach the offset; the cut of the third title uses it already.
    const int firstLearned = known.isEmpty() ? CutOffsetLearner::neededFinds : 1;
    const QList<double> cuts = parts.cutTimes(station);
    QVERIFY2(!cuts.contains(-1), "a cut is not at a frame");
    for (int i = 1; i < songCount; ++i) {
        QCOMPARE(parts.offsetKnown.at(i), i >= firstLearned);
        if (i < firstLearned)
            continue;
        const double end = i + 1 < songCount ? cuts.at(i + 1) : 1e9;
        const QPair<double, double> mine = soundIn(station, cuts.at(i), end);
        const QPair<double, double> before = soundIn(station, cuts.at(i - 1), cuts.at(i));
        const QByteArray what = "song " + QByteArray::number(i) + " cut at " +
                                QByteArray::number(cuts.at(i)) + ", sounds " +
                                QByteArray::number(mine.first) + " against " +
                                QByteArray::number(station.songs.at(i).first) +
                                "; before it ends " + QByteArray::number(before.second) +
                                " against " + QByteArray::number(station.songs.at(i - 1).second);
        QVERIFY2(qAbs(mine.first - station.songs.at(i).first) <= tolerance, what);
        QVERIFY2(qAbs(before.second - station.songs.at(i - 1).second) <= tolerance, what);
        if (i + 1 < songCount)
            QVERIFY2(qAbs(mine.second - station.songs.at(i).second) <= tolerance, what);
    }
}

// Songs that crossfade for 4 s: no find is confident, so nothing is learned, and the cuts stay
// at the title plus the listener's offset (the nearest frame), never further inside a song.
void TestSongCutterAdjust::crossfadedStationKeepsItsManualOffset()
{
    QList<double> titles;
    QList<double> boundaries;
    const PcmFixture pcm = crossfadedSongs(&titles, &boundaries);
    Station station;
    QVERIFY(load(station, pcm));

    const double manual = 1.0;
    LearningParts parts;
    parts.manual = manual;
    cutAdjusted(parts, station.mp3, titles, 2);

    QCOMPARE(parts.parts.join(), station.mp3);
    QCOMPARE(parts.parts.size(), titles.size() + 1);
    QVERIFY(parts.finds > 0);
    QVERIFY(parts.learner.finds().isEmpty());
    QVERIFY(!parts.learner.estimate());
    const QList<double> cuts = parts.cutTimes(station);
    const double frame = double(frameSamples) / PcmFixture::rate;
    for (int i = 0; i < titles.size(); ++i) {
        const double cut = cuts.at(i + 1);
        const QByteArray what = "cut " + QByteArray::number(cut) + " title " +
                                QByteArray::number(titles.at(i)) + " boundary " +
                                QByteArray::number(boundaries.at(i));
        // The title's place is known to the byte; its frame may start up to a frame before.
        QVERIFY2(qAbs(cut - (titles.at(i) + manual)) <= 2 * frame, what);
        QVERIFY2(qAbs(cut - boundaries.at(i)) <= manual + 0.5 + 2 * frame, what);
    }
}

// Adjusting on, nothing learned yet: the cut is the frame cut at the title, as without it.
// And with an offset but adjusting off, the offset is not used.
void TestSongCutterAdjust::offOrUnlearnedCutsAtTheTitle()
{
    PcmFixture pcm;
    pcm.tone(440, 15).silence(0.6).tone(660, 15);
    Station station;
    QVERIFY(load(station, pcm));
    const QList<double> titles{12.0};
    QList<qint64> cutBytes;
    for (const bool adjust : {false, true}) {
        LearningParts parts;
        SongCutter::Options options{true, 0};
        options.adjustCuts = adjust;
        SongCutter cutter(&parts, options);
        parts.cutter = &cutter;
        cutter.setCutOffset(adjust ? std::nullopt : std::optional<double>(3.6));
        play(cutter, station.mp3, titles);
        QCOMPARE(parts.parts.join(), station.mp3);
        QCOMPARE(parts.parts.size(), 2);
        QCOMPARE(parts.finds, adjust ? 1 : 0);
        cutBytes.append(parts.parts.at(0).size());
    }
    QCOMPARE(cutBytes.at(0), cutBytes.at(1));
    const qint64 title = qint64(12.0 * 16000);
    QVERIFY(cutBytes.at(0) >= title && cutBytes.at(0) < title + 420);
}

// AAC in ADTS frames, decoded by libavcodec around the title: with the offset known, the cut
// moves into the silence between the songs, at an ADTS frame, and the boundary is reported.
void TestSongCutterAdjust::aacStationCutsInItsSilence()
{
    PcmFixture pcm;
    pcm.tone(440, 15).silence(0.6).noise(15, 0.2); // the silence: 15 to 15.6 s
    QTemporaryDir dir;
    QFile raw(dir.filePath("in.raw"));
    QVERIFY(raw.open(QIODevice::WriteOnly));
    raw.write(reinterpret_cast<const char *>(pcm.data()), qint64(pcm.samples().size() * 2));
    raw.close();
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "s16le", "-ar", "44100", "-ac", "2", "-i",
                            raw.fileName(), "-c:a", "aac", "-b:a", "128k", "-f", "adts",
                            dir.filePath("out.aac")});
    QVERIFY(ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0);
    QFile file(dir.filePath("out.aac"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray aac = file.readAll();
    AdtsFrame::FrameScanner scanner;
    scanner.feed(aac.constData(), aac.size());
    scanner.finish();
    QList<qint64> offsets;
    AdtsFrame::Frame frame;
    while (scanner.next(&frame))
        offsets.append(frame.offset);
    QVERIFY(offsets.size() > 1000);

    LearningParts parts;
    parts.manual = 3.3;
    SongCutter::Options options{true, 1, Codec::Aac, true};
    SongCutter cutter(&parts, options);
    parts.cutter = &cutter;
    cutter.setCutOffset(parts.offset());
    // The title 3.3 s before the silence's middle, at the byte where that second falls.
    const qint64 title = offsets.at(int(12.0 * 44100 / 1024));
    cutter.feed(aac.constData(), title);
    cutter.markTitle("noise");
    cutter.feed(aac.constData() + title, aac.size() - title);
    cutter.flush();
    QCOMPARE(parts.parts.join(), aac);
    QCOMPARE(parts.parts.size(), 2);
    QCOMPARE(parts.finds, 1);
    const qsizetype at = offsets.indexOf(parts.parts.at(0).size());
    QVERIFY2(at >= 0, "the cut is not at an ADTS frame");
    // ffmpeg's encoder puts 1024 samples of priming before the audio.
    const double cut = double(at - 1) * 1024 / 44100;
    QVERIFY2(cut > 15.0 && cut < 15.6, QByteArray::number(cut));
}

QTEST_GUILESS_MAIN(TestSongCutterAdjust)
#include "tst_songcutteradjust.moc"
