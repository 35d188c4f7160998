/*
 * Tests CoverLookup against a local nginx that plays the image search, iTunes, Deezer, MusicBrainz
 * and the Cover Art Archive, each with a picture of its own colour. The colour of the cover
 * therefore tells which source it came from. A test first changes the served files, then calls
 * startServer(), builds a CoverLookup from config() and collects the results by slide number with
 * waitFor(). RecordingManager lists the requests in the order they were sent, so the tests can
 * also tell which services were not asked. Server, manager and cache folder are new for every test
 * row.
 */
#include "covers/coverlookup.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testimages.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
// The real manager, noting when each request leaves and with which agent.
class RecordingManager final : public QNetworkAccessManager
{
public:
    // The time is in milliseconds since the manager was created, from a monotonic clock, so
    // differences between requests are not disturbed by changes of the system time.
    struct Sent {
        qint64 ms;
        QUrl url;
        QByteArray agent;
    };
    RecordingManager()
    {
        clock.start();
        // By default Qt then does not follow redirects by itself. A redirect goes on only if the
        // lookup sends a second request, and that one passes through createRequest() and is
        // recorded like any other.
        setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    QList<Sent> sent;
    // Leaves out host, port and query, so the expected lists can be written down although the port
    // is known only at run time.
    QStringList paths() const
    {
        QStringList out;
        for (const Sent &s : sent)
            out << s.url.path();
        return out;
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *data) override
    {
        // Noted before the request is handed on, so a request counts even when nobody answers it.
        sent.append({clock.elapsed(), request.url(), request.rawHeader("User-Agent")});
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    QElapsedTimer clock;
};

QByteArray picture(const QColor &color, const QSize &size, const char *format)
{
    return TestImages::filled(color, size, format);
}

QByteArray png(const QColor &color, const QSize &size = QSize(40, 40))
{
    return picture(color, size, "PNG");
}

// The fixed seed gives the same picture in every run. Random pixels hardly compress, so the PNG
// stays large, which coverGoesToItsOwnSlide() needs for a slow download.
QImage noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}

// Compares only the middle pixel and allows a difference of up to 9 per channel, since JPEG is
// lossy. A null image gives black and matches none of the colours below, so a cover that was not
// found fails here as well.
bool near(const QImage &image, const QColor &color)
{
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return qAbs(c.red() - color.red()) < 10 && qAbs(c.green() - color.green()) < 10 &&
           qAbs(c.blue() - color.blue()) < 10;
}

// Any two of the service colours, the station's included, differ by at least 180 in some channel,
// far beyond what near() tolerates, so one source cannot be taken for another.
const QColor Red(220, 20, 20), Green(20, 200, 20), Blue(20, 20, 220), Yellow(230, 220, 10);
// The station's own picture.
const QColor Magenta(200, 20, 200);
// Shaped like the UUIDs that MusicBrainz uses for releases. Only the second has a picture in the
// archive.
const QString ReleaseA = QStringLiteral("a1a1a1a1-0000-4000-8000-00000000000a");
const QString ReleaseB = QStringLiteral("b2b2b2b2-0000-4000-8000-00000000000b");
} // namespace

class TestCoverLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachSourceFindsItsPicture_data();
    void eachSourceFindsItsPicture();
    void fallsThroughOnMiss_data();
    void fallsThroughOnMiss();
    void sourcesInTheirOrder_data();
    void sourcesInTheirOrder();
    void repeatCostsNoRequest();
    void missRemembered_data();
    void missRemembered();
    void announcedArtwork_data();
    void announcedArtwork();
    void artworkOnlyFromTheWeb_data();
    void artworkOnlyFromTheWeb();
    void announcedCoverCachedAndTriedForAMiss();
    void pageNotFetchedAgain();
    void coverGoesToItsOwnSlide();
    void forgottenSlideGetsNothing();
    void coverScaledToFit_data();
    void coverScaledToFit();
    void bodyOverTheCapGivesNoCover_data();
    void bodyOverTheCapGivesNoCover();
    void musicBrainzPacedAndNamed();
    void switchedOffLooksUpNothing();

private:
    // Answers for every service, each with its own colour; a test replaces what it needs.
    void serveDefaults();
    bool startServer();
    CoverConfig config(const QString &sources) const;
    QString itunesAnswer(const QString &image) const;
    QStringList accessLog() const;
    // Waits for found() or notFound() of the slide; the cover, null when none was found.
    // encoded: the bytes for the song's tags.
    QImage waitFor(QSignalSpy &found, QSignalSpy &notFound, quint64 slide, QString *path = nullptr,
                   QByteArray *encoded = nullptr);

    // CoverLookup borrows the manager. The tests keep the lookup as a local variable, so it is
    // destroyed before cleanup() releases the manager.
    std::unique_ptr<NginxServer> nginx;
    std::unique_ptr<RecordingManager> manager;
    std::unique_ptr<QTemporaryDir> cacheDir;
};

void TestCoverLookup::initTestCase()
{
    // Sends standard locations to Qt's test folders, so a run does not touch the user's own cache
    // or settings.
    QStandardPaths::setTestModeEnabled(true);
}

void TestCoverLookup::init()
{
    // Runs before each test and each data row, so every case starts with an empty cache and an
    // empty list of requests. The server is prepared but not started, since tests may still
    // replace files.
    nginx = std::make_unique<NginxServer>();
    manager = std::make_unique<RecordingManager>();
    cacheDir = std::make_unique<QTemporaryDir>();
    serveDefaults();
}

void TestCoverLookup::cleanup()
{
    // The manager goes first and takes its replies with it, so no transfer is left open when the
    // server stops.
    manager.reset();
    nginx.reset();
    cacheDir.reset();
}

// The address is put into the JSON without escaping, so the caller has to pass text that is valid
// inside a JSON string. bodyOverTheCapGivesNoCover_data() uses this to add a member of its own.
QString TestCoverLookup::itunesAnswer(const QString &image) const
{
    return QStringLiteral(R"({"resultCount":1,"results":[{"wrapperType":"track","kind":"song",)"
                          R"("artistName":"Band","trackName":"Song","artworkUrl100":"%1"}]})")
        .arg(image);
}

