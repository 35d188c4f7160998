/*
 * Checks the full-text station search at three levels: the turning of typed text into a query, the
 * search over an index built from a catalogue, and the directory that shows the results in its
 * model. A catalogue is written first, prepare() brings the index file in line with it, and
 * search() then fills a list of rows. The test object has one temporary folder for all its tests;
 * several share stations.db, written at the start, while tests that need another catalogue mostly
 * use file names of their own.
 */
#include "directory/stationdirectory.h"
#include "directory/stationsearch.h"
#include "tests/support/testmode.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

struct Station {
    int id;
    QString name;
    QString genres; // ';'-separated
    int popularity;
    QString tags;
    QString country;
    QString language;
    QString format = QStringLiteral("audio/mpeg");
};

// A catalogue with the optional columns tags, country, language and bitrate (withExtras), or
// with only the columns every catalogue has.
bool writeCatalogue(const QString &path, const QList<Station> &stations, bool withExtras = true)
{
    // Lets a test write the same path again: the CREATE TABLE statements would fail on a file that
    // already has the tables.
    QFile::remove(path);
    const QString name = QStringLiteral("tst_stationsearch_writer");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec("CREATE TABLE genres (id INTEGER PRIMARY KEY, genre TEXT)");
        ok = ok && q.exec("CREATE TABLE stations_genres (genre_id INTEGER, station_id INTEGER)");
        ok = ok && q.exec(withExtras ? "CREATE TABLE stations (id INTEGER PRIMARY KEY, name TEXT, "
                                       "format TEXT, popularity INTEGER, tags TEXT, "
                                       "country TEXT, language TEXT, bitrate INTEGER)"
                                     : "CREATE TABLE stations (id INTEGER PRIMARY KEY, name TEXT, "
                                       "format TEXT, popularity INTEGER)");
        // Stays empty, as these tests ask for no addresses; searching and listing have to work
        // without them.
        ok = ok && q.exec("CREATE TABLE stations_addr (station_id INTEGER, url TEXT)");
        QMap<QString, int> genres;
        for (const Station &s : stations) {
            // The statement has to fit the table made above: seven bound values and the fixed
            // bitrate 128 for eight columns, or four values for four. The values are bound by
            // position, so their order is the column order.
            q.prepare(withExtras ? "INSERT INTO stations VALUES (?, ?, ?, ?, ?, ?, ?, 128)"
                                 : "INSERT INTO stations VALUES (?, ?, ?, ?)");
            q.addBindValue(s.id);
            q.addBindValue(s.name);
            q.addBindValue(s.format);
            q.addBindValue(s.popularity);
            if (withExtras) {
                q.addBindValue(s.tags);
                q.addBindValue(s.country);
                q.addBindValue(s.language);
            }
            ok = ok && q.exec();
            for (const QString &genre : s.genres.split(u';', Qt::SkipEmptyParts)) {
                if (!genres.contains(genre)) {
                    // The size is read before the insertion, so ids run from 1: for
                    // "Rock;Eclectic" Rock becomes 1 and Eclectic 2, and a later station with Rock
                    // links to 1 again.
                    genres.insert(genre, int(genres.size()) + 1);
                    q.prepare("INSERT INTO genres VALUES (?, ?)");
                    q.addBindValue(genres.value(genre));
                    q.addBindValue(genre);
                    ok = ok && q.exec();
                }
                q.prepare("INSERT INTO stations_genres VALUES (?, ?)");
                q.addBindValue(genres.value(genre));
                q.addBindValue(s.id);
                ok = ok && q.exec();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Many expected lists below depend on these rows. Stations 5 and 6 carry query operators and
// quotes in their names, 3 and 8 accents. Rock AAC is the most popular but not MP3, so it would
// come first in a search for rock if the format rule failed. Adding a row can change the results
// of short prefixes such as r.
const QList<Station> stations = {
    {1, "Radio Paradise", "Rock;Eclectic", 500, "eclectic,rock,indie", "US", "english"},
    {2, "Jazz Lounge", "Jazz", 300, "smooth jazz,lounge", "DE", "german"},
    {3, "Café Français", "Chanson", 200, "chanson", "FR", "french"},
    {4, "Rock Antenne", "Rock", 900, "rock,classic rock", "DE", "german"},
    {5, "AND OR NOT", "Misc", 10, "", "", ""},
    {6, "Quote \"Radio\"", "Misc", 5, "", "", ""},
    {7, "Rock AAC", "Rock", 1000, "rock", "DE", "german", "audio/aacp"},
    {8, "Nihon Hōsō", "Pop", 50, "j-pop", "JP", "japanese"},
};

QStringList names(const QList<StationRow> &rows)
{
    QStringList out;
    for (const StationRow &row : rows)
        out << row.name;
    return out;
}

} // namespace

class TestStationSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void query_data();
    void query();
    void search_data();
    void search();
    void limitKeepsTheMostPopular();
    void formatsListedByOption_data();
    void formatsListedByOption();
    void catalogueWithoutOptionalColumns();
    void foundRowsCarryTheirLogo();
    void changedCatalogueIsIndexedAgain();
    void missingCatalogueFails();
    void damagedIndexIsMadeAnew();
    void directorySearchListsAndReturns();

private:
    // Removed with the test object, so files made by one test stay for later ones; index.db, for
    // example, is used by search() and limitKeepsTheMostPopular().
    QTemporaryDir dir;
};

void TestStationSearch::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(writeCatalogue(dir.filePath("stations.db"), stations));
}

