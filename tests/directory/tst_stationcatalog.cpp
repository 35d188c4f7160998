/*
 * Runs the catalogue queries against small SQLite databases held in memory: the stations of a
 * genre, the address of a station and its origin, and besides them the quoting of text for SQL. A
 * test builds a Catalogue from a list of statements, hands its connection to the function under
 * test and compares what comes back. Results often start out holding a stale value, which shows
 * whether a query replaced it or left it alone. The queries answer false and set the error when
 * they fail; finding nothing is a success with an empty or default result.
 */
#include "directory/stationcatalog.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

namespace
{

// A private in-memory catalogue on a named connection; the functions under test take the
// connection as a parameter, so the default connection is never involved.
class Catalogue
{
public:
    explicit Catalogue(const QStringList &statements)
    {
        // Every catalogue gets a fresh connection name. Adding a connection under a name in use
        // would replace the earlier one, and logoAddresses() has two catalogues alive at once.
        static int serial = 0;
        m_name = QStringLiteral("tst_stationcatalog_%1").arg(++serial);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        // Such a database belongs to its connection alone and vanishes when that is closed, so no
        // test sees the rows of another.
        db.setDatabaseName(QStringLiteral(":memory:"));
        m_ok = db.open();
        QSqlQuery query(db);
        for (const QString &statement : statements) {
            // A failing statement does not stop the rest; it is logged and remembered, and the
            // tests check ok() before they query.
            if (!query.exec(statement)) {
                qWarning() << statement << query.lastError();
                m_ok = false;
            }
        }
    }
    ~Catalogue()
    {
        {
            // The inner block ends the life of this handle before removeDatabase() runs, as Qt
            // requires: a connection still in use there draws a warning and its queries stop
            // working. The false keeps a closed connection from being opened just to be closed
            // again.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    // A copy would carry the same name, and its destructor would remove the connection that the
    // original still uses.
    Q_DISABLE_COPY(Catalogue)

    bool ok() const { return m_ok; }
    // Each call gives another handle to the same connection. Handles and queries must be gone
    // before the Catalogue is; as locals declared after it, they are.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    // Only the name is kept. A handle held as a member would still be alive when the destructor
    // removes the connection.
    QString m_name;
    bool m_ok = false;
};

// The order matters: brokenCatalogue_data() picks statements by index, 0 for genres, 1 for
// stations, 2 for stations_genres and 3 for stations_addr. It must also stay above the fixture,
// which is built from it when the program starts.
const QStringList schema = {
    QStringLiteral("CREATE TABLE genres(id INTEGER PRIMARY KEY, genre TEXT)"),
    QStringLiteral("CREATE TABLE stations(id INTEGER PRIMARY KEY, name TEXT, format TEXT, "
                   "popularity INTEGER)"),
    QStringLiteral("CREATE TABLE stations_genres(genre_id INTEGER, station_id INTEGER)"),
    QStringLiteral("CREATE TABLE stations_addr(station_id INTEGER, url TEXT)"),
};

// Rock holds stations in every popularity order and the formats that must not be listed.
const QStringList fixture =
    schema +
    QStringList{
        QStringLiteral("INSERT INTO genres VALUES(1, 'Rock'), (2, 'Rock''n''Roll'), (3, 'Jazz'), "
                       "(4, 'Empty'), (5, 'R&B/Urban')"),
        QStringLiteral("INSERT INTO stations VALUES"
                       "(10, 'Low', 'audio/mpeg', 5), (11, 'High', 'audio/mpeg', 900),"
                       "(12, 'Mid', 'audio/mpeg', 50), (13, 'Aac', 'audio/aac', 1000),"
                       "(14, 'Upper', 'AUDIO/MPEG', 2000), (15, 'Rolling', 'audio/mpeg', 7),"
                       "(16, 'Jazzy', 'audio/mpeg', 3), (17, 'Spaced', 'audio/mpeg ', 4000),"
                       "(18, 'Urban', 'audio/mpeg', 1)"),
        QStringLiteral("INSERT INTO stations_genres VALUES(1, 10), (1, 11), (1, 12), (1, 13), "
                       "(1, 14), (1, 17), (2, 15), (3, 12), (3, 16), (5, 18)"),
        QStringLiteral("INSERT INTO stations_addr VALUES(10, 'http://low/'), (11, 'http://high/1'),"
                       "(11, 'http://high/2'), (15, 'http://rolling/')"),
    };

// Joins id and name, for example "11:High", so one list comparison checks content and order
// together and prints readably when it fails.
QStringList listed(const QList<StationRow> &rows)
{
    QStringList out;
    for (const StationRow &row : rows)
        out.append(row.id + QLatin1Char(':') + row.name);
    return out;
}

} // namespace

class TestStationCatalog : public QObject
{
    Q_OBJECT

private slots:
    // Sends QStandardPaths to its test locations, away from the user's own data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void sqlStringQuotes_data();
    void sqlStringQuotes();
    void genreStations_data();
    void genreStations();
    void quotesCannotChangeTheStatement();
    void brokenCatalogue_data();
    void brokenCatalogue();
    void otherColumnTypes();
    void logoAddresses();
    void stationAddress_data();
    void stationAddress();
    void stationOrigin_data();
    void stationOrigin();
};

void TestStationCatalog::sqlStringQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");

