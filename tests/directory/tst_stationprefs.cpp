/*
 * Exercises what is remembered about a listener's stations (title encodings, favourites, recently
 * played ones) and the keys that tie those choices to catalogue rows. A test that needs a
 * catalogue writes one with writeCatalogue, reopens it through Catalogue or StationDirectory, and
 * works with the keys derived from its rows. StationPreferences stores under such a key and not
 * under a row id, because ids change when the list is updated. The last test goes the other way
 * and turns kept stations back into catalogue rows. Tests share nothing on disk, since each makes
 * its own temporary folder.
 */
#include "directory/stationdirectory.h"
#include "directory/stationprefs.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// A catalogue file as "Update station list..." writes it: stations with their origin.
bool writeCatalogue(const QString &path, const QStringList &inserts)
{
    // Differs from the name Catalogue uses: addDatabase() with a name already in use would replace
    // the connection that is open for reading.
    const QString name = QStringLiteral("tst_stationprefs_catalogue");
    bool ok = false;
    {
        // The inner block ends the life of db and query before removeDatabase() below. Qt warns
        // that a connection is still in use if any handle to it survives until then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        const QStringList statements =
            QStringList{
                QStringLiteral("CREATE TABLE stations(id INTEGER PRIMARY KEY, name TEXT, "
                               "format TEXT, popularity INTEGER, source TEXT, uuid TEXT)"),
                QStringLiteral("CREATE TABLE stations_addr(station_id INTEGER, url TEXT)"),
            } +
            inserts;
        // Once ok is false the && stops further statements from running, so the first failure is
        // what the caller gets back.
        for (const QString &statement : statements)
            ok = ok && query.exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Holds a catalogue open for as long as the object lives. The connection name is fixed, so keep no
// two of these alive at once: the second would take over the name, and whichever is destroyed
// first would remove it from under the other.
class Catalogue
{
public:
    explicit Catalogue(const QString &path)
    {
        // The member name is declared last but has its initialiser, so it is set before this body
        // runs.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
    }
    ~Catalogue()
    {
        // The false stops database() from reopening the connection just to close it. The temporary
        // handle is gone at the end of the statement, so nothing holds the connection when it is
        // removed.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    // A copy would carry the same connection name, and two destructors would then remove one
    // connection.
    Q_DISABLE_COPY(Catalogue)
    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }

private:
    const QString name = QStringLiteral("tst_stationprefs_read");
};

} // namespace

// Qt Test calls the private slots in the order declared. stationKeys_data() is no test itself: it
// supplies the rows that stationKeys() is run with.
class TestStationPreferences : public QObject
{
    Q_OBJECT

private slots:
    // Points Qt's standard locations at test folders, so code that asks for one does not touch the
    // listener's real files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void keptAcrossInstances();
    void readingCreatesNothing();
    void backToAutomatic();
    void unwritableFolder();
    void keyOutlivesAnUpdate();
    void stationKeys_data();
    void stationKeys();
    void favouritesKeptInOrder();
    void recentKeepsTheLastOnes();
    void keptStationsFoundInTheCatalogue();
};

void TestStationPreferences::keptAcrossInstances()
{
    QTemporaryDir dir;
    // The folder "data" does not exist yet, so the first write has to make it along with the file.
    const QString path = dir.filePath(QStringLiteral("data/user.db"));
    {
        // This object is gone before the next one opens the path, so the values read later can
        // have come only from the file.
        StationPreferences prefs(path);
        QVERIFY(prefs.setTitleEncoding(QStringLiteral("address:http://a/"), "windows-1251"));
        QVERIFY(prefs.setTitleEncoding(QStringLiteral("radio-browser:u1"), "Shift_JIS"));
        // The second choice for a key replaces the first: windows-1251 is overwritten and KOI8-R
        // is read back.
        QVERIFY(prefs.setTitleEncoding(QStringLiteral("address:http://a/"), "KOI8-R"));
    }
    StationPreferences again(path);
    QCOMPARE(again.titleEncoding(QStringLiteral("address:http://a/")), QByteArray("KOI8-R"));
    QCOMPARE(again.titleEncoding(QStringLiteral("radio-browser:u1")), QByteArray("Shift_JIS"));
    // A key without a choice gives an empty array, the same value that stands for automatic.
    QCOMPARE(again.titleEncoding(QStringLiteral("address:http://b/")), QByteArray());
    // A key that holds SQL is only a key.
    const QString odd = QStringLiteral("address:http://x/'); DROP TABLE station_settings; --");
    QVERIFY(again.setTitleEncoding(odd, "Big5"));
    QCOMPARE(again.titleEncoding(odd), QByteArray("Big5"));
    // Had the odd key been run as SQL, the table with this earlier choice would be gone.
    QCOMPARE(again.titleEncoding(QStringLiteral("radio-browser:u1")), QByteArray("Shift_JIS"));
}

void TestStationPreferences::readingCreatesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.db"));
    StationPreferences prefs(path);
    QCOMPARE(prefs.titleEncoding(QStringLiteral("address:http://a/")), QByteArray());
    // An empty encoding clears the choice. With nothing stored there is nothing to clear, so the
    // call succeeds without making a file.
    QVERIFY(prefs.setTitleEncoding(QStringLiteral("address:http://a/"), QByteArray()));
    QVERIFY(!QFile::exists(path));
}