void TestStationSearch::query_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("query");
    // Each word is put in quotes, which makes it plain text, with a star after the closing quote,
    // which makes it a prefix: rock also finds Rocket.
    QTest::newRow("one word") << "rock"
                              << "\"rock\"*";
    QTest::newRow("words and spaces") << "  jazz   lounge "
                                      << "\"jazz\"* \"lounge\"*";
    QTest::newRow("operators are words") << "a AND b OR NOT"
                                         << "\"a\"* \"AND\"* \"b\"* \"OR\"* \"NOT\"*";
    // Inside a quoted string a quote is written twice; a single one would end the string early and
    // leave a malformed query.
    QTest::newRow("quote doubled") << "say\"hi"
                                   << "\"say\"\"hi\"*";
    // The typed star stays inside the quotes as text; only the added one outside has a meaning.
    QTest::newRow("star and caret") << "ro* ^x"
                                    << "\"ro*\"* \"^x\"*";
    QTest::newRow("column filter") << "name:rock"
                                   << "\"name:rock\"*";
    QTest::newRow("brackets") << "NEAR(a b)"
                              << "\"NEAR(a\"* \"b)\"*";
    // None of these words has a letter, so all are dropped and the query is empty; b) above is
    // kept whole because it has one.
    QTest::newRow("only punctuation") << "\" * - ( )"
                                      << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("tab and newline") << "a\tb\nc"
                                     << "\"a\"* \"b\"* \"c\"*";
}

void TestStationSearch::query()
{
    QFETCH(QString, typed);
    QFETCH(QString, query);
    QCOMPARE(ftsQuery(typed), query);
}

void TestStationSearch::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("name, most popular first")
        << "rock" << QStringList{"Rock Antenne", "Radio Paradise"};
    QTest::newRow("prefix") << "parad" << QStringList{"Radio Paradise"};
    QTest::newRow("genre") << "chanson" << QStringList{"Café Français"};
    QTest::newRow("tag") << "indie" << QStringList{"Radio Paradise"};
    QTest::newRow("country") << "fr" << QStringList{"Café Français"};
    QTest::newRow("language") << "german" << QStringList{"Rock Antenne", "Jazz Lounge"};
    // The words may match in different columns: german is the language, jazz is in name, genre and
    // tags.
    QTest::newRow("every word somewhere") << "german jazz" << QStringList{"Jazz Lounge"};
    QTest::newRow("words in no one station") << "jazz paradise" << QStringList{};
    QTest::newRow("any case") << "JAZZ" << QStringList{"Jazz Lounge"};
    QTest::newRow("without accents") << "cafe francais" << QStringList{"Café Français"};
    QTest::newRow("with accents") << "Hōsō" << QStringList{"Nihon Hōsō"};
    QTest::newRow("operators as text") << "and or not" << QStringList{"AND OR NOT"};
    // NOT is a word to be found just like rock, and no rock station has a word starting with it,
    // so nothing is left.
    QTest::newRow("NOT does not exclude") << "rock NOT" << QStringList{};
    QTest::newRow("quote in the text")
        << "\"radio\"" << QStringList{"Radio Paradise", "Quote \"Radio\""};
    QTest::newRow("unclosed quote") << "quote \"rad" << QStringList{"Quote \"Radio\""};
    // Read as the text name followed by rock, which no station has, and not as a search for rock
    // in the name column.
    QTest::newRow("column filter is text") << "name:rock" << QStringList{};
    QTest::newRow("star alone") << "*" << QStringList{};
    QTest::newRow("hyphenated tag") << "j-pop" << QStringList{"Nihon Hōsō"};
    QTest::newRow("not MP3 is not listed without the option") << "aac" << QStringList{};
}