void TestCoverLookup::serveDefaults()
{
    // Addresses inside answers carry the port, known only once nginx runs: "PORT" stands
    // for it and the files are rewritten by startServer.
    const QString base = QStringLiteral("http://127.0.0.1:PORT");
    // The picture's address is a parameter inside a link, followed by an escaped ampersand. The
    // lookup has to cut it out at that point to get a working address.
    nginx->addFile(
        QStringLiteral("google/page.html"),
        ("<html><a href=\"/imgres?imgurl=" + base + "/img/google.png&amp;w=1\">x</a>").toUtf8());
    nginx->addFile(QStringLiteral("img/google.png"), png(Red));
    // The server takes the file name from the search term exactly as sent, so this file answers
    // only the term "Band+Song". Any other title gets a 404 from iTunes unless the test adds a
    // file for it.
    nginx->addFile(QStringLiteral("itunes/Band+Song.json"),
                   itunesAnswer(base + "/img/itunes/100x100bb.png").toUtf8());
    // The small picture is not the one wanted: the address is rewritten to the large one.
    nginx->addFile(QStringLiteral("img/itunes/100x100bb.png"), png(Qt::black));
    nginx->addFile(QStringLiteral("img/itunes/600x600bb.png"), png(Green));
    // Unlike iTunes, this file answers every search whatever the title; the MusicBrainz answer
    // below does the same.
    nginx->addFile(
        QStringLiteral("deezer/answer.json"),
        QStringLiteral(R"({"data":[{"id":1,"title":"Song","artist":{"name":"Band"},)"
                       R"("album":{"id":2,"title":"Album","cover_xl":"%1"}}],"total":1})")
            .arg(base + "/img/deezer.png")
            .toUtf8());
    nginx->addFile(QStringLiteral("img/deezer.png"), png(Blue));
    // The first release has no cover in the archive (404); the second has.
    nginx->addFile(QStringLiteral("mb/answer.json"),
                   QStringLiteral(R"({"created":"x","count":1,"offset":0,"recordings":[)"
                                  R"({"id":"r","score":100,"title":"Song","releases":[)"
                                  R"({"id":"%1","title":"Single"},{"id":"%2","title":"Album"}]}]})")
                       .arg(ReleaseA, ReleaseB)
                       .toUtf8());
    nginx->addFile(QStringLiteral("caa/release/%1/front").arg(ReleaseB), png(Yellow));
    // Answers of services that have nothing, or cannot answer just now.
    nginx->addFile(QStringLiteral("deezer-empty.json"), R"({"data":[],"total":0})");
    nginx->addFile(QStringLiteral("deezer-quota.json"),
                   R"({"error":{"type":"Exception","message":"Quota limit exceeded","code":4}})");
    nginx->addFile(QStringLiteral("mb-empty.json"),
                   R"({"created":"x","count":0,"offset":0,"recordings":[]})");
    // Pictures a station may announce.
    nginx->addFile(QStringLiteral("art/now.png"), png(Magenta));
    // The same picture in other wrappings: as BMP, and as PNG under names that do not say what
    // they hold. page.jpg is the opposite, a page with a picture's name.
    nginx->addFile(QStringLiteral("art/now.bmp"), picture(Magenta, QSize(40, 40), "BMP"));
    nginx->addFile(QStringLiteral("art/current.bin"), png(Magenta));
    nginx->addFile(QStringLiteral("art/page.bin"), png(Magenta));
    nginx->addFile(QStringLiteral("art/page.jpg"), "<html><body>Now playing</body></html>");
    nginx->addFile(QStringLiteral("station/index.html"), "<html><body>Our station</body></html>");
}

