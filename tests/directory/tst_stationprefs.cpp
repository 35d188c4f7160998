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
    const QString name = QStringLiteral("tst_stationprefs_catalogue");
    bool ok = false;
    {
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
        for (const QString &statement : statements)
            ok = ok && query.exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

class Catalogue
{
public:
    explicit Catalogue(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
    }
    ~Catalogue()
    {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    Q_DISABLE_COPY(Catalogue)
    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }

private:
    const QString name = QStringLiteral("tst_stationprefs_read");
};

} // namespace

class TestStationPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void keptAcrossInstances();
    void readingCreatesNothing();
    void backToAutomatic();
    void unwritableFolder();
    void keyOutlivesAnUpdate();
    void stationKeys_data();
    void stationKeys();
};

void TestStationPreferences::keptAcrossInstances()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/user.db"));
    {
        StationPreferences prefs(path);
        QVERIFY(prefs.setTitleEncoding(QStringLiteral("address:http://a/"), "windows-1251"));
        QVERIFY(prefs.setTitleEncoding(QStringLiteral("radio-browser:u1"), "Shift_JIS"));
        QVERIFY(prefs.setTitleEncoding(QStringLiteral("address:http://a/"), "KOI8-R"));
    }
    StationPreferences again(path);
    QCOMPARE(again.titleEncoding(QStringLiteral("address:http://a/")), QByteArray("KOI8-R"));
    QCOMPARE(again.titleEncoding(QStringLiteral("radio-browser:u1")), QByteArray("Shift_JIS"));
    QCOMPARE(again.titleEncoding(QStringLiteral("address:http://b/")), QByteArray());
    // A key that holds SQL is only a key.
    const QString odd = QStringLiteral("address:http://x/'); DROP TABLE station_settings; --");
    QVERIFY(again.setTitleEncoding(odd, "Big5"));
    QCOMPARE(again.titleEncoding(odd), QByteArray("Big5"));
    QCOMPARE(again.titleEncoding(QStringLiteral("radio-browser:u1")), QByteArray("Shift_JIS"));
}

void TestStationPreferences::readingCreatesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.db"));
    StationPreferences prefs(path);
    QCOMPARE(prefs.titleEncoding(QStringLiteral("address:http://a/")), QByteArray());
    QVERIFY(prefs.setTitleEncoding(QStringLiteral("address:http://a/"), QByteArray()));
    QVERIFY(!QFile::exists(path));
}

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
        Catalogue before(catalogue);
        QVERIFY(
            prefs.setTitleEncoding(stationKey(before.db(), QStringLiteral("1")), "windows-1251"));
        QVERIFY(prefs.setTitleEncoding(stationKey(before.db(), QStringLiteral("2")), "Big5"));
    }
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
    QCOMPARE(prefs.titleEncoding(stationKey(after.db(), QStringLiteral("9"))), QByteArray("Big5"));
    QCOMPARE(prefs.titleEncoding(stationKey(after.db(), QStringLiteral("7"))), QByteArray());
}

void TestStationPreferences::stationKeys_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");
    QTest::newRow("radio-browser station") << "1"
                                           << "radio-browser:uuid-a";
    QTest::newRow("radio-browser station without uuid") << "2"
                                                        << "address:http://b/";
    QTest::newRow("classic station") << "3"
                                     << "address:http://c/";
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
    Catalogue c(catalogue);
    QCOMPARE(stationKey(c.db(), id), key);
}

QTEST_MAIN(TestStationPreferences)
#include "tst_stationprefs.moc"
