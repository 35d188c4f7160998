// The radio-browser download as the program runs it: a blocking call that can be cancelled
// and gives up on a server that never answers; and the tag synonyms built into it.

#include "catalog/genrenames.h"
#include "catalog/radiobrowserimport.h"

#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <atomic>

class TestRadioBrowserImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void synonymTableIsSound();
    void tagsMapOntoTheTree_data();
    void tagsMapOntoTheTree();
    void silentServer_data();
    void silentServer();
    void refusesWhatIsNoWebServer();
};

void TestRadioBrowserImport::synonymTableIsSound()
{
    const QStringList problems = genreSynonymProblems();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("\n"))));
}

void TestRadioBrowserImport::tagsMapOntoTheTree_data()
{
    QTest::addColumn<QString>("tags");
    QTest::addColumn<QStringList>("genres");

    QTest::newRow("tree names in any case")
        << "JAZZ,rock & roll, top 40 " << QStringList{"Jazz", "Rock & Roll", "Top 40"};
    QTest::newRow("synonym to two genres") << "hiphop" << QStringList{"Hip Hop", "Rap"};
    QTest::newRow("synonym spacing and case")
        << "Chill   OUT,R&B" << QStringList{"Chill", "R&B/Urban"};
    QTest::newRow("each genre once") << "80s,eighties,1980s" << QStringList{"80s"};
    QTest::newRow("nothing known") << "nonsense,,local,fm" << QStringList{};
    QTest::newRow("a synonym is no prefix") << "hip" << QStringList{};
}

void TestRadioBrowserImport::tagsMapOntoTheTree()
{
    QFETCH(QString, tags);
    QFETCH(QStringList, genres);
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
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    const QUrl server(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));

    QNetworkAccessManager network;
    RadioBrowserImport download(&network);
    download.setTimeout(cancelled ? 60000 : 300);
    std::atomic_bool cancel{false};
    if (cancelled)
        QTimer::singleShot(200, [&] { cancel = true; });
    int progressCalls = 0;
    const RadioBrowserImport::Result result = download.run(
        server, 0, [&](int, int) { ++progressCalls; }, &cancel);

    QVERIFY(!result.ok());
    QCOMPARE(result.cancelled, cancelled);
    QVERIFY2(result.error.startsWith(QStringLiteral("page 1 (") +
                                     RadioBrowserImport::searchUrl(server, 500, 0).toString() +
                                     QStringLiteral("): ")),
             qPrintable(result.error));
    QVERIFY2(result.error.endsWith(cancelled ? QStringLiteral("cancelled")
                                             : QStringLiteral("no answer within 0.3 s")),
             qPrintable(result.error));
    QCOMPARE(result.stations.size(), 0);
    QCOMPARE(result.pages, 0);
    QCOMPARE(progressCalls, 0);
}

void TestRadioBrowserImport::refusesWhatIsNoWebServer()
{
    QNetworkAccessManager network;
    RadioBrowserImport download(&network);
    for (const char *address : {"file:///etc", "ftp://127.0.0.1/", "http://127.0.0.1/?x=1"}) {
        const RadioBrowserImport::Result result = download.run(QUrl(QLatin1String(address)), 0);
        QVERIFY2(result.error.contains(QLatin1String("is not an http or https server address")),
                 qPrintable(result.error));
    }
}

QTEST_GUILESS_MAIN(TestRadioBrowserImport)
#include "tst_radiobrowserimport.moc"
