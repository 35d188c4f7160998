// Runs the built tunecatch-catalog on inputs made here and reads back what it wrote.

#include "directory/stationcatalog.h"
#include "tests/support/nginxserver.h"
#include "tunecatchversion.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace
{

// The defaults describe a run that never completed: exit code -1 and CrashExit match none of the
// codes 0, 1 and 2 the tests expect, so a tool that does not start or hangs fails the check
// instead of passing as a result.
struct Run {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString out;
    QString err;
};

// Runs the tool to its end and collects its two output streams. With the work folder as current
// directory the tests pass bare file names, and the messages can be compared as "in.csv:3: ..."
// without a temporary path in them. A start failure or a timeout returns early with the reason in
// err and the default exit code.
Run runTool(const QStringList &arguments, const QString &workingDirectory)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    // The arguments go to the process as a list, without a shell, so values such as "jazz;Smooth
    // Jazz" need no quoting.
    process.start(QStringLiteral(TUNECATCH_CATALOG_TOOL), arguments);
    Run run;
    if (!process.waitForStarted(10000)) {
        run.err = process.errorString();
        return run;
    }
    // Closing standard input gives the tool end-of-file at once, so that it could not sit waiting
    // for input until the timeout.
    process.closeWriteChannel();
    // QProcess keeps reading both output pipes while it waits, so a long list of warnings cannot
    // fill a pipe and block the tool. After two minutes the process is killed and then waited for
    // again, so that it is gone before the QProcess object is destroyed.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished(5000);
        run.err = QStringLiteral("timed out");
        return run;
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Replaces the file if it exists. The checks inside return from this helper, not from the calling
// test: a failure is recorded and the caller runs on. The file is closed on return, so the tool
// started next reads the full content.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(content), content.size());
}

// A file that cannot be opened gives the marker text rather than empty bytes, so a deleted output
// file is told apart from an emptied one, and either differs from the content a test expects to
// find unchanged.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The catalogue's stations as "id|name|format|popularity|genres|urls" lines, in id order,
// genres sorted, addresses in stored order.
class CatalogueReader
{
public:
    // Qt keeps connections in a registry by name, and adding a name again replaces the earlier
    // connection. The running number (tst_catalogtool_1, _2, ...) lets several readers be open at
    // once, as syntheticCatalogueIsIndexed() needs when it compares catalogues.
    explicit CatalogueReader(const QString &path)
    {
        static int serial = 0;
        m_name = QStringLiteral("tst_catalogtool_%1").arg(++serial);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // Read-only mode makes opening a missing file fail, where SQLite would otherwise create an
        // empty database, and it keeps the reader from changing the file under test.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_open = db.open();
    }
    // Closes the connection before its name is dropped from Qt's registry. Queries and handles
    // obtained through db() have to be destroyed before the reader; the tests get this by
    // declaring them after it.
    ~CatalogueReader()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // A copy would carry the same connection name, and whichever object was destroyed first would
    // close the connection of the other.
    Q_DISABLE_COPY(CatalogueReader)

    bool isOpen() const { return m_open; }
    // The second argument, false, keeps Qt from trying to open a closed connection again, so a
    // failed open stays visible as a failed query.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    QStringList stations() const
    {
        QStringList lines;
        QSqlQuery query(db());
        if (!query.exec(QStringLiteral(
                "SELECT s.id, s.name, s.format, s.popularity,"
                " (SELECT group_concat(genre, ';') FROM (SELECT g.genre FROM stations_genres sg"
                "   JOIN genres g ON g.id = sg.genre_id WHERE sg.station_id = s.id ORDER BY "
                "g.genre)),"
                " (SELECT group_concat(url, ' ') FROM (SELECT url FROM stations_addr a"
                "   WHERE a.station_id = s.id ORDER BY a.rowid))"
                " FROM stations s ORDER BY s.id"))) {
            // The database error is returned as if it were a station line, so the comparison in
            // the test fails and prints the reason.
            return {QStringLiteral("query failed: ") + query.lastError().text()};
        }
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < 6; ++i)
                fields.append(query.value(i).toString());
            lines.append(fields.join(QLatin1Char('|')));
        }
        return lines;
    }

    // What the program asks to learn how to play a station again; a catalogue without the
    // column counts as 'classic'.
    QString source(qint64 id) const
    {
        // On a catalogue without these columns SQLite refuses the statement at prepare(), and the
        // exec() below then reports failure, which is read as 'classic'. A NULL uuid turns into an
        // empty string, hence results such as "user|".
        QSqlQuery query(db());
        query.prepare(QStringLiteral("SELECT source, uuid FROM stations WHERE id = ?"));
        query.addBindValue(id);
        if (!query.exec())
            return QStringLiteral("classic|");
        if (!query.next())
            return QStringLiteral("<no station>");
        return query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    }

    // Gives the first column of the first row as a number. A failing statement and an empty result
    // both give -1, which no row count can equal.
    qint64 scalar(const QString &statement) const
    {
        QSqlQuery query(db());
        if (!query.exec(statement) || !query.next())
            return -1;
        return query.value(0).toLongLong();
    }

private:
    QString m_name;
    bool m_open = false;
};

const QByteArray csvHeader = "id,name,format,popularity,genres,urls\n";

} // namespace

// Each test writes its inputs into a fresh work folder, runs the tool there as a separate process,
// and judges it by exit code, error text and the files it leaves. The web server and its log
// folder are set up once and shared, so requests from several tests end up in one log.
class TestCatalogTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void helpAndGenreNames();
    void genreNamesMatchTheTree();
    void csvIsReadAsDocumented();
    void refusedInput_data();
    void refusedInput();
    void playlists();
    void radioBrowserJson();
    void radioBrowserMixedFormats();
    void megabyteOfJunk_data();
    void megabyteOfJunk();
    void mergeAddsAfterTheLargestId();
    void mergeRefusesWhatIsNoCatalogue();
    void syntheticCatalogueIsIndexed();
    void bundledCatalogue();
    void sourcesAreRecorded();
    void radioBrowserDownload();
    void radioBrowserFailure_data();
    void radioBrowserFailure();

private:
    // The test process does not run in the work folder, so its own file access needs the full
    // path, while the tool is given the bare name.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Every file in the work folder, so a test can tell that nothing was left behind.
    QStringList files() const
    {
        // Hidden files are included so that a leftover with a leading dot is noticed too. Sorting
        // by name lets tests compare with a literal list, for example in.csv before out.db.
        // Subfolders are not listed.
        return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Replaced by init() before each test function and each data row; assigning a new folder
    // deletes the previous one with its content.
    std::unique_ptr<QTemporaryDir> m_dir;
    NginxServer m_nginx;
    // Kept apart from the work folder because init() replaces that one between tests, while the
    // server writes to its access log for the whole program.
    QTemporaryDir m_logs;
};

// Written in lower case without braces, the form in which the tool stores a station's uuid, so
// source() can be compared with them directly.
const QByteArray stationUuid1 = "0f2a6c1e-5b1d-4c8e-9a31-2d7e6b5c4a01";
const QByteArray stationUuid2 = "7c4e9b2a-0d3f-4e51-8b6a-93f1c2d4e5b2";
const QByteArray stationUuid3 = "b9d81f40-6e2c-47a3-a5d7-1c0e8f3b2a93";

