/*
 * Pins down how a song title becomes an image search address and how the first picture address is
 * read back out of a result page. The work is table driven: Qt Test runs a slot once per row that
 * its _data partner adds, so a new case is usually just a new row. Two plain slots cover what does
 * not fit a table: a large page and broken percent escapes. An empty expected value means the code
 * under test must return an empty QUrl.
 */
#include "covers/coversearch.h"
#include "tests/support/testmode.h"

#include <QtTest>

class TestCoverSearch : public QObject
{
    Q_OBJECT

private slots:
    void searchUrl_data();
    void searchUrl();
    void imageUrlFromPage_data();
    void imageUrlFromPage();
    void largePageWithoutMarker();
    void malformedPercentSequence();
};

// The title is split at the first " - ", so "A - B - C" asks for "A" and "B - C". A plus joins the
// search words, while a space inside a part travels as %20.
void TestCoverSearch::searchUrl_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("query");
    QTest::newRow("remaster cut") << "Some Band - Money (2011 Remaster)"
                                  << "q=Some%20Band+Money+album+cover&site=images";
    QTest::newRow("live cut") << "Artist - Song (Live)"
                              << "q=Artist+Song+album+cover&site=images";
    QTest::newRow("no separator") << "Song only"
                                  << "";
    // An empty artist still gives a request that starts with the joining plus, unlike a title with
    // no separator at all.
    QTest::newRow("separator at start") << " - Song"
                                        << "q=+Song+album+cover&site=images";
    QTest::newRow("three parts") << "A - B - C"
                                 << "q=A+B%20-%20C+album+cover&site=images";
    // A plus in the title has to become %2B, or it would read as one of the joining pluses.
    QTest::newRow("comma plus slash") << "A,B+C/D - Song"
                                      << "q=A%2CB%2BC%2FD+Song+album+cover&site=images";
    QTest::newRow("utf-8") << QString::fromUtf8("Björk - Jóga")
                           << "q=Bj%C3%B6rk+J%C3%B3ga+album+cover&site=images";
    QTest::newRow("unreserved stay") << "a-b.c_d~e - x"
                                     << "q=a-b.c_d~e+x+album+cover&site=images";
    QTest::newRow("ampersand and hash") << "A&B - C#D"
                                        << "q=A%26B+C%23D+album+cover&site=images";
}

void TestCoverSearch::searchUrl()
{
    QFETCH(QString, title);
    QFETCH(QString, query);
    const QUrl url = CoverSearch::searchUrl(QStringLiteral("http://127.0.0.1:8080"), title);
    if (query.isEmpty()) {
        QVERIFY(url.isEmpty());
        return;
    }
    // What goes on the wire, byte for byte.
    QCOMPARE(url.toEncoded(), "http://127.0.0.1:8080/m/imgres?" + query.toLatin1());
    QCOMPARE(url.path(), QStringLiteral("/m/imgres"));
}

void TestCoverSearch::imageUrlFromPage_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("url");
    // The address runs from "imgurl=" to the literal "&amp;" and is percent-decoded.
    QTest::newRow("decoded")
        << QByteArray("<a href=\"/imgres?imgurl=http%3A%2F%2Fh.example%2Fa%20b.jpg&amp;w=1\">")
        << "http://h.example/a b.jpg";
    QTest::newRow("first of two")
        << QByteArray("imgurl=http://one/1.png&amp;x imgurl=http://two/2.png&amp;")
        << "http://one/1.png";
    QTest::newRow("no marker") << QByteArray("<html>no results</html>") << "";
    // A bare "&" does not end the address, so nothing is found.
    QTest::newRow("no end") << QByteArray("imgurl=http://one/1.png&w=3") << "";
    // The end marker counts only when it follows "imgurl=".
    QTest::newRow("end only before") << QByteArray("&amp; imgurl=http://one/1.png") << "";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("utf-8 escapes")
        << QByteArray("imgurl=http://h/%C3%A9.png&amp;") << QString::fromUtf8("http://h/é.png");
    QTest::newRow("local file refused")
        << QByteArray("imgurl=file%3A%2F%2F%2Fetc%2Fpasswd&amp;") << "";
    QTest::newRow("relative refused") << QByteArray("imgurl=%2Fcover.png&amp;") << "";
}

void TestCoverSearch::imageUrlFromPage()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, url);
    const QUrl found = CoverSearch::imageUrlFromPage(page);
    if (url.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found.toString()));
    else
        QCOMPARE(found, QUrl(url));
}

// A megabyte that opens with "imgurl" but lacks the equals sign is no match. Appending a real
// marker without a closing "&amp;" must still give nothing.
void TestCoverSearch::largePageWithoutMarker()
{
    QByteArray page(1 << 20, 'i');
    page.replace(0, 6, "imgurl");
    QVERIFY(CoverSearch::imageUrlFromPage(page).isEmpty());
    page.append("imgurl=http://x/y.png");
    QVERIFY(CoverSearch::imageUrlFromPage(page).isEmpty());
}

// "%ZZ" is not hexadecimal and "%4" is cut short by the end marker.
void TestCoverSearch::malformedPercentSequence()
{
    // A broken escape may decode to anything, but the host and scheme stay those of the page.
    const QUrl found = CoverSearch::imageUrlFromPage("imgurl=http://h/%ZZ%4&amp;");
    QCOMPARE(found.scheme(), QStringLiteral("http"));
    QCOMPARE(found.host(), QStringLiteral("h"));
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCoverSearch)
#include "tst_coversearch.moc"
