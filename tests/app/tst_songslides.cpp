#include "app/songslides.h"
#include "coverflow/coverflow.h"
#include "covers/coverlookup.h"
#include "recording/songrecorder.h"
#include "tests/support/testimages.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The songs of the strip with the real strip, recorder and cover lookup (its lookups off, so
// covers come only from the test).
class TestSongSlides : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newTitleMakesSongSlideAndShowsIt();
    void oldestSlideGoesPastTheLimit();
    void coverLandsOnItsOwnSlide_data();
    void coverLandsOnItsOwnSlide();
    void droppedSongTakesItsSlide();

private:
    // A title as the engine hands it on: the recorder starts its song, the slides show it.
    void announce(const QString &title) { slides->newSong(recorder->startSong(title), title); }
    QStringList titles() const;
    static QImage picture(Qt::GlobalColor colour);

    QTemporaryDir music;
    QNetworkAccessManager manager;
    CoverFlow *strip = nullptr;
    SongRecorder *recorder = nullptr;
    CoverLookup *covers = nullptr;
    SongSlides *slides = nullptr;
};

void TestSongSlides::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(music.isValid());
}

void TestSongSlides::init()
{
    strip = new CoverFlow;
    recorder = new SongRecorder;
    recorder->setFolder(music.path());
    recorder->setMinimumSeconds(5);
    recorder->begin();
    covers = new CoverLookup(&manager);
    covers->setEnabled(false);
    slides = new SongSlides(strip, covers);
    connect(slides, &SongSlides::coverBytesForSong, recorder,
            qOverload<quint64, const QByteArray &>(&SongRecorder::setCover));
}

void TestSongSlides::cleanup()
{
    delete slides;
    recorder->finish();
    delete recorder;
    delete covers;
    delete strip;
}

QStringList TestSongSlides::titles() const
{
    QStringList out;
    for (int i = 0; i < strip->slideCount(); ++i)
        out << strip->slideTitle(i);
    return out;
}

QImage TestSongSlides::picture(Qt::GlobalColor colour)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void TestSongSlides::newTitleMakesSongSlideAndShowsIt()
{
    announce("A - One");
    announce("B - Two");
    QCOMPARE(titles(), QStringList({"A - One", "B - Two"}));
    QCOMPARE(slides->count(), 2);
    // The strip moves to the new slide in its own animation.
    QTRY_COMPARE_WITH_TIMEOUT(strip->centerIndex(), 1, 5000);
    QVERIFY(recorder->currentPath().contains("B - Two"));
    // Every slide starts with the placeholder picture.
    QCOMPARE(strip->slideImage(0), QImage(":/img/cover.png"));
}

void TestSongSlides::oldestSlideGoesPastTheLimit()
{
    QStringList expected;
    for (int i = 1; i <= SongSlides::maxSlides + 2; ++i) {
        announce(QStringLiteral("Band - Song %1").arg(i));
        expected << QStringLiteral("Band - Song %1").arg(i);
    }
    QCOMPARE(slides->count(), SongSlides::maxSlides);
    QCOMPARE(titles(), expected.mid(2));
}

void TestSongSlides::coverLandsOnItsOwnSlide_data()
{
    QTest::addColumn<int>("titlesAfter"); // titles announced after the cover's own
    QTest::addColumn<int>("slide");       // where it lands; -1: nowhere
    QTest::addColumn<bool>("current");    // the song now playing gets it too
    QTest::newRow("song now playing") << 0 << 0 << true;
    QTest::newRow("an older song") << 2 << 0 << false;
    // The slide was pushed out of the strip meanwhile: the cover goes nowhere.
    QTest::newRow("slide gone") << SongSlides::maxSlides << -1 << false;
}

void TestSongSlides::coverLandsOnItsOwnSlide()
{
    QFETCH(int, titlesAfter);
    QFETCH(int, slide);
    QFETCH(bool, current);
    QSignalSpy currentCovers(slides, &SongSlides::currentCoverFound);
    QSignalSpy songCovers(slides, &SongSlides::coverBytesForSong);
    // Slide identifiers are handed out from 1 in the order of the titles.
    announce("Red - Song");
    for (int i = 0; i < titlesAfter; ++i)
        announce(QStringLiteral("Other - %1").arg(i));
    const QImage red = picture(Qt::red);
    const QByteArray redFile = TestImages::encoded(red, "PNG");
    slides->coverFound(1, red, "/cache/red.png", redFile);
    const QImage placeholder(":/img/cover.png");
    for (int i = 0; i < strip->slideCount(); ++i)
        QCOMPARE(strip->slideImage(i) == placeholder, i != slide);
    QCOMPARE(currentCovers.count(), current ? 1 : 0);
    // The song of the slide gets the picture's bytes for its tags (song 1: the first title).
    QCOMPARE(songCovers.count(), slide >= 0 ? 1 : 0);
    if (slide >= 0) {
        QCOMPARE(songCovers.first().at(0).toULongLong(), 1u);
        QCOMPARE(songCovers.first().at(1).toByteArray(), redFile);
    }
    if (current)
        QCOMPARE(currentCovers.first().first().toString(), QStringLiteral("/cache/red.png"));
}

void TestSongSlides::droppedSongTakesItsSlide()
{
    announce("A - One");
    announce("B - Two");
    announce("C - Three");
    // Songs are numbered by the recorder from 1; 0 is the audio before the first title.
    slides->songDroppedShort(0);
    QCOMPARE(slides->count(), 3);
    slides->songDroppedShort(2);
    QCOMPARE(titles(), QStringList({"A - One", "C - Three"}));
    // A cover looked up for the dropped slide lands nowhere; the others still find theirs.
    const QImage blue = picture(Qt::blue);
    slides->coverFound(2, blue, QString(), TestImages::encoded(blue));
    QCOMPARE(strip->slideImage(0), QImage(":/img/cover.png"));
    QCOMPARE(strip->slideImage(1), QImage(":/img/cover.png"));
    slides->coverFound(3, blue, QString(), TestImages::encoded(blue));
    QVERIFY(strip->slideImage(1) != QImage(":/img/cover.png"));
    slides->songDroppedShort(2);
    QCOMPARE(slides->count(), 2);
}

QTEST_MAIN(TestSongSlides)
#include "tst_songslides.moc"