bool TestCoverLookup::startServer()
{
    // Each exact location maps one service address to a file. /slow/ sends 100 KiB a second, which
    // keeps a transfer open long enough to act on, and /busy/ and /limited/ answer with errors
    // that may pass.
    const bool started = nginx->start(QStringLiteral(
        "    location = /google/m/imgres { default_type text/html; try_files "
        "/google/page.html =404; }\n"
        "    location = /itunes/search { default_type application/json;"
        " try_files /itunes/$arg_term.json =404; }\n"
        "    location = /deezer/search { default_type application/json;"
        " try_files /deezer/answer.json =404; }\n"
        "    location = /mb/ws/2/recording { default_type application/json;"
        " try_files /mb/answer.json =404; }\n"
        "    location /caa/ { default_type image/png; }\n"
        "    location /slow/ { limit_rate 100k; }\n"
        "    location = /deezer-empty/search { default_type application/json;"
        " try_files /deezer-empty.json =404; }\n"
        "    location = /deezer-quota/search { default_type application/json;"
        " try_files /deezer-quota.json =404; }\n"
        "    location = /mb-empty/ws/2/recording { default_type application/json;"
        " try_files /mb-empty.json =404; }\n"
        "    location /busy/ { return 503; }\n"
        "    location /limited/ { return 429; }\n"
        // A picture without an extension, once declared as one, once as a page.
        "    location = /art/current { default_type image/png;"
        " try_files /art/current.bin =404; }\n"
        "    location = /art/page { default_type text/html;"
        " try_files /art/page.bin =404; }\n"
        "    location = /art/moved { return 302 /art/now.png; }\n"
        "    location = /art/tofile.png { return 302 file:///nonexistent/a.png; }\n"));
    if (!started)
        return false;
    // The port is known now, so it is written into all files of the folder. nginx reads them when
    // they are requested, so the change takes effect without a restart. Files added after this
    // point keep a PORT text as it is.
    QDirIterator it(nginx->root(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray content = file.readAll();
        // Files without the marker, such as the pictures, are left untouched.
        if (!content.contains("127.0.0.1:PORT"))
            continue;
        content.replace("127.0.0.1:PORT", "127.0.0.1:" + QByteArray::number(nginx->port()));
        // Reading moved the position to the end. Without going back to 0 after the cut, the new
        // text would start at the old length, behind a run of zero bytes. The length changes too:
        // a five-digit port is one character longer than the marker.
        file.resize(0);
        file.seek(0);
        file.write(content);
    }
    return true;
}

// Call it after startServer(), because the addresses contain the port. Each service gets its own
// path on the one server, and the size limit keeps its default unless a test sets it.
CoverConfig TestCoverLookup::config(const QString &sources) const
{
    CoverConfig c;
    c.sources = CoverSources::parseSources(sources);
    c.imageSearchUrl = nginx->url() + "/google";
    c.itunesUrl = nginx->url() + "/itunes";
    c.deezerUrl = nginx->url() + "/deezer";
    c.musicBrainzUrl = nginx->url() + "/mb";
    c.coverArtArchiveUrl = nginx->url() + "/caa";
    c.cacheDir = cacheDir->path();
    return c;
}

QStringList TestCoverLookup::accessLog() const
{
    // The log lies next to the served folder, not in it. If it cannot be opened the list is empty,
    // so a caller has to check that it saw the lines it expects.
    QFile log(QDir(nginx->root()).absoluteFilePath(QStringLiteral("../access.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QImage TestCoverLookup::waitFor(QSignalSpy &found, QSignalSpy &notFound, quint64 slide,
                                QString *path, QByteArray *encoded)
{
    // Searches all signals recorded so far, so a result that arrived before waitFor() was called
    // still counts. That lets a test start several lookups and collect them one after the other.
    const auto has = [slide](const QSignalSpy &spy) {
        for (const auto &args : spy)
            if (args.at(0).toULongLong() == slide)
                return true;
        return false;
    };
    // A timeout gives a null image, just like notFound(). Tests that must tell the two apart also
    // count the notFound() signals.
    if (!QTest::qWaitFor([&] { return has(found) || has(notFound); }, 15000))
        return QImage();
    // found() carries the slide, the picture, the path of the cached file and the encoded bytes,
    // in that order. The first signal for the slide wins. For a null result, path and encoded stay
    // as the caller set them.
    for (const auto &args : std::as_const(found)) {
        if (args.at(0).toULongLong() == slide) {
            if (path)
                *path = args.at(2).toString();
            if (encoded)
                *encoded = args.at(3).toByteArray();
            return args.at(1).value<QImage>();
        }
    }
    return QImage();
}

void TestCoverLookup::eachSourceFindsItsPicture_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QStringList>("paths"); // requests, in order
    QTest::newRow("image search") << "imagesearch" << Red
                                  << QStringList{"/google/m/imgres", "/img/google.png"};
    // The answer names the 100 x 100 picture, but only the 600 x 600 one may be requested. The
    // small one is black, so it would fail the colour check as well.
    QTest::newRow("itunes") << "itunes" << Green
                            << QStringList{"/itunes/search", "/img/itunes/600x600bb.png"};
    QTest::newRow("deezer") << "deezer" << Blue << QStringList{"/deezer/search", "/img/deezer.png"};
    // The archive has nothing for the first release and answers 404. The lookup then goes on to
    // the second without a new search, which makes three requests in all.
    QTest::newRow("musicbrainz, second release")
        << "musicbrainz" << Yellow
        << QStringList{"/mb/ws/2/recording", "/caa/release/" + ReleaseA + "/front",
                       "/caa/release/" + ReleaseB + "/front"};
}

void TestCoverLookup::eachSourceFindsItsPicture()
{
    QFETCH(QString, source);
    QFETCH(QColor, color);
    QFETCH(QStringList, paths);
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    CoverLookup lookup(manager.get());
    lookup.setConfig(config(source));
    QSignalSpy found(&lookup, &CoverLookup::found);
    QSignalSpy notFound(&lookup, &CoverLookup::notFound);
    // iTunes has a file only for "Band+Song", so its row also shows that "(Live)" is removed
    // before the search.
    lookup.lookUp(QStringLiteral("Band - Song (Live)"), 7);
    QString path;
    const QImage cover = waitFor(found, notFound, 7, &path);
    QVERIFY(!cover.isNull());
    QVERIFY(near(cover, color));
    // Compares the whole list, so an additional request fails the test just as a missing one does.
    QCOMPARE(manager->paths(), paths);
    // The cover is kept for desktop integration, in the cache folder.
    QVERIFY(path.startsWith(cacheDir->path() + u'/'));
    // The file at the reported path has to hold the picture itself, not merely exist.
    QVERIFY(near(QImage(path), color));
}

void TestCoverLookup::fallsThroughOnMiss_data()
{
    // The rows break iTunes at different stages: no hits, no answer, JSON that is cut off, an
    // address without a picture, and a body that is no picture. Each has to lead on to Deezer.
    QTest::addColumn<QString>("file"); // the iTunes file replaced; empty content removes it
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("no results") << "itunes/Band+Song.json"
                                << QByteArray(R"({"resultCount":0,"results":[]})");
    QTest::newRow("not found") << "itunes/Band+Song.json" << QByteArray();
    QTest::newRow("bad json") << "itunes/Band+Song.json" << QByteArray(R"({"results":[{"art)");
    QTest::newRow("picture missing") << "img/itunes/600x600bb.png" << QByteArray();
    QTest::newRow("picture not an image")
        << "img/itunes/600x600bb.png" << QByteArray("<html>Not here</html>");
}

void TestCoverLookup::fallsThroughOnMiss()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    // Removing the default file makes the server answer 404 for it.
    if (content.isEmpty())
        QVERIFY(QFile::remove(nginx->root() + u'/' + file));
    else
        nginx->addFile(file, content);
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    CoverLookup lookup(manager.get());
    lookup.setConfig(config(QStringLiteral("itunes,deezer")));
    QSignalSpy found(&lookup, &CoverLookup::found);
    QSignalSpy notFound(&lookup, &CoverLookup::notFound);
    lookup.lookUp(QStringLiteral("Band - Song"), 1);
    const QImage cover = waitFor(found, notFound, 1);
    QVERIFY(near(cover, Blue));
    const QStringList paths = manager->paths();
    QCOMPARE(paths.first(), QStringLiteral("/itunes/search"));
    // The index must be above 0: Deezer was asked, and after iTunes. If it had not been asked at
    // all, indexOf() would give -1 and fail too.
    QVERIFY(paths.indexOf(QStringLiteral("/deezer/search")) > 0);
}

void TestCoverLookup::sourcesInTheirOrder_data()
{
    QTest::addColumn<QString>("sources");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("unasked");
    // The space after the comma is deliberate: the source list has to be read the same with and
    // without it.
    QTest::newRow("deezer first") << "deezer, itunes" << Blue << "/itunes/search";
    QTest::newRow("itunes first") << "itunes,deezer" << Green << "/deezer/search";
    QTest::newRow("musicbrainz before image search")
        << "musicbrainz,imagesearch" << Yellow << "/google/m/imgres";
}

void TestCoverLookup::sourcesInTheirOrder()
{
    QFETCH(QString, sources);
    QFETCH(QColor, color);
    QFETCH(QString, unasked);
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    CoverLookup lookup(manager.get());
    lookup.setConfig(config(sources));
    QSignalSpy found(&lookup, &CoverLookup::found);
    QSignalSpy notFound(&lookup, &CoverLookup::notFound);
    lookup.lookUp(QStringLiteral("Band - Song"), 1);
    QVERIFY(near(waitFor(found, notFound, 1), color));
    // The first source had a cover, so the second must not have been contacted at all, not even
    // for a search.
    QVERIFY(!manager->paths().contains(unasked));
}

void TestCoverLookup::repeatCostsNoRequest()
{
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    {
        // The inner block destroys this lookup at its end, so the one created after it can know
        // the song only from the cache folder.
        CoverLookup lookup(manager.get());
        lookup.setConfig(config(QStringLiteral("itunes")));
        QSignalSpy found(&lookup, &CoverLookup::found);
        QSignalSpy notFound(&lookup, &CoverLookup::notFound);
        lookup.lookUp(QStringLiteral("Band - Song"), 1);
        QString first;
        QVERIFY(near(waitFor(found, notFound, 1, &first), Green));
        // Two requests, the search and the picture. The server writes its log in its own time, so
        // the count is awaited rather than read once.
        QTRY_COMPARE(nginx->requests().size(), 2);

        // Same song, other spelling of case and spaces.
        lookup.lookUp(QStringLiteral("BAND  -  song"), 2);
        QString second;
        QVERIFY(near(waitFor(found, notFound, 2, &second), Green));
        // The same file for both spellings shows that case and repeated spaces do not count when a
        // title is looked up in the cache.
        QCOMPARE(second, first);
    }
    // A new run: the folder still answers.
    CoverLookup again(manager.get());
    again.setConfig(config(QStringLiteral("itunes")));
    QSignalSpy found(&again, &CoverLookup::found);
    QSignalSpy notFound(&again, &CoverLookup::notFound);
    again.lookUp(QStringLiteral("Band - Song"), 3);
    QString cached;
    QByteArray encoded;
    QVERIFY(near(waitFor(found, notFound, 3, &cached, &encoded), Green));
    // The tags get the cached file as it is.
    QFile file(cached);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes for the tags are those of the file, unchanged; encoding the picture again would
    // give different ones.
    QCOMPARE(encoded, file.readAll());
    // Still the two requests of the first lookup: neither the second spelling nor the new object
    // caused another.
    QCOMPARE(manager->sent.size(), 2);
    QCOMPARE(nginx->requests().size(), 2);
}

void TestCoverLookup::missRemembered_data()
{
    QTest::addColumn<QString>("sources");
    QTest::addColumn<QString>("service"); // whose address is replaced
    QTest::addColumn<QString>("base");    // the replacement; "closed": nobody answers
    QTest::addColumn<QString>("probe");   // the request that shows the service was asked
    // False where every service answered and had nothing, so the miss can be remembered. True
    // where some service could not answer, since it may know the song later.
    QTest::addColumn<bool>("askedAgain");

    // The iTunes search has no file for the title: a 404, an answer that knows nothing.
    QTest::newRow("every answer empty: not asked again") << "itunes,deezer"
                                                         << "deezer"
                                                         << "/deezer-empty"
                                                         << "/deezer-empty/search" << false;
    QTest::newRow("musicbrainz without recordings: not asked again")
        << "itunes,musicbrainz"
        << "musicbrainz"
        << "/mb-empty"
        << "/mb-empty/ws/2/recording" << false;
    // The HTTP status is 200 and only the body tells of the error. If it were taken for an empty
    // result, the miss would be remembered although Deezer never searched.
    QTest::newRow("deezer error inside a 200 answer: asked again")
        << "itunes,deezer"
        << "deezer"
        << "/deezer-quota"
        << "/deezer-quota/search" << true;
    // Here the failing service comes first and iTunes after it gives a plain 404. The later,
    // definite answer must not cover up the earlier failure.
    QTest::newRow("deezer 429: asked again") << "deezer,itunes"
                                             << "deezer"
                                             << "/limited"
                                             << "/limited/search" << true;
    QTest::newRow("musicbrainz 503: asked again") << "itunes,musicbrainz"
                                                  << "musicbrainz"
                                                  << "/busy"
                                                  << "/busy/ws/2/recording" << true;
    // The search itself works and names two releases, but neither picture can be fetched. The
    // probe is the search, because a new attempt has to begin there.
    QTest::newRow("cover archive 503 for every release: asked again")
        << "musicbrainz"
        << "caa"
        << "/busy"
        << "/mb/ws/2/recording" << true;
    // The replaced address has no path of its own, so the request goes to /search alone.
    QTest::newRow("unreachable: asked again") << "itunes,deezer"
                                              << "deezer"
                                              << "closed"
                                              << "/search" << true;
}

void TestCoverLookup::missRemembered()
{
    QFETCH(QString, sources);
    QFETCH(QString, service);
    QFETCH(QString, base);
    QFETCH(QString, probe);
    QFETCH(bool, askedAgain);
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    CoverConfig c = config(sources);
    QTcpServer closed;
    QString address = nginx->url() + base;
    if (base == QLatin1String("closed")) {
        // A loopback port that was free a moment ago: the connection is refused.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        closed.close();
        address = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    }
    if (service == QLatin1String("deezer"))
        c.deezerUrl = address;
    else if (service == QLatin1String("musicbrainz"))
        c.musicBrainzUrl = address;
    else
        c.coverArtArchiveUrl = address;
    CoverLookup lookup(manager.get());
    lookup.setConfig(c);
    QSignalSpy found(&lookup, &CoverLookup::found);
    QSignalSpy notFound(&lookup, &CoverLookup::notFound);
    // Counts the requests sent to the probed address, whether or not they were answered; the
    // comparison adds 0 or 1.
    const auto probes = [this, &probe] {
        qsizetype n = 0;
        for (const auto &sent : std::as_const(manager->sent))
            n += sent.url.path() == probe;
        return n;
    };
    // Counts the same requests in the server's log. The question mark ends the path, so a longer
    // path that begins alike is not counted.
    const auto logged = [this, &probe] {
        return nginx->requests().filter(QStringLiteral("GET %1?").arg(probe)).size();
    };

    lookup.lookUp(QStringLiteral("Nobody - Nothing"), 1);
    QVERIFY(waitFor(found, notFound, 1).isNull());
    // Shows that the miss was really reported; the null image alone could also come from a
    // timeout.
    QCOMPARE(notFound.count(), 1);
    QCOMPARE(probes(), 1);
    const qsizetype asked = manager->sent.size();

    lookup.lookUp(QStringLiteral("Nobody - Nothing"), 2);
    QVERIFY(waitFor(found, notFound, 2).isNull());
    QCOMPARE(notFound.count(), 2);
    QCOMPARE(found.count(), 0);
    QCOMPARE(probes(), askedAgain ? 2 : 1);
    // A new attempt goes through the whole chain again, including services that gave a definite
    // answer. With an iTunes and a Deezer search the first lookup sends 2 requests, and after the
    // second there are 4; for a remembered miss it stays at 2.
    QCOMPARE(manager->sent.size(), askedAgain ? 2 * asked : asked);
    // The questions reached the service.
    if (base != QLatin1String("closed"))
        QTRY_COMPARE(logged(), askedAgain ? 2 : 1);
}

void TestCoverLookup::announcedArtwork_data()
{
    QTest::addColumn<QString>("artwork"); // path on the server
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QStringList>("paths"); // requests, in order

    // What follows when the announced picture cannot be used: the usual search and its picture,
    // after the failed attempt.
    const QStringList itunes{"/itunes/search", "/img/itunes/600x600bb.png"};
    QTest::newRow("png: no source asked")
        << "/art/now.png" << Magenta << QStringList{"/art/now.png"};
    QTest::newRow("bmp, by its extension alone")
        << "/art/now.bmp" << Magenta << QStringList{"/art/now.bmp"};
    QTest::newRow("no extension, image type")
        << "/art/current" << Magenta << QStringList{"/art/current"};
    // Both addresses appear in the list, because the redirect is followed with a request of its
    // own.
    QTest::newRow("redirected to the picture")
        << "/art/moved" << Magenta << QStringList{"/art/moved", "/art/now.png"};
    QTest::newRow("not found: the sources")
        << "/art/missing.png" << Green << QStringList{"/art/missing.png"} + itunes;
    QTest::newRow("a page at a picture's address")
        << "/art/page.jpg" << Green << QStringList{"/art/page.jpg"} + itunes;
    // The bytes would decode, but the answer says it is a page.
    QTest::newRow("no extension, declared a page")
        << "/art/page" << Green << QStringList{"/art/page"} + itunes;
    QTest::newRow("busy") << "/busy/now.png" << Green << QStringList{"/busy/now.png"} + itunes;
    // The redirect leads away from the web and must not be followed: after this address come only
    // the requests to iTunes.
    QTest::newRow("redirect to a local file")
        << "/art/tofile.png" << Green << QStringList{"/art/tofile.png"} + itunes;
}

void TestCoverLookup::announcedArtwork()
{
    QFETCH(QString, artwork);
    QFETCH(QColor, color);
    QFETCH(QStringList, paths);
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    CoverLookup lookup(manager.get());
    lookup.setConfig(config(QStringLiteral("itunes")));
    QSignalSpy found(&lookup, &CoverLookup::found);
    QSignalSpy notFound(&lookup, &CoverLookup::notFound);
    // iTunes knows this title and has a green cover. Magenta therefore means that the station's
    // picture was used, and green that the lookup fell back to the sources.
    lookup.lookUp(QStringLiteral("Band - Song"), 4, QUrl(nginx->url() + artwork));
    QString path;
    const QImage cover = waitFor(found, notFound, 4, &path);
    QVERIFY(near(cover, color));
    QCOMPARE(manager->paths(), paths);
    // Each recorded request must also appear in the server's log, so none was sent somewhere else.
    QTRY_COMPARE(nginx->requests().size(), paths.size());
    QVERIFY(path.startsWith(cacheDir->path() + u'/'));
    // An announced picture is stored in the cache folder in the same way as one from a source.
    QVERIFY(near(QImage(path), color));
}

void TestCoverLookup::artworkOnlyFromTheWeb_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file address") << "file";
    QTest::newRow("bare path") << "path";
    QTest::newRow("data address") << "data";
    QTest::newRow("ftp address") << "ftp";
    QTest::newRow("empty") << "empty";
}

void TestCoverLookup::artworkOnlyFromTheWeb()
{
    QFETCH(QString, kind);
    // The station's picture, where only a program that opens any address would find it.
    QTemporaryDir privateDir;
    QVERIFY(privateDir.isValid());
    const QString file = privateDir.filePath(QStringLiteral("cover.png"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The block closes the file, so the picture is complete on disk before the lookup could
        // open it.
        out.write(png(Magenta));
    }
    QUrl artwork;
    // The file, path and data addresses all lead to a real magenta picture. If one of them were
    // opened, the colour of the cover would show it.
    if (kind == QLatin1String("file"))
        artwork = QUrl::fromLocalFile(file);
    else if (kind == QLatin1String("path"))
        artwork = QUrl(file);
    else if (kind == QLatin1String("data"))
        artwork = QUrl(QStringLiteral("data:image/png;base64,") +
                       QString::fromLatin1(png(Magenta).toBase64()));
    else if (kind == QLatin1String("ftp"))
        artwork = QUrl(QStringLiteral("ftp://127.0.0.1:%1/cover.png").arg(nginx->port()));
    // Checks the test itself: a kind that no branch knows would leave the address empty and
    // silently repeat the "empty" row.
    QVERIFY(artwork.isEmpty() == (kind == QLatin1String("empty")));

    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    CoverLookup lookup(manager.get());
    lookup.setConfig(config(QStringLiteral("itunes")));
    QSignalSpy found(&lookup, &CoverLookup::found);
    QSignalSpy notFound(&lookup, &CoverLookup::notFound);
    lookup.lookUp(QStringLiteral("Band - Song"), 1, artwork);
    // An address that cannot be used must not end the lookup: the title still gets its cover from
    // iTunes.
    QVERIFY(near(waitFor(found, notFound, 1), Green));
    // Nothing but the source's web requests went out.
    QCOMPARE(manager->paths(), (QStringList{"/itunes/search", "/img/itunes/600x600bb.png"}));
    // The paths alone would not show a request with another scheme, so that is checked for each
    // one.
    for (const auto &sent : std::as_const(manager->sent))
        QCOMPARE(sent.url.scheme(), QStringLiteral("http"));
}

void TestCoverLookup::announcedCoverCachedAndTriedForAMiss()
{
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    CoverLookup lookup(manager.get());
    lookup.setConfig(config(QStringLiteral("itunes")));
    QSignalSpy found(&lookup, &CoverLookup::found);
    QSignalSpy notFound(&lookup, &CoverLookup::notFound);
    const QString title = QStringLiteral("Nobody - Nothing");

    // No source knows the title: a miss.
    lookup.lookUp(title, 1);
    QVERIFY(waitFor(found, notFound, 1).isNull());
    // One request only: the search gave a 404, so there was no picture to fetch. This is the miss
    // that is remembered for the title.
    QCOMPARE(manager->paths(), QStringList{"/itunes/search"});

    // The station shows a picture: it is fetched, though the sources are not asked again.
    lookup.lookUp(title, 2, QUrl(nginx->url() + "/art/now.png"));
    QString path;
    QVERIFY(near(waitFor(found, notFound, 2, &path), Magenta));
    // The list grows by the picture alone. The remembered miss still holds for iTunes, but it does
    // not stop the lookup from trying what the station announces.
    QCOMPARE(manager->paths(), (QStringList{"/itunes/search", "/art/now.png"}));

    // Kept for the title: neither another announced address nor none costs a request.
    lookup.lookUp(title, 3, QUrl(nginx->url() + "/art/current"));
    QString again;
    QVERIFY(near(waitFor(found, notFound, 3, &again), Magenta));
    // /art/current would give a magenta picture as well, so the colour proves nothing here. The
    // unchanged path and the request count below show that the stored cover was used.
    QCOMPARE(again, path);
    lookup.lookUp(QStringLiteral("nobody -  NOTHING"), 4);
    QVERIFY(near(waitFor(found, notFound, 4), Magenta));
    QCOMPARE(manager->sent.size(), 2);
    // Only the first lookup was a miss, although the title has not changed since.
    QCOMPARE(notFound.count(), 1);
}

void TestCoverLookup::pageNotFetchedAgain()
{
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    CoverLookup lookup(manager.get());
    lookup.setConfig(config(QStringLiteral("itunes")));
    QSignalSpy found(&lookup, &CoverLookup::found);
    QSignalSpy notFound(&lookup, &CoverLookup::notFound);
    const QUrl home(nginx->url() + "/station/");
    const QUrl later(nginx->url() + "/art/later.png");
    // Counts how often one path was requested so far in this test.
    const auto count = [this](const QString &path) { return manager->paths().count(path); };

    // The station sends its home page with every title: asked once in this run.
    lookup.lookUp(QStringLiteral("Band - Song"), 1, home);
    QVERIFY(near(waitFor(found, notFound, 1), Green));
    lookup.lookUp(QStringLiteral("Other - Song"), 2, home);
    QVERIFY(waitFor(found, notFound, 2).isNull());
    // The page was asked for once for two titles, while iTunes was asked for each of them. What is
    // remembered is the address that gave a page, not the song.
    QCOMPARE(count(QStringLiteral("/station/")), 1);
    QCOMPARE(count(QStringLiteral("/itunes/search")), 2);

    // A picture address that is not there yet is asked again: it may be there later.
    lookup.lookUp(QStringLiteral("Third - Song"), 3, later);
    QVERIFY(waitFor(found, notFound, 3).isNull());
    // Added while the server is running. It holds only a picture and no address, so it does not
    // need the rewriting done by startServer().
    nginx->addFile(QStringLiteral("art/later.png"), png(Magenta));
    lookup.lookUp(QStringLiteral("Fourth - Song"), 4, later);
    QVERIFY(near(waitFor(found, notFound, 4), Magenta));
    // The first request got a 404 and the second the picture: a missing picture, unlike a page,
    // does not rule out its address.
    QCOMPARE(count(QStringLiteral("/art/later.png")), 2);
}

void TestCoverLookup::coverGoesToItsOwnSlide()
{
    // The first song's picture comes through a slow location, the second's at once.
    const QImage slow = noise(300);
    QByteArray slowBytes;
    QBuffer buffer(&slowBytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(slow.save(&buffer, "PNG"));
    // At 100 KiB a second this takes more than 1.5 seconds, so the second song's cover can
    // overtake the first. If the picture compressed better, the order checked below would be left
    // to chance.
    QVERIFY(slowBytes.size() > 150 * 1024);
    nginx->addFile(QStringLiteral("slow/one.png"), slowBytes);
    nginx->addFile(QStringLiteral("itunes/Slow+One.json"),
                   itunesAnswer(QStringLiteral("http://127.0.0.1:PORT/slow/one.png")).toUtf8());
    nginx->addFile(QStringLiteral("itunes/Fast+Two.json"),
                   itunesAnswer(QStringLiteral("http://127.0.0.1:PORT/img/two.png")).toUtf8());
    nginx->addFile(QStringLiteral("img/two.png"), png(Red));
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));

    CoverLookup lookup(manager.get());
    CoverConfig c = config(QStringLiteral("itunes"));
    c.maxSize = QSize(); // compare the slow picture pixel for pixel
    lookup.setConfig(c);
    QSignalSpy found(&lookup, &CoverLookup::found);
    lookup.lookUp(QStringLiteral("Slow - One"), 1);
    // Both lookups are now under way at once. Each result has to carry the slide number it was
    // asked for, whichever finishes first.
    lookup.lookUp(QStringLiteral("Fast - Two"), 2);
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 2, 15000);
    // The later lookup reports first, so a finished cover does not wait for an older one that is
    // still loading.
    QCOMPARE(found.at(0).at(0).toULongLong(), 2u);
    QVERIFY(near(found.at(0).at(1).value<QImage>(), Red));
    QCOMPARE(found.at(1).at(0).toULongLong(), 1u);
    // PNG is lossless and the size limit is off, so every pixel has to match. A cut or mixed-up
    // download would show here.
    QCOMPARE(found.at(1).at(1).value<QImage>().convertToFormat(QImage::Format_RGB32), slow);
}

