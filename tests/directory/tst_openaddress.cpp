/*
 * Follows an address from the text a user gives to a station that can be played.
 * OpenAddress::classify() sorts the text into a stream, HLS, a remote or local playlist, or an
 * invalid address; PlaylistRead takes a playlist to its first station; parsePlaylist() and
 * writeM3u() convert between playlist text and entries. The steps are tested one by one from data
 * tables, and playlistRead() joins them. Its web rows are the only ones that start a server; the
 * addresses in the other tables are compared as text.
 */
#include "directory/openaddress.h"
#include "directory/playlist.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testmode.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QtTest>

// The signal spy stores arguments as QVariant, and value<PlaylistOutcome>() below needs the type
// declared for that.
Q_DECLARE_METATYPE(PlaylistOutcome)

class TestOpenAddress : public QObject
{
    Q_OBJECT

private slots:
    void classify_data();
    void classify();
    void playlistRead_data();
    void playlistRead();
    void parsePlaylist_data();
    void parsePlaylist();
    void m3uRoundTrip();
};

void TestOpenAddress::classify_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("commandLine"); // given to tunecatch-record, else typed in the window
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("target"); // the url or the local path
    QTest::addColumn<QString>("error");  // a part of the message, for Invalid

    // Plain int copies, because a value streamed into a row must have exactly the type of its
    // column.
    const int stream = OpenAddress::Stream;
    const int hls = OpenAddress::Hls;
    const int remote = OpenAddress::RemotePlaylist;
    const int local = OpenAddress::LocalPlaylist;
    const int invalid = OpenAddress::Invalid;
    const auto window = [](const char *name, const QString &typed, int kind, const QString &target,
                           const QString &error) {
        QTest::newRow(name) << typed << false << kind << target << error;
    };
    const auto command = [](const char *name, const QString &typed, int kind, const QString &target,
                            const QString &error) {
        // The prefix keeps row names apart: "empty", "no host" and "relative playlist" occur in
        // both groups.
        QTest::newRow(qPrintable(QStringLiteral("command line: ") + QLatin1String(name)))
            << typed << true << kind << target << error;
    };
    window("http stream", "http://127.0.0.1:8000/live", stream, "http://127.0.0.1:8000/live", "");
    window("https, spaces around", "  https://127.0.0.1/a.mp3 \n", stream,
           "https://127.0.0.1/a.mp3", "");
    window("m3u8 is HLS", "https://127.0.0.1/live/index.m3u8", hls,
           "https://127.0.0.1/live/index.m3u8", "");
    // The suffix is looked for in the path, so a query after it does not hide it. The query stays
    // in the target.
    window("pls address", "http://127.0.0.1/listen.pls?sid=1", remote,
           "http://127.0.0.1/listen.pls?sid=1", "");
    // The scheme comes back in lower case because QUrl normalises it, while the path keeps its
    // case. The suffix matches in any case.
    window("M3U address, any case", "HTTP://127.0.0.1/Radio.M3U", remote,
           "http://127.0.0.1/Radio.M3U", "");
    window("local pls", "/tmp/station.pls", local, "/tmp/station.pls", "");
    window("file address", "file:///tmp/list.m3u", local, "/tmp/list.m3u", "");
    // As a local path .m3u8 counts as an ordinary playlist, while the same suffix on a web address
    // means HLS. The command line refuses such a file, as a row below shows.
    window("local m3u8", "/tmp/list.m3u8", local, "/tmp/list.m3u8", "");
    window("home folder", "~/x.pls", local, QDir::homePath() + "/x.pls", "");
    window("empty", "   ", invalid, "", "Enter a stream address");
    window("other scheme", "ftp://127.0.0.1/a.mp3", invalid, "", "Only http and https");
    window("no scheme", "127.0.0.1:8000", invalid, "", "neither a web address");
    // A relative name is refused here but accepted on the command line, where it is kept as given.
    window("relative playlist", "station.pls", invalid, "", "neither a web address");
    window("words", "my station", invalid, "", "neither a web address");
    window("no host", "http:///stream", invalid, "", "names no server");
    // An absolute path is not enough: the suffix must be that of a playlist.
    window("local mp3", "/tmp/song.mp3", invalid, "", "Only .pls and .m3u");

    command("stream", "http://127.0.0.1:8000/live", stream, "http://127.0.0.1:8000/live", "");
    command("https stream", "https://127.0.0.1/", stream, "https://127.0.0.1/", "");
    command("pls on the web", "http://127.0.0.1/tune.pls?id=3", remote,
            "http://127.0.0.1/tune.pls?id=3", "");
    command("m3u file", "/home/me/station.M3U", local, "/home/me/station.M3U", "");
    command("relative playlist", "a.pls", local, "a.pls", "");
    command("file address", "file:///tmp/b.m3u", local, "/tmp/b.m3u", "");
    command("hls", "http://127.0.0.1/live/index.m3u8", hls, "http://127.0.0.1/live/index.m3u8", "");
    command("hls file", "list.m3u8", invalid, "", "not from a file");
    // The message is the one for HLS and not the general one that the plain ftp row gets, so the
    // suffix is judged before the scheme.
    command("hls, other scheme", "ftp://127.0.0.1/list.m3u8", invalid, "", "not from a file");
    // Only the end of the path counts: it ends in "stream", so ".pls" earlier on does not make
    // this a playlist.
    command("dot in a folder name", "http://127.0.0.1/a.pls/stream", stream,
            "http://127.0.0.1/a.pls/stream", "");
    command("no scheme", "127.0.0.1:8000", invalid, "", "Not a stream address");
    command("ftp", "ftp://127.0.0.1/x", invalid, "", "Not a stream address");
    command("no host", "http:///x", invalid, "", "Not a stream address");
    command("empty", "", invalid, "", "Not a stream address");
}

