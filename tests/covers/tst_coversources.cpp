#include "covers/coverlookup.h"
#include "covers/coversources.h"

#include <QBuffer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace CoverSources;

// Qt Test finds the slots through the meta-object and pairs a test with its table by name alone.
// If only one of the two is renamed, the test runs without rows and its QFETCH calls fail.
class TestCoverSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void splitTitle_data();
    void splitTitle();
    void requestUrl_data();
    void requestUrl();
    void answer_data();
    void answer();
    void releaseIds_data();
    void releaseIds();
    void judgeAnswer_data();
    void judgeAnswer();
    void judgeFailure_data();
    void judgeFailure();
    void artwork_data();
    void artwork();
    void cacheKey_data();
    void cacheKey();
    void decodeCover_data();
    void decodeCover();
    void settings_data();
    void settings();
};

void TestCoverSources::initTestCase()
{
    // Points QStandardPaths at separate test locations before the first table runs, so that paths
    // taken from it do not lead into the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestCoverSources::splitTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("song");
    // With a separator present, the bracketed addition is cut from the song. The title without a
    // separator further down keeps its "(Live)" and loses only the outer spaces.
    QTest::newRow("addition cut") << "Some Band - Money (2011 Remaster)"
                                  << "Some Band"
                                  << "Money";
    // The cut is made once, at the first separator, so a later " - " stays part of the song.
    QTest::newRow("first separator") << "A - B - C"
                                     << "A"
                                     << "B - C";
    // An empty artist marks a title that could not be split. The address builders then search for
    // the whole text instead of for an artist and a song.
    QTest::newRow("no separator: whole title") << " Only A Title (Live) "
                                               << ""
                                               << "Only A Title (Live)";
    // The separator counts even at the very end. Trimming the title before looking for it would
    // leave "Band -", without the space after the hyphen.
    QTest::newRow("nothing after the separator") << "Band - "
                                                 << "Band"
                                                 << "";
    QTest::newRow("hyphen without spaces") << "Jay-Z"
                                           << ""
                                           << "Jay-Z";
}

void TestCoverSources::splitTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, artist);
    QFETCH(QString, song);
    // The namespace must be spelled out here: inside the class the slot of the same name hides the
    // function that the using directive brings in. The same holds for the other tests named after
    // what they call.
    const SongQuery query = CoverSources::splitTitle(title);
    QCOMPARE(query.artist, artist);
    QCOMPARE(query.song, song);
}

