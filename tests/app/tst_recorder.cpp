/*
 * Drives a real MainWindow with scripted titles and MP3 bytes, then checks the files in the music
 * folder, the slides of the cover strip and the pictures in the ID3 tags. Each test writes its
 * settings before it builds the window, and a song's fate shows only once the next title ends it
 * or the window goes. Titles and audio usually go in through EngineFixture, faster than real time;
 * two tests play from a local IcyServer instead. A local NginxServer answers as the image search
 * and logs its requests, so tests can also check what was asked for.
 */
#include "app/mainwindow.h"
#include "coverflow/coverflow.h"
#include "covers/coverlookup.h"
#include "recording/songfile.h"
#include "recording/songrecorder.h"
#include "tests/app/enginefixture.h"
#include "tests/app/windowfixture.h"
#include "tests/support/icyserver.h"
#include "tests/support/nginxserver.h"
#include "tests/support/soundoutput.h"
#include "tests/support/testmedia.h"
#include "tests/support/testmode.h"

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace WindowFixture;

// Qt Test runs initTestCase once and init before every test function and every data row. The music
// folder, the cache and the tone are shared by all of them, so init has to put back whatever a
// test may have changed.
class TestRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Qt Test pairs a slot with the one of the same name ending in _data, which fills the table;
    // the test then runs once per row and reads its columns with QFETCH.
    void whichSongsSurvive_data();
    void whichSongsSurvive();
    void sameTitleInOneSecondKeepsBoth();
    void oddTitlesStayInsideTheFolder_data();
    void oddTitlesStayInsideTheFolder();
    void savedFilesAreTheStreamByteForByte();
    void slidesAndCovers();
    void coverGoesIntoTheTags_data();
    void coverGoesIntoTheTags();
    void announcedArtworkIsTheCover();
    void lateCoverLandsOnItsOwnSlide();
    void badCoverAnswers_data();
    void badCoverAnswers();
    void albumArtOff();

private:
    // The files in the music folder, by title, without the date and time.
    QStringList songs() const;
    void feedSeconds(MainWindow &window, double seconds);

    // The music folder is a subfolder of this directory rather than the directory itself, so that
    // a file written beside it can be noticed. The whole tree is deleted with the test object.
    QTemporaryDir musicParent;
    struct Music {
        const QTemporaryDir &parent;
        QString path() const { return parent.path() + "/music"; }
    } music{musicParent};
    // Made once and only read afterwards. It must hold at least 8192 bytes for feedSeconds and
    // 300000 for savedFilesAreTheStreamByteForByte.
    QByteArray tone;
    // Offset in tone of the next byte feedSeconds hands out; it carries on from call to call
    // within a test.
    qsizetype toneAt = 0;
};

// Cuts the date, the time and a possible counter off the end of a name: "Same - Song dddd-dd-dd
// dd-dd-dd (2).mp3" becomes "Same - Song". A name without a stamp does not match and stays whole,
// which is why the tables expect "untitled.mp3" with its ending.
static const QRegularExpression
    stamp(QStringLiteral(" \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d( \\(\\d+\\))?\\.mp3$"));

void TestRecorder::initTestCase()
{
    // Has to come before any path is looked up: it moves the QStandardPaths locations to test
    // folders, and init deletes the cache location with everything in it.
    QStandardPaths::setTestModeEnabled(true);
    initApplication();
    // The window plays these tests' stations; without a device it would report each one
    // unavailable in a modal box.
    SKIP_WITHOUT_SOUND_OUTPUT();
    QVERIFY(musicParent.isValid());
    QVERIFY(QDir(musicParent.path()).mkdir("music"));
    tone = TestMedia::toneMp3(440, 60);
    QVERIFY(!tone.isEmpty());
}