void TestOpenAddress::classify()
{
    QFETCH(QString, typed);
    QFETCH(bool, commandLine);
    QFETCH(int, kind);
    QFETCH(QString, target);
    QFETCH(QString, error);
    const OpenAddress result = OpenAddress::classify(
        typed, commandLine ? OpenAddress::From::CommandLine : OpenAddress::From::Window);
    // Compared as int so that a mismatch prints both numbers.
    QCOMPARE(int(result.kind), kind);
    if (kind == OpenAddress::LocalPlaylist)
        QCOMPARE(result.localPath, target);
    else if (kind != OpenAddress::Invalid)
        QCOMPARE(result.url.toString(), target);
    // For a valid address the expected text is empty and any message would contain it. The next
    // check closes that gap: there must be a message exactly when the kind is Invalid.
    QVERIFY2(result.error.contains(error), qPrintable(result.error));
    QCOMPARE(result.error.isEmpty(), kind != OpenAddress::Invalid);
}

void TestOpenAddress::playlistRead_data()
{
    QTest::addColumn<bool>("web");
    QTest::addColumn<QByteArray>("body"); // the playlist; null: there is none
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("first");

    // Holds two stations, so the Read rows also show that the first one is chosen.
    const QByteArray m3u =
        "#EXTM3U\n#EXTINF:-1,First\nhttp://127.0.0.1:1/a\nhttp://127.0.0.1:1/b\n";
    // One byte over the limit. The text is a single comment line without an address, so only the
    // size can lead to TooLarge.
    const QByteArray big = QByteArray(maxPlaylistBytes + 1, '#');
    // Files and the web must give the same outcomes, with one exception: a list that is not there
    // is Unreadable as a file and NotFetched from the web.
    for (const bool web : {false, true}) {
        const QByteArray where = web ? "web: " : "file: ";
        QTest::newRow(where + "its first address")
            << web << m3u << int(PlaylistOutcome::Read) << "http://127.0.0.1:1/a";
        QTest::newRow(where + "no http address")
            << web << QByteArray("ftp://127.0.0.1/x\n") << int(PlaylistOutcome::NoStream) << "";
        QTest::newRow(where + "none there")
            << web << QByteArray()
            << int(web ? PlaylistOutcome::NotFetched : PlaylistOutcome::Unreadable) << "";
        QTest::newRow(where + "past the limit")
            << web << big << int(PlaylistOutcome::TooLarge) << "";
    }
}

// A playlist read to its first station, from a file at once or fetched from the web.
void TestOpenAddress::playlistRead()
{
    QFETCH(bool, web);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, first);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    NginxServer server;
    const QString path = dir.filePath(QStringLiteral("list.m3u"));
    // Null and empty differ here: a null body leaves the list out altogether.
    if (!body.isNull()) {
        if (web) {
            server.addFile(QStringLiteral("list.m3u"), body);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(body), body.size());
        }
    }
    // The server also runs for the row without a list, so that row tests a missing file and not a
    // missing server.
    if (web)
        QVERIFY2(server.start(), qPrintable(server.errorText()));
    const QString address = web ? server.url() + QStringLiteral("/list.m3u") : path;
    const OpenAddress given = OpenAddress::classify(address);
    // A precondition for the rest: the kind is what tells the reader whether to open a file or to
    // fetch.
    QCOMPARE(int(given.kind), int(web ? OpenAddress::RemotePlaylist : OpenAddress::LocalPlaylist));

    QNetworkAccessManager network;
    PlaylistRead read(given, &network);
    // Must be in place before start(), or the signal that a file read emits inside that call would
    // be lost.
    QSignalSpy done(&read, &PlaylistRead::done);
    read.start();
    // A file is read before start() returns.
    if (web)
        QVERIFY(done.wait(10000));
    // One outcome per read, for failures as well as successes.
    QCOMPARE(done.size(), 1);
    const auto outcome = done.at(0).at(0).value<PlaylistOutcome>();
    QCOMPARE(int(outcome.status), status);
    QCOMPARE(outcome.source, address);
    QCOMPARE(outcome.first.address, first);
    if (status == PlaylistOutcome::Read)
        QCOMPARE(outcome.first.title, QStringLiteral("First"));
    // NoStream carries no message: the list was read without trouble and simply had nothing to
    // play, which the status alone tells.
    QCOMPARE(outcome.error.isEmpty(),
             status == PlaylistOutcome::Read || status == PlaylistOutcome::NoStream);
    if (status == PlaylistOutcome::TooLarge)
        QCOMPARE(outcome.error, PlaylistFile::tooLargeMessage());
}