void TestCoverLookup::forgottenSlideGetsNothing()
{
    // Ten seconds at the slow location's rate, and no picture: finishing would report.
    nginx->addFile(QStringLiteral("slow/one.png"), QByteArray(1024 * 1024, 'x'));
    // At 100 KiB a second the 1 MiB takes about 10 seconds, twice the default waiting time of
    // QTRY_VERIFY. A transfer that was not stopped would still be there when the replies are
    // counted below.
    nginx->addFile(QStringLiteral("itunes/Slow+One.json"),
                   itunesAnswer(QStringLiteral("http://127.0.0.1:PORT/slow/one.png")).toUtf8());
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    CoverLookup lookup(manager.get());
    lookup.setConfig(config(QStringLiteral("itunes")));
    QSignalSpy found(&lookup, &CoverLookup::found);
    QSignalSpy notFound(&lookup, &CoverLookup::notFound);

    // Gone before anything was asked: no request at all.
    lookup.lookUp(QStringLiteral("Band - Song"), 1);
    // Comes before control returns to the event loop, so the lookup must not have sent anything by
    // then.
    lookup.forget(1);
    // Gone while its picture downloads.
    lookup.lookUp(QStringLiteral("Slow - One"), 2);
    // Waits until the picture itself is requested; otherwise forget() would end the search and not
    // the download.
    QTRY_COMPARE(manager->paths().count(QStringLiteral("/slow/one.png")), 1);
    lookup.forget(2);
    // Gone while the picture the station announced downloads.
    lookup.lookUp(QStringLiteral("Slow - Two"), 4, QUrl(nginx->url() + "/slow/one.png"));
    // The same path for the second time, now requested directly as announced artwork and without a
    // search before it.
    QTRY_COMPARE(manager->paths().count(QStringLiteral("/slow/one.png")), 2);
    lookup.forget(4);
    // Asks again for the title that was forgotten at the start: that must have left neither a miss
    // nor a half-finished lookup behind.
    lookup.lookUp(QStringLiteral("Band - Song"), 3);
    QVERIFY(near(waitFor(found, notFound, 3), Green));

    // The slow transfer was stopped, not left to finish.
    QTRY_VERIFY(manager->findChildren<QNetworkReply *>().isEmpty());
    // The first request sent belongs to "Slow - One", so the lookup for slide 1, forgotten before
    // it, never reached the network.
    QVERIFY(manager->sent.first().url.query().contains(QLatin1String("Slow")));
    QCOMPARE(found.count(), 1);
    // A forgotten slide gets no signal of either kind; the only result is the cover for slide 3.
    QCOMPARE(notFound.count(), 0);
}