void TestRecorder::init()
{
    // Covers found by an earlier test must not answer this one's titles.
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    // Hidden files are removed too, since a song still being written has a hidden name and would
    // otherwise be counted by songs() in the next test.
    QDir dir(music.path());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
    // The common starting point: songs under 5 s are dropped and nothing is said about Auto
    // Record. Tests that need other options write the settings again before they build their
    // window.
    QVERIFY(writeSettings(
        QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=5\n").arg(music.path())));
    QVERIFY(writeCatalogue({}));
    toneAt = 0;
}

// Lists kept songs and the one in progress alike. A title saved twice appears twice, so callers
// can count duplicates.
QStringList TestRecorder::songs() const
{
    QStringList out;
    for (QString name : QDir(music.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        // The song being written, under its hidden partial name, counts by its own name.
        if (const QString song = SongFile::nameOfPartial(name); !song.isEmpty())
            name = song;
        name.remove(stamp);
        out << name;
    }
    // The directory's order was that of the names on disk; with partial names replaced and stamps
    // removed it may no longer be sorted, and callers compare against sorted lists.
    out.sort();
    return out;
}

// Feeds the window whole seconds of a 128 kbps MP3 as the stream would, and checks that the
// song file on disk has every byte at once.
void TestRecorder::feedSeconds(MainWindow &window, double seconds)
{
    // 128 kbit/s is 16000 bytes a second, so 6 s are 96000 bytes: eleven runs of 8192 and a last
    // one of 5888. With 0 seconds the loop does not run.
    qsizetype left = qsizetype(seconds * 16000);
    while (left > 0) {
        // Starts the tone again when less than a full run is left, so that toneAt + n never passes
        // its end, even for feeds longer than the tone.
        if (toneAt + 8192 > tone.size())
            toneAt = 0;
        const qsizetype n = qMin<qsizetype>(8192, left);
        // A new QFileInfo is made for each reading because one object may keep the size it saw
        // first.
        const qint64 before = QFileInfo(EngineFixture::songPath(window)).size();
        // The player hands the recorder each run and then the seconds decoded from it; a
        // 128 kbps run holds n / 16000 seconds.
        EngineFixture::onRecorder(window, [&](SongRecorder &r) {
            r.write(tone.constData() + toneAt, n);
            r.addSeconds(double(n) / 16000.0);
        });
        QCOMPARE(QFileInfo(EngineFixture::songPath(window)).size(), before + n);
        toneAt += n;
        left -= n;
    }
}

void TestRecorder::whichSongsSurvive_data()
{
    // The audio before the first "T:" step belongs to the start-up file, "untitled.mp3". The
    // expected names are in the order songs() sorts them, capitals before small letters.
    QTest::addColumn<bool>("autoRecord");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("files");
    // Steps: a number is seconds of audio; "T:x" announces title x; "mark" is Save Current
    // song; "auto" toggles Auto Record. The minimum length is 5 s. The last title's file is
    // the one in progress.
    QTest::newRow("nothing kept") << false << QStringList{"8", "T:A", "8", "T:B", "3", "T:C", "2"}
                                  << QStringList{"C"};
    // The start-up file and A have 8 s each and stay, B has 3 s and goes, C is in progress.
    QTest::newRow("auto record keeps long songs")
        << true << QStringList{"8", "T:A", "8", "T:B", "3", "T:C", "2"}
        << QStringList{"A", "C", "untitled.mp3"};
    QTest::newRow("short start-up file goes")
        << true << QStringList{"3", "T:A", "6", "T:B"} << QStringList{"A", "B"};
    // A gets 4 + 4 = 8 s and was marked halfway, so all of it counts. The mark ends with the song:
    // B is just as long but is dropped.
    QTest::newRow("marked song kept, next not")
        << false << QStringList{"T:A", "4", "mark", "4", "T:B", "8", "T:C"}
        << QStringList{"A", "C"};
    // Marking does not override the minimum length: 3 s are fewer than 5.
    QTest::newRow("marked but too short")
        << false << QStringList{"T:A", "3", "mark", "T:B"} << QStringList{"B"};
    // This row and the next show that Auto Record counts as it stands when the song ends, not as
    // it stood when the song began.
    QTest::newRow("auto on during the song keeps it")
        << false << QStringList{"T:A", "8", "auto", "T:B"} << QStringList{"A", "B"};
    QTest::newRow("auto off during the song drops it")
        << true << QStringList{"T:A", "8", "auto", "T:B"} << QStringList{"B"};
    // A mark belongs to the song and outlasts Auto Record being switched off.
    QTest::newRow("auto off but marked")
        << true << QStringList{"T:A", "8", "mark", "auto", "T:B"} << QStringList{"A", "B"};
}

void TestRecorder::whichSongsSurvive()
{
    QFETCH(bool, autoRecord);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, files);
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=5\nAutoRecord=%2\n")
                              .arg(music.path(), autoRecord ? "true" : "false")));
    MainWindow window;
    // Only files matter here; with the lookup off, the made-up titles start no cover search.
    window.covers->setEnabled(false);
    // Before the first title there is no song to save. Each title enables the action, and using it
    // disables it until the next title.
    QVERIFY(!window.saveCurrentAct->isEnabled());
    for (const QString &step : steps) {
        if (step.startsWith("T:")) {
            EngineFixture::announce(window, step.mid(2));
            QVERIFY(window.saveCurrentAct->isEnabled());
            // A new title starts the count of seconds at zero; otherwise the length of the song
            // before would help a short one over the minimum.
            QCOMPARE(EngineFixture::onRecorder(window, [](SongRecorder &r) { return r.seconds(); }),
                     0.0);
        } else if (step == QLatin1String("mark")) {
            window.saveCurrentAct->trigger();
            QVERIFY(!window.saveCurrentAct->isEnabled());
        } else if (step == QLatin1String("auto")) {
            window.autoRecAct->trigger();
        } else {
            feedSeconds(window, step.toDouble());
        }
    }
    QCOMPARE(songs(), files);
}