// A page of radio-browser's station search in its documented shape; records are written
// out in full so a reader can see what each one tests.
QByteArray stationRecord(const char *name, const QByteArray &uuid, const char *url,
                         const char *tags, int votes, int clicks, int checkOk = 1)
{
    // The four strings are put in by one arg() call, then each further arg() fills the lowest
    // marker left: votes %5, clicks %6, checkOk %7. The address appears twice, as url and
    // url_resolved. Nothing is escaped for JSON, so the texts passed in must hold no quotes or
    // backslashes, and no percent markers.
    return QStringLiteral(R"({"changeuuid": "", "stationuuid": "%1", "name": "%2", )"
                          R"("url": "%3", "url_resolved": "%3", "codec": "MP3", "bitrate": 128, )"
                          R"("tags": "%4", "votes": %5, "clickcount": %6, "lastcheckok": %7})")
        .arg(QString::fromLatin1(uuid), QString::fromUtf8(name), QString::fromUtf8(url),
             QString::fromUtf8(tags))
        .arg(votes)
        .arg(clicks)
        .arg(checkOk)
        .toUtf8();
}

QByteArray page(const QList<QByteArray> &records)
{
    // Each item has to be a complete JSON value already; this adds the commas and the brackets
    // around them. The spacing is for a reader and carries no meaning in JSON.
    return "[\n  " + records.join(",\n  ") + "\n]\n";
}

// Records shaped like a real answer: MP3 beside AAC, AAC+, HLS and Opus, a malformed
// url_resolved beside a usable url, an expiring token in url_resolved, a record with no usable
// address at all, tags separated by semicolons, and a lone "smooth".
const QString mixedFixture =
    QStringLiteral(TUNECATCH_SOURCE_DIR "/tests/tools/radio-browser-mixed.json");

// Two records, which is the page size the downloads use, so this counts as a full page and the
// tool asks for the next. It must stay below the uuid constants, since globals of one file are
// initialised in the order they are written.
const QByteArray firstPage =
    page({stationRecord("Night Owl Jazz", stationUuid1, "http://jazz.example/live",
                        "jazz,Smooth Jazz", 120, 45),
          stationRecord("Beat Street", stationUuid2, "https://beat.example:8443/mp3", "HipHop,nyc",
                        80, 1000)});

void TestCatalogTool::initTestCase()
{
    // This setting covers the test process itself; it is not passed on to the tool, which runs as
    // a process of its own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_logs.isValid());
    // Scenarios live side by side under their own path; the page is picked by its offset.
    // The combined log format carries each request's User-Agent.
    m_nginx.addFile(QStringLiteral("ok/offset-0.json"), firstPage);
    // "Dead Air" has lastcheckok 0 and is left out. "Polka Palace" has no uuid and an empty
    // url_resolved, so its address comes from url and its source is recorded as 'user'. This page
    // therefore adds one station to the two of the first.
    m_nginx.addFile(
        QStringLiteral("ok/offset-2.json"),
        page({stationRecord("Dead Air", "5e0c3a7d-2b4f-4d6a-8e1c-0f9b7a6d5c44",
                            "http://dead.example/", "jazz", 900, 900, 0),
              R"({"stationuuid": "", "name": "Polka Palace", "url": "http://polka.example/",)"
              R"( "url_resolved": "", "codec": "MP3", "bitrate": 64, "tags": "",)"
              R"( "votes": 5, "clickcount": 9, "lastcheckok": 1})"}));
    // Neither record adds a station: the first has an ftp address, the second repeats a uuid from
    // the first page. The page is still full, so the download must go on although its count stays
    // at 3.
    m_nginx.addFile(QStringLiteral("ok/offset-4.json"),
                    page({stationRecord("Bad Address", "3d1f5e7a-9c2b-4a6d-8f0e-1b3c5d7e9f05",
                                        "ftp://files.example/", "jazz", 1, 1),
                          // Moved down a page while we paged: the same station again.
                          stationRecord("Night Owl Jazz", stationUuid1, "http://jazz.example/live",
                                        "jazz", 120, 45)}));
    // One record where two were asked for marks the end of the list. No page is defined for offset
    // 8, and the log check in radioBrowserDownload() shows that it is never requested.
    m_nginx.addFile(
        QStringLiteral("ok/offset-6.json"),
        page({stationRecord("Last One", stationUuid3, "http://last.example/", "Chill Out", 0, 0)}));
    m_nginx.addFile(QStringLiteral("error500/offset-0.json"), firstPage);
    m_nginx.addFile(QStringLiteral("truncated/offset-0.json"), firstPage);
    // The first 150 bytes end inside the first record, so this page is broken JSON after a good
    // first page.
    m_nginx.addFile(QStringLiteral("truncated/offset-2.json"), firstPage.left(150));
    m_nginx.addFile(QStringLiteral("notalist/offset-0.json"), R"({"error": "busy"})");
    m_nginx.addFile(QStringLiteral("empty/offset-0.json"), "[]");
    m_nginx.addFile(QStringLiteral("mixed/offset-0.json"), readBytes(mixedFixture));
    // An exact "location =" takes precedence over a regular expression in nginx, so error500 gets
    // its own rule that fails at offset 2, the second page. For the other scenarios the first path
    // part picks the folder. A scenario or offset without a file gives 404, which the "missing"
    // case relies on.
    QVERIFY2(m_nginx.start(QStringLiteral("access_log %1/access.log combined;\n"
                                          "location = /error500/json/stations/search {\n"
                                          "  if ($arg_offset = 2) { return 500; }\n"
                                          "  default_type application/json;\n"
                                          "  try_files /error500/offset-$arg_offset.json =404;\n"
                                          "}\n"
                                          "location ~ ^/(\\w+)/json/stations/search$ {\n"
                                          "  default_type application/json;\n"
                                          "  try_files /$1/offset-$arg_offset.json =404;\n"
                                          "}\n")
                               .arg(m_logs.path())),
             qPrintable(m_nginx.errorText()));
}

void TestCatalogTool::init()
{
    // The reader objects are local to the tests and closed by now, so the old folder can be
    // removed while the new one takes its place.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestCatalogTool::helpAndGenreNames()
{
    const Run help = runTool({QStringLiteral("--help")}, m_dir->path());
    QCOMPARE(help.exitCode, 0);
    for (const char *option : {"--output", "--merge", "--genre", "--popularity", "--synthetic",
                               "--radio-browser", "--limit"})
        QVERIFY2(help.out.contains(QLatin1String(option)), option);

    // Exit code 2 stands for a wrong command line, 1 for input that was refused. The named file
    // does not exist, yet the complaint is about its kind, so the name is judged before the file
    // is looked for.
    const Run usage = runTool({QStringLiteral("stations.txt")}, m_dir->path());
    QCOMPARE(usage.exitCode, 2);
    QVERIFY2(usage.err.contains(QLatin1String("unknown kind of input")), qPrintable(usage.err));
    QCOMPARE(runTool({}, m_dir->path()).exitCode, 2);
    // A server address that is not http, a --limit without a download to limit, and a limit of
    // zero. The last one must be refused before any connection is tried, as a failed connection
    // would end with code 1 instead of 2.
    for (const QStringList &wrong :
         {QStringList{"--radio-browser", "ftp://127.0.0.1/"}, QStringList{"--limit", "5", "in.csv"},
          QStringList{"--radio-browser", "http://127.0.0.1:9/", "--limit", "0"}}) {
        const Run refused = runTool(wrong, m_dir->path());
        QVERIFY2(refused.exitCode == 2, qPrintable(wrong.join(u' ') + refused.err));
    }
    // Wrong usage must not create an output file, nor leave a temporary one.
    QCOMPARE(files(), QStringList{});
}

// The genre list of the tool and the tree in genres.xml have to agree in names and in order; this
// test fails when one is changed without the other.
void TestCatalogTool::genreNamesMatchTheTree()
{
    QFile xml(QStringLiteral(TUNECATCH_SOURCE_DIR "/resources/genres.xml"));
    QVERIFY(xml.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&xml);
    QStringList tree;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("genre"))
            tree.append(reader.attributes().value(QLatin1String("name")).toString());
    }
    // The loop above also ends on malformed XML, since atEnd() is true after an error. Without
    // this check a tree read halfway would be compared as if it were complete.
    QVERIFY(!reader.hasError());
    if (tree.isEmpty())
        QSKIP("resources/genres.xml holds no genres yet");
    // A name that stands at several places in the tree is listed by the tool once.
    // removeDuplicates() keeps the first occurrence, so the order is still that of the file.
    tree.removeDuplicates();

    const Run list = runTool({QStringLiteral("--list-genres")}, m_dir->path());
    QCOMPARE(list.exitCode, 0);
    QCOMPARE(list.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), tree);
}