    QTest::newRow("plain") << "Rock"
                           << "'Rock'";
    QTest::newRow("quotes doubled") << "Rock'n'Roll"
                                    << "'Rock''n''Roll'";
    // Four quotes: one opens the literal, two stand for the quote itself, one closes it.
    QTest::newRow("only a quote") << "'"
                                  << "''''";
    QTest::newRow("empty") << ""
                           << "''";
    QTest::newRow("spaces kept") << "  Pop  "
                                 << "'  Pop  '";
    QTest::newRow("ampersand and slash") << "R&B/Urban"
                                         << "'R&B/Urban'";
    QTest::newRow("non-ASCII") << QStringLiteral("Caf\u00e9 \u65e5\u672c")
                               << QStringLiteral("'Caf\u00e9 \u65e5\u672c'");
}

void TestStationCatalog::sqlStringQuotes()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    // Quoting needs an open connection but no tables, so no statements are run.
    Catalogue catalogue({});
    QVERIFY(catalogue.ok());
    QCOMPARE(sqlString(catalogue.db(), text), literal);
}

void TestStationCatalog::genreStations_data()
{
    QTest::addColumn<QString>("genre");
    // Rows in the form that listed() gives. Rock is linked to stations 10 to 14 and 17. Of these
    // 13, 14 and 17 fall out by their format although they are the most popular, which leaves 11
    // with 900, 12 with 50 and 10 with 5.
    QTest::addColumn<QStringList>("expected");

    // Most popular first; only exactly "audio/mpeg" (not AUDIO/MPEG, not with a space).
    QTest::newRow("popularity order, MP3 only")
        << "Rock" << QStringList{"11:High", "12:Mid", "10:Low"};
    // Station 12 is linked to Rock as well and must appear under both. Its popularity of 50 puts
    // it before 16 with 3.
    QTest::newRow("station in two genres") << "Jazz" << QStringList{"12:Mid", "16:Jazzy"};
    QTest::newRow("quote in the genre name") << "Rock'n'Roll" << QStringList{"15:Rolling"};
    QTest::newRow("ampersand") << "R&B/Urban" << QStringList{"18:Urban"};
    // A genre without stations and a genre that does not exist give the same answer: success and
    // an empty list.
    QTest::newRow("genre without stations") << "Empty" << QStringList{};
    QTest::newRow("unknown genre") << "Polka" << QStringList{};
    QTest::newRow("names compare exactly") << "rock" << QStringList{};
    QTest::newRow("trailing space") << "Rock " << QStringList{};
    QTest::newRow("empty name") << "" << QStringList{};
}