void TestCoverSources::requestUrl_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("url"); // as sent; empty: no request

    const QString base = QStringLiteral("http://127.0.0.1:8080");
    QTest::newRow("itunes") << "itunes" << base << "Some Band - Money (2011 Remaster)"
                            << QByteArray("http://127.0.0.1:8080/search?term=Some+Band+Money"
                                          "&media=music&entity=song&limit=1");
    // A raw & would start a new parameter, a + would be read as a space and a # would begin the
    // fragment, which is not sent. Hence %26, %2B and %23, while the space between artist and song
    // becomes a plain +.
    QTest::newRow("itunes, reserved characters")
        << "itunes" << base << "A&B - C+D#1"
        << QByteArray("http://127.0.0.1:8080/search?term=A%26B+C%2BD%231"
                      "&media=music&entity=song&limit=1");
    // With no artist the term must not begin with the joining space, which would show up as a
    // leading +.
    QTest::newRow("itunes, whole title") << "itunes" << base << "Only Title"
                                         << QByteArray("http://127.0.0.1:8080/search?term=Only+"
                                                       "Title&media=music&entity=song&limit=1");
    // The path of the base is kept and its closing slash is not doubled: /api/ gives /api/search.
    QTest::newRow("itunes, base with prefix and slash")
        << "itunes"
        << "http://127.0.0.1:8080/api/"
        << "A - B"
        << QByteArray("http://127.0.0.1:8080/api/search?term=A+B&media=music&entity=song&limit=1");
    // An empty QUrl encodes to an empty byte array, which is how a builder says that there is
    // nothing to request.
    QTest::newRow("itunes, base not a web address") << "itunes"
                                                    << "file:///tmp"
                                                    << "A - B" << QByteArray();
    // An artist alone is not enough: with an empty song no search is made.
    QTest::newRow("itunes, no song") << "itunes" << base << "Band - " << QByteArray();
    // Decoded, the query is artist:"Björk" track:"Jóga". Letters outside ASCII go out as UTF-8
    // bytes, so ö becomes %C3%B6, and spaces are %20 here, not + as for iTunes.
    QTest::newRow("deezer") << "deezer" << base << QString::fromUtf8("Björk - Jóga")
                            << QByteArray("http://127.0.0.1:8080/search?q=artist%3A%22Bj%C3%B6rk"
                                          "%22%20track%3A%22J%C3%B3ga%22&limit=1");
    // Each quote inside a name is replaced by a space, since it would otherwise close the quoted
    // field. The two spaces before Best are the original one and the replaced quote.
    QTest::newRow("deezer, quotes cannot end a field")
        << "deezer" << base << "The \"Best\" - X"
        << QByteArray("http://127.0.0.1:8080/search?q=artist%3A%22The%20%20Best%20%22"
                      "%20track%3A%22X%22&limit=1");
    QTest::newRow("deezer, whole title") << "deezer" << base << "Just Words"
                                         << QByteArray("http://127.0.0.1:8080/search?q=Just%20"
                                                       "Words&limit=1");
    // The song comes first and the artist is joined to it with AND. Five recordings are asked for,
    // not one, because release ids are gathered across recordings.
    QTest::newRow("musicbrainz") << "musicbrainz" << base << "Band - Song"
                                 << QByteArray("http://127.0.0.1:8080/ws/2/recording?query="
                                               "recording%3A%22Song%22%20AND%20artist%3A%22Band"
                                               "%22&fmt=json&limit=5");
    // Here quotes and backslashes are kept, each with a backslash before it: C\D is sent as
    // C%5C%5CD, and the quotes around B as %5C%22. The final %22 is the one that closes the field.
    QTest::newRow("musicbrainz, quote and backslash escaped")
        << "musicbrainz" << base << "A \"B\" - C\\D"
        << QByteArray("http://127.0.0.1:8080/ws/2/recording?query=recording%3A%22C%5C%5CD%22"
                      "%20AND%20artist%3A%22A%20%5C%22B%5C%22%22&fmt=json&limit=5");
    // The whole title is searched as a quoted phrase without a field name, whereas the Deezer
    // search sends it without quotes.
    QTest::newRow("musicbrainz, whole title")
        << "musicbrainz" << base << "Words"
        << QByteArray("http://127.0.0.1:8080/ws/2/recording?query=%22Words%22&fmt=json&limit=5");
}

void TestCoverSources::requestUrl()
{
    QFETCH(QString, source);
    QFETCH(QString, base);
    QFETCH(QString, title);
    QFETCH(QByteArray, url);
    // Rows give whole titles, so the expected addresses also depend on splitTitle. When both tests
    // fail, start with that one.
    const SongQuery query = CoverSources::splitTitle(title);
    QUrl built;
    // Rows must spell the source exactly as the constants do, because any other name ends up at
    // the MusicBrainz builder.
    if (source == QLatin1String(ITunes))
        built = iTunesSearchUrl(base, query);
    else if (source == QLatin1String(Deezer))
        built = deezerSearchUrl(base, query);
    else
        built = musicBrainzSearchUrl(base, query);
    // Compares the bytes that would be sent. The readable form from toString() decodes some
    // escapes and could hide a difference in the encoding.
    QCOMPARE(built.toEncoded(), url);
}