void TestCatalogTool::csvIsReadAsDocumented()
{
    // Columns in another order, a byte order mark, CR LF, comments, quoting, genre spelling
    // folded onto the tree, unknown genres kept, several addresses.
    writeFile(path(QStringLiteral("in.csv")),
              "\xEF\xBB\xBF# comment before the header\r\n"
              "name, id ,genres,format,urls,popularity\r\n"
              "\r\n"
              "\"Caf\xC3\xA9, \"\"Live\"\"\",7,rock & roll; r&b/urban ;Space Disco,audio/mpeg,"
              "http://a.example:8000/ ;http://b.example/x?y=1,120\r\n"
              "  # an indented comment\r\n"
              "Plain,3,Misc,audio/aac,https://c.example/,0\r\n"
              "No genre,4,,audio/mpeg,http://d.example/,5\r\n");
    const Run run = runTool(
        {QStringLiteral("-o"), QStringLiteral("out.db"), QStringLiteral("in.csv")}, m_dir->path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.err.contains(QLatin1String("in.csv:4: warning: unknown genre \"Space Disco\"")),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(QLatin1String("in.csv:7: warning: no genre")), qPrintable(run.err));

    // The number of genres checked below includes "Space Disco", which came from the input and not
    // from the tree, so the figure has to be adjusted when a genre is added to or removed from the
    // tree.
    CatalogueReader catalogue(path(QStringLiteral("out.db")));
    QVERIFY(catalogue.isOpen());
    // The ids of the file are kept, so the order here is 3, 4, 7 although 7 came first. The
    // doubled quotes inside the quoted name become single ones, and the comma there does not split
    // the field.
    QCOMPARE(catalogue.stations(),
             (QStringList{
                 "3|Plain|audio/aac|0|Misc|https://c.example/",
                 "4|No genre|audio/mpeg|5||http://d.example/",
                 QStringLiteral("7|Caf\u00e9, \"Live\"|audio/mpeg|120|R&B/Urban;Rock & Roll;Space "
                                "Disco|http://a.example:8000/ http://b.example/x?y=1"),
             }));
    // Every name of the tree is there, so the program finds an empty genre, not an error.
    QCOMPARE(catalogue.scalar(QStringLiteral("SELECT count(*) FROM genres")), 298);

    QList<StationRow> rows;
    QSqlError error;
    // Reads the result with the program's own genre query as well, so a catalogue that holds the
    // right rows but could not be searched by the program fails here.
    QVERIFY(queryGenreStations(catalogue.db(), QStringLiteral("Rock & Roll"), &rows, &error));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).id, QStringLiteral("7"));
    QCOMPARE(files(), (QStringList{"in.csv", "out.db"}));
}

// Each row pairs a CSV text with a part of the error expected for it. The message includes the
// line number, so the rows also fix how lines are counted.
void TestCatalogTool::refusedInput_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("message");

    const QByteArray good = "1,Good,audio/mpeg,1,Misc,http://h/\n";
    QTest::newRow("missing popularity") << csvHeader + good + "2,B,audio/mpeg,,Misc,http://h/\n"
                                        << "in.csv:3: error: missing popularity";
    QTest::newRow("non-numeric popularity")
        << csvHeader + good + "2,B,audio/mpeg,many,Misc,http://h/\n"
        << "in.csv:3: error: popularity \"many\" is not a whole number";
    QTest::newRow("negative popularity") << csvHeader + "2,B,audio/mpeg,-4,Misc,http://h/\n"
                                         << "in.csv:2: error: popularity \"-4\"";
    QTest::newRow("missing name") << csvHeader + good + "2,,audio/mpeg,1,Misc,http://h/\n"
                                  << "in.csv:3: error: missing name";
    QTest::newRow("missing id") << csvHeader + ",B,audio/mpeg,1,Misc,http://h/\n"
                                << "in.csv:2: error: missing id";
    QTest::newRow("id not a number") << csvHeader + "x1,B,audio/mpeg,1,Misc,http://h/\n"
                                     << "in.csv:2: error: id \"x1\" is not a positive";
    // The blank line between the two rows counts: header 1, first use 2, blank 3, second use 4.
    QTest::newRow("id used twice")
        << csvHeader + good + "\n" + good << "in.csv:4: error: id 1 is already used on line 2";
    QTest::newRow("too few fields") << csvHeader + "1,B,audio/mpeg,1,Misc\n"
                                    << "in.csv:2: error: expected 6 fields, found 5";
    QTest::newRow("format not a content type") << csvHeader + "1,B,mp3,1,Misc,http://h/\n"
                                               << "in.csv:2: error: format \"mp3\"";
    // The second address of the row is usable, but one bad address is enough to refuse the row.
    QTest::newRow("address not http") << csvHeader + "1,B,audio/mpeg,1,Misc,ftp://h/ http://h/\n"
                                      << "in.csv:2: error: \"ftp://h/\" is not an http";
    QTest::newRow("unclosed quote") << csvHeader + "1,\"B,audio/mpeg,1,Misc,http://h/\n"
                                    << "in.csv:2: error: a quoted field is not closed";
    QTest::newRow("header lacks a column")
        << QByteArray("id,name,format,genres,urls\n") + good
        << "in.csv:1: error: the header lacks the column \"popularity\"";
    // A column the tool does not know is an error, so a misspelt header cannot pass as extra data.
    QTest::newRow("unknown header column")
        << QByteArray("id,name,format,popularity,genres,urls,bitrate\n") + good
        << "in.csv:1: error: unknown column \"bitrate\"";
    // The bytes 0xFF and 0xFE never occur in UTF-8. The text is refused with its line instead of
    // being stored with replacement characters.
    QTest::newRow("not UTF-8") << csvHeader + good + "2,B\xff\xfe,audio/mpeg,1,Misc,http://h/\n"
                               << "in.csv:3: error: not UTF-8 text";
    QTest::newRow("empty file") << QByteArray() << "in.csv:1: error: no header line";
    // The second file's id clashes with the first: found only when both are put together.
    QTest::newRow("id clash across files")
        << csvHeader + good << "second.csv:2: error: id 1 is already used at in.csv:2";
}

void TestCatalogTool::refusedInput()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, message);
    writeFile(path(QStringLiteral("in.csv")), csv);
    QStringList arguments{QStringLiteral("--output"), QStringLiteral("stations.db"),
                          QStringLiteral("in.csv")};
    // This case needs two files. They have the same content and each is valid alone, so the error
    // can come only from comparing ids across them.
    if (QByteArray(QTest::currentDataTag()) == "id clash across files") {
        writeFile(path(QStringLiteral("second.csv")), csv);
        arguments.append(QStringLiteral("second.csv"));
    }
    // Without --merge a successful run would replace this file. It is plain text, so its bytes
    // also show that the tool did not write to it before it knew the input was good.
    const QByteArray previous = "an earlier catalogue that must survive";
    writeFile(path(QStringLiteral("stations.db")), previous);
    // Taken after all inputs are written, so any difference at the end comes from the tool.
    const QStringList before = files();

    const Run run = runTool(arguments, m_dir->path());
    // Tells a refusal from a crash, for which the exit code alone would mean nothing.
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY2(run.err.contains(QLatin1String("stations.db left unchanged")), qPrintable(run.err));
    QCOMPARE(readBytes(path(QStringLiteral("stations.db"))), previous);
    QCOMPARE(files(), before); // no temporary file left behind
}