void TestStationSearch::search()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    StationSearch search(dir.filePath("index.db"));
    QVERIFY2(search.prepare(dir.filePath("stations.db")), qPrintable(search.errorText()));
    // Starts with a leftover row: a successful search replaces the list, so the cases that find
    // nothing must end with it empty.
    QList<StationRow> rows{{"stale", "stale"}};
    QVERIFY2(search.search(typed, 100, &rows), qPrintable(search.errorText()));
    QCOMPARE(names(rows), found);
    for (const StationRow &row : rows) {
        QCOMPARE(row.format, QStringLiteral("audio/mpeg"));
        QCOMPARE(row.bitrate, 128);
    }
}

void TestStationSearch::limitKeepsTheMostPopular()
{
    StationSearch search(dir.filePath("index.db"));
    QVERIFY(search.prepare(dir.filePath("stations.db")));
    QList<StationRow> rows;
    // Matches stations 4, 1 and 6, and also 7 with popularity 1000. The limit counts after sorting
    // and after the format rule, so 7 must not take one of the two places, and 6 with popularity 5
    // is the one cut off.
    QVERIFY(search.search("r", 2, &rows));
    QCOMPARE(names(rows), QStringList({"Rock Antenne", "Radio Paradise"}));
    QCOMPARE(rows.first().id, QStringLiteral("4"));
    QCOMPARE(rows.first().country, QStringLiteral("DE"));
}

// The search lists what the genre lists list: MP3 always, AAC, AAC+ and HLS with their option,
// and never a format the player cannot play.
void TestStationSearch::formatsListedByOption_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("listedWithout");
    QTest::addColumn<bool>("listedWith");
    QTest::newRow("MP3") << "audio/mpeg" << true << true;
    QTest::newRow("AAC") << "audio/aac" << false << true;
    QTest::newRow("AAC+") << "audio/aacp" << false << true;
    QTest::newRow("HLS") << "application/vnd.apple.mpegurl" << false << true;
    QTest::newRow("Ogg, without its own option") << "audio/ogg" << false << false;
    QTest::newRow("no format") << "" << false << false;
}

