// The radio-browser download as the program runs it: a blocking call that can be cancelled
// and gives up on a server that never answers; and the tag synonyms built into it.

#include "catalog/genrenames.h"
#include "catalog/radiobrowserimport.h"
#include "catalog/radiobrowserrecord.h"

#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <atomic>

// Checks tag mapping, the reading of station records and the download call through Qt Test, which
// runs the private slots in the order declared. A slot whose name ends in _data fills a table
// first, and its partner then runs once per row, fetching the columns by name. The tag and record
// tests work on strings in memory. The download tests build a new importer for each run and read
// the outcome from the returned result, and the silent server is a listener on the local machine.
// No state passes between tests through members.
class TestRadioBrowserImport : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. Test mode points QStandardPaths at separate test
    // locations, so code that asks it for a path doesn't touch the user's own settings or data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void synonymTableIsSound();
    void tagsMapOntoTheTree_data();
    void tagsMapOntoTheTree();
    void recordFormatAndAddress_data();
    void recordFormatAndAddress();
    void importKeeps_data();
    void importKeeps();
    void silentServer_data();
    void silentServer();
    void refusesWhatIsNoWebServer();
};

void TestRadioBrowserImport::synonymTableIsSound()
{
    // The table passes when the list is empty; joining the entries shows every problem in one
    // failure.
    const QStringList problems = genreSynonymProblems();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("\n"))));
}

void TestRadioBrowserImport::tagsMapOntoTheTree_data()
{
    QTest::addColumn<QString>("tags");
    QTest::addColumn<QStringList>("genres");

    // The result carries the tree's own spelling, not the tag's, and the blanks around a tag are
    // dropped.
    QTest::newRow("tree names in any case")
        << "JAZZ,rock & roll, top 40 " << QStringList{"Jazz", "Rock & Roll", "Top 40"};
    QTest::newRow("synonym to two genres") << "hiphop" << QStringList{"Hip Hop", "Rap"};
    QTest::newRow("synonym spacing and case")
        << "Chill   OUT,R&B" << QStringList{"Chill", "R&B/Urban"};
    // Three different tags lead to one genre, which is listed once.
    QTest::newRow("each genre once") << "80s,eighties,1980s" << QStringList{"80s"};
    // The two adjacent commas also give an empty tag, which must add nothing.
    QTest::newRow("nothing known") << "nonsense,,local,fm" << QStringList{};
    QTest::newRow("a synonym is no prefix") << "hip" << QStringList{};
    // "smooth" alone names no genre (Smooth FM plays pop); "smooth jazz" does.
    QTest::newRow("a lone smooth") << "smooth" << QStringList{};
    QTest::newRow("smooth jazz") << "Smooth Jazz,smooth" << QStringList{"Smooth Jazz"};
    QTest::newRow("semicolons") << "jazz;blues; rock" << QStringList{"Jazz", "Blues", "Rock"};
    // Both separators work in one string, and a synonym expands in place: Hip Hop and Rap land
    // between Jazz and Pop.
    QTest::newRow("semicolons and commas")
        << "jazz;hiphop,pop" << QStringList{"Jazz", "Hip Hop", "Rap", "Pop"};
}

void TestRadioBrowserImport::recordFormatAndAddress_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("address"); // empty: refused

    // The two addresses differ so that a row shows which one was taken: b.example means
    // url_resolved won over url. The text has no braces because the test wraps it in a record.
    const QByteArray ok = R"("url": "http://a.example/", "url_resolved": "http://b.example/")";
    QTest::newRow("mp3") << ok + R"(, "codec": "MP3")"
                         << "audio/mpeg"
                         << "http://b.example/";
    QTest::newRow("aac") << ok + R"(, "codec": "AAC")"
                         << "audio/aac"
                         << "http://b.example/";
    QTest::newRow("aac+") << ok + R"(, "codec": "aac+")"
                          << "audio/aacp"
                          << "http://b.example/";
    QTest::newRow("opus") << ok + R"(, "codec": "OPUS")"
                          << "audio/ogg"
                          << "http://b.example/";
    // The hls flag overrides the codec, so AAC gives the playlist type here. The next rows give
    // the flag as a boolean and as text.
    QTest::newRow("hls 1") << ok + R"(, "codec": "AAC", "hls": 1)"
                           << "application/vnd.apple.mpegurl"
                           << "http://b.example/";
    QTest::newRow("hls true") << ok + R"(, "codec": "MP3", "hls": true)"
                              << "application/vnd.apple.mpegurl"
                              << "http://b.example/";
    QTest::newRow("hls as text") << ok + R"(, "codec": "UNKNOWN", "hls": "1")"
                                 << "application/vnd.apple.mpegurl"
                                 << "http://b.example/";
    QTest::newRow("hls 0") << ok + R"(, "codec": "MP3", "hls": 0)"
                           << "audio/mpeg"
                           << "http://b.example/";
    // Without the two slashes the resolved address has no host, so url is used instead.
    QTest::newRow("malformed url_resolved, usable url")
        << QByteArray(
               R"("url": "http://a.example:8000/s", "url_resolved": "http:a.example:8000/s",)"
               R"( "codec": "MP3")")
        << "audio/mpeg"
        << "http://a.example:8000/s";
    // The key is left out altogether here.
    QTest::newRow("empty url_resolved")
        << QByteArray(R"("url": "http://a.example/", "codec": "MP3")") << "audio/mpeg"
        << "http://a.example/";
    QTest::newRow("neither usable")
        << QByteArray(R"("url": "ftp://a.example/", "url_resolved": "http:a.example/")") << ""
        << "";
}

void TestRadioBrowserImport::recordFormatAndAddress()
{
    QFETCH(QByteArray, fields);
    QFETCH(QString, format);
    QFETCH(QString, address);
    QJsonArray records;
    QString why;
    QVERIFY2(parseStationList("[{\"name\": \"A\", " + fields + "}]", &records, &why),
             qPrintable(why));
    CatalogStation station;
    QStringList problems;
    const RecordKind kind = stationFromRecord(records.at(0), &station, &problems);
    // A refused record has no format to compare, so the test ends here.
    if (address.isEmpty()) {
        QCOMPARE(kind, RecordKind::Refused);
        // The message names the address tried first.
        QCOMPARE(problems, QStringList{"\"http:a.example/\" is not an http or https address"});
        return;
    }
    QVERIFY2(kind == RecordKind::Station, qPrintable(problems.join(u';')));
    QCOMPARE(station.format, format);
    // One address is expected even when both fields are usable; the other is not kept as a spare.
    QCOMPARE(station.urls, QStringList{address});
}

void TestRadioBrowserImport::importKeeps_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("kept");
    QTest::newRow("MP3") << "MP3" << true;
    QTest::newRow("AAC+") << "AAC+" << true;
    QTest::newRow("OGG") << "OGG" << true;
    QTest::newRow("OPUS") << "opus" << true;
    QTest::newRow("FLAC") << "FLAC" << false;
    QTest::newRow("WMA") << "WMA" << false;
    QTest::newRow("unknown") << "UNKNOWN" << false;
}

