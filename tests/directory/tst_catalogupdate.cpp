// "Update station list...": the radio-browser download on a worker thread against nginx on
// loopback, and the user's catalogue it writes (or leaves alone).
#include "catalog/catalogwriter.h"
#include "catalog/diagnostics.h"
#include "dialogs/updatedlg.h"
#include "directory/catalogupdate.h"
#include "directory/stationcatalog.h"
#include "tests/support/nginxserver.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace
{

// The same three ids go into the served pages and into importedRows, so a row matches only when
// the import stored the station's uuid unchanged.
const QByteArray uuid1 = "0f2a6c1e-5b1d-4c8e-9a31-2d7e6b5c4a01";
const QByteArray uuid2 = "7c4e9b2a-0d3f-4e51-8b6a-93f1c2d4e5b2";
const QByteArray uuid3 = "b9d81f40-6e2c-47a3-a5d7-1c0e8f3b2a93";

// One record of radio-browser's station search, in its documented shape.
QByteArray record(const char *name, const QByteArray &uuid, const char *url, const char *tags)
{
    // The four values are filled in by one multi-argument arg() call, so a percent sign followed
    // by a digit inside a name or address is not taken for a placeholder. %3 appears twice, giving
    // url and url_resolved the same address. Nothing is escaped for JSON: the values must hold no
    // double quote or backslash.
    return QStringLiteral(R"({"changeuuid": "", "stationuuid": "%1", "name": "%2", )"
                          R"("url": "%3", "url_resolved": "%3", "codec": "MP3", "bitrate": 128, )"
                          R"("tags": "%4", "votes": 10, "clickcount": 20, "lastcheckok": 1})")
        .arg(QString::fromLatin1(uuid), QString::fromUtf8(name), QString::fromUtf8(url),
             QString::fromUtf8(tags))
        .toUtf8();
}

QByteArray page(const QList<QByteArray> &records)
{
    // An empty list still gives a valid JSON array, with only white space between the brackets.
    return "[\n  " + records.join(",\n  ") + "\n]\n";
}

// "id|name|source|uuid|address" for every station, in id order; empty on any error.
QStringList stationsIn(const QString &path)
{
    // Connection names are shared by the whole process, so each call takes a new one and never
    // replaces a connection still registered.
    static int serial = 0;
    const QString name = QStringLiteral("tst_catalogupdate_%1").arg(++serial);
    QStringList rows;
    {
        // The inner block ends the life of the query and the database handle before
        // removeDatabase(), which would otherwise warn that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Read-only, so that looking at a missing catalogue fails instead of creating an empty
        // file, which later checks on the directory's contents would find.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() &&
            query.exec(QStringLiteral(
                "SELECT s.id, s.name, s.source, coalesce(s.uuid, ''), a.url FROM stations s "
                "JOIN stations_addr a ON a.station_id = s.id ORDER BY s.id"))) {
            // The join gives one row for each address: a station with two addresses would appear
            // twice, and one with none would not appear. A missing uuid becomes an empty field,
            // which is the double bar in demoRow.
            while (query.next())
                rows << QStringList{query.value(0).toString(), query.value(1).toString(),
                                    query.value(2).toString(), query.value(3).toString(),
                                    query.value(4).toString()}
                            .join(u'|');
        } else {
            qWarning() << path << query.lastError() << db.lastError();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// A file that can't be opened and an empty file both give an empty array, so a caller that
// compares two readings must first make sure that the earlier one holds something.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool makeCatalog(const QString &path, const QString &name, const QString &url)
{
    // Builds a catalogue of one station with one address. No uuid is set, hence the empty uuid
    // field in demoRow. The diagnostics write through the stream into the local string, so the
    // three must be declared in this order to be destroyed in the reverse one.
    CatalogStation station;
    station.name = name;
    station.format = QStringLiteral("audio/mpeg");
    station.popularity = 1;
    station.genres = {QStringLiteral("Misc")};
    station.urls = {url};
    station.origin = QStringLiteral("test");
    QString log;
    QTextStream out(&log);
    Diagnostics diag(&out);
    diag.setQuiet(true);
    return writeCatalog(path, {station}, false, &diag);
}

// demoRow carries its id because a test checks that it is kept. The imported rows start at the
// bar, with the id left out.
const QString demoRow = QStringLiteral("1|Tunecatch demo station|classic||http://127.0.0.1:18000/");
const QStringList importedRows = {
    QStringLiteral("|Night Owl Jazz|radio-browser|%1|http://127.0.0.1:18001/jazz")
        .arg(QString::fromLatin1(uuid1)),
    QStringLiteral("|Beat Street|radio-browser|%1|http://127.0.0.1:18002/beat")
        .arg(QString::fromLatin1(uuid2)),
    QStringLiteral("|Last One|radio-browser|%1|http://127.0.0.1:18003/last")
        .arg(QString::fromLatin1(uuid3)),
};

// The rows without their ids, which the writer assigns.
QStringList withoutIds(QStringList rows)
{
    // Cuts each row at its first bar, which stays: "1|Name" becomes "|Name". A row that already
    // starts with the bar is unchanged, so the same call suits both the written rows and the
    // expected ones.
    for (QString &row : rows)
        row = row.mid(row.indexOf(u'|'));
    return rows;
}

} // namespace

// The web server, the silent server and the home directory last for the whole run, while init()
// gives each test row a new directory with a bundled catalogue and no user catalogue. A test then
// points an update at one of the served scenarios, runs it to its finished signal, and reads the
// user's catalogue back from disk.
class TestCatalogUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void writesBundledPlusImport_data();
    void writesBundledPlusImport();
    void unusableRecordIsSkipped();
    void failureKeepsOldCatalogue_data();
    void failureKeepsOldCatalogue();
    void dialogShowsProgressAndFailure();
    void dialogCancelIsQuiet();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The scenario is the first part of the path and selects a folder of prepared pages. With
    // "ok", a search request with offset=2 is answered from ok/offset-2.json.
    QString server(const QString &scenario) const { return m_nginx.url() + u'/' + scenario; }

    QTemporaryDir m_home;
    NginxServer m_nginx;
    // Never accepts: a page request that is never answered.
    QTcpServer m_silent;
    // Replaced before each test row, which also deletes the directory of the row before.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCatalogUpdate::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Must be set before the first use of userCatalogPath(), whose result is expected to lie below
    // it.
    qputenv("HOME", m_home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Brightfen"));
    QCoreApplication::setApplicationName(QStringLiteral("Tunecatch"));
    // init() deletes the directory of this path with all it holds. If the path were outside the
    // temporary home, this check fails and the test functions don't run, so a real user's
    // catalogue is not touched.
    QVERIFY2(userCatalogPath().startsWith(m_home.path() + u'/'), qPrintable(userCatalogPath()));

    // With a page size of 2, the first page is full and the second, at offset 2, holds a single
    // record. Three stations in two pages is what the progress and label checks expect.
    m_nginx.addFile(QStringLiteral("ok/offset-0.json"),
                    page({record("Night Owl Jazz", uuid1, "http://127.0.0.1:18001/jazz", "jazz"),
                          record("Beat Street", uuid2, "http://127.0.0.1:18002/beat", "hiphop")}));
    m_nginx.addFile(QStringLiteral("ok/offset-2.json"),
                    page({record("Last One", uuid3, "http://127.0.0.1:18003/last", "chillout")}));
    // A full first page and then nothing: the second page is missing.
    m_nginx.addFile(QStringLiteral("broken/offset-0.json"),
                    page({record("Night Owl Jazz", uuid1, "http://127.0.0.1:18001/jazz", "jazz"),
                          record("Beat Street", uuid2, "http://127.0.0.1:18002/beat", "hiphop")}));
    m_nginx.addFile(QStringLiteral("empty/offset-0.json"), "[]");
    // A page shaped like a real answer: a malformed url_resolved beside a usable url, AAC, AAC+,
    // HLS and Opus stations, and a record with no usable address.
    QFile mixed(QStringLiteral(TUNECATCH_SOURCE_DIR "/tests/tools/radio-browser-mixed.json"));
    QVERIFY(mixed.open(QIODevice::ReadOnly));
    m_nginx.addFile(QStringLiteral("mixed/offset-0.json"), mixed.readAll());
    // The captured first path segment and the offset argument together name the file. An offset
    // with no file gets a 404, which is how the second page of "broken" fails.
    QVERIFY2(m_nginx.start(QStringLiteral("location ~ ^/(\\w+)/json/stations/search$ {\n"
                                          "  default_type application/json;\n"
                                          "  try_files /$1/offset-$arg_offset.json =404;\n"
                                          "}\n")),
             qPrintable(m_nginx.errorText()));
    // Port 0 lets the system choose a free port; the tests read it back with serverPort().
    QVERIFY(m_silent.listen(QHostAddress::LocalHost, 0));
    // Comes after listen(), since there is no socket to pause before it. The system still
    // completes the client's connection, so the client sees no refusal and goes on waiting for an
    // answer.
    m_silent.pauseAccepting();
}

void TestCatalogUpdate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(makeCatalog(path(QStringLiteral("bundled.db")),
                        QStringLiteral("Tunecatch demo station"),
                        QStringLiteral("http://127.0.0.1:18000/")));
    // Leaves no user catalogue from an earlier row, so a test that needs one makes it itself.
    QDir(QFileInfo(userCatalogPath()).path()).removeRecursively();
}

void TestCatalogUpdate::writesBundledPlusImport_data()
{
    QTest::addColumn<QString>("bundled");
    QTest::addColumn<bool>("oldUserCatalogue");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("bundled stations first, then the import")
        << "bundled.db" << false << QStringList{demoRow} + importedRows;
    // An older import is replaced, not added to: the bundled catalogue is the base.
    QTest::newRow("replaces an older user catalogue")
        << "bundled.db" << true << QStringList{demoRow} + importedRows;
    // The SQLite driver leaves an empty file where the program looked for a missing catalogue.
    QTest::newRow("empty bundled file") << "empty.db" << false << importedRows;
    // The old user catalogue is present here too, yet only the imported rows are expected: it does
    // not step in as the base when the bundled one is missing.
    QTest::newRow("no bundled catalogue") << "missing.db" << true << importedRows;
}

void TestCatalogUpdate::writesBundledPlusImport()
{
    QFETCH(QString, bundled);
    QFETCH(bool, oldUserCatalogue);
    QFETCH(QStringList, expected);
    // Opening for writing creates the file with no content, and the temporary object closes it at
    // once.
    QFile(path(QStringLiteral("empty.db"))).open(QIODevice::WriteOnly);
    const QByteArray bundledBefore = contents(path(QStringLiteral("bundled.db")));
    if (oldUserCatalogue) {
        QVERIFY(QDir().mkpath(QFileInfo(userCatalogPath()).path()));
        QVERIFY(makeCatalog(userCatalogPath(), QStringLiteral("Stale import"),
                            QStringLiteral("http://127.0.0.1:18009/stale")));
    } else {
        // With no user catalogue on disk, the path falls back to the relative file name. The same
        // call at the end must give the user's path.
        QCOMPARE(stationCatalogPath(), QStringLiteral("stations.db"));
    }

    CatalogUpdate update;
    update.setServerUrl(server(QStringLiteral("ok")));
    update.setBundledCatalog(path(bundled));
    // Matches the prepared files, which exist for offsets 0 and 2 only.
    update.setPageSize(2);
    QList<QPair<int, int>> progress;
    // Emitted on the worker thread but received by an object of the test's thread, so the calls
    // are queued and run here in order. The plain list therefore needs no lock.
    connect(&update, &CatalogUpdate::progress, this, [&](int stations, int pages) {
        progress.append({stations, pages});
    });
    // This second connection is direct and runs on the emitting thread, which is what it records.
    // The pointer is atomic because that thread writes it and this one reads it.
    std::atomic<QThread *> importThread{nullptr};
    connect(
        &update, &CatalogUpdate::progress, this,
        [&](int, int) { importThread = QThread::currentThread(); }, Qt::DirectConnection);
    QThread *finishedThread = nullptr;
    connect(
        &update, &CatalogUpdate::finished, this,
        [&](bool, const QString &) { finishedThread = QThread::currentThread(); },
        Qt::DirectConnection);
    QSignalSpy finished(&update, &CatalogUpdate::finished);

    QVERIFY(update.start());
    QVERIFY(update.isRunning());
    // A second start while one is running must be refused, and must not disturb the first.
    QVERIFY(!update.start());
    QVERIFY(finished.wait(20000));
    QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(finished.at(0).at(1).toString()));
    QVERIFY(!update.isRunning());

    QVERIFY(importThread.load() != nullptr);
    QVERIFY(importThread.load() != QThread::currentThread());
    QCOMPARE(finishedThread, QThread::currentThread());
    // Both numbers are running totals: two stations after page one, three after page two.
    QCOMPARE(progress, (QList<QPair<int, int>>{{2, 1}, {3, 2}}));

    const QStringList written = stationsIn(userCatalogPath());
    QCOMPARE(withoutIds(written), withoutIds(expected));
    // The comparison above ignores ids, so the demo station's is checked here, in the rows where
    // it comes first.
    if (expected.first() == demoRow)
        QCOMPARE(written.first(), demoRow); // the demo station keeps its id
    QCOMPARE(contents(path(QStringLiteral("bundled.db"))), bundledBefore);
    // The program opens the user's catalogue from now on.
    QCOMPARE(stationCatalogPath(), userCatalogPath());
    // Nothing else may stay beside the catalogue, such as a temporary or journal file.
    QCOMPARE(QDir(QFileInfo(userCatalogPath()).path()).entryList(QDir::Files),
             QStringList{QStringLiteral("stations.db")});
}