void TestCoverLookup::coverScaledToFit_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("expected");
    // The tags get the picture as found when it is JPEG or PNG shown at its own size, else
    // the cover as shown, as JPEG.
    QTest::addColumn<bool>("asFound");
    // The limit is 300 x 300 and the shape is kept: 4000 x 2000 is scaled by 0.075 to 300 x 150.
    // Because the size changed, the tags get a new JPEG and not the PNG that was served.
    QTest::newRow("huge, wide") << QByteArray("PNG") << QSize(4000, 2000) << QSize(300, 150)
                                << false;
    QTest::newRow("small, never upscaled")
        << QByteArray("PNG") << QSize(120, 90) << QSize(120, 90) << true;
    QTest::newRow("small JPEG") << QByteArray("JPEG") << QSize(120, 90) << QSize(120, 90) << true;
    // The height decides here: 1200 has to become 300, a factor of 0.25, which makes the width
    // 225.
    QTest::newRow("huge JPEG") << QByteArray("JPEG") << QSize(900, 1200) << QSize(225, 300)
                               << false;
    // It fits without scaling, but BMP is neither JPEG nor PNG, so the tags get a JPEG all the
    // same.
    QTest::newRow("BMP") << QByteArray("BMP") << QSize(120, 90) << QSize(120, 90) << false;
}

