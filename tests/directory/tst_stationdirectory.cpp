/*
 * Checks a station directory against small SQLite files. Tests that need a catalogue write one
 * into a temporary folder through a connection of their own, close it, and then open the file with
 * the directory under test. Results are read back through the station model, flattened to name#id
 * strings so that one comparison covers order, content and ids. The genre tree is tested apart
 * from this, from XML in memory. The rules checked include that stations come by falling
 * popularity and that a failed query leaves the list alone.
 */
#include "directory/stationdirectory.h"
#include "tests/support/testmode.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Writes a catalogue file with the four tables; stations: id, name, genre, popularity, url.
struct Row {
    int id;
    QString name;
    QString genre;
    int popularity;
    QString url;
    // Last and defaulted, so a row of five values is an MP3 station and only the test about
    // formats needs the sixth.
    QString format = QStringLiteral("audio/mpeg");
};

// Returns true only if each step worked: ok is chained with &&, so after the first failure no
// further statement is executed and the failure reaches the caller. The tables are made with a
// plain CREATE TABLE, so path must not already hold a catalogue.
bool writeCatalogue(const QString &path, const QList<Row> &rows)
{
    bool ok = false;
    {
        // The inner block ends the life of db and q before removeDatabase() below; Qt warns and
        // leaves queries unusable if a connection is removed while still in use. ok lives outside
        // to carry the result.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "writer");
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec("CREATE TABLE genres (id INTEGER PRIMARY KEY, genre TEXT)");
        ok = ok && q.exec("CREATE TABLE stations_genres (genre_id INTEGER, station_id INTEGER)");
        ok = ok && q.exec("CREATE TABLE stations (id INTEGER PRIMARY KEY, name TEXT, format TEXT, "
                          "popularity INTEGER)");
        ok = ok && q.exec("CREATE TABLE stations_addr (station_id INTEGER, url TEXT)");
        QStringList genres;
        for (const Row &row : rows) {
            // A genre's id is its place in the list, counted from 1. For Jazz, Jazz, Rock the
            // first row stores Jazz as 1, the second stores no genre, and the third stores Rock as
            // 2; indexOf() + 1 below finds the same ids.
            if (!genres.contains(row.genre)) {
                genres << row.genre;
                q.prepare("INSERT INTO genres VALUES (?, ?)");
                q.addBindValue(genres.size());
                q.addBindValue(row.genre);
                ok = ok && q.exec();
            }
            q.prepare("INSERT INTO stations VALUES (?, ?, ?, ?)");
            q.addBindValue(row.id);
            q.addBindValue(row.name);
            q.addBindValue(row.format);
            q.addBindValue(row.popularity);
            ok = ok && q.exec();
            q.prepare("INSERT INTO stations_genres VALUES (?, ?)");
            q.addBindValue(genres.indexOf(row.genre) + 1);
            q.addBindValue(row.id);
            ok = ok && q.exec();
            q.prepare("INSERT INTO stations_addr VALUES (?, ?)");
            q.addBindValue(row.id);
            q.addBindValue(row.url);
            ok = ok && q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("writer");
    return ok;
}

QStringList listed(const QAbstractItemModel *model)
{
    QStringList out;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex index = model->index(i, 0);
        out << index.data().toString() + "#" + index.data(StationListModel::IdRole).toString();
    }
    return out;
}

} // namespace

class TestStationDirectory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void openNeverCreatesTheCatalogue_data();
    void openNeverCreatesTheCatalogue();
    void listsGenreIntoTheModel();
    void listsAacStationsWhenAsked();
    void failingQueryKeepsTheList();
    void reopenReadsTheNewFileAndListsAgain();
    void connectionIsItsOwnAndGoesWithIt();
    void genresFromTheDocument();
};

void TestStationDirectory::openNeverCreatesTheCatalogue_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing file") << false;
    QTest::newRow("a folder of that name") << true;
}

