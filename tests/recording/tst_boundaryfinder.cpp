#include "recording/boundaryfinder.h"
#include "tests/recording/pcmfixture.h"
#include "tests/support/testmode.h"

#include <QtTest>

#include <functional>

using BoundaryFinder::Kind;

Q_DECLARE_METATYPE(BoundaryFinder::Kind)

namespace
{
// Blocks of one MP3 frame's length, as the song cutter measures them.
constexpr double blockSeconds = 1152.0 / 44100.0;

std::vector<BoundaryFinder::Block> blocks(const PcmFixture &pcm)
{
    return BoundaryFinder::blocksOf(pcm.data(), pcm.frames(), PcmFixture::channels,
                                    PcmFixture::rate, blockSeconds);
}
} // namespace

class TestBoundaryFinder : public QObject
{
    Q_OBJECT

private slots:
    void measuresLoudnessAndBrightness();
    void findsTheBoundary_data();
    void findsTheBoundary();
};

// A tone's brightness is 2 sin(pi f / rate); noise's is near the square root of 2.
void TestBoundaryFinder::measuresLoudnessAndBrightness()
{
    PcmFixture tone, noise;
    tone.tone(441, 1, 0.5);
    noise.noise(1, 0.3);
    const BoundaryFinder::Block t =
        BoundaryFinder::measure(tone.data(), tone.frames(), PcmFixture::channels, 0, 1);
    const BoundaryFinder::Block n =
        BoundaryFinder::measure(noise.data(), noise.frames(), PcmFixture::channels, 0, 1);
    QVERIFY(qAbs(t.level - 0.5 / std::sqrt(2.0)) < 0.005);
    QVERIFY(qAbs(t.brightness - 2 * std::sin(M_PI * 441 / 44100)) < 0.005);
    QVERIFY(qAbs(n.level - 0.3) < 0.01);
    QVERIFY(qAbs(n.brightness - std::sqrt(2.0)) < 0.05);
    PcmFixture quiet;
    quiet.silence(0.1);
    const BoundaryFinder::Block s =
        BoundaryFinder::measure(quiet.data(), quiet.frames(), PcmFixture::channels, 0, 0.1);
    QCOMPARE(s.level, 0.f);
    QCOMPARE(s.brightness, 0.f);
}

// Each row: the audio, where the title sits (the window's middle), and what must be found:
// its kind, its time within tolerance, and a confidence from minConfidence to maxConfidence.
void TestBoundaryFinder::findsTheBoundary_data()
{
    QTest::addColumn<std::function<void(PcmFixture &)>>("make");
    QTest::addColumn<double>("title");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("minConfidence");
    QTest::addColumn<double>("maxConfidence");
    using Make = std::function<void(PcmFixture &)>;
    const double confident = BoundaryFinder::confidentFrom;

    // 12 s of tone, 0.5 s of silence (12 to 12.5), 12 s of noise.
    const Make gap = [](PcmFixture &p) { p.tone(440, 12).silence(0.5).noise(12); };
    QTest::newRow("silence, title on time") << gap << 12.0 << Kind::Silence << 12.25 << 0.95 << 1.0;
    QTest::newRow("silence, title 3 s early")
        << gap << 9.0 << Kind::Silence << 12.25 << 0.95 << 1.0;
    QTest::newRow("silence, title 4 s late")
        << gap << 16.5 << Kind::Silence << 12.25 << 0.95 << 1.0;
    QTest::newRow("silence, title 9.5 s late")
        << gap << 21.75 << Kind::Silence << 12.25 << 0.95 << 1.0;
    // The boundary lies outside the window: the tone-to-noise change is not seen either.
    QTest::newRow("silence beyond the window") << gap << 23.0 << Kind::None << 0.0 << 0.0 << 0.0;

    // Two pauses: the longer one (1 s, at 12 to 13) is the boundary, with less confidence.
    const Make twoGaps = [](PcmFixture &p) {
        p.tone(440, 8).silence(0.3).tone(440, 3.7).silence(1).noise(12);
    };
    QTest::newRow("longer of two silences")
        << twoGaps << 12.0 << Kind::Silence << 12.5 << 0.8 << 0.9;
    // A pause too short to be a silence, then a dip: the dip counts.
    const Make dip = [](PcmFixture &p) { p.tone(440, 12).noise(0.4, 0.02).tone(660, 12); };
    QTest::newRow("deep short dip") << dip << 12.0 << Kind::Dip << 12.2 << confident << 1.0;
    QTest::newRow("deep short dip, title 3 s early")
        << dip << 9.0 << Kind::Dip << 12.2 << confident << 1.0;
    // A quiet passage of 4 s is no dip between songs.
    const Make passage = [](PcmFixture &p) { p.tone(440, 10).noise(4, 0.02).tone(440, 10); };
    QTest::newRow("long quiet passage")
        << passage << 12.0 << Kind::Change << -1.0 << 0.0 << confident - 0.01;
    // Songs that run into each other: a change is found, never confidently.
    const Make crossfade = [](PcmFixture &p) {
        p.tone(440, 10).crossfadeToneToNoise(440, 4).noise(10);
    };
    QTest::newRow("crossfade") << crossfade << 12.0 << Kind::Change << 12.0 << 0.1
                               << confident - 0.01;
    const Make hardChange = [](PcmFixture &p) { p.tone(440, 12, 0.7).noise(12, 0.1); };
    QTest::newRow("hard change") << hardChange << 11.0 << Kind::Change << 12.0 << 0.1
                                 << confident - 0.01;
    const Make steady = [](PcmFixture &p) { p.tone(440, 24); };
    QTest::newRow("one tone throughout") << steady << 12.0 << Kind::None << 0.0 << 0.0 << 0.0;
    const Make empty = [](PcmFixture &) {};
    QTest::newRow("no audio") << empty << 12.0 << Kind::None << 0.0 << 0.0 << 0.0;
}

void TestBoundaryFinder::findsTheBoundary()
{
    QFETCH(std::function<void(PcmFixture &)>, make);
    QFETCH(double, title);
    QFETCH(Kind, kind);
    QFETCH(double, time);
    QFETCH(double, minConfidence);
    QFETCH(double, maxConfidence);
    PcmFixture pcm;
    make(pcm);
    const BoundaryFinder::Find found = BoundaryFinder::find(blocks(pcm), title, 10);
    const QByteArray what = QByteArray("kind ") + QByteArray::number(int(found.kind)) + " at " +
                            QByteArray::number(found.time) + " confidence " +
                            QByteArray::number(found.confidence);
    QVERIFY2(found.kind == kind, what);
    if (time >= 0 && kind != Kind::None) {
        const double tolerance = kind == Kind::Change ? 0.5 : 0.05;
        QVERIFY2(qAbs(found.time - time) <= tolerance, what);
    }
    QVERIFY2(found.confidence >= minConfidence - 1e-9 && found.confidence <= maxConfidence + 1e-9,
             what);
}

QTEST_GUILESS_MAIN(TestBoundaryFinder)
#include "tst_boundaryfinder.moc"