void TestCoverSources::answer_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("json");
    // Empty where the answer holds no usable picture, as an empty QUrl also turns into an empty
    // string.
    QTest::addColumn<QString>("url");

    // The answer names a small picture, and the size in its file name is rewritten to ask for a
    // larger one: 100x100bb.jpg becomes 600x600bb.jpg.
    QTest::newRow("itunes") << "itunes"
                            << QByteArray(
                                   R"({"resultCount":1,"results":[{"wrapperType":"track",)"
                                   R"("artworkUrl100":"http://127.0.0.1/a/100x100bb.jpg"}]})")
                            << "http://127.0.0.1/a/600x600bb.jpg";
    // A folder that happens to be called 100x100 must survive, so replacing every occurrence in
    // the address would break this row.
    QTest::newRow("itunes, only the size part changes")
        << "itunes"
        << QByteArray(
               R"({"results":[{"artworkUrl100":"http://127.0.0.1/100x100/x/100x100bb.jpg"}]})")
        << "http://127.0.0.1/100x100/x/600x600bb.jpg";
    // The second result has artwork, but it may belong to another song, so it is not used when the
    // first has none.
    QTest::newRow("itunes, first result only")
        << "itunes"
        << QByteArray(
               R"({"results":[{"trackName":"x"},{"artworkUrl100":"http://127.0.0.1/b.jpg"}]})")
        << "";
    QTest::newRow("itunes, no results")
        << "itunes" << QByteArray(R"({"resultCount":0,"results":[]})") << "";
    // The address comes from outside and must not lead to a local file, so this scheme yields
    // nothing.
    QTest::newRow("itunes, local file")
        << "itunes" << QByteArray(R"({"results":[{"artworkUrl100":"file:///etc/passwd"}]})") << "";
    QTest::newRow("itunes, number")
        << "itunes" << QByteArray(R"({"results":[{"artworkUrl100":5}]})") << "";
    // The beginning of an address is there, but JSON that does not parse as a whole gives nothing.
    QTest::newRow("itunes, cut off")
        << "itunes" << QByteArray(R"({"results":[{"artworkUrl100":"http://127.0.0.1/a)") << "";
    // The address sits inside the album object and is taken unchanged, with no rewriting of the
    // size in its name.
    QTest::newRow("deezer")
        << "deezer"
        << QByteArray(R"({"data":[{"id":3,"title":"T","album":{"id":4,)"
                      R"("cover_xl":"https://127.0.0.1/c/1000x1000.jpg"}}],"total":1})")
        << "https://127.0.0.1/c/1000x1000.jpg";
    QTest::newRow("deezer, no data") << "deezer" << QByteArray(R"({"data":[],"total":0})") << "";
    QTest::newRow("deezer, error answer")
        << "deezer" << QByteArray(R"({"error":{"type":"Exception","message":"Quota","code":4}})")
        << "";
    QTest::newRow("deezer, no album") << "deezer" << QByteArray(R"({"data":[{"id":3}]})") << "";
    // The raw string needs the extra delimiter j because the text contains a closing bracket
    // followed by a quote, which would end a plain R"( literal.
    QTest::newRow("deezer, script address")
        << "deezer" << QByteArray(R"j({"data":[{"album":{"cover_xl":"javascript:alert(1)"}}]})j")
        << "";
    QTest::newRow("not json") << "deezer" << QByteArray("<html>busy</html>") << "";
}

void TestCoverSources::answer()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, json);
    QFETCH(QString, url);
    // MusicBrainz has no rows here: its answers lead to release ids, not to a picture address, and
    // are covered by releaseIds.
    const QUrl parsed =
        source == QLatin1String(ITunes) ? iTunesArtworkUrl(json) : deezerCoverUrl(json);
    QCOMPARE(parsed.toString(), url);
}

void TestCoverSources::releaseIds_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("max");
    QTest::addColumn<QStringList>("ids");

    const QString a = QStringLiteral("0b7c8c9e-1111-4a4a-9b9b-000000000001");
    const QString b = QStringLiteral("0b7c8c9e-1111-4a4a-9b9b-000000000002");
    const QString c = QStringLiteral("0b7c8c9e-1111-4a4a-9b9b-000000000003");
    // The marker %2 stands in both recordings and arg() fills in both places, so the four entries
    // hold three different ids, with b repeated.
    const QByteArray two =
        QStringLiteral(R"({"count":2,"recordings":[)"
                       R"({"id":"r1","title":"S","releases":[{"id":"%1"},{"id":"%2"}]},)"
                       R"({"id":"r2","title":"S","releases":[{"id":"%2"},{"id":"%3"}]}]})")
            .arg(a, b, c)
            .toUtf8();
    QTest::newRow("in order, each once") << two << 5 << QStringList{a, b, c};
    // The limit counts ids, not recordings: both come from the first recording.
    QTest::newRow("at most max") << two << 2 << QStringList{a, b};
    // An id becomes part of an address path, so anything not shaped like one is dropped. The
    // second entry is a in capitals, and the list must still hold a just once, in lower case.
    QTest::newRow("path characters refused")
        << QByteArray(R"({"recordings":[{"releases":[{"id":"../../admin"},{"id":"0B7C8C9E-1111-)"
                      R"(4A4A-9B9B-000000000001"},{"id":")" +
                      a.toUtf8() + R"("}]}]})")
        << 5 << QStringList{a};
    // In a raw string \n stays as two characters, which the JSON parser then turns into a real
    // line break. A pattern ending in $ would still match such an id, since $ also matches before
    // a final line break.
    QTest::newRow("a line break after the id refused")
        << QByteArray(R"({"recordings":[{"releases":[{"id":")" + a.toUtf8() + R"(\n"},{"id":")" +
                      b.toUtf8() + R"("}]}]})")
        << 5 << QStringList{b};
    QTest::newRow("no recordings")
        << QByteArray(R"({"count":0,"recordings":[]})") << 5 << QStringList{};
    QTest::newRow("not json") << QByteArray("Rate limit exceeded") << 5 << QStringList{};
}