// Setting GB18030 and then an empty encoding must read back as if no choice had been made.
void TestStationPreferences::backToAutomatic()
{
    QTemporaryDir dir;
    StationPreferences prefs(dir.filePath(QStringLiteral("user.db")));
    QVERIFY(prefs.setTitleEncoding(QStringLiteral("k"), "GB18030"));
    QVERIFY(prefs.setTitleEncoding(QStringLiteral("k"), QByteArray()));
    QCOMPARE(prefs.titleEncoding(QStringLiteral("k")), QByteArray());
}

void TestStationPreferences::unwritableFolder()
{
    // A path through a regular file cannot be made, even by root.
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    StationPreferences prefs(dir.filePath(QStringLiteral("file/user.db")));
    // A failed write is reported as false, and the read after it stays empty: a choice that could
    // not be stored is not handed out as if it had been.
    QVERIFY(!prefs.setTitleEncoding(QStringLiteral("k"), "UTF-8"));
    QCOMPARE(prefs.titleEncoding(QStringLiteral("k")), QByteArray());
}

void TestStationPreferences::keyOutlivesAnUpdate()
{
    // An update numbers the stations anew: the choice follows the station, not its id.
    QTemporaryDir dir;
    const QString catalogue = dir.filePath(QStringLiteral("stations.db"));
    QVERIFY(writeCatalogue(catalogue,
                           {QStringLiteral("INSERT INTO stations VALUES(1, 'A', 'audio/mpeg', 1, "
                                           "'radio-browser', 'uuid-a'), (2, 'Mine', "
                                           "'audio/mpeg', 1, 'user', NULL)"),
                            QStringLiteral("INSERT INTO stations_addr VALUES(1, 'http://a/'), "
                                           "(2, 'http://mine/')")}));
    StationPreferences prefs(dir.filePath(QStringLiteral("user.db")));
    {
        // The block closes this connection before the file is removed and before the second
        // Catalogue takes the same connection name.
        Catalogue before(catalogue);
        QVERIFY(
            prefs.setTitleEncoding(stationKey(before.db(), QStringLiteral("1")), "windows-1251"));
        QVERIFY(prefs.setTitleEncoding(stationKey(before.db(), QStringLiteral("2")), "Big5"));
    }
    // writeCatalogue creates its tables unconditionally and would fail on a file that already has
    // them, so the old file goes first.
    QVERIFY(QFile::remove(catalogue));
    QVERIFY(writeCatalogue(catalogue,
                           {QStringLiteral("INSERT INTO stations VALUES(7, 'New', 'audio/mpeg', 1, "
                                           "'radio-browser', 'uuid-n'), (8, 'A', 'audio/mpeg', 1, "
                                           "'radio-browser', 'uuid-a'), (9, 'Mine', "
                                           "'audio/mpeg', 1, 'user', NULL)"),
                            QStringLiteral("INSERT INTO stations_addr VALUES(7, 'http://n/'), "
                                           "(8, 'http://a2/'), (9, 'http://mine/')")}));
    Catalogue after(catalogue);
    QCOMPARE(prefs.titleEncoding(stationKey(after.db(), QStringLiteral("8"))),
             QByteArray("windows-1251"));
    // Mine moved from id 2 to 9 and has no uuid, so its unchanged address is what finds the
    // choice.
    QCOMPARE(prefs.titleEncoding(stationKey(after.db(), QStringLiteral("9"))), QByteArray("Big5"));
    // The new station must not inherit a choice made for another.
    QCOMPARE(prefs.titleEncoding(stationKey(after.db(), QStringLiteral("7"))), QByteArray());
}