void TestStationSearch::formatsListedByOption()
{
    QFETCH(QString, format);
    QFETCH(bool, listedWithout);
    QFETCH(bool, listedWith);
    const QString path = dir.filePath("formats.db");
    // The probe has the format under test; the reference is MP3 and must be found in each case, so
    // a search that finds nothing at all cannot pass for a filtered one. Popularity 10 before 5
    // fixes the order.
    QVERIFY(writeCatalogue(path, {{1, "Formats Probe", "Test", 10, "", "", "", format},
                                  {2, "Formats Reference", "Test", 5, "", "", ""}}));
    const auto expected = [](bool listed) {
        return listed ? QStringList{"Formats Probe", "Formats Reference"}
                      : QStringList{"Formats Reference"};
    };

    StationSearch search(dir.filePath("formats-index.db"));
    QVERIFY2(search.prepare(path, true), qPrintable(search.errorText()));
    QList<StationRow> rows;
    // The index is prepared once and asked with both settings: the format rule is applied when
    // searching, so a changed option needs no new index.
    for (const bool withAac : {false, true}) {
        QVERIFY2(search.search("formats", 10, &rows, withAac), qPrintable(search.errorText()));
        QCOMPARE(names(rows), expected(withAac ? listedWith : listedWithout));
    }
    // Ogg stations are listed by an option of their own.
    QVERIFY2(search.search("formats", 10, &rows, false, true), qPrintable(search.errorText()));
    // For audio/ogg the expectation turns from false to true; for the others it is the one without
    // options, as AAC is off again in this call.
    QCOMPARE(names(rows), expected(listedWithout || format == QLatin1String("audio/ogg")));

    // The genre list of the same catalogue lists the same stations, and turning the option
    // over lists the search shown again by the new rule.
    StationDirectory directory;
    directory.setSearchIndexPath(dir.filePath("formats-directory-index.db"));
    QVERIFY(directory.open(path));
    // Ends with false, so the search after the loop starts with AAC off.
    for (const bool withAac : {true, false}) {
        directory.setListAac(withAac);
        QVERIFY(directory.listGenre("Test"));
        QCOMPARE(names(directory.stationModel()->stationRows()),
                 expected(withAac ? listedWith : listedWithout));
    }
    QVERIFY(directory.search("formats"));
    QCOMPARE(names(directory.stationModel()->stationRows()), expected(listedWithout));
    // No second search() here: the setter itself runs the kept text again under the new rule.
    directory.setListAac(true);
    QCOMPARE(directory.searchedText(), QStringLiteral("formats"));
    QCOMPARE(names(directory.stationModel()->stationRows()), expected(listedWith));
}

void TestStationSearch::catalogueWithoutOptionalColumns()
{
    const QString path = dir.filePath("plain.db");
    QVERIFY(writeCatalogue(path, stations, false));
    StationSearch search(dir.filePath("plain-index.db"));
    QVERIFY2(search.prepare(path), qPrintable(search.errorText()));
    QList<StationRow> rows;
    QVERIFY(search.search("jazz", 10, &rows));
    QCOMPARE(names(rows), QStringList({"Jazz Lounge"}));
    QCOMPARE(rows.first().bitrate, 0);
    // A tag is nowhere in such a catalogue.
    QVERIFY(search.search("indie", 10, &rows));
    QVERIFY(rows.isEmpty());
}

void TestStationSearch::foundRowsCarryTheirLogo()
{
    const QString path = dir.filePath("logos.db");
    QVERIFY(writeCatalogue(path, stations));
    {
        // The logo is one more optional column, added here since writeCatalogue() does not make
        // it. It has to be in the file before prepare() is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "logos");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("ALTER TABLE stations ADD COLUMN favicon TEXT"));
        QVERIFY(q.exec("UPDATE stations SET favicon = 'https://127.0.0.1/logo.png' WHERE id = 4"));
        // Not a web address: the station must still be found, but with an empty logo.
        QVERIFY(q.exec("UPDATE stations SET favicon = 'javascript:alert(1)' WHERE id = 1"));
        db.close();
    }
    QSqlDatabase::removeDatabase("logos");
    StationSearch search(dir.filePath("logos-index.db"));
    QVERIFY2(search.prepare(path), qPrintable(search.errorText()));
    QList<StationRow> rows;
    QVERIFY(search.search("rock", 10, &rows));
    QCOMPARE(names(rows), QStringList({"Rock Antenne", "Radio Paradise"}));
    QCOMPARE(rows.at(0).logo, QStringLiteral("https://127.0.0.1/logo.png"));
    QVERIFY(rows.at(1).logo.isEmpty());
}