void TestStationDirectory::openNeverCreatesTheCatalogue()
{
    QFETCH(bool, folder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("stations.db");
    if (folder)
        QVERIFY(QDir(dir.path()).mkdir("stations.db"));
    StationDirectory directory;
    QVERIFY(!directory.open(path));
    QVERIFY(!directory.isOpen());
    QVERIFY(!directory.errorText().isEmpty());
    // SQLite by default creates a missing file on opening. These two checks show that this did not
    // happen: the missing path stays missing, and the folder is still there as a folder.
    QCOMPARE(QFileInfo(path).isFile(), false);
    QCOMPARE(QFileInfo::exists(path), folder);
    // Nothing to list from, and nothing goes wrong trying.
    QVERIFY(!directory.listGenre("Jazz"));
    QCOMPARE(directory.stationModel()->rowCount(), 0);
    QCOMPARE(directory.stationAddress("1"), QString());
}

void TestStationDirectory::listsGenreIntoTheModel()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stations.db");
    // Popularity does not follow the ids: 90, 50, 10 must give stations 3, 1, 2. Loud belongs to
    // another genre and must stay out.
    QVERIFY(writeCatalogue(path, {{1, "Mid", "Jazz", 50, "http://127.0.0.1:1/mid"},
                                  {2, "Small", "Jazz", 10, "http://127.0.0.1:1/small"},
                                  {3, "Big", "Jazz", 90, "http://127.0.0.1:1/big"},
                                  {4, "Loud", "Rock", 5, "http://127.0.0.1:1/loud"}}));
    const QDateTime modified = QFileInfo(path).lastModified();
    StationDirectory directory;
    QVERIFY2(directory.open(path), qPrintable(directory.errorText()));
    QAbstractItemModel *model = directory.stationModel();
    // Must be connected before the listing to count its resets: one for the whole listing, so that
    // views rebuild once.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);

    QVERIFY(directory.listGenre("Jazz"));
    QCOMPARE(listed(model), QStringList({"Big#3", "Mid#1", "Small#2"}));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(directory.listedGenre(), QStringLiteral("Jazz"));
    QCOMPARE(directory.stationId(0), QStringLiteral("3"));
    QCOMPARE(directory.stationName(2), QStringLiteral("Small"));
    QCOMPARE(directory.stationId(3), QString());
    // Takes a station id, while stationName() above takes a row. Both 2s mean Small here, as
    // station 2 happens to be in row 2.
    QCOMPARE(directory.stationAddress("2"), QStringLiteral("http://127.0.0.1:1/small"));
    QCOMPARE(directory.stationKey("2"), QStringLiteral("address:http://127.0.0.1:1/small"));
    QCOMPARE(directory.stationOrigin("2").source, QString(ClassicSource));
    const QIcon icon = model->index(0, 0).data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(!icon.isNull());
    // The id column is an integer in the catalogue, but the model hands ids out as strings.
    QCOMPARE(model->index(0, 0).data(StationListModel::IdRole).typeId(), int(QMetaType::QString));

    // A genre without stations is a success with an empty list, unlike a failed query, which
    // returns false and keeps the old list.
    QVERIFY(directory.listGenre("Blues"));
    QCOMPARE(listed(model), QStringList());
    // Read-only: listing leaves the file as it was.
    QCOMPARE(QFileInfo(path).lastModified(), modified);
}

// AAC, AAC+ and HLS stations are listed beside the MP3 ones only when asked; other formats
// never are.
void TestStationDirectory::listsAacStationsWhenAsked()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stations.db");
    // Popularity cuts across the formats, so the lists below show that stations are sorted as one
    // list (60, 50, 40, 30 with AAC on) and not grouped by format.
    QVERIFY(writeCatalogue(
        path,
        {{1, "Mp3", "Jazz", 50, "http://127.0.0.1:1/mp3"},
         {2, "Aac", "Jazz", 60, "http://127.0.0.1:1/aac", "audio/aac"},
         {3, "AacPlus", "Jazz", 40, "http://127.0.0.1:1/aacp", "audio/aacp"},
         {4, "Hls", "Jazz", 30, "http://127.0.0.1:1/hls.m3u8", "application/vnd.apple.mpegurl"},
         {5, "Opus", "Jazz", 90, "http://127.0.0.1:1/opus", "audio/ogg"}}));
    StationDirectory directory;
    QVERIFY2(directory.open(path), qPrintable(directory.errorText()));
    QAbstractItemModel *model = directory.stationModel();
    QVERIFY(directory.listGenre("Jazz"));
    QCOMPARE(listed(model), QStringList{"Mp3#1"});
    // Switching lists the genre again.
    directory.setListAac(true);
    QCOMPARE(listed(model), QStringList({"Aac#2", "Mp3#1", "AacPlus#3", "Hls#4"}));
    directory.setListAac(false);
    QCOMPARE(listed(model), QStringList{"Mp3#1"});
    // Ogg stations have an option of their own.
    directory.setListOgg(true);
    QCOMPARE(listed(model), QStringList({"Opus#5", "Mp3#1"}));
    QCOMPARE(model->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Opus\nOgg"));
    directory.setListAac(true);
    QCOMPARE(listed(model), QStringList({"Opus#5", "Aac#2", "Mp3#1", "AacPlus#3", "Hls#4"}));
}