void TestCoverLookup::coverScaledToFit()
{
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(QSize, expected);
    QFETCH(bool, asFound);
    const QByteArray served = picture(Green, size, format.constData());
    // Replaces the large iTunes picture, the one that is really requested, before the server
    // starts.
    nginx->addFile(QStringLiteral("img/itunes/600x600bb.png"), served);
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    CoverLookup lookup(manager.get());
    CoverConfig c = config(QStringLiteral("itunes"));
    c.maxSize = QSize(300, 300);
    lookup.setConfig(c);
    QSignalSpy found(&lookup, &CoverLookup::found);
    QSignalSpy notFound(&lookup, &CoverLookup::notFound);
    lookup.lookUp(QStringLiteral("Band - Song"), 1);
    QString path;
    QByteArray encoded;
    QCOMPARE(waitFor(found, notFound, 1, &path, &encoded).size(), expected);
    // The cached file holds the picture as it is shown, so it has the reduced size as well.
    QCOMPARE(QImage(path).size(), expected);
    if (asFound) {
        // Byte for byte what the server sent, without being decoded and encoded again, which would
        // cost quality with JPEG.
        QCOMPARE(encoded, served);
    } else {
        // These three bytes open a JPEG file. Reading the data below with the format given makes
        // sure that the rest is a whole picture.
        QVERIFY(encoded.startsWith("\xFF\xD8\xFF"));
        const QImage tagged = QImage::fromData(encoded, "JPEG");
        QCOMPARE(tagged.size(), expected);
        QVERIFY(near(tagged, Green));
    }
}