void TestCatalogTool::playlists()
{
    // File2 stands before File1 on purpose: the addresses are stored by entry number, so
    // main.example comes first. Both belong to one station, named after Title1 with its "(#1)"
    // kept.
    writeFile(path(QStringLiteral("one.pls")),
              "[playlist]\r\nNumberOfEntries=2\r\nFile2=http://mirror.example:8002/\r\n"
              "Title1=(#1) Night Owl FM\r\nFile1=http://main.example:8000/\r\nLength1=-1\r\n"
              "Version=2\r\n");
    writeFile(path(QStringLiteral("list.m3u")),
              "#EXTM3U\n#EXTINF:-1,First Entry\nhttp://first.example/\n\n"
              "# just a comment\nhttp://second.example/stream\n");
    // The value of --genre is split at semicolons and spelled as in the tree, so "jazz" becomes
    // "Jazz". It applies to both playlists, as does the popularity of 42. Ids follow the order of
    // the inputs on the command line.
    const Run run = runTool({"-o", "out.db", "--genre", "jazz;Smooth Jazz", "--popularity", "42",
                             "one.pls", "list.m3u"},
                            m_dir->path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    {
        CatalogueReader catalogue(path(QStringLiteral("out.db")));
        QCOMPARE(catalogue.stations(),
                 (QStringList{"1|(#1) Night Owl FM|audio/mpeg|42|Jazz;Smooth Jazz|"
                              "http://main.example:8000/ http://mirror.example:8002/",
                              "2|First Entry|audio/mpeg|42|Jazz;Smooth Jazz|"
                              "http://first.example/ http://second.example/stream"}));
    }

    // With --per-entry every address becomes a station of its own, and --name is ignored. The
    // second address has no #EXTINF title and takes the file's base name, "list". Popularity is 0
    // when not given.
    const Run split = runTool({"-o", "split.db", "--genre", "Misc", "--per-entry", "--name",
                               "ignored per entry", "list.m3u"},
                              m_dir->path());
    QVERIFY2(split.exitCode == 0, qPrintable(split.err));
    {
        CatalogueReader catalogue(path(QStringLiteral("split.db")));
        QCOMPARE(catalogue.stations(),
                 (QStringList{"1|First Entry|audio/mpeg|0|Misc|http://first.example/",
                              "2|list|audio/mpeg|0|Misc|http://second.example/stream"}));
    }

    // Refused: no genre; a line that is no playlist line; an address that is not one.
    const Run noGenre = runTool({"-o", "bad.db", "one.pls"}, m_dir->path());
    QCOMPARE(noGenre.exitCode, 1);
    QVERIFY2(noGenre.err.contains(QLatin1String("no genre given")), qPrintable(noGenre.err));
    writeFile(path(QStringLiteral("bad.pls")), "[playlist]\nFile1=http://h/\nthis is not a key\n");
    const Run badLine = runTool({"-o", "bad.db", "--genre", "Misc", "bad.pls"}, m_dir->path());
    QCOMPARE(badLine.exitCode, 1);
    QVERIFY2(badLine.err.contains(QLatin1String("bad.pls:3: error:")), qPrintable(badLine.err));
    writeFile(path(QStringLiteral("bad.m3u")), "#EXTM3U\nhttp://ok/\nfile:///etc/passwd\n");
    const Run badUrl = runTool({"-o", "bad.db", "--genre", "Misc", "bad.m3u"}, m_dir->path());
    QCOMPARE(badUrl.exitCode, 1);
    QVERIFY2(badUrl.err.contains(QLatin1String("bad.m3u:3: error: \"file:///etc/passwd\"")),
             qPrintable(badUrl.err));
    // A playlist without a single address is an error, not an empty catalogue.
    writeFile(path(QStringLiteral("empty.m3u")), "#EXTM3U\n");
    QCOMPARE(runTool({"-o", "bad.db", "--genre", "Misc", "empty.m3u"}, m_dir->path()).exitCode, 1);
    QVERIFY(!QFile::exists(path(QStringLiteral("bad.db"))));
}

void TestCatalogTool::radioBrowserJson()
{
    // The records cover spaces around a name, url_resolved preferred to url, a uuid in capitals
    // and braces, repeated and unknown tags, a missing codec, and votes given as text. "Gone" has
    // the most clicks but lastcheckok 0, so it must be dropped whatever its rank.
    writeFile(path(QStringLiteral("rb.json")), R"([
  {"name": " Loud MP3 ", "url": "http://old.example/", "url_resolved": "http://loud.example/live",
   "tags": "rock,JAZZ, not a genre ,rock", "codec": "MP3", "votes": 3, "clickcount": 900,
   "lastcheckok": 1, "stationuuid": "{6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B}"},
  {"name": "Gone", "url_resolved": "http://gone.example/", "tags": "rock", "codec": "MP3",
   "clickcount": 5000, "lastcheckok": 0},
  {"name": "Aac one", "url_resolved": "", "url": "https://aac.example/", "tags": "Rock",
   "codec": "AAC", "clickcount": 10, "lastcheckok": 1},
  {"name": "Untagged", "url_resolved": "http://u.example/", "tags": "", "codec": "",
   "lastcheckok": 1},
  {"name": "Synonyms", "url_resolved": "http://s.example/", "tags": "r&b,Chill  Out,nonsense",
   "codec": "mp3", "votes": "7", "clickcount": 19, "lastcheckok": 1}
])");
    const Run run = runTool({"-o", "out.db", "rb.json"}, m_dir->path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // The dropped station takes no id: the four that remain are numbered 1 to 4 without a gap.
    // Their popularity uses whole-number division, so "Synonyms" has 7 + 19 / 10 = 8 and "Loud
    // MP3" 3 + 900 / 10 = 93.
    QVERIFY2(run.err.contains(QLatin1String("1 skipped as broken")), qPrintable(run.err));
    CatalogueReader catalogue(path(QStringLiteral("out.db")));
    // Popularity is votes + clickcount / 10; a station without a known tag is under Misc.
    QCOMPARE(catalogue.stations(),
             (QStringList{"1|Loud MP3|audio/mpeg|93|Jazz;Rock|http://loud.example/live",
                          "2|Aac one|audio/aac|1|Rock|https://aac.example/",
                          "3|Untagged|application/octet-stream|0|Misc|http://u.example/",
                          "4|Synonyms|audio/mpeg|8|Chill;R&B/Urban|http://s.example/"}));
    // The uuid is stored in lower case and without braces, however the list wrote it, so that
    // later merges can compare it as plain text.
    QCOMPARE(catalogue.source(1),
             QStringLiteral("radio-browser|6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b"));
    QCOMPARE(catalogue.source(3), QStringLiteral("user|"));
    QList<StationRow> rows;
    QVERIFY(queryGenreStations(catalogue.db(), QStringLiteral("Rock"), &rows, nullptr));
    QCOMPARE(rows.size(), 1); // the AAC station is stored, not listed

    // A record that cannot be a station is skipped with a warning that names it; the others
    // are kept. A list with no usable record, or a file that is no list, is refused.
    struct Bad {
        // The record is one JSON value without brackets, so the test can put it into a list with a
        // good one or alone. The message is the part of the error output to look for.
        QByteArray record;
        const char *message;
    };
    // The records are raw strings. The javascript one uses the delimiter j, because its text
    // contains a parenthesis followed by a quote, which would end an ordinary raw string early.
    const Bad bad[] = {
        {R"({"url":"http://b/"})", "bad.json: record 1: warning: missing name; skipped"},
        {R"({"name":"A","url":"http://a/","clickcount":"lots"})",
         "bad.json: record 1 (\"A\"): warning: clickcount \"lots\""},
        {R"({"name":"A","url":"http://a/","clickcount":-3})",
         "bad.json: record 1 (\"A\"): warning: clickcount -3"},
        {R"({"name":"A","url":"http://a/","votes":1.5})",
         "bad.json: record 1 (\"A\"): warning: votes 1.5 is not a whole number"},
        {R"({"name":"A","url":"http://a/","stationuuid":"not-a-uuid"})",
         "bad.json: record 1 (\"A\"): warning: stationuuid \"not-a-uuid\" is not a UUID"},
        {R"({"name":"A"})", "bad.json: record 1 (\"A\"): warning: missing url_resolved and url"},
        {R"j({"name":"A","url":"javascript:alert(1)"})j",
         "bad.json: record 1 (\"A\"): warning: \"javascript:alert(1)\""},
        {R"(1)", "bad.json: record 1: warning: not a JSON object"},
    };
    // Output for the runs that must fail. It is not a database, so its unchanged bytes show that
    // nothing was written to it.
    writeFile(path(QStringLiteral("keep.db")), "keep");
    // Each bad record is tried twice: before a good one, where the good one must survive with id
    // 1, and alone, where the run must fail.
    for (const Bad &b : bad) {
        writeFile(path(QStringLiteral("bad.json")),
                  "[" + b.record + R"(, {"name":"Good","url":"http://good.example/"}])");
        const Run skipped = runTool({"-o", "skip.db", "bad.json"}, m_dir->path());
        QVERIFY2(skipped.exitCode == 0, qPrintable(skipped.err));
        QVERIFY2(skipped.err.contains(QLatin1String(b.message)), qPrintable(skipped.err));
        QVERIFY2(skipped.err.contains(QLatin1String("1 stations read, 0 skipped as broken "
                                                    "(lastcheckok 0), 1 skipped as unusable")),
                 qPrintable(skipped.err));
        QCOMPARE(CatalogueReader(path(QStringLiteral("skip.db"))).stations(),
                 QStringList{"1|Good|application/octet-stream|0|Misc|http://good.example/"});
        // Removed so that the next round has to create it again and cannot pass on the result of
        // this one. The reader above is a temporary, destroyed at the end of its statement, so the
        // file is no longer open.
        QVERIFY(QFile::remove(path(QStringLiteral("skip.db"))));

        // Alone, it leaves no station: the list is refused and the output stays as it was.
        writeFile(path(QStringLiteral("bad.json")), "[" + b.record + "]");
        const Run refused = runTool({"-o", "keep.db", "bad.json"}, m_dir->path());
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(QLatin1String("bad.json: error: no usable station")),
                 qPrintable(refused.err));
        QCOMPARE(readBytes(path(QStringLiteral("keep.db"))), QByteArray("keep"));
    }
    // The first is a single object without the list around it. The second lacks a colon on its
    // third line, and the error must point to that line.
    const Bad notAList[] = {
        {R"({"name":"A","url":"http://a/"})", "bad.json: error: expected a JSON array"},
        {"[\n{\"name\":\"A\",\n\"url\" \"http://a/\"}]", "bad.json:3: error: not JSON"},
    };
    for (const Bad &b : notAList) {
        writeFile(path(QStringLiteral("bad.json")), b.record);
        const Run refused = runTool({"-o", "keep.db", "bad.json"}, m_dir->path());
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(QLatin1String(b.message)), qPrintable(refused.err));
        QCOMPARE(readBytes(path(QStringLiteral("keep.db"))), QByteArray("keep"));
    }
}

void TestCatalogTool::radioBrowserMixedFormats()
{
    const Run run = runTool({"-o", "mixed.db", mixedFixture}, m_dir->path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.err.contains(QLatin1String("record 7 (\"Nowhere\"): warning: "
                                            "\"http:nowhere.example/stream\" is not an http or "
                                            "https address; skipped")),
             qPrintable(run.err));
    // The fixture has seven records; the one without a usable address is reported by its place and
    // name, and the other six are numbered 1 to 6.
    QVERIFY2(run.err.contains(QLatin1String("6 stations read, 0 skipped as broken (lastcheckok 0), "
                                            "1 skipped as unusable")),
             qPrintable(run.err));
    CatalogueReader catalogue(path(QStringLiteral("mixed.db")));
    const QStringList expected = {
        // The malformed url_resolved gives way to the usable url.
        "1|Radio Colon|audio/mpeg|3500|Pop;Rock|http://colon.example:8000/stream",
        // A lone "smooth" says nothing of jazz.
        "2|Token FM|audio/mpeg|1400|Misc|"
        "https://edge.token.example/live.mp3?token=AbC123&expires=1750000000",
        "3|Playlist One|application/vnd.apple.mpegurl|810|News;Talk|"
        "https://hls.example/one/master.m3u8",
        "4|Plain AAC|audio/aac|700|Smooth Jazz|http://aac.example/aac",
        "5|Plus AAC|audio/aacp|601|Dance;House|http://aacp.example/aacp",
        "6|Opus Only|audio/ogg|500|Jazz|http://opus.example/opus"};
    QCOMPARE(catalogue.stations(), expected);
    {
        // What the list shows beside a name and what a search finds: bit rate, country,
        // language, tags; the home page and the logo only when they are web addresses.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "details");
        // The reader class does not cover these columns, so a second connection is used. The
        // braces destroy the query and the database handle before removeDatabase() below, which
        // warns and leaves the query unusable if one is still alive.
        db.setDatabaseName(path(QStringLiteral("mixed.db")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("SELECT id, bitrate, country, language, tags, homepage, favicon "
                           "FROM stations WHERE id IN (1, 2) ORDER BY id"));
        QStringList rows;
        while (query.next()) {
            QStringList fields;
            // NULL is written out, because toString() would turn both a NULL and an empty text
            // into the same empty string, and the test has to tell them apart.
            for (int i = 0; i < 7; ++i)
                fields << (query.value(i).isNull() ? QStringLiteral("NULL")
                                                   : query.value(i).toString());
            rows << fields.join(u'|');
        }
        QCOMPARE(rows, QStringList({"1|128|BE|NULL|pop;rock|https://colon.example/|"
                                    "https://colon.example/logo.png",
                                    "2|128|BE|dutch|smooth|NULL|NULL"}));
    }
    QSqlDatabase::removeDatabase("details");

    // The download keeps what the player plays and leaves the rest out.
    const Run download = runTool({"-o", "rb.db", "--radio-browser",
                                  m_nginx.url() + QStringLiteral("/mixed"), "--page-size", "10"},
                                 m_dir->path());
    // The same records now come from the server. A page size of 10 is larger than the seven
    // records, so one page completes the download, and the stations must equal those read from the
    // file.
    QVERIFY2(download.exitCode == 0, qPrintable(download.err));
    // In a download a record is named by page and position, where the file case named it by
    // position alone.
    QVERIFY2(download.err.contains(QLatin1String("page 1, record 7 (\"Nowhere\"): warning:")),
             qPrintable(download.err));
    QVERIFY2(download.err.contains(QLatin1String("radio-browser: 6 stations from 1 pages, 1 "
                                                 "skipped as unusable, 0 of other formats left "
                                                 "out")),
             qPrintable(download.err));
    QCOMPARE(CatalogueReader(path(QStringLiteral("rb.db"))).stations(), expected);
}

void TestCatalogTool::megabyteOfJunk_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("binary");

    // Every kind of input gets both sorts of junk, which makes eight rows. The file ending decides
    // which parser has to cope with it.
    for (const char *name : {"junk.csv", "junk.pls", "junk.m3u", "junk.json"}) {
        QTest::addRow("%s binary", name) << QString::fromLatin1(name) << true;
        QTest::addRow("%s text", name) << QString::fromLatin1(name) << false;
    }
}

void TestCatalogTool::megabyteOfJunk()
{
    QFETCH(QString, input);
    QFETCH(bool, binary);
    // The fixed seed makes the junk the same in every run, so a failure can be repeated.
    QRandomGenerator random(20240601);
    // Text junk: printable ASCII with line breaks, '=' and ',' that look like fields.
    static const char text[] = " =,;#\n/:abcXYZ019\"'";
    // 1 << 20 is 1,048,576 bytes. They need no initial value, since the loop below writes each
    // one.
    QByteArray junk(1 << 20, Qt::Uninitialized);
    // sizeof counts the terminating zero byte of the array, so one is subtracted to keep it out of
    // the text junk.
    for (char &c : junk)
        c = binary ? char(random.bounded(256)) : text[random.bounded(int(sizeof text) - 1)];
    writeFile(path(input), junk);
    writeFile(path(QStringLiteral("stations.db")), "previous");

    // The genre is given so that a playlist cannot be refused merely for the lack of one, which
    // would leave the parser untested.
    const Run run = runTool({"-o", "stations.db", "--genre", "Misc", input}, m_dir->path());
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QLatin1String("error:")), qPrintable(run.err.left(2000)));
    // A screenful of reasons, not one per junk line.
    QVERIFY2(run.err.count(QLatin1Char('\n')) < 40, qPrintable(run.err.left(2000)));
    QCOMPARE(readBytes(path(QStringLiteral("stations.db"))), QByteArray("previous"));
    QCOMPARE(files(), (QStringList{input, "stations.db"}));
}