void TestStationDirectory::failingQueryKeepsTheList()
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.db");
    const QString broken = dir.filePath("broken.db");
    QVERIFY(writeCatalogue(good, {{1, "One", "Jazz", 1, "http://127.0.0.1:1/"}}));
    {
        // A valid database whose stations table lacks the expected columns: opening it succeeds,
        // and only the genre query fails.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "broken");
        db.setDatabaseName(broken);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("CREATE TABLE stations (x TEXT)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("broken");
    StationDirectory directory;
    QVERIFY(directory.open(good));
    QVERIFY(directory.listGenre("Jazz"));
    QVERIFY(directory.open(broken));
    QVERIFY(!directory.listGenre("Jazz"));
    // Still the station from good.db: neither opening another file nor the failed query clears the
    // model.
    QCOMPARE(listed(directory.stationModel()), QStringList({"One#1"}));
}

void TestStationDirectory::reopenReadsTheNewFileAndListsAgain()
{
    QTemporaryDir dir;
    // open() is called without a path below, so the test moves to the temporary folder, where the
    // relative name stations.db leads to its own file.
    QVERIFY(QDir::setCurrent(dir.path()));
    QVERIFY(writeCatalogue("stations.db", {{1, "Old", "Jazz", 1, "http://127.0.0.1:1/"}}));
    StationDirectory directory;
    QVERIFY(directory.open());
    QVERIFY(directory.listGenre("Jazz"));
    // An update renames a new file over the old one.
    QVERIFY(writeCatalogue("new.db", {{5, "New", "Jazz", 1, "http://127.0.0.1:1/"}}));
    // QFile::rename() does not overwrite an existing file, so the old one has to go first.
    QVERIFY(QFile::remove("stations.db"));
    QVERIFY(QFile::rename("new.db", "stations.db"));
    // The genre is not asked for again here: reopen() itself lists Jazz from the new file, seen by
    // the new name and id.
    QVERIFY(directory.reopen());
    QCOMPARE(listed(directory.stationModel()), QStringList({"New#5"}));
}

void TestStationDirectory::connectionIsItsOwnAndGoesWithIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stations.db");
    QVERIFY(writeCatalogue(path, {{1, "One", "Jazz", 1, "http://127.0.0.1:1/"}}));
    const QStringList before = QSqlDatabase::connectionNames();
    {
        // Two directories on one file need two connection names, since addDatabase() with a name
        // in use replaces the earlier connection. The block ends both objects before the last
        // check.
        StationDirectory first;
        StationDirectory second;
        QVERIFY(first.open(path));
        QVERIFY(second.open(path));
        const QStringList during = QSqlDatabase::connectionNames();
        QCOMPARE(during.size(), before.size() + 2);
        // Never the default connection, which code elsewhere may use.
        QVERIFY(!during.contains(QLatin1String(QSqlDatabase::defaultConnection)));
        QVERIFY(first.listGenre("Jazz"));
        QVERIFY(second.listGenre("Jazz"));
    }
    QCOMPARE(QSqlDatabase::connectionNames(), before);
}

void TestStationDirectory::genresFromTheDocument()
{
    QByteArray xml("<genres><genre name=\"Rock\"><genre name=\"Surf\"/></genre>"
                   "<genre name=\"Misc\"/></genres>");
    QBuffer buffer(&xml);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    StationDirectory directory;
    directory.loadGenres(&buffer);
    const QStandardItemModel *genres = directory.genreModel();
    QCOMPARE(genres->rowCount(), 2);
    QCOMPARE(genres->item(0)->text(), QStringLiteral("Rock"));
    QCOMPARE(genres->item(0)->child(0)->text(), QStringLiteral("Surf"));
    // Loading again replaces the tree.
    QVERIFY(buffer.seek(0));
    // The first load has read the buffer, hence the seek back to the start. The same model pointer
    // is used afterwards, and appending would give 4 rows where 2 are expected.
    directory.loadGenres(&buffer);
    QCOMPARE(genres->rowCount(), 2);
}

QTEST_MAIN(TestStationDirectory)
#include "tst_stationdirectory.moc"
