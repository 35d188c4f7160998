/*
 * Checks how wishlist text becomes entries and how entries are matched against the titles stations
 * announce, with literal inputs and no file or network. Wishlist::parse() turns text into entries
 * plus numbered errors, a Matcher is built from those entries, and match() hands back a pointer to
 * the entry that applies, or null. The matching rows start from wishlist text instead of
 * ready-made entries, so they exercise the parser as well. The other tests cover word folding,
 * writing entries back as text and the key that identifies a song. The tests share no state.
 */
#include "directory/wishlist.h"
#include "tests/support/testmode.h"

#include <QtTest>

namespace
{

// Drops the parse errors, so a rejected line shows up merely as a missing entry. Check the size
// before indexing the result, because a lost line shifts the entries after it.
QList<WishEntry> parsedEntries(const QByteArray &text)
{
    return Wishlist::parse(text).entries;
}

} // namespace

// Qt Test calls the private slots as tests and pairs a slot with the one of the same name plus
// "_data", running it once per row. Renaming one of a pair without the other leaves the test
// without its rows.
class TestWishlist : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void matches_data();
    void matches();
    void firstMatchingEntryWins();
    void parsesLines_data();
    void parsesLines();
    void reportsLinesByNumber_data();
    void reportsLinesByNumber();
    void textFormRoundTrips();
    void songKeyIgnoresCaseAccentsAndPunctuation();
};

// Expected lists hold lower-case words without accents, in the order of the text. Punctuation and
// spaces separate words and leave nothing behind: "JAY-Z" gives two words, and the "&" gives none.
void TestWishlist::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("case and accents")
        << QStringLiteral("Beyoncé & JAY-Z") << QStringList{"beyonce", "jay", "z"};
    QTest::newRow("umlaut") << QStringLiteral("Motörhead") << QStringList{"motorhead"};
    // The first character is a single ligature code point. It has to unfold into "f" and "i",
    // which takes a compatibility decomposition; a canonical one leaves it whole.
    QTest::newRow("ligature") << QStringLiteral("ﬁre") << QStringList{"fire"};
    // The typographic apostrophe is dropped without splitting the word, so the result is "dont"
    // and not "don" and "t".
    QTest::newRow("apostrophe joins")
        << QStringLiteral("Don’t Stop Me Now") << QStringList{"dont", "stop", "me", "now"};
    QTest::newRow("digits") << QStringLiteral("Blink-182 (1999)")
                            << QStringList{"blink", "182", "1999"};
    // Letters outside the Latin script count as word characters too. A test for ASCII letters
    // alone would leave this list empty.
    QTest::newRow("cyrillic") << QStringLiteral("Кино - Группа крови")
                              << QStringList{"кино", "группа", "крови"};
    QTest::newRow("junk only") << QStringLiteral(" - *** ~~ ") << QStringList{};
}

void TestWishlist::words()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(Wishlist::words(text), expected);
}