void TestCoverSources::releaseIds()
{
    QFETCH(QByteArray, json);
    QFETCH(int, max);
    QFETCH(QStringList, ids);
    const QStringList parsed = musicBrainzReleaseIds(json, max);
    QCOMPARE(parsed, ids);
    // Every id that the parser lets through must also be accepted by the address builder, and the
    // path of the base must be kept.
    for (const QString &id : parsed)
        QCOMPARE(coverArtArchiveUrl(QStringLiteral("http://127.0.0.1:1/caa"), id).toString(),
                 "http://127.0.0.1:1/caa/release/" + id + "/front");
    // The builder checks the id itself and does not rely on the parser having filtered it.
    QVERIFY(
        coverArtArchiveUrl(QStringLiteral("http://127.0.0.1:1"), QStringLiteral("../x")).isEmpty());
}

void TestCoverSources::judgeAnswer_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("body");
    // Results means something usable was found, and Empty that the service answered properly but
    // has nothing to offer. Transient means the answer says nothing about the song.
    QTest::addColumn<Verdict>("verdict");

    const QByteArray release(
        R"({"recordings":[{"releases":[{"id":"0b7c8c9e-1111-4a4a-9b9b-000000000001"}]}]})");
    QTest::newRow("itunes, a result")
        << "itunes" << QByteArray(R"({"results":[{"artworkUrl100":"http://127.0.0.1/a.jpg"}]})")
        << Verdict::Results;
    QTest::newRow("itunes, no results")
        << "itunes" << QByteArray(R"({"resultCount":0,"results":[]})") << Verdict::Empty;
    // A result that leads to no picture counts the same as no result at all.
    QTest::newRow("itunes, result without artwork")
        << "itunes" << QByteArray(R"({"results":[{"trackName":"x"}]})") << Verdict::Empty;
    QTest::newRow("deezer, a result")
        << "deezer"
        << QByteArray(R"({"data":[{"album":{"cover_xl":"https://127.0.0.1/c.jpg"}}],"total":1})")
        << Verdict::Results;
    QTest::newRow("deezer, empty data")
        << "deezer" << QByteArray(R"({"data":[],"total":0})") << Verdict::Empty;
    // The HTTP status looks like success, so only the body shows that the service refused. Taking
    // this for Empty would turn a passing quota limit into a missing cover.
    QTest::newRow("deezer, error inside a 200 answer")
        << "deezer"
        << QByteArray(R"({"error":{"type":"Exception","message":"Quota limit exceeded",)"
                      R"("code":4}})")
        << Verdict::Transient;
    // The error has to be looked at before the data, because the empty list alone would give
    // Empty.
    QTest::newRow("deezer, error beside empty data")
        << "deezer" << QByteArray(R"({"data":[],"error":{"code":700}})") << Verdict::Transient;
    // The answer is well formed and only its address is unusable, which makes it Empty, not
    // Transient.
    QTest::newRow("deezer, only a local file") << "deezer"
                                               << QByteArray(R"({"data":[{"album":{"cover_xl":)"
                                                             R"("file:///etc/passwd"}}]})")
                                               << Verdict::Empty;
    QTest::newRow("musicbrainz, a release") << "musicbrainz" << release << Verdict::Results;
    QTest::newRow("musicbrainz, no recordings")
        << "musicbrainz" << QByteArray(R"({"created":"x","count":0,"offset":0,"recordings":[]})")
        << Verdict::Empty;
    // A cover is reached through a release id, so recordings without one are of no use.
    QTest::newRow("musicbrainz, recordings without releases")
        << "musicbrainz" << QByteArray(R"({"count":1,"recordings":[{"id":"r","title":"S"}]})")
        << Verdict::Empty;
    QTest::newRow("musicbrainz, rate limit text")
        << "musicbrainz" << QByteArray("Rate limit exceeded") << Verdict::Transient;
    QTest::newRow("a portal's page")
        << "itunes" << QByteArray("<html><body>Log in</body></html>") << Verdict::Transient;
    QTest::newRow("cut off") << "deezer" << QByteArray(R"({"data":[{"album":{"cov)")
                             << Verdict::Transient;
    // This is valid JSON, yet the top level has to be an object before the answer is taken as the
    // service's own.
    QTest::newRow("an array, not an object") << "itunes" << QByteArray("[]") << Verdict::Transient;
    QTest::newRow("nothing") << "musicbrainz" << QByteArray() << Verdict::Transient;
}

void TestCoverSources::judgeAnswer()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, body);
    QFETCH(Verdict, verdict);
    QCOMPARE(CoverSources::judgeAnswer(source, body), verdict);
}