void TestRecorder::sameTitleInOneSecondKeepsBoth()
{
    QVERIFY(
        writeSettings(QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=5\nAutoRecord=true\n")
                          .arg(music.path())));
    MainWindow window;
    window.covers->setEnabled(false);
    EngineFixture::announce(window, "Same - Song");
    feedSeconds(window, 6);
    EngineFixture::announce(window, "Same - Song");
    // The two songs differ in length so that their sizes, 96000 and 112000 bytes, tell them apart
    // whatever their names are.
    feedSeconds(window, 7);
    EngineFixture::announce(window, "Next - Song");
    // The second is kept under the next free name; neither overwrote the other.
    const QStringList kept =
        QDir(music.path()).entryList({QStringLiteral("Same - Song *.mp3")}, QDir::Files);
    QCOMPARE(kept.size(), 2);
    // Exactly one of the two names carries the counter. Comparing the two answers with != leaves
    // open which of them the listing puts first.
    QVERIFY(kept.at(0).contains(QLatin1String(" (2).mp3")) !=
            kept.at(1).contains(QLatin1String(" (2).mp3")));
    QList<qint64> sizes;
    for (const QString &name : kept)
        sizes << QFileInfo(music.path() + "/" + name).size();
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, QList<qint64>({6 * 16000, 7 * 16000}));
    // With stamp and counter removed, both copies read the same, and the song in progress is
    // listed beside them.
    QCOMPARE(songs(), QStringList({"Next - Song", "Same - Song", "Same - Song"}));
}

void TestRecorder::oddTitlesStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("title");
    // Characters 1 to 255, which include the slash, the backslash, the control characters and all
    // that is special in file names on one system or another.
    QString allBytes;
    for (int b = 1; b <= 255; ++b)
        allBytes.append(QChar(b));
    QTest::newRow("every byte value") << allBytes;
    QTest::newRow("dot dot") << "..";
    QTest::newRow("climbing out") << "../../../etc/passwd";
    QTest::newRow("only spaces") << "     ";
    // Far longer than the 255 bytes that common file systems allow for a name, so the song can be
    // kept only under a shortened one.
    QTest::newRow("4080 bytes") << QString(4080, u'a');
}