void TestWishlist::matches_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("streamTitle");
    QTest::addColumn<bool>("matched");

    // Both fields.
    QTest::newRow("exact") << QByteArray("Queen - Bohemian Rhapsody")
                           << QStringLiteral("Queen - Bohemian Rhapsody") << true;
    QTest::newRow("case") << QByteArray("queen - bohemian rhapsody")
                          << QStringLiteral("QUEEN - BOHEMIAN RHAPSODY") << true;
    QTest::newRow("accent in title")
        << QByteArray("Beyonce - Halo") << QStringLiteral("Beyoncé - Halo") << true;
    QTest::newRow("accent in entry") << QByteArray("Motörhead - Ace of Spades")
                                     << QStringLiteral("Motorhead - Ace Of Spades") << true;
    // The entry's words have to appear as a run, not fill the whole field: "bohemian rhapsody" is
    // followed here by "remastered 2011" and still matches.
    QTest::newRow("title with extra words")
        << QByteArray("Queen - Bohemian Rhapsody")
        << QStringLiteral("Queen - Bohemian Rhapsody (Remastered 2011)") << true;
    QTest::newRow("artist with a guest")
        << QByteArray("Queen - Under Pressure")
        << QStringLiteral("Queen & David Bowie - Under Pressure") << true;
    QTest::newRow("wrong title") << QByteArray("Queen - Bohemian Rhapsody")
                                 << QStringLiteral("Queen - Radio Ga Ga") << false;
    QTest::newRow("words out of order") << QByteArray("Queen - Bohemian Rhapsody")
                                        << QStringLiteral("Queen - Rhapsody Bohemian") << false;
    // The entry's artist is compared with the part before " - ", here "Panic". Finding "Queen" in
    // the title part does not count.
    QTest::newRow("artist in the title is not the artist")
        << QByteArray("Queen - Bohemian Rhapsody")
        << QStringLiteral("Panic - Queen Bohemian Rhapsody") << false;

    // Whole words only.
    QTest::newRow("word inside a word")
        << QByteArray("Queen") << QStringLiteral("Queensryche - Silent Lucidity") << false;
    QTest::newRow("title inside a word")
        << QByteArray("* - Love") << QStringLiteral("Madonna - Lovesong") << false;
    // "Love/Hate" is folded to the words "love" and "hate", so "love" stands as a whole word,
    // unlike in "Lovesong".
    QTest::newRow("punctuation is a boundary")
        << QByteArray("* - Love") << QStringLiteral("Someone - Love/Hate") << true;

    // Artist only, title only.
    QTest::newRow("artist only") << QByteArray("Daft Punk")
                                 << QStringLiteral("Daft Punk - One More Time") << true;
    QTest::newRow("artist only, other artist")
        << QByteArray("Daft Punk") << QStringLiteral("Justice - Daft Punk Is Playing") << false;
    // Without " - " the announced text has no artist part, so an entry that names an artist cannot
    // match even though its words are there. The same kind of text counts as a title for the
    // title-only entry "* - Yesterday".
    QTest::newRow("artist only, no artist in title")
        << QByteArray("Daft Punk") << QStringLiteral("Daft Punk One More Time") << false;
    QTest::newRow("title only") << QByteArray("* - Yesterday")
                                << QStringLiteral("The Beatles - Yesterday") << true;
    QTest::newRow("title only, no artist announced")
        << QByteArray("* - Yesterday") << QStringLiteral("Yesterday") << true;
    QTest::newRow("title only, word in the artist")
        << QByteArray("* - Yesterday") << QStringLiteral("Yesterday Band - Tomorrow") << false;

    // The split: at the first " - ", the rest is the title.
    QTest::newRow("second separator stays in the title")
        << QByteArray("Artist - Song - Live Edit") << QStringLiteral("Artist - Song - Live Edit")
        << true;
    QTest::newRow("hyphen without spaces is no split")
        << QByteArray("Jay-Z") << QStringLiteral("Jay-Z - 99 Problems") << true;
    // The hyphens here have no spaces around them, so the whole text is a title and the artist
    // stays unknown.
    QTest::newRow("hyphenated artist, no split in title")
        << QByteArray("Jay-Z") << QStringLiteral("Jay-Z-99 Problems") << false;

    // Exclusions.
    QTest::newRow("exclusion in title")
        << QByteArray("Queen - Bohemian Rhapsody !live")
        << QStringLiteral("Queen - Bohemian Rhapsody (Live)") << false;
    // One exclusion is enough to rule a title out: "live" is absent, but "remix" is found despite
    // the brackets and capitals.
    QTest::newRow("second exclusion") << QByteArray("Queen !live !remix")
                                      << QStringLiteral("Queen - Radio Ga Ga [REMIX]") << false;
    // "Alive" is a different word from "live", so the exclusion does not apply.
    QTest::newRow("exclusion as a whole word only")
        << QByteArray("Queen !live") << QStringLiteral("Queen - Alive Again") << true;
    // Exclusions are folded like the other words: "Remixé" and "remixe" compare equal.
    QTest::newRow("exclusion with accents")
        << QByteArray("* - Song !Remixé") << QStringLiteral("X - Song (remixe)") << false;
    QTest::newRow("exclusion not there")
        << QByteArray("Queen !live") << QStringLiteral("Queen - Radio Ga Ga") << true;

    // Junk station titles.
    QTest::newRow("empty title") << QByteArray("* - Yesterday") << QString() << false;
    // Both sides of the separator are empty, which leaves no title word to find.
    QTest::newRow("separator only")
        << QByteArray("* - Yesterday") << QStringLiteral(" - ") << false;
    QTest::newRow("advert") << QByteArray("Queen") << QStringLiteral("Radio One - Hits all day!")
                            << false;
}