void TestCatalogTool::mergeAddsAfterTheLargestId()
{
    // The ids leave gaps: a merge has to continue after 9, the largest, and must not fill the
    // places below it.
    writeFile(path(QStringLiteral("base.csv")),
              csvHeader + "5,Five,audio/mpeg,50,Jazz,http://five/\n"
                          "9,Nine,audio/mpeg,90,Jazz;Misc,http://nine/ http://nine2/\n");
    QCOMPARE(runTool({"-o", "cat.db", "base.csv"}, m_dir->path()).exitCode, 0);

    writeFile(path(QStringLiteral("new.pls")), "[playlist]\nFile1=http://new/\nTitle1=New one\n");
    // A CSV id is a key of that file only; merged stations get fresh ids.
    writeFile(path(QStringLiteral("more.csv")),
              csvHeader + "1,Other,audio/mpeg,1,Brand New Genre,http://other/\n");
    const Run merge = runTool(
        {"-o", "cat.db", "--merge", "--genre", "Jazz", "--popularity", "70", "new.pls", "more.csv"},
        m_dir->path());
    // The playlist was named first and gets 10, the CSV station gets 11 although its file says 1.
    // The popularity of 70 goes to the playlist station, while the CSV row keeps its own value.
    QVERIFY2(merge.exitCode == 0, qPrintable(merge.err));
    {
        CatalogueReader catalogue(path(QStringLiteral("cat.db")));
        QCOMPARE(catalogue.stations(),
                 (QStringList{"5|Five|audio/mpeg|50|Jazz|http://five/",
                              "9|Nine|audio/mpeg|90|Jazz;Misc|http://nine/ http://nine2/",
                              "10|New one|audio/mpeg|70|Jazz|http://new/",
                              "11|Other|audio/mpeg|1|Brand New Genre|http://other/"}));
        QList<StationRow> rows;
        // The program lists by falling popularity: Nine with 90, then the merged station with 70,
        // then Five with 50.
        QVERIFY(queryGenreStations(catalogue.db(), QStringLiteral("Jazz"), &rows, nullptr));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).name, QStringLiteral("Nine"));
        QCOMPARE(rows.at(1).name, QStringLiteral("New one"));
    }

    // The same playlist again: its address is known, so nothing is added twice.
    const Run again =
        runTool({"-o", "cat.db", "--merge", "--genre", "Jazz", "new.pls"}, m_dir->path());
    // Finding nothing new is a success: the exit code is 0, and the reason is given as a message.
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.err.contains(QLatin1String("already in the catalogue")), qPrintable(again.err));
    CatalogueReader catalogue(path(QStringLiteral("cat.db")));
    QCOMPARE(catalogue.scalar(QStringLiteral("SELECT count(*) FROM stations")), 4);
}