void TestRecorder::oddTitlesStayInsideTheFolder()
{
    QFETCH(QString, title);
    QVERIFY(
        writeSettings(QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=5\nAutoRecord=true\n")
                          .arg(music.path())));
    MainWindow window;
    window.covers->setEnabled(false);
    EngineFixture::announce(window, title);
    feedSeconds(window, 6);
    EngineFixture::announce(window, "Next - Song");
    // Listed with hidden files so that a song stored under a name with a leading dot is still
    // seen. Two are expected: the odd title and "Next - Song" in progress.
    const QStringList names = QDir(music.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(names.size(), 2);
    for (const QString &file : names) {
        // The song being written is hidden under its partial name until it is kept.
        const QString song = SongFile::nameOfPartial(file);
        const QString name = song.isEmpty() ? file : song;
        QVERIFY2(name.endsWith(".mp3"), qPrintable(name));
        QVERIFY2(!name.startsWith(u'.'), qPrintable(name));
        QVERIFY(QFileInfo(music.path() + "/" + file).absolutePath() ==
                QDir(music.path()).absolutePath());
    }
    // The song was kept, not dropped for its name.
    QStringList sizes;
    for (const QString &name : names)
        sizes << QString::number(QFileInfo(music.path() + "/" + name).size());
    // The kept song has 96000 bytes. Nothing was fed after the second title, so the other file
    // cannot be mistaken for it.
    QVERIFY(sizes.contains(QString::number(6 * 16000)));
    // Nothing beside the music folder: it is the only entry of its (private) parent.
    QCOMPARE(QDir(QFileInfo(music.path()).path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"music"}));
}

void TestRecorder::savedFilesAreTheStreamByteForByte()
{
    // Ten songs of uneven length; a minimum length of 0 keeps every one of them.
    QVERIFY(
        writeSettings(QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=0\nAutoRecord=true\n")
                          .arg(music.path())));
    const int metaInt = 5000;
    // 60 intervals of 5000 bytes make 300000 bytes, 18.75 s of audio.
    const QByteArray audio = tone.left(metaInt * 60);
    QMap<int, QByteArray> titles;
    // The intervals after which a title is sent. Title 0 follows interval 0, so the start-up file
    // gets the first 5000 bytes; song 0 has intervals 1 to 3, song 1 only interval 4, and song 9
    // only interval 59.
    const int at[] = {0, 3, 4, 10, 17, 18, 30, 41, 50, 58};
    for (int i = 0; i < 10; ++i)
        titles.insert(at[i],
                      QByteArray("Band ") + char('A' + i) + " - Song " + QByteArray::number(i));
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(metaInt),
                       IcyServer::body(IcyServer::split(audio, metaInt, titles)));
    // 997 does not divide the interval of 5000, so the places where the sent pieces break shift
    // against the borders between audio and titles.
    server.setPacing(997, 1);
    QSignalSpy sent(&server, &IcyServer::finishedSending);

    QString untitled;
    {
        // The window lives in its own block because song 9 is still in progress when the stream
        // ends. Closing the window finishes it, and only then can the files be read under their
        // final names.
        MainWindow window;
        window.covers->setEnabled(false);
        // Taken before the stream starts, while the start-up file is still the current one; the
        // first title moves the window on to another file.
        untitled = EngineFixture::keptPath(window);
        window.startStream(server.url());
        QVERIFY(sent.wait(20000));
        // The player plays in real time and holds the station back meanwhile: the last song
        // arrives only as the sound device takes up what went before.
        QTRY_VERIFY_WITH_TIMEOUT(EngineFixture::songPath(window).contains("Band J - Song 9") &&
                                     QFileInfo(EngineFixture::songPath(window)).size() ==
                                         qint64(metaInt),
                                 60000);
    }
    // Start-up file first, then the songs in the order they were sent: put end to end, they must
    // give the stream again, with no byte lost, doubled or moved at a border.
    QByteArray joined;
    QFile first(untitled);
    QVERIFY(first.open(QIODevice::ReadOnly));
    joined += first.readAll();
    for (int i = 0; i < 10; ++i) {
        const QString prefix = QStringLiteral("Band %1 - Song %2 ").arg(QChar('A' + i)).arg(i);
        const QStringList match = QDir(music.path()).entryList({prefix + "*.mp3"}, QDir::Files);
        QCOMPARE(match.size(), 1);
        QFile file(music.path() + "/" + match.first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        joined += file.readAll();
    }
    QCOMPARE(joined.size(), audio.size());
    QVERIFY(joined == audio);
}