void TestStationCatalog::genreStations()
{
    QFETCH(QString, genre);
    QFETCH(QStringList, expected);
    Catalogue catalogue(fixture);
    QVERIFY(catalogue.ok());

    // The query must replace the caller's rows and not add to them, or this one would turn up in
    // every result.
    QList<StationRow> rows{{"stale", "stale"}};
    QSqlError error;
    QVERIFY2(queryGenreStations(catalogue.db(), genre, &rows, &error), qPrintable(error.text()));
    QVERIFY(!error.isValid());
    QCOMPARE(listed(rows), expected);
}

void TestStationCatalog::quotesCannotChangeTheStatement()
{
    // Text that would widen the condition or run a second statement if it were pasted in
    // unquoted: it must only ever be compared as a whole with genre names.
    const QStringList attempts = {
        QStringLiteral("x' or '1'='1"),
        QStringLiteral("Rock' or 'a'='a"),
        QStringLiteral("Rock' --"),
        QStringLiteral("'; DROP TABLE stations; --"),
        QStringLiteral("Rock'); DELETE FROM stations; --"),
        QStringLiteral("Rock\\' or 1=1 --"),
        QStringLiteral("Rock") + QChar(0) + QStringLiteral("' or '1'='1"),
    };
    // All attempts run on one catalogue, so damage done by any of them is still there when the
    // stations are counted.
    Catalogue catalogue(fixture);
    QVERIFY(catalogue.ok());
    for (const QString &genre : attempts) {
        // The last attempt starts with "Rock" and a zero character. Cut off at the zero it would
        // name a genre that has stations, so an empty result also shows that the text was not
        // shortened.
        QList<StationRow> rows;
        QSqlError error;
        // A refused statement is acceptable; rows from other genres are not.
        if (queryGenreStations(catalogue.db(), genre, &rows, &error))
            QVERIFY2(rows.isEmpty(), qPrintable(genre));
        else
            QVERIFY(error.isValid());
    }
    QSqlQuery count(catalogue.db());
    QVERIFY(count.exec(QStringLiteral("SELECT count(*) FROM stations")) && count.next());
    // The fixture inserts stations 10 to 18, nine rows; a deletion or a dropped table would show
    // here.
    QCOMPARE(count.value(0).toInt(), 9);

    // And the genre that really has a quote in its name is still found, with nothing else.
    QList<StationRow> rows;
    // The error pointer may be null when the caller has no use for the details.
    QVERIFY(queryGenreStations(catalogue.db(), QStringLiteral("Rock'n'Roll"), &rows, nullptr));
    QCOMPARE(listed(rows), QStringList{"15:Rolling"});
}

void TestStationCatalog::brokenCatalogue_data()
{
    QTest::addColumn<QStringList>("statements");
    // The two queries read different tables, so each row says separately which of them must fail.
    QTest::addColumn<bool>("genreQueryFails");
    QTest::addColumn<bool>("addressQueryFails");

    QTest::newRow("no tables (new empty file)") << QStringList{} << true << true;
    // The address query reads stations_addr and does not need genres, so it still works.
    QTest::newRow("no genres table")
        << QStringList{schema.at(1), schema.at(2), schema.at(3)} << true << false;
    // The reverse case: stations can be listed without the table of addresses, and only the
    // address query fails.
    QTest::newRow("no stations_addr table")
        << QStringList{schema.at(0), schema.at(1), schema.at(2)} << false << true;
    // The listing is sorted by popularity, so a table without that column makes it fail rather
    // than come back unsorted.
    QTest::newRow("no popularity column")
        << QStringList{schema.at(0),
                       QStringLiteral("CREATE TABLE stations(id INTEGER PRIMARY KEY, name TEXT, "
                                      "format TEXT)"),
                       schema.at(2), schema.at(3)}
        << true << false;
    QTest::newRow("no url column")
        << QStringList{schema.at(0), schema.at(1), schema.at(2),
                       QStringLiteral(
                           "CREATE TABLE stations_addr(station_id INTEGER, address TEXT)")}
        << false << true;
    // The view has the expected name but only an id column. Creating it succeeds; the genre query
    // then fails for want of a genre column.
    QTest::newRow("genres is a view of the wrong shape")
        << QStringList{QStringLiteral("CREATE VIEW genres AS SELECT 1 AS id"), schema.at(1),
                       schema.at(2), schema.at(3)}
        << true << false;
}

