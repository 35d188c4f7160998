/*
 * Checks how raw station bytes become display text: guessing or applying an encoding, reading
 * title and artwork out of a metadata block, and filtering control characters. Most checks are
 * tables: a _data() slot fills the rows, then Qt Test runs the slot of the same name once for each
 * row, where QFETCH picks the columns up by name and type. The expected texts hold literal
 * accents, Cyrillic and CJK, so the source has to be compiled as UTF-8.
 */
#include "stream/stationtext.h"

#include <QStandardPaths>
#include <QTest>

class TestStationText : public QObject
{
    Q_OBJECT

private slots:
    // Test mode redirects the per-user standard paths to test locations, so settings or caches
    // written during the run stay apart from the real user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void automatic_data();
    void automatic();
    void chosenEncoding_data();
    void chosenEncoding();
    void offeredEncodingsAreKnown();
    void metadataTitle_data();
    void metadataTitle();
    void controls_data();
    void controls();
};

// The rows pin one rule: bytes that are valid UTF-8 as a whole read as UTF-8, all others as
// Latin-1. With cut set, an unfinished character at the very end does not count against UTF-8 and
// is dropped.
void TestStationText::automatic_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("Band - Song") << false << QStringLiteral("Band - Song");
    QTest::newRow("empty") << QByteArray() << false << QString();
    // The literal is split after \xdf because a hex escape swallows each hex digit that follows:
    // unsplit, the next letter would turn it into \xdfe.
    QTest::newRow("latin-1 accents") << QByteArray("Gr\xfc\xdf"
                                                   "e - Caf\xe9")
                                     << false << QStringLiteral("Grüße - Café");
    // 0xe9 announces a three-byte UTF-8 character, but nothing follows and the text is not cut, so
    // it can only be Latin-1.
    QTest::newRow("latin-1 letter at the end looks like a UTF-8 lead")
        << QByteArray("Caf\xe9") << false << QStringLiteral("Café");
    QTest::newRow("latin-1 pair that forms no UTF-8 (A with ring, then ASCII)")
        << QByteArray("\xc5ngstr\xf6m") << false << QStringLiteral("Ångström");
    QTest::newRow("utf-8 accents") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                                 "e - Caf\xc3\xa9")
                                   << false << QStringLiteral("Grüße - Café");
    QTest::newRow("utf-8 cjk")
        << QByteArray("\xe5\xae\x87\xe5\xa4\x9a\xe7\x94\xb0\xe3\x83\x92\xe3\x82\xab\xe3\x83\xab - "
                      "First Love")
        << false << QStringLiteral("宇多田ヒカル - First Love");
    QTest::newRow("utf-8 four-byte emoji")
        << QByteArray("Song \xf0\x9f\x8e\xb5") << false << QStringLiteral("Song 🎵");
    // One bad byte decides for the whole text: 0xc3 0xbc alone would be ü, but 0xff never occurs
    // in UTF-8, so the pair is read as Ã and ¼ too.
    QTest::newRow("invalid utf-8 reads as latin-1, every byte kept")
        << QByteArray("A \xc3\xbc \xff B") << false << QStringLiteral("A Ã¼ ÿ B");
    // These two bytes would be a two-byte spelling of the slash, which UTF-8 forbids because 0x2f
    // already encodes it.
    QTest::newRow("overlong utf-8 is not utf-8")
        << QByteArray("\xc0\xaf") << false << QStringLiteral("À¯");
    // The bytes would encode U+D800, half of a surrogate pair. As Latin-1 they give í, a no-break
    // space and U+0080, and only the last is a control.
    QTest::newRow("utf-8 surrogate is not utf-8, its C1 byte dropped")
        << QByteArray("\xed\xa0\x80") << false << QStringLiteral("í\u00a0");
    QTest::newRow("tab becomes a space") << QByteArray("a\tb") << false << QStringLiteral("a b");
    // Five whole two-byte letters come first, then 0xd1, the first half of a sixth.
    QTest::newRow("utf-8 cut mid-character by the block's end drops the partial character")
        << QByteArray("\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1") << true
        << QStringLiteral("Приве");
    QTest::newRow("utf-8 cut inside a four-byte character")
        << QByteArray("Caf\xc3\xa9 \xf0\x9f\x8e") << true << QStringLiteral("Café ");
    // 0xf0 becomes ð, while 0x9f and 0x8e are C1 controls in Latin-1 and vanish.
    QTest::newRow("the same bytes not cut are latin-1")
        << QByteArray("Caf\xc3\xa9 \xf0\x9f\x8e") << false << QStringLiteral("CafÃ© ð");
    // Here cut alone must not cost the last byte: only ASCII stands before 0xe9, so nothing speaks
    // for UTF-8.
    QTest::newRow("cut latin-1 title ending in an accent keeps it")
        << QByteArray("Caf\xe9") << true << QStringLiteral("Café");
    // 0xe9 followed by a plain t already rules UTF-8 out, so the final 0xe0 is kept as a letter
    // although it could start a three-byte character.
    QTest::newRow("cut latin-1 title with accents before the end")
        << QByteArray("\xe9t\xe9 \xe0") << true << QStringLiteral("été à");
}