namespace
{
// Encodes a picture of one colour in memory. PNG loses nothing, so a test can compare the colour
// it finds exactly.
QByteArray png(const QColor &color, const QSize &size = QSize(64, 64))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A result page with a single hit. The picture's address is percent-encoded as a query value, with
// %2F for a slash, and ends at the "&amp;" that follows it.
QByteArray searchPage(const QString &imageUrl)
{
    return "<html><body><a href=\"/imgres?imgurl=" + QUrl::toPercentEncoding(imageUrl) +
           "&amp;imgrefurl=x\">result</a></body></html>";
}

// A null image gives an invalid colour, which equals none of the expected ones, so a test that
// polls simply keeps waiting.
QColor centreColour(const QImage &image)
{
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}
} // namespace

void TestRecorder::slidesAndCovers()
{
    NginxServer covers;
    covers.addFile("covers/red.png", png(Qt::red));
    covers.addFile("covers/blue.png", png(Qt::blue));
    // nginx compares $arg_q as it came, without decoding it, so the conditions are written in
    // encoded form. The first one also shows that "(Live)" is left out of the search; any other
    // query gets a 404.
    QVERIFY2(
        covers.start(QStringLiteral(
            "    location = /m/imgres {\n"
            "      if ($arg_q = \"Red%20Band+Song+album+cover\") { rewrite ^ /pages/red.html last; "
            "}\n"
            "      if ($arg_q = \"Blue+Song+album+cover\") { rewrite ^ /pages/blue.html last; }\n"
            "      return 404;\n    }\n")),
        qPrintable(covers.errorText()));
    // The pages contain the server's own address, so they are added once it has started.
    covers.addFile("pages/red.html", searchPage(covers.url() + "/covers/red.png"));
    covers.addFile("pages/blue.html", searchPage(covers.url() + "/covers/blue.png"));
    QVERIFY(writeSettings(
        QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=5\n[Services]\nImageSearchUrl=%2\n")
            .arg(music.path(), covers.url())));
    MainWindow window;
    CoverFlow *strip = window.coverFlow;
    const QImage placeholder(":/img/cover.png");

    EngineFixture::announce(window, "Red Band - Song (Live)");
    // The slide is there as soon as the title is; its cover comes later through the event loop,
    // hence the polling for the colour.
    QCOMPARE(strip->slideCount(), 1);
    QCOMPARE(strip->slideTitle(0), QStringLiteral("Red Band - Song (Live)"));
    QTRY_COMPARE_WITH_TIMEOUT(centreColour(strip->slideImage(0)), QColor(Qt::red), 10000);

    // 6 s take the song over the minimum of 5 s, so its slide stays when the next title comes.
    feedSeconds(window, 6);
    EngineFixture::announce(window, "No separator here");
    QCOMPARE(strip->slideCount(), 2);
    QCOMPARE(strip->slideImage(1), placeholder);

    feedSeconds(window, 6);
    EngineFixture::announce(window, "Blue - Song");
    QTRY_COMPARE_WITH_TIMEOUT(centreColour(strip->slideImage(2)), QColor(Qt::blue), 10000);
    QCOMPARE(strip->slideImage(1), placeholder);
    QCOMPARE(centreColour(strip->slideImage(0)), QColor(Qt::red));

    // "Blue - Song" ends too short: its slide goes before the next one is added.
    EngineFixture::announce(window, "Last - One");
    // Four titles have come, but "Blue - Song" had no audio at all, which leaves Red, the title
    // without a separator and this one.
    QCOMPARE(strip->slideCount(), 3);
    QCOMPARE(strip->slideTitle(2), QStringLiteral("Last - One"));

    QTRY_VERIFY_WITH_TIMEOUT(
        covers.requests().contains("GET /m/imgres?q=Last+One+album+cover&site=images HTTP/1.1"),
        10000);
    const QStringList requests = covers.requests();
    QVERIFY(requests.contains("GET /m/imgres?q=Red%20Band+Song+album+cover&site=images HTTP/1.1"));
    QVERIFY(requests.contains("GET /covers/red.png HTTP/1.1"));
    // Checked only after the request for the last title has been logged, so that a search for this
    // earlier title would have had its turn.
    QCOMPARE(requests.filter("No%20separator").size(), 0);

    // At most 15 slides: the sixteenth title drops the oldest.
    for (int i = 0; i < 14; ++i) {
        feedSeconds(window, 6);
        EngineFixture::announce(window, QStringLiteral("Song %1").arg(i));
    }
    // 3 slides and 14 more would be 17, so the two oldest have gone: "Last - One" moves to the
    // front and "Song 0" to "Song 13" fill places 1 to 14.
    QCOMPARE(strip->slideCount(), 15);
    QCOMPARE(strip->slideTitle(14), QStringLiteral("Song 13"));
    QCOMPARE(strip->slideTitle(0), QStringLiteral("Last - One"));
}