// The stations the import keeps are those the player plays (Ogg Vorbis and Opus among them).
void TestRadioBrowserImport::importKeeps()
{
    QFETCH(QString, codec);
    QFETCH(bool, kept);
    QCOMPARE(isPlayableFormat(formatForCodec(codec)), kept);
}

void TestRadioBrowserImport::tagsMapOntoTheTree()
{
    QFETCH(QString, tags);
    QFETCH(QStringList, genres);
    // The comparison is order-sensitive: genres must come out in the order of their tags.
    QCOMPARE(genresForTags(tags), genres);
}

void TestRadioBrowserImport::silentServer_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("time-out") << false;
    QTest::newRow("cancelled") << true;
}

// A loopback listener that never accepts: the connection is made, the request is never read.
void TestRadioBrowserImport::silentServer()
{
    QFETCH(bool, cancelled);
    QTcpServer silent;
    // Port 0 lets the system pick a free port, so the real number can be read only after listen()
    // succeeds.
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    const QUrl server(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));

    QNetworkAccessManager network;
    RadioBrowserImport download(&network);
    // Each row must end for its own reason: 60 s leaves the cancel at 200 ms to come first, while
    // 300 ms keeps the time-out row short.
    download.setTimeout(cancelled ? 60000 : 300);
    std::atomic_bool cancel{false};
    // The timer belongs to this thread, so it fires only if run() processes events while it
    // blocks; otherwise the flag would stay false.
    if (cancelled)
        QTimer::singleShot(200, [&] { cancel = true; });
    int progressCalls = 0;
    const RadioBrowserImport::Result result = download.run(
        server, 0, [&](int, int) { ++progressCalls; }, &cancel);

    QVERIFY(!result.ok());
    QCOMPARE(result.cancelled, cancelled);
    // The address is rebuilt with 500 and 0, so this check is tied to the first request run()
    // makes and must change along with it.
    QVERIFY2(result.error.startsWith(QStringLiteral("page 1 (") +
                                     RadioBrowserImport::searchUrl(server, 500, 0).toString() +
                                     QStringLiteral("): ")),
             qPrintable(result.error));
    QVERIFY2(result.error.endsWith(cancelled ? QStringLiteral("cancelled")
                                             : QStringLiteral("no answer within 0.3 s")),
             qPrintable(result.error));
    QCOMPARE(result.stations.size(), 0);
    QCOMPARE(result.pages, 0);
    // Progress must not be reported for a page that never arrived.
    QCOMPARE(progressCalls, 0);
}

void TestRadioBrowserImport::refusesWhatIsNoWebServer()
{
    QNetworkAccessManager network;
    RadioBrowserImport download(&network);
    // The last address has an accepted scheme but is refused for its query.
    for (const char *address : {"file:///etc", "ftp://127.0.0.1/", "http://127.0.0.1/?x=1"}) {
        const RadioBrowserImport::Result result = download.run(QUrl(QLatin1String(address)), 0);
        QVERIFY2(result.error.contains(QLatin1String("is not an http or https server address")),
                 qPrintable(result.error));
    }
}

// The guiless main creates a QCoreApplication, which timers and network need, without requiring a
// display. The moc output is included below because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(TestRadioBrowserImport)
#include "tst_radiobrowserimport.moc"