void TestStationText::automatic()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cut);
    QFETCH(QString, text);
    QCOMPARE(decodeStationText(bytes, QByteArray(), cut), text);
}

// A known name wins over what the bytes look like. Controls are filtered after decoding, not in
// the raw bytes: 0x80 is the euro sign in windows-1252 but a dropped control in Latin-1.
void TestStationText::chosenEncoding_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("latin-1 forced on valid utf-8")
        << QByteArray("ISO-8859-1") << QByteArray("Caf\xc3\xa9") << QStringLiteral("CafÃ©");
    // A forced encoding does not fall back: the invalid byte turns into U+FFFD and the text around
    // it survives.
    QTest::newRow("utf-8 forced, invalid byte shows as a replacement")
        << QByteArray("UTF-8") << QByteArray("Caf\xe9!") << QStringLiteral("Caf\ufffd!");
    QTest::newRow("windows-1252 quotes and euro")
        << QByteArray("windows-1252") << QByteArray("\x93Hi\x94 \x80") << QStringLiteral("“Hi” €");
    QTest::newRow("windows-1251") << QByteArray("windows-1251")
                                  << QByteArray("\xca\xe8\xed\xee - \xcf\xe5\xf1\xed\xff")
                                  << QStringLiteral("Кино - Песня");
    QTest::newRow("koi8-r") << QByteArray("KOI8-R") << QByteArray("\xeb\xc9\xce\xcf")
                            << QStringLiteral("Кино");
    QTest::newRow("shift_jis") << QByteArray("Shift_JIS") << QByteArray("\x93\x8c\x8b\x9e")
                               << QStringLiteral("東京");
    QTest::newRow("gb18030") << QByteArray("GB18030") << QByteArray("\xb1\xb1\xbe\xa9")
                             << QStringLiteral("北京");
    // A Big5 trail byte may be an ASCII code: 0x78 alone is x and 0x5f an underscore, yet each
    // completes the character begun by 0xa5.
    QTest::newRow("big5") << QByteArray("Big5") << QByteArray("\xa5\x78\xa5\x5f")
                          << QStringLiteral("台北");
    QTest::newRow("unknown name reads automatically")
        << QByteArray("no-such-charset") << QByteArray("Caf\xc3\xa9") << QStringLiteral("Café");
    QTest::newRow("latin-1 forced: C1 bytes dropped, escape a space")
        << QByteArray("ISO-8859-1") << QByteArray("A\x1b[2J\x85\x9b") << QStringLiteral("A [2J");
    // 0xc2 0x9b decodes to U+009B, the one-character form of ESC [. It goes without leaving a
    // space; the space in the result comes from the newline.
    QTest::newRow("utf-8 forced: encoded C1 and newline")
        << QByteArray("UTF-8") << QByteArray("A\xc2\x9b\n31m") << QStringLiteral("A 31m");
    QTest::newRow("windows-1252: 0x80 is the euro sign, not a control")
        << QByteArray("windows-1252") << QByteArray("\x80\x7f") << QStringLiteral("€");
}

void TestStationText::chosenEncoding()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeStationText(bytes, encoding), text);
}

void TestStationText::offeredEncodingsAreKnown()
{
    // The menu offers only what the converter can read: a name it lacks would silently fall
    // back to automatic reading.
    QVERIFY(!titleEncodings().isEmpty());
    // An empty list would pass this loop without a single check, hence the test before it. The
    // message names the encoding that failed.
    for (const TitleEncoding &encoding : titleEncodings())
        QVERIFY2(isKnownTitleEncoding(encoding.name), encoding.name.constData());
    // Without this, a check that accepts any name would pass the loop as well.
    QVERIFY(!isKnownTitleEncoding("no-such-charset"));
}