void TestCoverSources::judgeFailure_data()
{
    // Zero stands for a request that ended before any HTTP status arrived.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("tooLarge");
    QTest::addColumn<Verdict>("verdict");
    QTest::newRow("no answer: refused, timeout, no name") << 0 << false << Verdict::Transient;
    // A good status does not help when the transfer failed afterwards, as the body is incomplete.
    QTest::newRow("broke off after a 200") << 200 << false << Verdict::Transient;
    // The one status in the 400 range here that counts as passing; 400, 403 and 404 below are
    // final.
    QTest::newRow("too many requests") << 429 << false << Verdict::Transient;
    QTest::newRow("internal error") << 500 << false << Verdict::Transient;
    QTest::newRow("service unavailable") << 503 << false << Verdict::Transient;
    QTest::newRow("gateway timeout") << 504 << false << Verdict::Transient;
    QTest::newRow("not found") << 404 << false << Verdict::Empty;
    QTest::newRow("forbidden") << 403 << false << Verdict::Empty;
    QTest::newRow("bad request") << 400 << false << Verdict::Empty;
    QTest::newRow("redirect not followed") << 302 << false << Verdict::Empty;
    // Size outranks status: the same 200 without the flag is Transient, but a body over the cap is
    // a final no. The next row shows the same for status 0.
    QTest::newRow("over the cap") << 200 << true << Verdict::Empty;
    QTest::newRow("declared over the cap, no status yet") << 0 << true << Verdict::Empty;
}

void TestCoverSources::judgeFailure()
{
    QFETCH(int, status);
    QFETCH(bool, tooLarge);
    QFETCH(Verdict, verdict);
    QCOMPARE(CoverSources::judgeFailure(status, tooLarge), verdict);
}