// A station list update writes a new file: the index follows it, also across a restart that
// finds the index file from before.
void TestStationSearch::changedCatalogueIsIndexedAgain()
{
    const QString path = dir.filePath("changing.db");
    const QString index = dir.filePath("changing-index.db");
    QVERIFY(writeCatalogue(path, {{1, "Old Station", "Rock", 1, "", "", ""}}));
    QList<StationRow> rows;
    {
        // The block closes the index before the next object opens the same file, which stands for
        // a restart.
        StationSearch search(index);
        QVERIFY(search.prepare(path));
        QVERIFY(search.search("station", 10, &rows));
        QCOMPARE(names(rows), QStringList({"Old Station"}));
    }
    {
        // The same file again: the index from before is used as it is.
        StationSearch search(index);
        QVERIFY(search.prepare(path));
        QCOMPARE(search.size(), 1);
    }
    // Station 1 keeps its id but changes its name, so an index left as it was would still give Old
    // Station and lack the second.
    QVERIFY(writeCatalogue(path, {{1, "New Station", "Rock", 1, "", "", ""},
                                  {2, "Second Station", "Rock", 2, "", "", ""}}));
    StationSearch search(index);
    QVERIFY(search.prepare(path));
    QVERIFY(search.search("station", 10, &rows));
    QCOMPARE(names(rows), QStringList({"Second Station", "New Station"}));
}

void TestStationSearch::missingCatalogueFails()
{
    StationSearch search(dir.filePath("none-index.db"));
    QVERIFY(!search.prepare(dir.filePath("missing.db")));
    QVERIFY(!QFile::exists(dir.filePath("missing.db")));
    // A failed search leaves the caller's rows as they were, while a successful one replaces them.
    QList<StationRow> rows{{"1", "kept"}};
    QVERIFY(!search.search("rock", 10, &rows));
    QCOMPARE(rows.size(), 1);
    // A file that is no catalogue.
    QFile junk(dir.filePath("junk.db"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a database at all, just text");
    junk.close();
    // This file exists, so the refusal has to come from its content: SQLite notices a wrong header
    // only when it first reads the file.
    QVERIFY(!search.prepare(junk.fileName()));
    QVERIFY(!search.errorText().isEmpty());
}

void TestStationSearch::damagedIndexIsMadeAnew()
{
    const QString index = dir.filePath("damaged-index.db");
    QFile file(index);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Filler without an SQLite header, where an index is expected. What the index holds comes from
    // the catalogue, so prepare() can replace the file and still succeed.
    file.write(QByteArray(8192, 'x'));
    file.close();
    StationSearch search(index);
    QVERIFY2(search.prepare(dir.filePath("stations.db")), qPrintable(search.errorText()));
    QList<StationRow> rows;
    QVERIFY(search.search("jazz", 10, &rows));
    QCOMPARE(names(rows), QStringList({"Jazz Lounge"}));
}

void TestStationSearch::directorySearchListsAndReturns()
{
    StationDirectory directory;
    directory.setSearchIndexPath(dir.filePath("directory-index.db"));
    QVERIFY(directory.open(dir.filePath("stations.db")));
    QVERIFY(directory.listGenre("Jazz"));
    QVERIFY(directory.search("rock"));
    QCOMPARE(directory.stationModel()->rowCount(), 2);
    QCOMPARE(directory.stationName(0), QStringLiteral("Rock Antenne"));
    QCOMPARE(directory.stationModel()->index(0).data(StationListModel::DetailRole).toString(),
             QStringLiteral("MP3 \u00b7 128 kbit/s \u00b7 DE"));
    QVERIFY(directory.listedGenre().isEmpty());
    QCOMPARE(directory.searchedText(), QStringLiteral("rock"));
    // Reopening (after an update) runs the search again.
    QVERIFY(writeCatalogue(dir.filePath("stations.db"),
                           stations + QList<Station>{{9, "Rocket FM", "Pop", 2000, "", "", ""}}));
    QVERIFY(directory.open(dir.filePath("stations.db")));
    // The searched text outlives open(), so it can be passed in again. Rocket FM matches the
    // prefix rock and leads with 2000 against 900.
    QVERIFY(directory.search(directory.searchedText()));
    QCOMPARE(directory.stationName(0), QStringLiteral("Rocket FM"));
    // Puts the shared catalogue back without Rocket FM, for tests that expect the rows above.
    QVERIFY(writeCatalogue(dir.filePath("stations.db"), stations));
}

QTEST_GUILESS_MAIN(TestStationSearch)
#include "tst_stationsearch.moc"