void TestCatalogTool::mergeRefusesWhatIsNoCatalogue()
{
    writeFile(path(QStringLiteral("new.m3u")), "http://new/\n");
    {
        // A valid SQLite file of another kind: it has a table "stations" but without the expected
        // columns, and none of the other tables. The handles must leave this block before the
        // connection is removed below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        db.setDatabaseName(path(QStringLiteral("other.db")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE stations(id INTEGER, title TEXT)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // 4096 bytes that lack the header of an SQLite file, so the failure comes from the database
    // layer and not from the check of tables and columns.
    writeFile(path(QStringLiteral("text.db")), QByteArray(4096, 'x'));
    const QByteArray otherBytes = readBytes(path(QStringLiteral("other.db")));
    const QStringList before = files();

    const Run other =
        runTool({"-o", "other.db", "--merge", "--genre", "Misc", "new.m3u"}, m_dir->path());
    QCOMPARE(other.exitCode, 1);
    // Both problems must be reported in one run, the missing table and the missing column, so the
    // check does not stop at the first.
    QVERIFY2(other.err.contains(QLatin1String("no table \"genres\"")), qPrintable(other.err));
    QVERIFY2(other.err.contains(QLatin1String("table \"stations\" has no column \"name\"")),
             qPrintable(other.err));
    QCOMPARE(readBytes(path(QStringLiteral("other.db"))), otherBytes);

    const Run text =
        runTool({"-o", "text.db", "--merge", "--genre", "Misc", "new.m3u"}, m_dir->path());
    QCOMPARE(text.exitStatus, QProcess::NormalExit);
    QCOMPARE(text.exitCode, 1);
    QCOMPARE(readBytes(path(QStringLiteral("text.db"))), QByteArray(4096, 'x'));

    // The tool does not create a missing output folder. The file listing below covers all three
    // runs of this test.
    const Run noFolder =
        runTool({"-o", "missing/cat.db", "--genre", "Misc", "new.m3u"}, m_dir->path());
    QCOMPARE(noFolder.exitCode, 1);
    QVERIFY2(noFolder.err.contains(QLatin1String("does not exist")), qPrintable(noFolder.err));
    QCOMPARE(files(), before);
}

void TestCatalogTool::syntheticCatalogueIsIndexed()
{
    const Run run = runTool({"-o", "a.db", "-q", "--synthetic", "3000"}, m_dir->path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // The second catalogue uses the same count and the default seed and must come out equal; the
    // third differs in its seed and must not.
    QCOMPARE(runTool({"-o", "b.db", "-q", "--synthetic", "3000"}, m_dir->path()).exitCode, 0);
    QCOMPARE(
        runTool({"-o", "c.db", "-q", "--synthetic", "3000", "--seed", "2"}, m_dir->path()).exitCode,
        0);

    CatalogueReader a(path(QStringLiteral("a.db")));
    QCOMPARE(a.scalar(QStringLiteral("SELECT count(*) FROM stations")), 3000);
    // Three genres for each of the 3000 stations. The distinct count after it shows that no
    // station was left without one.
    QCOMPARE(a.scalar(QStringLiteral("SELECT count(*) FROM stations_genres")), 9000);
    QCOMPARE(a.scalar(QStringLiteral("SELECT count(DISTINCT station_id) FROM stations_genres")),
             3000);
    QVERIFY(a.scalar(QStringLiteral("SELECT count(*) FROM stations WHERE format = 'audio/mpeg'")) <
            3000);
    // Popularity must be spread widely, or sorting by it would mean little; fewer than 500 of the
    // 3000 stations may repeat a value.
    QVERIFY(a.scalar(QStringLiteral("SELECT count(DISTINCT popularity) FROM stations")) > 2500);
    // Counts the addresses that do not fit the pattern. The ending .invalid is reserved and never
    // resolves, so an invented station cannot point to a real server.
    QCOMPARE(a.scalar(QStringLiteral("SELECT count(*) FROM stations_addr WHERE url NOT LIKE "
                                     "'http://%.synthetic.invalid/'")),
             0);
    // The catalogues are compared by the rows they hold, not by the bytes of the files.
    const QStringList stations = a.stations();
    QCOMPARE(CatalogueReader(path(QStringLiteral("b.db"))).stations(), stations);
    QVERIFY(CatalogueReader(path(QStringLiteral("c.db"))).stations() != stations);

    // The program's genre query must search every table by key, never scan one.
    QSqlQuery plan(a.db());
    // EXPLAIN QUERY PLAN does not run the query; it gives one row per step, with the description
    // in the fourth column, hence value(3) below.
    QVERIFY(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT s.id,s.name FROM stations s, "
                                     "stations_genres sg, genres g where g.genre='Rock' and "
                                     "s.format='audio/mpeg' and sg.genre_id=g.id and "
                                     "s.id=sg.station_id order by s.popularity desc")));
    QStringList steps;
    while (plan.next())
        steps.append(plan.value(3).toString());
    // Three tables and the sort by popularity make four steps. The count also guards the loop
    // below, which would pass on an empty plan.
    QCOMPARE(steps.size(), 4);
    for (const QString &step : steps)
        QVERIFY2(!step.startsWith(QLatin1String("SCAN")),
                 qPrintable(steps.join(QLatin1String("; "))));
}