void TestRecorder::coverGoesIntoTheTags_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("served");
    // The tags get a PNG or JPEG shown at its own size as it was found; another format as
    // the JPEG the cover cache keeps.
    QTest::addColumn<bool>("asFound");
    QTest::newRow("PNG") << "red.png" << png(Qt::red) << true;
    // Wider than it is high, so that the size check in the test also notices a picture that was
    // turned or made square.
    QImage bitmap(48, 32, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    bitmap.save(&buffer, "BMP");
    QTest::newRow("BMP") << "red.bmp" << bmp << false;
}

// The cover the window finds for the song playing reaches that song's file: the lookup, the
// strip's slides and the engine's recorder, as the program wires them.
void TestRecorder::coverGoesIntoTheTags()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, served);
    QFETCH(bool, asFound);
    NginxServer covers;
    covers.addFile("covers/" + file, served);
    QVERIFY2(covers.start(QStringLiteral("    location = /m/imgres { rewrite ^ /pages/red.html "
                                         "last; }\n")),
             qPrintable(covers.errorText()));
    covers.addFile("pages/red.html", searchPage(covers.url() + "/covers/" + file));
    // Auto Record is needed for the song to be kept at all, WriteTags for the kept file to get its
    // tags.
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=5\nAutoRecord="
                                         "true\nWriteTags=true\n[Services]\nImageSearchUrl=%2\n")
                              .arg(music.path(), covers.url())));
    MainWindow window;
    EngineFixture::announce(window, "Red Band - Song");
    // The cover must be here before the next title ends the song; the red slide is the sign that
    // it is.
    QTRY_COMPARE_WITH_TIMEOUT(centreColour(window.coverFlow->slideImage(0)), QColor(Qt::red),
                              10000);
    feedSeconds(window, 6);
    EngineFixture::announce(window, "Next - Song");

    QByteArray stored;
    QString mime;
    // Tries once to read the cover from the finished song and returns false while the file, its
    // tag or the picture is not there yet. The file is opened again on each call, and the bytes
    // are copied out because TagLib's objects end with it.
    const auto readPicture = [&] {
        const QStringList kept =
            QDir(music.path()).entryList({QStringLiteral("Red Band - Song*.mp3")}, QDir::Files);
        if (kept.size() != 1)
            return false;
        TagLib::MPEG::File song(QFile::encodeName(music.path() + u'/' + kept.first()).constData(),
                                false);
        // The false asks TagLib not to create a missing tag, so a file without one gives null
        // instead of an empty tag.
        TagLib::ID3v2::Tag *tag = song.isValid() ? song.ID3v2Tag(false) : nullptr;
        if (!tag || tag->frameListMap()["APIC"].isEmpty())
            return false;
        const auto *apic =
            static_cast<TagLib::ID3v2::AttachedPictureFrame *>(tag->frameListMap()["APIC"].front());
        stored = QByteArray(apic->picture().data(), int(apic->picture().size()));
        mime = QString::fromStdString(apic->mimeType().to8Bit());
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(readPicture(), 10000);
    if (asFound) {
        QCOMPARE(mime, QStringLiteral("image/png"));
        QCOMPARE(stored, served);
    } else {
        QCOMPARE(mime, QStringLiteral("image/jpeg"));
        const QImage tagged = QImage::fromData(stored, "JPEG");
        QCOMPARE(tagged.size(), QSize(48, 32));
        // JPEG changes colours slightly, so the red is checked by limits and not for equality.
        QCOMPARE(centreColour(tagged).red() > 200 && centreColour(tagged).green() < 50, true);
    }
}