// One unusable record costs its station, not the update; the others come in, the AAC, HLS
// and Ogg ones among them, and the summary counts what was skipped.
void TestCatalogUpdate::unusableRecordIsSkipped()
{
    CatalogUpdate update;
    update.setServerUrl(server(QStringLiteral("mixed")));
    update.setBundledCatalog(path(QStringLiteral("missing.db")));
    // Larger than the page: the summary below counts six stations and one skipped record, seven in
    // all, and a single page.
    update.setPageSize(10);
    QSignalSpy finished(&update, &CatalogUpdate::finished);
    QVERIFY(update.start());
    QVERIFY(finished.wait(20000));
    QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(finished.at(0).at(1).toString()));
    QCOMPARE(finished.at(0).at(1).toString(),
             QStringLiteral("6 stations from 1 pages, 1 skipped as unusable"));
    const QStringList names = [] {
        QStringList out;
        // The last section runs from the fifth field to the end of the row, so an address that
        // itself contains a bar stays whole.
        for (const QString &row : stationsIn(userCatalogPath()))
            out << row.section(u'|', 1, 1) + u'|' + row.section(u'|', 4);
        return out;
    }();
    QCOMPARE(names,
             (QStringList{"Radio Colon|http://colon.example:8000/stream",
                          "Token FM|https://edge.token.example/live.mp3?token=AbC123&"
                          "expires=1750000000",
                          "Playlist One|https://hls.example/one/master.m3u8",
                          "Plain AAC|http://aac.example/aac", "Plus AAC|http://aacp.example/aacp",
                          "Opus Only|http://opus.example/opus"}));
}