void TestCatalogTool::bundledCatalogue()
{
    // The catalogue made by the build itself, not one made by this test; its path comes from a
    // compile definition.
    const QString built = QStringLiteral(TUNECATCH_BUILT_CATALOG);
    QVERIFY2(QFile::exists(built), qPrintable(built));
    CatalogueReader catalogue(built);
    QVERIFY(catalogue.isOpen());

    const QList<QPair<QString, QStringList>> schema = {
        {"genres", {"id", "genre"}},
        {"stations_genres", {"genre_id", "station_id"}},
        {"stations", {"id", "name", "format", "popularity"}},
        {"stations_addr", {"station_id", "url"}},
    };
    for (const auto &[table, columns] : schema) {
        // For a table that does not exist Qt returns an empty record, so the first column fails
        // with its name in the message. Further columns beside those listed are allowed.
        const QSqlRecord record = catalogue.db().record(table);
        for (const QString &column : columns)
            QVERIFY2(record.contains(column), qPrintable(table + QLatin1Char('.') + column));
    }
    QCOMPARE(catalogue.stations(),
             QStringList{"1|Tunecatch demo station|audio/mpeg|1|Misc|http://127.0.0.1:18000/"});

    // What the program does with it: the demo station under Misc, and its address.
    QList<StationRow> rows;
    QSqlError error;
    QVERIFY2(queryGenreStations(catalogue.db(), QStringLiteral("Misc"), &rows, &error),
             qPrintable(error.text()));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).name, QStringLiteral("Tunecatch demo station"));
    QString url;
    // The address is asked for by the id that the genre query returned, the same two steps by
    // which the program gets from a list entry to something it can play.
    QVERIFY(queryStationAddress(catalogue.db(), rows.at(0).id, &url, &error));
    QCOMPARE(url, QStringLiteral("http://127.0.0.1:18000/"));
}