void TestWishlist::matches()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, streamTitle);
    QFETCH(bool, matched);
    const Wishlist::Parsed parsed = Wishlist::parse(entry);
    // value(0) yields a default-constructed error when the list is empty, so the message can be
    // built even if the check passes; first() needs an element.
    QVERIFY2(parsed.errors.isEmpty(), qPrintable(parsed.errors.value(0).message));
    QCOMPARE(parsed.entries.size(), 1);
    const Wishlist::Matcher matcher(parsed.entries);
    const WishEntry *found = matcher.match(streamTitle);
    QCOMPARE(found != nullptr, matched);
    // A null result is the expected outcome of many rows, hence the guard. The entry is compared
    // by value, so nothing here depends on where the pointer leads.
    if (found)
        QCOMPARE(*found, parsed.entries.first());
}

// An entry that rules the title out leaves it to the next one.
void TestWishlist::firstMatchingEntryWins()
{
    // The live title satisfies all three entries by artist and title, but "!live" removes the
    // first, so the second wins before "* - Rhapsody" is reached. The plain title also fits all
    // three, and there the first one wins.
    const QList<WishEntry> entries =
        parsedEntries("Queen - Bohemian Rhapsody !live\nQueen +again\n* - Rhapsody\n");
    QCOMPARE(entries.size(), 3);
    const Wishlist::Matcher matcher(entries);
    const WishEntry *found = matcher.match(QStringLiteral("Queen - Bohemian Rhapsody (Live)"));
    QVERIFY(found);
    QCOMPARE(*found, entries[1]);
    found = matcher.match(QStringLiteral("Queen - Bohemian Rhapsody"));
    QVERIFY(found);
    QCOMPARE(*found, entries[0]);
    QVERIFY(!matcher.match(QStringLiteral("Abba - Waterloo")));
    // A matcher without entries finds nothing; an empty wishlist must not be taken as a wish for
    // everything.
    QVERIFY(Wishlist::Matcher().isEmpty());
    QVERIFY(!Wishlist::Matcher().match(QStringLiteral("Queen - Bohemian Rhapsody")));
}

// An empty artist or title in the expected columns means that any will do. The "*" of the text
// form is not stored in the entry.
void TestWishlist::parsesLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("exclusions");
    QTest::addColumn<bool>("again");
    QTest::newRow("both") << QByteArray("Queen - Bohemian Rhapsody") << "Queen"
                          << "Bohemian Rhapsody" << QStringList() << false;
    QTest::newRow("artist alone") << QByteArray("  Daft Punk  ") << "Daft Punk" << QString()
                                  << QStringList() << false;
    QTest::newRow("title by anyone")
        << QByteArray("* - Yesterday") << QString() << "Yesterday" << QStringList() << false;
    QTest::newRow("exclusions") << QByteArray("Queen !live !remix") << "Queen" << QString()
                                << QStringList{"live", "remix"} << false;
    // The marks may come in either order after the name, and neither ends up in the title.
    QTest::newRow("again and exclusion") << QByteArray("* - Song +again !live") << QString()
                                         << "Song" << QStringList{"live"} << true;
    // An exclamation mark starts an exclusion at the beginning of a word; at the end of "Wham!" it
    // belongs to the name.
    QTest::newRow("bang inside stays") << QByteArray("Wham! - Last Christmas") << "Wham!"
                                       << "Last Christmas" << QStringList() << false;
    // The carriage return left by a CRLF line end must go, or it would become part of the title.
    QTest::newRow("utf-8 with CRLF") << QByteArray("Sigur Rós - Hoppípolla\r") << "Sigur Rós"
                                     << "Hoppípolla" << QStringList() << false;
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and "Abba" consists of nothing else.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "Abba - Waterloo")
                                     << "Abba"
                                     << "Waterloo" << QStringList() << false;
    QTest::newRow("second separator in title") << QByteArray("A - B - C") << "A"
                                               << "B - C" << QStringList() << false;
}