// In these rows StreamUrl counts as artwork only as an http or https address with a host. Anything
// else leaves an empty QUrl and does not affect the title.
void TestStationText::metadataTitle_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("hasTitle");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QUrl>("artwork");

    QTest::newRow("title and empty url") << QByteArray("StreamTitle='A - B';StreamUrl='';") << true
                                         << QStringLiteral("A - B") << QUrl();
    QTest::newRow("utf-8 title") << QByteArray("StreamTitle='Gr\xc3\xbc\xc3\x9f"
                                               "e';")
                                 << true << QStringLiteral("Grüße") << QUrl();
    // StreamTitle decides whether there is a result at all: without it even a usable artwork
    // address is not reported.
    QTest::newRow("no title field")
        << QByteArray("StreamUrl='http://x/a.jpg';") << false << QString() << QUrl();
    QTest::newRow("artwork over http")
        << QByteArray("StreamTitle='A - B';StreamUrl='http://127.0.0.1:8080/art/1.jpg';") << true
        << QStringLiteral("A - B") << QUrl(QStringLiteral("http://127.0.0.1:8080/art/1.jpg"));
    QTest::newRow("artwork over https, spaces around")
        << QByteArray("StreamTitle='A';StreamUrl=' https://127.0.0.1/c.png ';") << true
        << QStringLiteral("A") << QUrl(QStringLiteral("https://127.0.0.1/c.png"));
    QTest::newRow("file address is no artwork")
        << QByteArray("StreamTitle='A';StreamUrl='file:///etc/passwd';") << true
        << QStringLiteral("A") << QUrl();
    QTest::newRow("relative path is no artwork")
        << QByteArray("StreamTitle='A';StreamUrl='/cover.jpg';") << true << QStringLiteral("A")
        << QUrl();
    QTest::newRow("address without host is no artwork")
        << QByteArray("StreamTitle='A';StreamUrl='http:///cover.jpg';") << true
        << QStringLiteral("A") << QUrl();
    // The length is given because a QByteArray made from a bare literal stops at the first NUL. 26
    // is 13 bytes up to the quote, 11 of title with its NUL, and 2 to close.
    QTest::newRow("NUL inside the title does not cut it")
        << QByteArray("StreamTitle='Band\0- Song';", 26) << true << QStringLiteral("Band - Song")
        << QUrl();
    // CR, tab and ESC merge into one leading space and BEL gives the trailing one; neither is
    // trimmed.
    QTest::newRow("terminal escapes and line breaks in the title")
        << QByteArray("StreamTitle='\r\t\x1b[2J - ctl\x07';") << true
        << QStringLiteral(" [2J - ctl ") << QUrl();
    // No closing quote follows, so the title runs to the end of the block. Its last byte is half a
    // character and must go without pushing the whole title into Latin-1.
    QTest::newRow("title cut by the block's end mid-character")
        << (QByteArray("StreamTitle='") + QByteArray(4000, 'x') + "\xc3\xa9\xc3") << true
        << (QString(4000, QLatin1Char('x')) + QStringLiteral("é")) << QUrl();
}

void TestStationText::metadataTitle()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, hasTitle);
    QFETCH(QString, title);
    QFETCH(QUrl, artwork);
    const std::optional<MetadataTitle> read = readMetadataTitle(block);
    QCOMPARE(read.has_value(), hasTitle);
    // An expected absence ends here, since an empty optional must not be dereferenced below.
    if (!read)
        return;
    QCOMPARE(read->title, title);
    QCOMPARE(read->artwork, artwork);
}

// C0 controls become a space, one for a whole run, so words stay apart; DEL and C1 controls vanish
// without one.
void TestStationText::controls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clean");

    QTest::newRow("plain text untouched")
        << QStringLiteral("Café - 東京 🎵") << QStringLiteral("Café - 東京 🎵");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("tab, CR, LF each a space")
        << QStringLiteral("a\tb\rc\nd") << QStringLiteral("a b c d");
    QTest::newRow("a run of controls is one space")
        << QStringLiteral("a\r\n\tb") << QStringLiteral("a b");
    QTest::newRow("NUL keeps the text after it")
        << QString::fromLatin1("a\0b", 3) << QStringLiteral("a b");
    QTest::newRow("escape sequences lose their ESC and BEL")
        << QStringLiteral("Evil\x1b[2J\x1b]0;owned\x07") << QStringLiteral("Evil [2J ]0;owned ");
    // The first three characters form one run and give one space. At the end DEL vanishes and the
    // backspace gives the other.
    QTest::newRow("station name of controls, DEL and backspace")
        << QStringLiteral("\x01\x07\x1b[31mred\x7f\x08") << QStringLiteral(" [31mred ");
    // Split for the hex escape again: \x7fb would compile as a single UTF-16 character and test
    // something else.
    QTest::newRow("DEL removed") << QStringLiteral("a\x7f"
                                                   "b")
                                 << QStringLiteral("ab");
    QTest::newRow("C1 controls removed")
        << QStringLiteral("a\u0080b\u009bc\u0085") << QStringLiteral("abc");
    // U+00A0 comes right after the C1 range, which ends at U+009F, so this row catches a range
    // that reaches one too far.
    QTest::newRow("no-break space and soft hyphen stay")
        << QStringLiteral("a\u00a0b\u00adc") << QStringLiteral("a\u00a0b\u00adc");
}

void TestStationText::controls()
{
    QFETCH(QString, text);
    QFETCH(QString, clean);
    QCOMPARE(withoutControls(text), clean);
}

// Starts a QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestStationText)
#include "tst_stationtext.moc"