void TestCoverSources::artwork_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("address"); // fetched at all
    QTest::addColumn<bool>("image");   // its answer taken for a picture

    // A picture extension is enough, even against a content type that says otherwise.
    QTest::newRow("jpg") << "http://127.0.0.1/a/cover.jpg" << QByteArray("text/html") << true
                         << true;
    QTest::newRow("JPEG upper case, https")
        << "https://127.0.0.1/COVER.JPEG" << QByteArray() << true << true;
    // The extension is looked for in the path, so a query after it does no harm.
    QTest::newRow("png with a query")
        << "http://127.0.0.1/c.png?size=600" << QByteArray() << true << true;
    QTest::newRow("gif") << "http://127.0.0.1/c.gif" << QByteArray() << true << true;
    QTest::newRow("webp") << "http://127.0.0.1/c.webp" << QByteArray() << true << true;
    QTest::newRow("bmp") << "http://127.0.0.1/c.bmp" << QByteArray() << true << true;
    QTest::newRow("no extension, image type")
        << "http://127.0.0.1/now" << QByteArray("image/png") << true << true;
    // Without an extension the content type decides, with letter case and anything after the
    // semicolon ignored.
    QTest::newRow("no extension, type with parameters in capitals")
        << "http://127.0.0.1/now" << QByteArray("Image/JPEG; q=1") << true << true;
    QTest::newRow("home page") << "http://127.0.0.1/" << QByteArray("text/html; charset=utf-8")
                               << true << false;
    QTest::newRow("no extension, no type")
        << "http://127.0.0.1/now" << QByteArray() << true << false;
    QTest::newRow("extension only in the query")
        << "http://127.0.0.1/show?c=a.jpg" << QByteArray("text/html") << true << false;
    // Only the end of the path counts, not a folder that looks like a picture.
    QTest::newRow("extension inside the path")
        << "http://127.0.0.1/a.png/info" << QByteArray("text/plain") << true << false;
    // The type must name something after the slash.
    QTest::newRow("bare image/") << "http://127.0.0.1/now" << QByteArray("image/") << true << false;
    // The two checks are independent: isArtworkImage goes by the extension and does not look at
    // the scheme. A caller therefore needs isArtworkAddress as well before fetching.
    QTest::newRow("local file") << "file:///tmp/cover.png" << QByteArray() << false << true;
    QTest::newRow("ftp") << "ftp://127.0.0.1/cover.png" << QByteArray() << false << true;
    QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=" << QByteArray() << false << false;
    QTest::newRow("bare path") << "/tmp/cover.png" << QByteArray() << false << true;
    QTest::newRow("empty") << "" << QByteArray() << false << false;
    // The scheme is right, but without a host there is nothing to connect to.
    QTest::newRow("no host") << "http:///cover.png" << QByteArray() << false << true;
}

void TestCoverSources::artwork()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, contentType);
    QFETCH(bool, address);
    QFETCH(bool, image);
    const QUrl parsed(url);
    QCOMPARE(isArtworkAddress(parsed), address);
    QCOMPARE(isArtworkImage(parsed, contentType), image);
}

void TestCoverSources::cacheKey_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    // Equal only if outer spaces are trimmed, inner runs reduced to one space and letter case
    // ignored: both come down to "band - song".
    QTest::newRow("case and spacing") << "Band - Song"
                                      << "  band  -  SONG " << true;
    // One spelling has ö as a single code point, the other as o followed by a combining mark. They
    // look alike but differ in bytes, so the text has to be normalised before the key is made.
    QTest::newRow("composed and decomposed")
        << QString::fromUtf8("Bj\u00f6rk - J") << QString::fromUtf8("Bjo\u0308rk - J") << true;
    QTest::newRow("other song") << "Band - Song"
                                << "Band - Song 2" << false;
    // Normalising must not go as far as dropping punctuation, or different titles would share one
    // cached cover.
    QTest::newRow("separator matters") << "Band - Song"
                                       << "Band Song" << false;
}

void TestCoverSources::cacheKey()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    const QString key = CoverSources::cacheKey(first);
    QCOMPARE(key == CoverSources::cacheKey(second), same);
    // The key is a file name stem.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(key).hasMatch());
}

void TestCoverSources::decodeCover_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("max");
    QTest::addColumn<QSize>("expected");
    // The longer side sets the factor: 300 / 3000 is 0.1, so the height becomes 1500 * 0.1 = 150.
    QTest::newRow("wide png scaled")
        << QByteArray("PNG") << QSize(3000, 1500) << QSize(300, 300) << QSize(300, 150);
    // Here the height decides: 300 / 2000 is 0.15, and 500 * 0.15 gives a width of 75.
    QTest::newRow("tall jpeg scaled")
        << QByteArray("JPEG") << QSize(500, 2000) << QSize(300, 300) << QSize(75, 300);
    QTest::newRow("small never upscaled")
        << QByteArray("PNG") << QSize(100, 50) << QSize(300, 300) << QSize(100, 50);
    QTest::newRow("exact fit kept")
        << QByteArray("JPEG") << QSize(300, 200) << QSize(300, 200) << QSize(300, 200);
    // A default QSize is invalid (-1 by -1) and stands for no limit, so the picture keeps its full
    // size.
    QTest::newRow("no bound") << QByteArray("PNG") << QSize(1200, 700) << QSize()
                              << QSize(1200, 700);
    // The height works out as 2 * 300 / 4000 = 0.15, which would round to 0 and leave no picture,
    // so it is held at one pixel.
    QTest::newRow("thin line keeps a pixel")
        << QByteArray("PNG") << QSize(4000, 2) << QSize(300, 300) << QSize(300, 1);
}