void TestOpenAddress::parsePlaylist_data()
{
    QTest::addColumn<QByteArray>("body");
    // An entry without a title ends in a bare "|".
    QTest::addColumn<QStringList>("entries"); // "address|title"
    QTest::newRow("pls") << QByteArray("[playlist]\nNumberOfEntries=2\nFile1=http://127.0.0.1/a\n"
                                       "Title1=First\nFile2=http://127.0.0.1/b\nLength2=-1\n")
                         << QStringList{"http://127.0.0.1/a|First", "http://127.0.0.1/b|"};
    // The number in the key orders the entries and ties a title to its address, whatever the order
    // of the lines. No NumberOfEntries is needed.
    QTest::newRow("pls out of order, CR LF, any case")
        << QByteArray("[Playlist]\r\ntitle2=Two\r\nfile2=http://127.0.0.1/2\r\n"
                      "File1=http://127.0.0.1/1\r\n")
        << QStringList{"http://127.0.0.1/1|", "http://127.0.0.1/2|Two"};
    QTest::newRow("pls skips what is not http")
        << QByteArray("[playlist]\nFile1=ftp://127.0.0.1/x\nFile2=https://127.0.0.1/y\n")
        << QStringList{"https://127.0.0.1/y|"};
    // The title starts after the first comma, so the second comma in "Jazz, Live" belongs to it.
    QTest::newRow("extended m3u") << QByteArray("#EXTM3U\n#EXTINF:-1,Jazz, Live\n"
                                                "http://127.0.0.1/jazz\n#EXTINF:-1,Rock\n"
                                                "http://127.0.0.1/rock\n")
                                  << QStringList{"http://127.0.0.1/jazz|Jazz, Live",
                                                 "http://127.0.0.1/rock|Rock"};
    QTest::newRow("plain m3u with comments and a file")
        << QByteArray("# my list\n/home/me/song.mp3\nhttp://127.0.0.1/one\n\n")
        << QStringList{"http://127.0.0.1/one|"};
    // The three bytes of the mark are dropped before the first line is read, and C3 A9 is decoded
    // as one character.
    QTest::newRow("byte order mark, UTF-8 title")
        << QByteArray("\xEF\xBB\xBF#EXTM3U\n#EXTINF:-1,Caf\xC3\xA9\nhttp://127.0.0.1/c\n")
        << QStringList{QStringLiteral("http://127.0.0.1/c|Café")};
    // A lone E9 before a line end is not valid UTF-8, so the text is read as Latin-1, where E9 is
    // the same letter.
    QTest::newRow("Latin-1 title") << QByteArray("#EXTINF:-1,Caf\xE9\nhttp://127.0.0.1/c\n")
                                   << QStringList{QStringLiteral("http://127.0.0.1/c|Café")};
    // "Lost" belongs to the line right after it. That line is skipped and takes the title along,
    // else the next station would get a wrong name.
    QTest::newRow("a title stays with its address only")
        << QByteArray("#EXTINF:-1,Lost\nnot an address\nhttp://127.0.0.1/x\n")
        << QStringList{"http://127.0.0.1/x|"};
    QTest::newRow("empty") << QByteArray() << QStringList{};
    // The length is given because the bytes include zeros, where a plain C string would end.
    QTest::newRow("binary") << QByteArray("\xFF\xFB\x90\x00\x00", 5) << QStringList{};
}

void TestOpenAddress::parsePlaylist()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, entries);
    // The leading :: below picks the free function; inside this class the bare name means the test
    // slot.
    QStringList found;
    for (const PlaylistEntry &entry : ::parsePlaylist(body))
        found << entry.address + u'|' + entry.title;
    QCOMPARE(found, entries);
}

void TestOpenAddress::m3uRoundTrip()
{
    const QList<PlaylistEntry> entries = {
        {"http://127.0.0.1/a", QStringLiteral("Über, alles")},
        {"https://127.0.0.1/b?x=1", "Line\nbreak"},
        {"http://127.0.0.1/c", ""},
    };
    const QByteArray text = writeM3u(entries);
    QVERIFY(text.startsWith("#EXTM3U\n"));
    const QList<PlaylistEntry> back = ::parsePlaylist(text);
    QCOMPARE(back.size(), 3);
    QCOMPARE(back.at(0).title, QStringLiteral("Über, alles"));
    // The line break became a space. Written as it was, it would have ended the title line and
    // left "break" on a line of its own.
    QCOMPARE(back.at(1).title, QStringLiteral("Line break"));
    QCOMPARE(back.at(1).address, QStringLiteral("https://127.0.0.1/b?x=1"));
    QCOMPARE(back.at(2).title, QString());
}

// The core application made here supplies the event loop that the network fetch and done.wait()
// run on.
QTEST_GUILESS_MAIN(TestOpenAddress)
#include "tst_openaddress.moc"