void TestWishlist::parsesLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, artist);
    QFETCH(QString, title);
    QFETCH(QStringList, exclusions);
    QFETCH(bool, again);
    const Wishlist::Parsed parsed = Wishlist::parse(line);
    QVERIFY2(parsed.errors.isEmpty(), qPrintable(parsed.errors.value(0).message));
    QCOMPARE(parsed.entries.size(), 1);
    const WishEntry &entry = parsed.entries.first();
    QCOMPARE(entry.artist, artist);
    QCOMPARE(entry.title, title);
    QCOMPARE(entry.exclusions, exclusions);
    QCOMPARE(entry.again, again);
}

// Bad lines are named by number and left out; the good ones around them are read.
void TestWishlist::reportsLinesByNumber_data()
{
    QTest::addColumn<QByteArray>("bad");
    // The byte F6 cannot occur in UTF-8. The line is reported instead of being read with a
    // replacement character in the name.
    QTest::newRow("not utf-8") << QByteArray("Mot\xf6rhead");
    // An entry with neither artist nor title would match whatever a station plays, so it is an
    // error, as is the star alone.
    QTest::newRow("anything by anyone") << QByteArray("* - *");
    QTest::newRow("star alone") << QByteArray("*");
    QTest::newRow("no word") << QByteArray("--- - ???");
    QTest::newRow("empty exclusion") << QByteArray("Queen !");
    // Exclusions narrow a wish and are not one themselves, so an artist or a title is required.
    QTest::newRow("exclusions only") << QByteArray("!live !remix");
}

void TestWishlist::reportsLinesByNumber()
{
    QFETCH(QByteArray, bad);
    const QByteArray text =
        "# my list\n\nQueen\n   # indented comment\n" + bad + "\n* - Yesterday\n";
    const Wishlist::Parsed parsed = Wishlist::parse(text);
    QCOMPARE(parsed.errors.size(), 1);
    QCOMPARE(parsed.errors.first().line, 5);
    QVERIFY(!parsed.errors.first().message.isEmpty());
    QCOMPARE(parsed.entries.size(), 2);
    QCOMPARE(parsed.entries[0].artist, QStringLiteral("Queen"));
    QCOMPARE(parsed.entries[1].title, QStringLiteral("Yesterday"));
}

void TestWishlist::textFormRoundTrips()
{
    const QList<WishEntry> entries = {
        {0, "Queen", "Bohemian Rhapsody", {"live", "remix"}, false},
        {0, "Daft Punk", QString(), {}, true},
        {0, QString(), "Hoppípolla", {"édit"}, false},
        {0, "Кино", "Группа крови", {}, false},
        // Artists whose last word reads as an exclusion or as "+again" if written alone.
        {0, "Band !!!", QString(), {}, false},
        {0, "Rhap !!li", QString(), {"x"}, true},
        {0, "Crew +again", QString(), {}, false},
    };
    const QByteArray text = Wishlist::toText(entries);
    const Wishlist::Parsed parsed = Wishlist::parse(text);
    QVERIFY(parsed.errors.isEmpty());
    QCOMPARE(parsed.entries, entries);
    // An empty artist is written as "*", since a bare "Hoppípolla" would be read back as an
    // artist.
    QCOMPARE(Wishlist::line(entries[2]), QStringLiteral("* - Hoppípolla !édit"));
    QCOMPARE(Wishlist::line(entries[1]), QStringLiteral("Daft Punk +again"));
    // The empty title is spelled out here. With " - *" after it, "!!!" stands before the separator
    // and is read as part of the artist.
    QCOMPARE(Wishlist::line(entries[4]), QStringLiteral("Band !!! - *"));
    // A byte order mark is no part of a name, at the start of a line or inside it.
    QCOMPARE(parsedEntries("Abba\n\xEF\xBB\xBF#x - y\nA\xEF\xBB\xBF"
                           "bba")
                 .size(),
             2);
}

void TestWishlist::songKeyIgnoresCaseAccentsAndPunctuation()
{
    QCOMPARE(Wishlist::songKey("Beyoncé", "Halo!"), Wishlist::songKey("BEYONCE", "halo"));
    // Both pairs contain the words a, b and c in the same order, so the key must also keep where
    // the artist ends.
    QVERIFY(Wishlist::songKey("A", "B C") != Wishlist::songKey("A B", "C"));
}

QTEST_GUILESS_MAIN(TestWishlist)
#include "tst_wishlist.moc"