void TestStationCatalog::brokenCatalogue()
{
    QFETCH(QStringList, statements);
    QFETCH(bool, genreQueryFails);
    QFETCH(bool, addressQueryFails);
    Catalogue catalogue(statements);
    QVERIFY(catalogue.ok());

    const QList<StationRow> before{{"1", "kept"}};
    QList<StationRow> rows = before;
    QSqlError error;
    // The return value and the error must agree: false with a valid error, or true with none.
    QCOMPARE(queryGenreStations(catalogue.db(), QStringLiteral("Rock"), &rows, &error),
             !genreQueryFails);
    QCOMPARE(error.isValid(), genreQueryFails);
    if (genreQueryFails) {
        QVERIFY(!error.text().isEmpty());
        QCOMPARE(listed(rows), listed(before)); // the caller's list is left alone
    }

    QString url = QStringLiteral("untouched");
    // Cleared because the first query may have set it; otherwise an old error could pass for one
    // from the address query.
    error = QSqlError();
    // No station 10 exists in these tables, so success here means only that the query ran. The
    // address is checked just for the failing rows, where it must be left as it was.
    QCOMPARE(queryStationAddress(catalogue.db(), QStringLiteral("10"), &url, &error),
             !addressQueryFails);
    QCOMPARE(error.isValid(), addressQueryFails);
    if (addressQueryFails)
        QCOMPARE(url, QStringLiteral("untouched"));
}

void TestStationCatalog::otherColumnTypes()
{
    // Catalogues made by other tools: text ids, numeric names, real popularity, numeric and
    // NULL addresses. The functions read every column as text.
    Catalogue catalogue({
        QStringLiteral("CREATE TABLE genres(id TEXT, genre TEXT)"),
        QStringLiteral("CREATE TABLE stations(id TEXT, name, format TEXT, popularity REAL)"),
        QStringLiteral("CREATE TABLE stations_genres(genre_id TEXT, station_id TEXT)"),
        QStringLiteral("CREATE TABLE stations_addr(station_id TEXT, url)"),
        QStringLiteral("INSERT INTO genres VALUES('g-1', 'Talk')"),
        QStringLiteral("INSERT INTO stations VALUES('abc', 'Alpha', 'audio/mpeg', 1.5), "
                       "('x''y', 42, 'audio/mpeg', 2.5), ('nul', NULL, 'audio/mpeg', 0)"),
        QStringLiteral("INSERT INTO stations_genres VALUES('g-1', 'abc'), ('g-1', 'x''y'), "
                       "('g-1', 'nul')"),
        QStringLiteral("INSERT INTO stations_addr VALUES('abc', 12345), ('x''y', 'http://q/'), "
                       "('nul', NULL)"),
    });
    QVERIFY(catalogue.ok());

    QList<StationRow> rows;
    QVERIFY(queryGenreStations(catalogue.db(), QStringLiteral("Talk"), &rows, nullptr));
    // Popularity 2.5, 1.5 and 0 gives this order, so fractions count in the sorting. The number 42
    // is read as the text "42", and a NULL name as an empty one, with its station still listed.
    QCOMPARE(listed(rows), (QStringList{"x'y:42", "abc:Alpha", "nul:"}));

    QString url;
    QVERIFY(queryStationAddress(catalogue.db(), QStringLiteral("abc"), &url, nullptr));
    // The url column has no type and holds an integer here, which still arrives as text.
    QCOMPARE(url, QStringLiteral("12345"));
    QVERIFY(queryStationAddress(catalogue.db(), QStringLiteral("x'y"), &url, nullptr));
    QCOMPARE(url, QStringLiteral("http://q/"));
    // Set anew so the next check can tell an address that was cleared from one that was never
    // written.
    url = QStringLiteral("stale");
    QVERIFY(queryStationAddress(catalogue.db(), QStringLiteral("nul"), &url, nullptr));
    QCOMPARE(url, QString()); // a NULL address is no address
}