// The rule the rows pin down: a radio-browser station with a uuid is known by it, others by their
// address, and a station with neither gets an empty key, meaning it cannot be kept.
void TestStationPreferences::stationKeys_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");
    QTest::newRow("radio-browser station") << "1"
                                           << "radio-browser:uuid-a";
    // Station 2 has an empty string as uuid, not NULL. Empty has to count as missing, or all such
    // stations would share the key "radio-browser:".
    QTest::newRow("radio-browser station without uuid") << "2"
                                                        << "address:http://b/";
    QTest::newRow("classic station") << "3"
                                     << "address:http://c/";
    // Station 4 has a row in stations but none in stations_addr.
    QTest::newRow("station without address") << "4"
                                             << "";
    QTest::newRow("unknown station") << "99"
                                     << "";
}

void TestStationPreferences::stationKeys()
{
    QFETCH(QString, id);
    QFETCH(QString, key);
    QTemporaryDir dir;
    const QString catalogue = dir.filePath(QStringLiteral("stations.db"));
    QVERIFY(writeCatalogue(
        catalogue,
        {QStringLiteral("INSERT INTO stations VALUES(1, 'A', 'audio/mpeg', 1, 'radio-browser', "
                        "'uuid-a'), (2, 'B', 'audio/mpeg', 1, 'radio-browser', ''), "
                        "(3, 'C', 'audio/mpeg', 1, 'classic', NULL), "
                        "(4, 'D', 'audio/mpeg', 1, 'user', NULL)"),
         QStringLiteral("INSERT INTO stations_addr VALUES(1, 'http://a/'), (2, 'http://b/'), "
                        "(3, 'http://c/')")}));
    // Declared after dir and so destroyed before it: the connection is closed by the time the
    // folder is deleted.
    Catalogue c(catalogue);
    QCOMPARE(stationKey(c.db(), id), key);
}

void TestStationPreferences::favouritesKeptInOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.db"));
    const QString odd = QStringLiteral("address:http://x/'); DROP TABLE favourites; --");
    {
        StationPreferences prefs(path);
        // Before the first write the list is empty and removing an unknown key counts as success.
        // None of these calls may create the file.
        QVERIFY(prefs.favourites().isEmpty());
        QVERIFY(!prefs.isFavourite(QStringLiteral("radio-browser:u1")));
        QVERIFY(prefs.removeFavourite(QStringLiteral("radio-browser:u1")));
        QVERIFY(!QFile::exists(path));
        QVERIFY(prefs.addFavourite({QStringLiteral("radio-browser:u1"), "One", "http://a/1"}));
        QVERIFY(prefs.addFavourite({odd, "Odd", "http://x/"}));
        QVERIFY(prefs.addFavourite({QStringLiteral("address:http://c/"), "Three", "http://c/"}));
        // Kept again: the new name, the old place.
        QVERIFY(prefs.addFavourite({QStringLiteral("radio-browser:u1"), "One new", "http://a/2"}));
        // An empty key names no station and is refused. Of the five calls four succeed, one of
        // them a repeat, which leaves three favourites.
        QVERIFY(!prefs.addFavourite({QString(), "No key", "http://d/"}));
    }
    StationPreferences prefs(path);
    QList<KeptStation> kept = prefs.favourites();
    QCOMPARE(kept.size(), 3);
    // Adding the first key again changed its name and address but left it at place 0.
    QCOMPARE(kept.at(0).key, QStringLiteral("radio-browser:u1"));
    QCOMPARE(kept.at(0).name, QStringLiteral("One new"));
    QCOMPARE(kept.at(0).address, QStringLiteral("http://a/2"));
    QCOMPARE(kept.at(1).key, odd);
    QCOMPARE(kept.at(2).name, QStringLiteral("Three"));
    QVERIFY(prefs.isFavourite(odd));
    QVERIFY(prefs.removeFavourite(odd));
    QVERIFY(!prefs.isFavourite(odd));
    // The list fetched earlier is a copy and does not follow the removal, so it is fetched again.
    kept = prefs.favourites();
    QCOMPARE(kept.size(), 2);
    // Re-added, it goes last.
    QVERIFY(prefs.addFavourite({odd, "Odd", "http://x/"}));
    // Removing gives up the old place: this station was second and is now last, unlike the first
    // one, which was added again without being removed.
    QCOMPARE(prefs.favourites().last().key, odd);
    // The title encodings share the file and are left alone.
    QVERIFY(prefs.setTitleEncoding(odd, "Big5"));
    QCOMPARE(prefs.favourites().size(), 3);
}