void TestCatalogUpdate::failureKeepsOldCatalogue_data()
{
    QTest::addColumn<QString>("serverUrl");
    QTest::addColumn<QString>("bundled");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("message");

    QTest::newRow("a page missing")
        << server(QStringLiteral("broken")) << "bundled.db" << false << "page 2";
    QTest::newRow("no stations") << server(QStringLiteral("empty")) << "bundled.db" << false
                                 << "no stations";
    QTest::newRow("not a web server")
        << "ftp://127.0.0.1/"
        << "bundled.db" << false << "not an http or https server address";
    QTest::newRow("bundled catalogue unreadable")
        << server(QStringLiteral("ok")) << "junk.db" << false << "not a station catalogue";
    // The port is known here because initTestCase() runs before any data function.
    QTest::newRow("cancelled while waiting for a page")
        << QStringLiteral("http://127.0.0.1:%1").arg(m_silent.serverPort()) << "bundled.db" << true
        << "cancelled";
}

void TestCatalogUpdate::failureKeepsOldCatalogue()
{
    QFETCH(QString, serverUrl);
    QFETCH(QString, bundled);
    QFETCH(bool, cancel);
    QFETCH(QString, message);
    {
        // The block closes the file, so its bytes are on disk before the update reads it. They are
        // not a SQLite header.
        QFile junk(path(QStringLiteral("junk.db")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
    }
    QVERIFY(QDir().mkpath(QFileInfo(userCatalogPath()).path()));
    QVERIFY(makeCatalog(userCatalogPath(), QStringLiteral("Earlier import"),
                        QStringLiteral("http://127.0.0.1:18009/earlier")));
    const QByteArray before = contents(userCatalogPath());
    // Without this, two failed readings would both be empty and the final comparison would pass.
    QVERIFY(!before.isEmpty());

    CatalogUpdate update;
    update.setServerUrl(serverUrl);
    update.setBundledCatalog(path(bundled));
    update.setPageSize(2);
    QSignalSpy finished(&update, &CatalogUpdate::finished);
    QVERIFY(update.start());
    if (cancel) {
        // The request is on its way and will never be answered; only the cancel ends it.
        QVERIFY(!finished.wait(300));
        update.cancel();
    }
    // wait() counts only a new emission. If the signal has already been recorded, for instance
    // during start(), waiting for another would use up the whole time and fail.
    QVERIFY(finished.size() == 1 || finished.wait(20000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    const QString said = finished.at(0).at(1).toString();
    QVERIFY2(said.contains(message), qPrintable(said));

    QCOMPARE(contents(userCatalogPath()), before);
    QCOMPARE(QDir(QFileInfo(userCatalogPath()).path()).entryList(QDir::Files),
             QStringList{QStringLiteral("stations.db")});
}

void TestCatalogUpdate::dialogShowsProgressAndFailure()
{
    // The failure box is looked for among this window's children, so the window must be the
    // dialog's parent and outlive it.
    QWidget window;
    UpdateDlg dialog(&window);
    QSignalSpy updated(&dialog, &UpdateDlg::catalogUpdated);
    QSignalSpy finished(dialog.update(), &CatalogUpdate::finished);
    // Set before start(), as the served pages exist only for steps of two.
    dialog.update()->setPageSize(2);
    QLabel *label = dialog.findChild<QLabel *>();
    QVERIFY(label);

    QVERIFY(dialog.start(server(QStringLiteral("ok")), path(QStringLiteral("bundled.db"))));
    QVERIFY(dialog.isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QVERIFY2(label->text().contains(QLatin1String("3 stations, 2 pages")),
             qPrintable(label->text()));
    QCOMPARE(updated.size(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(window.findChildren<QMessageBox *>().size(), 0);
    QCOMPARE(withoutIds(stationsIn(userCatalogPath())),
             withoutIds(QStringList{demoRow} + importedRows));

    // The same dialog is used again and the spies keep their counts: finished goes from 1 to 2,
    // while updated stays at 1 because the failed run must not announce a catalogue.
    QVERIFY(dialog.start(server(QStringLiteral("empty")), path(QStringLiteral("bundled.db"))));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 20000);
    QCOMPARE(updated.size(), 1);
    QMessageBox *box = nullptr;
    // The box may appear a little after the finished signal, so the search is repeated until it
    // finds one or the time runs out.
    QTRY_VERIFY((box = window.findChild<QMessageBox *>(QStringLiteral("updateFailedBox"))));
    QVERIFY2(box->text().startsWith(QLatin1String("The station list could not be updated: ")),
             qPrintable(box->text()));
    QVERIFY(box->text().contains(QLatin1String("no stations")));
    box->close();
}

void TestCatalogUpdate::dialogCancelIsQuiet()
{
    QWidget window;
    UpdateDlg dialog(&window);
    QSignalSpy updated(&dialog, &UpdateDlg::catalogUpdated);
    QSignalSpy finished(dialog.update(), &CatalogUpdate::finished);
    QVERIFY(dialog.start(QStringLiteral("http://127.0.0.1:%1").arg(m_silent.serverPort()),
                         path(QStringLiteral("bundled.db"))));
    // Takes the first button found; the text check makes sure it is the one meant.
    QPushButton *cancel = dialog.findChild<QPushButton *>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    // Gives the request time to get under way and shows that nothing but the click ends it.
    QVERIFY(!finished.wait(300));
    cancel->click();
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(updated.size(), 0);
    // Hidden: the dialog's own handler of the outcome, connected before the spy, has run, and
    // it is where a failure's message box is made. Events it may have posted are handled too.
    QVERIFY(!dialog.isVisible());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Cancelling is no failure to explain.
    QCOMPARE(window.findChildren<QMessageBox *>().size(), 0);
    // init() removed any earlier catalogue, so a file here could only come from the cancelled
    // update.
    QVERIFY(!QFileInfo::exists(userCatalogPath()));
}

// The dialogs need an application object with widget support, which this macro creates.
QTEST_MAIN(TestCatalogUpdate)
#include "tst_catalogupdate.moc"