void TestCoverLookup::bodyOverTheCapGivesNoCover_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    // Both would be read fine without the caps: a PNG ignores what follows its end, and
    // the answer is valid JSON.
    QTest::newRow("picture over 16 MiB")
        << "img/itunes/600x600bb.png" << png(Green) + QByteArray(16 * 1024 * 1024, '\0');
    // The text passed in closes the address string and opens a second member, "pad", whose closing
    // quote comes from the template. The result is valid JSON of just over 2 MiB, so only its size
    // can be the reason to refuse it.
    QTest::newRow("answer over 2 MiB")
        << "itunes/Band+Song.json"
        << itunesAnswer("http://127.0.0.1:PORT/img/itunes/100x100bb.png\",\"pad\":\"" +
                        QString(2 * 1024 * 1024, u'x'))
               .toUtf8();
}

void TestCoverLookup::bodyOverTheCapGivesNoCover()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    nginx->addFile(file, content);
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    CoverLookup lookup(manager.get());
    lookup.setConfig(config(QStringLiteral("itunes")));
    QSignalSpy found(&lookup, &CoverLookup::found);
    QSignalSpy notFound(&lookup, &CoverLookup::notFound);
    lookup.lookUp(QStringLiteral("Band - Song"), 1);
    QVERIFY(waitFor(found, notFound, 1).isNull());
    // Tells a reported miss from a lookup that never ended, since waitFor() returns null for both.
    QCOMPARE(notFound.count(), 1);
    // Nothing may be stored either: a file left by the refused download could be taken for a cover
    // in a later run.
    QVERIFY(QDir(cacheDir->path()).entryList(QDir::Files).isEmpty());
}