// The logo address comes with each row when the catalogue has the column, and only a web
// address is taken; a catalogue without the column lists its stations without logos.
void TestStationCatalog::logoAddresses()
{
    Catalogue withLogos(
        schema +
        QStringList{
            QStringLiteral("ALTER TABLE stations ADD COLUMN favicon TEXT"),
            QStringLiteral("INSERT INTO genres VALUES(1, 'Pop')"),
            QStringLiteral("INSERT INTO stations VALUES"
                           "(1, 'Http', 'audio/mpeg', 6, 'http://127.0.0.1/a.png'),"
                           "(2, 'Https', 'audio/mpeg', 5, 'https://127.0.0.1/b.ico'),"
                           "(3, 'Script', 'audio/mpeg', 4, 'javascript:alert(1)'),"
                           "(4, 'File', 'audio/mpeg', 3, 'file:///etc/passwd'),"
                           "(5, 'Data', 'audio/mpeg', 2, 'data:image/png;base64,AAAA'),"
                           "(6, 'None', 'audio/mpeg', 1, NULL)"),
            QStringLiteral("INSERT INTO stations_genres VALUES(1,1),(1,2),(1,3),(1,4),(1,5),(1,6)"),
        });
    QVERIFY(withLogos.ok());
    QList<StationRow> rows;
    QVERIFY(queryGenreStations(withLogos.db(), QStringLiteral("Pop"), &rows, nullptr));
    QStringList logos;
    for (const StationRow &row : rows)
        logos << row.name + u'=' + row.logo;
    // A refused address costs a station its logo and not its place in the list: all six are still
    // there, by falling popularity.
    QCOMPARE(logos, QStringList({"Http=http://127.0.0.1/a.png", "Https=https://127.0.0.1/b.ico",
                                 "Script=", "File=", "Data=", "None="}));

    // The fixture has no favicon column. The list still holds the six rows from before, so a size
    // of 2 also shows that they were replaced.
    Catalogue old(fixture);
    QVERIFY(old.ok());
    QVERIFY(queryGenreStations(old.db(), QStringLiteral("Jazz"), &rows, nullptr));
    QCOMPARE(rows.size(), 2);
    for (const StationRow &row : rows)
        QVERIFY(row.logo.isEmpty());
}

void TestStationCatalog::stationAddress_data()
{
    QTest::addColumn<QString>("stationId");
    // A list, because a station may have several addresses and the query promises only one of
    // them, not which.
    QTest::addColumn<QStringList>("acceptable");

    // The id is passed as text while the column is an integer. SQLite converts text that looks
    // like a number before it compares, so "10" matches 10.
    QTest::newRow("one address") << "10" << QStringList{"http://low/"};
    QTest::newRow("several addresses: one of them")
        << "11" << QStringList{"http://high/1", "http://high/2"};
    // A station without an address and an id that does not exist look alike to the caller: success
    // and an empty address.
    QTest::newRow("listed station without address") << "12" << QStringList{""};
    QTest::newRow("unknown station") << "999" << QStringList{""};
    // It starts with the id of a station that has an address. Pasted into the statement it would
    // match every row; as a bound value it is compared whole and matches none.
    QTest::newRow("bound, not pasted") << "10 OR 1=1" << QStringList{""};
    QTest::newRow("quote in the id") << "10' OR '1'='1" << QStringList{""};
    QTest::newRow("empty id") << "" << QStringList{""};
}