void TestCatalogTool::sourcesAreRecorded()
{
    // A catalogue made before sources were recorded: the four tables only.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "old");
        db.setDatabaseName(path(QStringLiteral("old.db")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        // Built by hand because the tool now writes the newer columns. The order matters: the
        // tables come before the rows put into them.
        for (const char *statement :
             {"CREATE TABLE genres(id INTEGER PRIMARY KEY, genre TEXT NOT NULL UNIQUE)",
              "CREATE TABLE stations(id INTEGER PRIMARY KEY, name TEXT NOT NULL, format TEXT NOT "
              "NULL, popularity INTEGER NOT NULL DEFAULT 0)",
              "CREATE TABLE stations_genres(genre_id INTEGER, station_id INTEGER)",
              "CREATE TABLE stations_addr(station_id INTEGER, url TEXT)",
              "INSERT INTO genres VALUES(1, 'Jazz')",
              "INSERT INTO stations VALUES(40, 'Old One', 'audio/mpeg', 3)",
              "INSERT INTO stations_genres VALUES(1, 40)",
              "INSERT INTO stations_addr VALUES(40, 'http://old.example/')"})
            QVERIFY2(query.exec(QLatin1String(statement)), qPrintable(query.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));

    // In a new catalogue the CSV station keeps its id 7 and counts as 'classic'. The playlist
    // station takes 8, the next free id, and counts as 'user'.
    writeFile(path(QStringLiteral("classic.csv")),
              csvHeader + "7,Classic,audio/mpeg,1,Jazz,http://classic.example/\n");
    writeFile(path(QStringLiteral("mine.m3u")), "#EXTINF:-1,Mine\nhttp://mine.example/\n");
    writeFile(path(QStringLiteral("rb.json")),
              "[" + stationRecord("Found", stationUuid1, "http://found.example/", "jazz", 1, 0) +
                  "]");
    const Run fresh =
        runTool({"-o", "new.db", "--genre", "Jazz", "classic.csv", "mine.m3u"}, m_dir->path());
    QVERIFY2(fresh.exitCode == 0, qPrintable(fresh.err));
    {
        CatalogueReader catalogue(path(QStringLiteral("new.db")));
        QCOMPARE(catalogue.source(7), QStringLiteral("classic|"));
        QCOMPARE(catalogue.source(8), QStringLiteral("user|"));
    }

    // Merged CSV stations get new ids, which the classic tune-in would not know.
    const Run merged =
        runTool({"-o", "old.db", "--merge", "classic.csv", "rb.json"}, m_dir->path());
    QVERIFY2(merged.exitCode == 0, qPrintable(merged.err));
    {
        CatalogueReader catalogue(path(QStringLiteral("old.db")));
        // The old row reads as 'classic' after the merge, although the rows added beside it have
        // other sources. The CSV station lost its id 7 for 41 and is therefore 'user', while the
        // radio-browser one keeps its uuid and can be found again.
        QCOMPARE(catalogue.source(40), QStringLiteral("classic|"));
        QCOMPARE(catalogue.source(41), QStringLiteral("user|"));
        QCOMPARE(catalogue.source(42), QStringLiteral("radio-browser|") + stationUuid1);
        QCOMPARE(catalogue.stations().at(0), QStringLiteral("40|Old One|audio/mpeg|3|Jazz|"
                                                            "http://old.example/"));
    }
    // The same radio-browser station again, now at another address: known by its uuid.
    writeFile(path(QStringLiteral("moved.json")),
              "[" + stationRecord("Found", stationUuid1, "http://moved.example/", "jazz", 1, 0) +
                  "]");
    // The address differs from the stored one, so a comparison of addresses would add the station
    // a second time; the uuid has to be what matches.
    const Run again = runTool({"-o", "old.db", "--merge", "moved.json"}, m_dir->path());
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.err.contains(QLatin1String(stationUuid1 + " is already in the catalogue")),
             qPrintable(again.err));
    QCOMPARE(CatalogueReader(path(QStringLiteral("old.db")))
                 .scalar(QStringLiteral("SELECT count(*) FROM stations")),
             3);
}

void TestCatalogTool::radioBrowserDownload()
{
    // With two records per page the list takes four requests, at offsets 0, 2, 4 and 6. The six
    // usable-looking and broken records on the first three pages come down to three stations, and
    // the last page adds the fourth.
    const QString server = m_nginx.url() + QStringLiteral("/ok");
    const Run run =
        runTool({"-o", "rb.db", "--radio-browser", server, "--page-size", "2"}, m_dir->path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    CatalogueReader catalogue(path(QStringLiteral("rb.db")));
    // Ids follow the order in which stations were first seen, not their popularity: Night Owl Jazz
    // has 120 + 45 / 10 = 124 and stands before Beat Street with 80 + 1000 / 10 = 180.
    QCOMPARE(
        catalogue.stations(),
        (QStringList{"1|Night Owl Jazz|audio/mpeg|124|Jazz;Smooth Jazz|http://jazz.example/live",
                     "2|Beat Street|audio/mpeg|180|Hip Hop;Rap|https://beat.example:8443/mp3",
                     "3|Polka Palace|audio/mpeg|5|Misc|http://polka.example/",
                     "4|Last One|audio/mpeg|0|Chill|http://last.example/"}));
    QCOMPARE(catalogue.source(2), QStringLiteral("radio-browser|") + stationUuid2);
    QCOMPARE(catalogue.source(3), QStringLiteral("user|")); // no uuid to ask radio-browser by
    QList<StationRow> rows;
    // One tag can lead to several genres: "HipHop" puts the station under both Hip Hop and Rap,
    // while the unknown "nyc" is dropped.
    QVERIFY(queryGenreStations(catalogue.db(), QStringLiteral("Rap"), &rows, nullptr));
    QCOMPARE(rows.size(), 1);

    // Progress per page; a record that cannot be a station is named and skipped.
    const QStringList expectedLines = {
        "radio-browser: 2 stations so far, 1 pages",
        "radio-browser: 3 stations so far, 2 pages",
        "radio-browser: 3 stations so far, 3 pages",
        "radio-browser: 4 stations so far, 4 pages",
        "radio-browser: page 3, record 1 (\"Bad Address\"): warning: \"ftp://files.example/\" is "
        "not an http or https address; skipped",
        "radio-browser: 4 stations from 4 pages, 1 skipped as unusable, 0 of other formats left "
        "out"};
    for (const QString &line : expectedLines)
        QVERIFY2(run.err.contains(line), qPrintable(run.err));

    // --limit keeps the most voted and asks for no page past them.
    const Run limited = runTool(
        {"-o", "few.db", "--radio-browser", server, "--page-size", "2", "--limit", "3", "-q"},
        m_dir->path());
    QVERIFY2(limited.exitCode == 0, qPrintable(limited.err));
    // With -q a successful download writes nothing to the error stream, neither progress nor a
    // summary.
    QCOMPARE(limited.err, QString());
    QCOMPARE(CatalogueReader(path(QStringLiteral("few.db")))
                 .scalar(QStringLiteral("SELECT count(*) FROM stations")),
             3);

    QFile log(m_logs.filePath(QStringLiteral("access.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QStringList requests;
    // The log ends with a line break, so the last piece of the split is empty and is skipped.
    for (const QByteArray &line : log.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        // The combined format ends each line with the User-Agent in quotes. The check stands
        // before the filter by scenario, so it holds for the requests of other tests in this log
        // too.
        QVERIFY2(line.endsWith("\"Tunecatch/" TUNECATCH_VERSION " (tunecatch-catalog)\""),
                 line.constData());
        // Adding 5 skips the quote, the word GET and the space; the text up to the next space is
        // the path with its query, without the protocol.
        const qsizetype start = line.indexOf("\"GET ") + 5;
        const QString request =
            QString::fromLatin1(line.mid(start, line.indexOf(' ', start) - start));
        // Other scenarios share the log.
        if (request.startsWith(QLatin1String("/ok/")))
            requests.append(request);
    }
    const QString query = QStringLiteral("/ok/json/stations/search?hidebroken=true&"
                                         "order=votes&reverse=true&limit=2&offset=");
    // Four requests belong to the full download and two to the limited one, which has its three
    // stations after the second page. The limit=2 in the address is the page size, not the value
    // of --limit. The list holds only while no other test uses the "ok" scenario.
    QCOMPARE(requests, (QStringList{query + "0", query + "2", query + "4", query + "6", query + "0",
                                    query + "2"}));
}

void TestCatalogTool::radioBrowserFailure_data()
{
    // The page is the one on which the failure happens. The cases that fail on page 2 have already
    // received good stations, so they show that a partial download is thrown away.
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("reason");

    QTest::newRow("HTTP error") << "error500" << 2
                                << "the server answered HTTP 500 (Internal Server Error)";
    QTest::newRow("no such page") << "missing" << 1 << "the server answered HTTP 404 (Not Found)";
    QTest::newRow("truncated JSON") << "truncated" << 2 << "not JSON: ";
    QTest::newRow("not a station list") << "notalist" << 1 << "expected a JSON array of stations";
    QTest::newRow("empty result") << "empty" << 1 << "the server listed no stations";
    // The empty scenario name tells the test to use a port that refuses connections instead of the
    // web server.
    QTest::newRow("connection refused") << QString() << 1 << "Connection refused";
}

void TestCatalogTool::radioBrowserFailure()
{
    QFETCH(QString, scenario);
    QFETCH(int, page);
    QFETCH(QString, reason);

    QString server = m_nginx.url() + QLatin1Char('/') + scenario;
    // A loopback port held for the whole test but never listened on: connections to it are
    // refused, and no other program can take it meanwhile.
    QTcpSocket refusing;
    if (scenario.isEmpty()) {
        // Port 0 lets the system pick a free one, which localPort() then reports.
        QVERIFY(refusing.bind(QHostAddress::LocalHost, 0));
        server = QStringLiteral("http://127.0.0.1:%1").arg(refusing.localPort());
    }
    writeFile(path(QStringLiteral("in.csv")),
              csvHeader + "1,Kept,audio/mpeg,1,Misc,http://kept.example/\n");
    // A real catalogue is needed here, because the round with --merge has to open it; a plain text
    // file would be refused for that reason and hide the download error.
    QCOMPARE(runTool({"-o", "stations.db", "-q", "in.csv"}, m_dir->path()).exitCode, 0);
    const QByteArray previous = readBytes(path(QStringLiteral("stations.db")));
    const QStringList before = files();

    // The failure must leave the catalogue alone both when it would be replaced and when stations
    // would be added to it.
    for (const QStringList &extra : {QStringList{}, QStringList{"--merge"}}) {
        const Run run = runTool(
            QStringList{"-o", "stations.db", "--radio-browser", server, "--page-size", "2"} + extra,
            m_dir->path());
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        // The error names the page and the full address asked for. The offset follows from the
        // page: page 1 starts at 0, page 2 at 2 * (2 - 1) = 2.
        const QString named =
            QStringLiteral("radio-browser: error: page %1 (%2/json/stations/search?"
                           "hidebroken=true&order=votes&reverse=true&limit=2&offset=%3): ")
                .arg(page)
                .arg(server)
                .arg(2 * (page - 1));
        QVERIFY2(run.err.contains(named + reason), qPrintable(run.err));
        QVERIFY2(run.err.contains(QLatin1String("stations.db left unchanged")),
                 qPrintable(run.err));
        QCOMPARE(readBytes(path(QStringLiteral("stations.db"))), previous);
        QCOMPARE(files(), before);
    }
}

// The main function without a GUI: it creates a QCoreApplication, so the test runs on a machine
// without a display.
QTEST_GUILESS_MAIN(TestCatalogTool)
#include "tst_catalogtool.moc"