void TestCoverLookup::musicBrainzPacedAndNamed()
{
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    CoverLookup lookup(manager.get());
    lookup.setConfig(config(QStringLiteral("musicbrainz")));
    QSignalSpy found(&lookup, &CoverLookup::found);
    QSignalSpy notFound(&lookup, &CoverLookup::notFound);
    // Three different titles, so none can be answered from the cache and each needs its own
    // search. They are requested together, which leaves the pacing entirely to the lookup.
    lookup.lookUp(QStringLiteral("Band - One"), 1);
    lookup.lookUp(QStringLiteral("Band - Two"), 2);
    lookup.lookUp(QStringLiteral("Band - Three"), 3);
    for (quint64 slide : {1u, 2u, 3u})
        QVERIFY(near(waitFor(found, notFound, slide), Yellow));

    // Collects only the times of the searches. The requests to the cover archive lie between them
    // and are not part of the pacing checked here.
    QList<qint64> searches;
    for (const auto &sent : std::as_const(manager->sent)) {
        if (sent.url.path() == QLatin1String("/mb/ws/2/recording"))
            searches << sent.ms;
    }
    QCOMPARE(searches.size(), 3);
    for (int i = 1; i < searches.size(); ++i)
        QVERIFY2(searches[i] - searches[i - 1] >= 990,
                 qPrintable(QStringLiteral("%1 ms apart").arg(searches[i] - searches[i - 1])));

    const QByteArray agent = CoverSources::userAgent();
    QVERIFY(agent.startsWith("Tunecatch/"));
    QVERIFY(agent.endsWith(" ( https://tunecatch.brightfen.org/ )"));
    int named = 0;
    for (const QString &line : accessLog()) {
        if (line.contains(QLatin1String("GET /mb/"))) {
            // Checks the name in the server's log, where it is the last quoted field of a line, so
            // this is what arrived and not just what the request was given.
            QVERIFY2(line.endsWith('"' + QString::fromLatin1(agent) + '"'), qPrintable(line));
            ++named;
        }
    }
    // Without this count the loop above would also pass on an empty log.
    QCOMPARE(named, 3);
}

void TestCoverLookup::switchedOffLooksUpNothing()
{
    QVERIFY2(startServer(), qPrintable(nginx->errorText()));
    CoverLookup lookup(manager.get());
    lookup.setConfig(config(QStringLiteral("itunes")));
    QSignalSpy found(&lookup, &CoverLookup::found);
    QSignalSpy notFound(&lookup, &CoverLookup::notFound);
    lookup.setEnabled(false);
    // A lookup made while switched off is dropped, not put aside: switching on again must not
    // bring a result for slide 1.
    lookup.lookUp(QStringLiteral("Band - Song"), 1);
    lookup.setEnabled(true);
    lookup.lookUp(QStringLiteral("Band - Song"), 2);
    QVERIFY(near(waitFor(found, notFound, 2), Green));
    // The one cover is for slide 2, and slide 1 gets no signal at all, not even notFound().
    QCOMPARE(found.count(), 1);
    QCOMPARE(notFound.count(), 0);
    // The search and the picture for slide 2; the dropped lookup for the same title added nothing.
    QCOMPARE(manager->sent.size(), 2);
}

// A QCoreApplication is enough, since QImage works without a display. The moc output included
// below belongs to the test class declared in this source file.
QTEST_GUILESS_MAIN(TestCoverLookup)
#include "tst_coverlookup.moc"