void TestCoverSources::decodeCover()
{
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(QSize, max);
    QFETCH(QSize, expected);
    QImage image(size, QImage::Format_RGB32);
    // One flat colour, so that neither scaling nor JPEG compression moves the centre pixel far
    // from it.
    image.fill(QColor(200, 30, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(image.save(&buffer, format.constData()));
    const QImage cover = CoverSources::decodeCover(bytes, max);
    QCOMPARE(cover.size(), expected);
    const QColor centre = cover.pixelColor(cover.width() / 2, cover.height() / 2);
    // JPEG is lossy, so the colour is compared with some tolerance and not exactly.
    QVERIFY(qAbs(centre.red() - 200) < 8 && qAbs(centre.green() - 30) < 8);

    // Keeps the first eighth of the file and overwrites its signature. Such data must give a null
    // image, not a partial one. left() returns a copy, so bytes itself stays whole.
    QVERIFY(CoverSources::decodeCover(bytes.left(bytes.size() / 8).replace(0, 4, "JUNK"), max)
                .isNull());
}

void TestCoverSources::settings_data()
{
    QTest::addColumn<QByteArray>("ini");
    // The list as expected after reading: names trimmed and in lower case, unknown ones and
    // repeats dropped, order kept. So "itunes, Deezer ,bogus,itunes" becomes itunes, deezer.
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("itunesUrl");
    // The file gives mebibytes and the configuration holds bytes, so 3 becomes 3145728. The qint64
    // casts in the rows are needed because a value's type must match its column exactly.
    QTest::addColumn<qint64>("cacheBytes");

    QTest::newRow("defaults") << QByteArray() << QStringList{"imagesearch"}
                              << "https://itunes.apple.com" << qint64(50) * 1024 * 1024;
    // Written by hand without quotes, a comma list reads back as a list, not a string.
    QTest::newRow("unquoted list")
        << QByteArray("[Services]\nCoverSources=itunes, Deezer ,bogus,itunes\n"
                      "ITunesUrl=http://127.0.0.1:9/it\nCoverCacheMiB=3\n")
        << QStringList{"itunes", "deezer"} << "http://127.0.0.1:9/it" << qint64(3) * 1024 * 1024;
    // In quotes the list reads back as one string with a comma in it and must be split. A cache
    // size of 0 is a real value and must not be replaced by the default.
    QTest::newRow("quoted list, cache off")
        << QByteArray("[Services]\nCoverSources=\"musicbrainz,imagesearch\"\nCoverCacheMiB=0\n")
        << QStringList{"musicbrainz", "imagesearch"} << "https://itunes.apple.com" << qint64(0);
    // When no listed name is known, the default source is used, so the list does not end up empty.
    QTest::newRow("nothing known falls back")
        << QByteArray("[Services]\nCoverSources=bing\n") << QStringList{"imagesearch"}
        << "https://itunes.apple.com" << qint64(50) * 1024 * 1024;
}

void TestCoverSources::settings()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, sources);
    QFETCH(QString, itunesUrl);
    QFETCH(qint64, cacheBytes);
    // Each row gets a fresh folder, removed at the end of the function, so no setting carries over
    // to the next row.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("t.conf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
    // QFile buffers its writes, so the file has to be closed before QSettings reads it by path.
    file.close();
    const QSettings store(path, QSettings::IniFormat);
    const CoverConfig config = readCoverConfig(store);
    QCOMPARE(config.sources, sources);
    QCOMPARE(config.itunesUrl, itunesUrl);
    // No row sets this address, so the default is expected throughout, also when the iTunes
    // address is changed.
    QCOMPARE(config.deezerUrl, QLatin1String(DefaultDeezerUrl));
    QCOMPARE(config.cacheBytes, cacheBytes);
    // Only the ending is compared, since the folders above it depend on the machine.
    QVERIFY(config.cacheDir.endsWith(QLatin1String("/covers")));
}

// Runs with a QCoreApplication and so needs no display; QImage and QColor work without a GUI
// application.
QTEST_GUILESS_MAIN(TestCoverSources)
#include "tst_coversources.moc"