void TestRecorder::announcedArtworkIsTheCover()
{
    // The station names its artwork with the title: that picture is the cover, and the image
    // search is not asked.
    NginxServer covers;
    covers.addFile("art/green.png", png(Qt::green));
    QVERIFY2(covers.start(QStringLiteral("    location = /m/imgres { return 404; }\n")),
             qPrintable(covers.errorText()));
    QVERIFY(writeSettings(
        QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=5\n[Services]\nImageSearchUrl=%2\n")
            .arg(music.path(), covers.url())));
    const int metaInt = 8192;
    IcyServer station;
    // The title block with the StreamUrl follows the first interval; the second interval carries
    // an empty block. A real stream is played here because the artwork's address travels in the
    // station's own metadata.
    station.setResponse(
        IcyServer::icyHeader(metaInt),
        IcyServer::body({{tone.left(metaInt), "StreamTitle='Art - Song';StreamUrl='" +
                                                  covers.url().toLatin1() + "/art/green.png';"},
                         {tone.mid(metaInt, metaInt), QByteArray()}}));
    QVERIFY(writeCatalogue({{1, "Art FM", "Jazz", 5, {station.url()}}}));
    MainWindow window;
    QVERIFY(chooseGenre(window.genreTree, "Jazz"));
    chooseStation(window.stationList, 0);
    QTRY_COMPARE_WITH_TIMEOUT(window.coverFlow->slideCount(), 1, 10000);
    QCOMPARE(window.coverFlow->slideTitle(0), QStringLiteral("Art - Song"));
    QTRY_COMPARE_WITH_TIMEOUT(centreColour(window.coverFlow->slideImage(0)), QColor(Qt::green),
                              10000);
    QVERIFY(covers.requests().contains("GET /art/green.png HTTP/1.1"));
    // The slide could not have turned green through the search, which answers 404; this also shows
    // that it was not even tried.
    QCOMPARE(covers.requests().filter("/m/imgres").size(), 0);
}

void TestRecorder::lateCoverLandsOnItsOwnSlide()
{
    NginxServer covers;
    covers.addFile("covers/green.png", png(Qt::green));
    // Only the first song has an answer. The search for "Quick - Next" gets a 404, so a green
    // second slide could only be the first song's cover in the wrong place.
    QVERIFY2(
        covers.start(QStringLiteral(
            "    location = /m/imgres {\n"
            "      if ($arg_q = \"Slow+Song+album+cover\") { rewrite ^ /pages/slow.html last; }\n"
            "      return 404;\n    }\n")),
        qPrintable(covers.errorText()));
    covers.addFile("pages/slow.html", searchPage(covers.url() + "/covers/green.png"));
    QVERIFY(writeSettings(
        QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=5\n[Services]\nImageSearchUrl=%2\n")
            .arg(music.path(), covers.url())));
    MainWindow window;
    CoverFlow *strip = window.coverFlow;
    // The next title comes before the event loop has delivered the first song's answer.
    EngineFixture::announce(window, "Slow - Song");
    // Without these 6 s the first slide would go with its song, and the late cover would have no
    // place to land.
    feedSeconds(window, 6);
    EngineFixture::announce(window, "Quick - Next");
    QCOMPARE(strip->slideCount(), 2);
    // The first song's cover lands on the first song's slide, however late it comes.
    QTRY_COMPARE_WITH_TIMEOUT(centreColour(strip->slideImage(0)), QColor(Qt::green), 20000);
    QCOMPARE(strip->slideImage(1), QImage(":/img/cover.png"));
}