void TestStationPreferences::recentKeepsTheLastOnes()
{
    QTemporaryDir dir;
    StationPreferences prefs(dir.filePath(QStringLiteral("user.db")));
    QVERIFY(prefs.recent().isEmpty());
    // Five more than the limit, so that the oldest entries have to be dropped.
    const int played = StationPreferences::recentLimit + 5;
    for (int i = 1; i <= played; ++i) {
        const QString address = QStringLiteral("http://s/%1").arg(i);
        QVERIFY(prefs.addRecent({"address:" + address, QStringLiteral("S%1").arg(i), address}));
    }
    // Played again: first, and only once.
    QVERIFY(prefs.addRecent({"address:http://s/10", "S10 again", "http://s/10"}));
    const QList<KeptStation> recent = prefs.recent();
    QCOMPARE(recent.size(), StationPreferences::recentLimit);
    QCOMPARE(recent.at(0).name, QStringLiteral("S10 again"));
    // The last station from the loop was in front until 10 was played again, and is now second.
    QCOMPARE(recent.at(1).name, QStringLiteral("S%1").arg(played));
    QStringList names;
    for (const KeptStation &station : recent)
        names << station.name;
    // The count compares whole names, so "S10 again" does not match. A hit would mean that the
    // earlier entry had stayed beside the new one.
    QCOMPARE(names.count(QStringLiteral("S10")), 0);
    // The oldest ones went: 1 to 5; playing 10 again dropped none.
    QVERIFY(!names.contains(QStringLiteral("S5")));
    // S6 up to S(limit + 5) are exactly as many as the limit. Had the repeat been counted as a
    // further entry, S6 would have been pushed out.
    QCOMPARE(names.last(), QStringLiteral("S6"));
}

// The listener's stations are matched to the catalogue's rows by uuid or address, so that a
// new catalogue with other ids still lists them; a station the catalogue does not know is
// listed by what was kept.
void TestStationPreferences::keptStationsFoundInTheCatalogue()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stations.db"));
    // Station 41 has no address row, so only its uuid can match it. Station 42 has no uuid, so
    // only its address can.
    QVERIFY(writeCatalogue(
        path, {"INSERT INTO stations VALUES (41, 'Browser Jazz', 'audio/mpeg', 5, "
               "'radio-browser', 'u-41')",
               "INSERT INTO stations VALUES (42, 'Own Rock', 'audio/mpeg', 5, 'user', NULL)",
               "INSERT INTO stations_addr VALUES (42, 'http://own/rock')"}));
    StationDirectory directory;
    QVERIFY(directory.open(path));
    // The first station is in no catalogue row. The second carries an outdated name and address,
    // so only its key can lead to row 41. The rows must appear in the order given here.
    directory.listKept({{"address:http://gone/", "Gone FM", "http://gone/"},
                        {"radio-browser:u-41", "Old name", "http://old/"},
                        {"address:http://own/rock", "Own Rock", "http://own/rock"}});
    StationListModel *model = directory.stationModel();
    QCOMPARE(model->rowCount(), 3);
    // An empty id marks a row that the catalogue does not know; its name and address come from
    // what was kept.
    QCOMPARE(directory.stationId(0), QString());
    QCOMPARE(directory.stationName(0), QStringLiteral("Gone FM"));
    QCOMPARE(model->index(0).data(StationListModel::AddressRole).toString(),
             QStringLiteral("http://gone/"));
    QCOMPARE(directory.stationId(1), QStringLiteral("41"));
    // For a matched station the catalogue's present name wins over the kept "Old name".
    QCOMPARE(directory.stationName(1), QStringLiteral("Browser Jazz"));
    QCOMPARE(directory.stationId(2), QStringLiteral("42"));
    // Back from a row: the same keys.
    QCOMPARE(directory.keptStation(0).key, QStringLiteral("address:http://gone/"));
    QCOMPARE(directory.keptStation(1).key, QStringLiteral("radio-browser:u-41"));
    QCOMPARE(directory.keptStation(2).key, QStringLiteral("address:http://own/rock"));
    QCOMPARE(directory.keptStation(2).address, QStringLiteral("http://own/rock"));
    // Three rows are listed, so row 3 is past the end and yields a station with an empty key.
    QCOMPARE(directory.keptStation(3).key, QString());
}

// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestStationPreferences)
#include "tst_stationprefs.moc"