void TestStationCatalog::stationAddress()
{
    QFETCH(QString, stationId);
    QFETCH(QStringList, acceptable);
    Catalogue catalogue(fixture);
    QVERIFY(catalogue.ok());

    // Must be overwritten even when nothing is found, or the caller would go on with the address
    // of an earlier station.
    QString url = QStringLiteral("stale");
    QSqlError error;
    QVERIFY2(queryStationAddress(catalogue.db(), stationId, &url, &error),
             qPrintable(error.text()));
    QVERIFY2(acceptable.contains(url), qPrintable(url));
}

void TestStationCatalog::stationOrigin_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("stationId");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("uuid");

    // The added columns come after popularity, so the last two values of each station are its
    // source and its uuid.
    const QStringList withOrigins =
        schema + QStringList{
                     QStringLiteral("ALTER TABLE stations ADD COLUMN source TEXT"),
                     QStringLiteral("ALTER TABLE stations ADD COLUMN uuid TEXT"),
                     QStringLiteral("INSERT INTO stations VALUES"
                                    "(1, 'Demo', 'audio/mpeg', 1, 'classic', NULL),"
                                    "(2, 'Jazz', 'audio/mpeg', 9, 'radio-browser', "
                                    "'0f2a6c1e-5b1d-4c8e-9a31-2d7e6b5c4a01'),"
                                    "(3, 'Mine', 'audio/mpeg', 5, 'user', NULL),"
                                    "(4, 'Unsaid', 'audio/mpeg', 5, NULL, NULL)"),
                 };
    QTest::newRow("classic") << withOrigins << "1" << true << "classic"
                             << "";
    QTest::newRow("radio-browser with its uuid") << withOrigins << "2" << true << "radio-browser"
                                                 << "0f2a6c1e-5b1d-4c8e-9a31-2d7e6b5c4a01";
    QTest::newRow("user") << withOrigins << "3" << true << "user"
                          << "";
    // A NULL source reads as "classic", the same as a station that was given that source outright.
    QTest::newRow("no source recorded") << withOrigins << "4" << true << "classic"
                                        << "";
    // An id that is not in the catalogue is no failure either; it gets the default source and no
    // uuid.
    QTest::newRow("unknown station") << withOrigins << "99" << true << "classic"
                                     << "";
    QTest::newRow("bound, not pasted") << withOrigins << "3 OR 1=1" << true << "classic"
                                       << "";
    // This catalogue has neither a source nor a uuid column. That counts as success with the
    // defaults, and not as an error.
    QTest::newRow("catalogue from before origins") << fixture << "10" << true << "classic"
                                                   << "";
    // The two columns are optional independently of each other: the source is read even though
    // there is no uuid column.
    QTest::newRow("source column only")
        << schema + QStringList{QStringLiteral("ALTER TABLE stations ADD COLUMN source TEXT"),
                                QStringLiteral("INSERT INTO stations VALUES(1, 'A', 'audio/mpeg', "
                                               "1, 'user')")}
        << "1" << true << "user"
        << "";
    // The stations table itself is not optional. This is the one row that must fail, and its
    // expected source and uuid are not looked at.
    QTest::newRow("no stations table") << QStringList{} << "1" << false << ""
                                       << "";
}

void TestStationCatalog::stationOrigin()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, stationId);
    QFETCH(bool, ok);
    QFETCH(QString, source);
    QFETCH(QString, uuid);
    Catalogue catalogue(statements);
    QVERIFY(catalogue.ok());

    StationOrigin origin;
    // Both fields start with a value no row expects. A successful query must therefore write both,
    // clearing the uuid of a station that has none, while a failed one must leave the source
    // alone.
    origin.source = QStringLiteral("stale");
    origin.uuid = QStringLiteral("stale");
    QSqlError error;
    QCOMPARE(queryStationOrigin(catalogue.db(), stationId, &origin, &error), ok);
    if (!ok) {
        QVERIFY(error.isValid());
        QCOMPARE(origin.source, QStringLiteral("stale")); // left as it was
        return;
    }
    QCOMPARE(origin.source, source);
    QCOMPARE(origin.uuid, uuid);
}

QTEST_MAIN(TestStationCatalog)
#include "tst_stationcatalog.moc"