void TestRecorder::badCoverAnswers_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("image");
    // How many requests the server should see: 1 when the page yields no address worth fetching, 2
    // when the picture is fetched and turns out to be unusable.
    QTest::addColumn<int>("requests");
    QTest::newRow("megabyte without imgurl") << QByteArray(1 << 20, 'x') << QByteArray() << 1;
    QTest::newRow("imgurl without end")
        << QByteArray("imgurl=http://127.0.0.1:1/x.png") << QByteArray() << 1;
    QTest::newRow("malformed percent") << QByteArray("imgurl=%ZZ%4&amp;") << QByteArray() << 1;
    // "IMAGE" is replaced in the test by a result page that points at image.bin, because the
    // server's address is not known here.
    QTest::newRow("junk image") << QByteArray("IMAGE") << QByteArray("not an image at all") << 2;
    // 60 bytes hold the PNG signature and the header chunk, 8 + 25 bytes, but not the complete
    // picture: it starts like a good file and cannot be decoded in full.
    QTest::newRow("truncated png") << QByteArray("IMAGE") << png(Qt::red).left(60) << 2;
}

void TestRecorder::badCoverAnswers()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, image);
    QFETCH(int, requests);
    NginxServer covers;
    QVERIFY2(
        covers.start(QStringLiteral("    location = /m/imgres { rewrite ^ /page.html last; }\n")),
        qPrintable(covers.errorText()));
    if (page == "IMAGE")
        page = searchPage(covers.url() + "/image.bin");
    covers.addFile("page.html", page);
    covers.addFile("image.bin", image);
    QVERIFY(
        writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n[Services]\nImageSearchUrl=%2\n")
                          .arg(music.path(), covers.url())));
    MainWindow window;
    // Connected before the title is announced, so that the signal cannot be missed.
    QSignalSpy notFound(window.covers, &CoverLookup::notFound);
    EngineFixture::announce(window, "Some - Song");
    QVERIFY(notFound.wait(10000));
    // nginx writes its log line once the answer has gone out, which may be after the client
    // has read it.
    QTRY_COMPARE_WITH_TIMEOUT(covers.requests().size(), requests, 5000);
    // Nothing usable came: the slide keeps its placeholder rather than going blank.
    QCOMPARE(window.coverFlow->slideImage(0), QImage(":/img/cover.png"));
    QCOMPARE(window.coverFlow->slideCount(), 1);
}

void TestRecorder::albumArtOff()
{
    NginxServer covers;
    QVERIFY(covers.start());
    QVERIFY(
        writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n[Services]\nImageSearchUrl=%2\n")
                          .arg(music.path(), covers.url())));
    MainWindow window;
    window.covers->setEnabled(false);
    EngineFixture::announce(window, "Some - Song");
    EngineFixture::announce(window, "Other - Song");
    QCOMPARE(window.coverFlow->slideCount(), 1); // the first was too short
    QCOMPARE(window.coverFlow->slideTitle(0), QStringLiteral("Other - Song"));
    // Turned on again, the next title is looked up: once its request is in nginx's log, no
    // request of the titles before can still be on its way.
    window.covers->setEnabled(true);
    EngineFixture::announce(window, "Third - Song");
    QTRY_VERIFY_WITH_TIMEOUT(!covers.requests().isEmpty(), 10000);
    // Every logged request must be about the third title. The wait above is needed for this: with
    // an empty log both counts would be 0 and the comparison would prove nothing.
    QCOMPARE(covers.requests().filter("Third").size(), covers.requests().size());
}

// Supplies main() with the application object and runs the slots. The .moc file is included after
// it because the class with Q_OBJECT is declared in a .cpp file, and its meta-object code needs
// the full declaration.
QTEST_MAIN(TestRecorder)
#include "tst_recorder.moc"
