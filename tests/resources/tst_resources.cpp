// The compiled-in resource tree: the pictures the actions and the cover flow load by path, the
// genre list, the style sheet and the translation catalogues picked by the system locale.

#include "tests/support/testmode.h"
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace
{

// The texts the main window and the Options dialog pass through tr(), by context.
struct SourceText {
    // Context and text together are the key of a translation. "Options" stands under both
    // contexts, and each needs its own entry in a catalogue.
    const char *context;
    // Has to match the source text in the catalogue exactly, with its "&" and line breaks, or the
    // lookup finds nothing.
    const char *text;
};

// An entry added here becomes one row for each language in catalogueCoverage, and all three
// catalogues must then translate it or have it listed in isKnownGap.
const SourceText sourceTexts[] = {
    {"MainWindow", "E&xit"},
    {"MainWindow", "Exit the application"},
    {"MainWindow", "&About"},
    {"MainWindow", "Show the application's About box"},
    {"MainWindow", "&Options"},
    {"MainWindow", "Options"},
    {"MainWindow", "&Help"},
    {"MainWindow", "Show the application's Help"},
    {"MainWindow", "Auto Record"},
    {"MainWindow", "Auto Record all songs"},
    {"MainWindow", "Play/Stop"},
    {"MainWindow", "Save Current song"},
    {"MainWindow", "&File"},
    {"MainWindow", "&Edit"},
    {"MainWindow", "Edit"},
    {"MainWindow", "Help"},
    {"MainWindow", "Ready"},
    {"MainWindow", "If you close Tunecatch, it will stop recording.\n"
                   "All unfinished recordings will be interrupted.\n"
                   "Are you sure you want to exit?"},
    {"MainWindow", "Yes"},
    {"MainWindow", "No"},
    {"MainWindow", "This station is temporarily unavailable!"},
    {"MainWindow", "Resolving"},
    {"MainWindow", "Connecting..."},
    {"MainWindow", "Can't resolve"},
    {"MainWindow", "Can't connect"},
    {"MainWindow", "Connected"},
    {"MainWindow", "Playing"},
    {"MainWindow", "Stopped"},
    {"OptionsDlg", "Change"},
    {"OptionsDlg", "Load album art"},
    {"OptionsDlg", "Music Folder"},
    {"OptionsDlg", "Don't save songs less than (sec)"},
    {"OptionsDlg", "Cancel"},
    {"OptionsDlg", "Options"},
};

// Texts a catalogue deliberately leaves in English.
bool isKnownGap(const QString &language, const QString &text)
{
    // catalogueCoverage requires these texts to be missing, so an entry has to go from here once
    // its catalogue gains the translation. The context is not looked at, which is enough while
    // both texts stand under MainWindow only.
    return (language == QLatin1String("ja") && text == QLatin1String("Ready")) ||
           (language == QLatin1String("de") && text == QLatin1String("Can't connect"));
}

QString withoutComments(QString css)
{
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return css.remove(comment);
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void image_data();
    void image();
    void actionIconsHaveTransparentCorners_data();
    void actionIconsHaveTransparentCorners();

    void styleSheetAppliesNothing();
    void styleSheetPiecesExist();

    void genreTree();
    void genreFileLayout();

    void translatorForLocale_data();
    void translatorForLocale();
    void catalogueCoverage_data();
    void catalogueCoverage();
};

// When this check fails Qt Test runs none of the other tests, so a missing resource tree shows up
// as one clear failure.
void TestResources::initTestCase()
{
    // The resource tree lives in a static library; its initialiser must have been linked in
    // without any help from the program.
    QVERIFY2(QFile::exists(QStringLiteral(":/genres.xml")), "resource tree not registered");
}

void TestResources::image_data()
{
    QTest::addColumn<QString>("path");
    // An invalid size means that the dimensions are not checked.
    QTest::addColumn<QSize>("size");

    QTest::newRow("app-icon") << ":/img/app-icon.png" << QSize(128, 128);
    for (const char *name : {"information", "help", "rec", "save", "play", "stop", "open", "clear"})
        QTest::newRow(name) << QStringLiteral(":/img/%1.png").arg(QLatin1String(name))
                            << QSize(32, 32);
    QTest::newRow("radio") << ":/img/radio.png" << QSize(16, 16);
    QTest::newRow("cover") << ":/img/cover.png" << QSize(512, 512);

    // The style pieces only need to be loadable pictures; their sizes are the sheet's concern.
    for (const char *name : {"arrow-down",
                             "button-active-prelight",
                             "button-active",
                             "button-inactive",
                             "button-normal",
                             "button-prelight",
                             "grip-horiz",
                             "grip-vert",
                             "list-header",
                             "progressbar-horiz",
                             "slider-horiz",
                             "slider-vert",
                             "stepper-down-prelight",
                             "stepper-down",
                             "stepper-left-prelight",
                             "stepper-left",
                             "stepper-right-prelight",
                             "stepper-right",
                             "stepper-up-prelight",
                             "stepper-up",
                             "tab-top-active",
                             "tab-top",
                             "trough-progressbar-horiz",
                             "trough-scrollbar-horiz",
                             "trough-scrollbar-vert"})
        QTest::newRow(qPrintable(QStringLiteral("style/%1").arg(QLatin1String(name))))
            << QStringLiteral(":/img/style/%1.png").arg(QLatin1String(name)) << QSize();
}

void TestResources::image()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // The style rows pass a default QSize, which is -1 by -1 and therefore not valid.
    if (size.isValid())
        QCOMPARE(image.size(), size);
}

void TestResources::actionIconsHaveTransparentCorners_data()
{
    // Covers the action icons, the radio picture and the program icon. The large cover picture is
    // not listed, so it may be opaque up to its edges.
    QTest::addColumn<QString>("path");
    for (const char *name : {"information", "help", "rec", "save", "play", "stop", "open", "clear",
                             "radio", "app-icon"})
        QTest::newRow(name) << QStringLiteral(":/img/%1.png").arg(QLatin1String(name));
}

void TestResources::actionIconsHaveTransparentCorners()
{
    // Icons sit on tool bars, menus and the station list of any colour.
    QFETCH(QString, path);
    const QImage image(path);
    QVERIFY(!image.isNull());
    QVERIFY(image.hasAlphaChannel());
    // Indexes of the last column and row: 31 and 31 for an icon of 32 by 32.
    const int r = image.width() - 1, b = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
}

void TestResources::styleSheetAppliesNothing()
{
    QFile file(QStringLiteral(":/style.css"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString css = QString::fromLatin1(file.readAll());
    // Both selectors are looked for in the raw text, comments included. Otherwise an empty or
    // wrong file would pass the check that nothing is left after stripping.
    QVERIFY(css.contains(QLatin1String("QPushButton")));
    QVERIFY(css.contains(QLatin1String("QScrollBar")));
    // Every rule is commented out; a comment left open would survive the stripping.
    QCOMPARE(withoutComments(css).trimmed(), QString());
}

void TestResources::styleSheetPiecesExist()
{
    // Switching the dark theme on must not leave a rule pointing at a missing picture.
    QFile file(QStringLiteral(":/style.css"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString css = QString::fromLatin1(file.readAll());
    // Runs over the raw text because the rules are all inside comments. From
    // "url(:/img/style/grip-vert.png)" it captures ":/img/style/grip-vert.png", a path that QFile
    // can open directly.
    static const QRegularExpression url(QStringLiteral("url\\((:/[^)]+)\\)"));
    // A set, so that a picture used by several rules counts once.
    QSet<QString> used;
    for (const auto &match : url.globalMatch(css)) {
        const QString path = match.captured(1);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        used.insert(path);
    }
    // As many as the style names listed in image_data. A picture added to or dropped from the
    // sheet changes this number, and that list should follow.
    QCOMPARE(used.size(), 25);
}

void TestResources::genreTree()
{
    QFile file(QStringLiteral(":/genres.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QXmlStreamReader xml(&file);
    // Steps into the root element; the loops below then walk its children.
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QLatin1String("genres"));
    QVERIFY(xml.attributes().isEmpty());

    QStringList topLevel;
    QHash<QString, QStringList> children;
    int subGenres = 0;
    // readNextStartElement returns false at the end tag of the element it is in. The outer loop
    // therefore visits the genres below the root and the inner one the sub-genres of one genre.
    while (xml.readNextStartElement()) {
        QCOMPARE(xml.name(), QLatin1String("genre"));
        QCOMPARE(xml.attributes().size(), 1);
        const QString name = xml.attributes().value(QLatin1String("name")).toString();
        QVERIFY(!name.isEmpty());
        topLevel.append(name);
        // Each pass has to read its sub-genre up to the end tag, which readElementText does.
        // Otherwise the next call would look inside the sub-genre instead of for its neighbour.
        while (xml.readNextStartElement()) {
            QCOMPARE(xml.name(), QLatin1String("genre"));
            // The entry is created with the first sub-genre. A genre without any has none, and
            // value then returns an empty list, as the check on "Misc" expects.
            children[name].append(xml.attributes().value(QLatin1String("name")).toString());
            ++subGenres;
            // No third level, and sub-genres carry no text.
            QCOMPARE(xml.readElementText(QXmlStreamReader::IncludeChildElements), QString());
        }
    }
    // Broken XML also makes readNextStartElement return false and ends the loops early, so the
    // error is checked before the counts, which would only show a confusing number.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    QCOMPARE(topLevel.size(), 25);
    // genreFileLayout counts the same 276 in the raw bytes, so a change to the list of sub-genres
    // touches both tests.
    QCOMPARE(subGenres, 276);
    QCOMPARE(topLevel.first(), QStringLiteral("Alternative"));
    QCOMPARE(topLevel.last(), QStringLiteral("Themes"));
    QVERIFY(topLevel.contains(QStringLiteral("Misc")));
    QVERIFY(children.value(QStringLiteral("Misc")).isEmpty());
    // Stations are looked up by name, so entities must come out as the plain character.
    QVERIFY(topLevel.contains(QStringLiteral("R&B/Urban")));
    QVERIFY(children.value(QStringLiteral("Rock")).contains(QStringLiteral("Rock & Roll")));
    // A name may stand under two parents.
    QVERIFY(children.value(QStringLiteral("Alternative")).contains(QStringLiteral("College")));
    QVERIFY(children.value(QStringLiteral("Public Radio")).contains(QStringLiteral("College")));
    QCOMPARE(children.value(QStringLiteral("Public Radio")),
             QStringList({"College", "News", "Sports", "Talk"}));
}

void TestResources::genreFileLayout()
{
    QFile file(QStringLiteral(":/genres.xml"));
    // Opened without the Text flag, which would turn "\r\n" into "\n" and hide the line ends
    // checked here.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Nothing may come before the declaration, not even a byte order mark.
    QVERIFY(bytes.startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n<genres>\r\n\t<genre "));
    QVERIFY(bytes.endsWith("</genres>\r\n"));
    // Every line feed has a carriage return before it, and by the next check every carriage return
    // has a line feed after it, so neither stands alone.
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\r'));
    QVERIFY(!bytes.contains(" <genre")); // indented by tabs only
    // Two tabs mark a sub-genre, one tab a genre at the top level.
    QCOMPARE(bytes.count("\r\n\t\t<genre name=\""), 276);
    // The end tag follows the start tag directly, with no text between them.
    QCOMPARE(bytes.count("\"></genre>\r\n"), 276);
    // In the raw bytes the ampersand is escaped; genreTree reads the same name back as
    // "R&B/Urban".
    QVERIFY(bytes.contains("<genre name=\"R&amp;B/Urban\">"));
}

void TestResources::translatorForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("loads");
    // The language stored inside the catalogue, which can differ from the locale asked for.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stopped");

    QTest::newRow("de_DE") << "de_DE" << true << "de_DE"
                           << "Gestoppt";
    // Has no catalogue of its own. QTranslator::load cuts the name at its last underscore and
    // tries again, so "tunecatch_de_AT" becomes "tunecatch_de", whose stored language is de_DE.
    QTest::newRow("de_AT") << "de_AT" << true << "de_DE"
                           << "Gestoppt";
    QTest::newRow("de_CH") << "de_CH" << true << "de_DE"
                           << "Gestoppt";
    QTest::newRow("ja_JP") << "ja_JP" << true << "ja_JP" << QString::fromUtf8("停止しました");
    QTest::newRow("ru_RU") << "ru_RU" << true << "ru_RU" << QString::fromUtf8("Остановлено");
    // The shortening ends at plain "tunecatch", so a catalogue of that name would be loaded here
    // and for the two rows below.
    QTest::newRow("fr_FR") << "fr_FR" << false << QString() << QString();
    QTest::newRow("C") << "C" << false << QString() << QString();
    // The source texts are English already, so it is right that nothing loads.
    QTest::newRow("en_US") << "en_US" << false << QString() << QString();
}

void TestResources::translatorForLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, loads);
    QFETCH(QString, language);
    QFETCH(QString, stopped);

    // The same call start-up makes with QLocale::system().name().
    QTranslator translator;
    QCOMPARE(
        translator.load(QLatin1String("tunecatch_") + locale, QStringLiteral(":/translations")),
        loads);
    // After a failed load the translator stays empty, with no language, and translate returns a
    // null string. The empty columns of those rows stand for that.
    QCOMPARE(translator.isEmpty(), !loads);
    QCOMPARE(translator.language(), language);
    QCOMPARE(translator.translate("MainWindow", "Stopped"), stopped);
}

void TestResources::catalogueCoverage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");

    // The short names are those of the catalogue files, which catalogueCoverage opens by their
    // exact name.
    for (const char *language : {"de", "ja", "ru"}) {
        for (const SourceText &text : sourceTexts) {
            // Row names take only the first line of a text, which keeps the exit question readable
            // in the test output. The source column still gets the full text.
            QString name = QString::fromUtf8(text.text).section(QLatin1Char('\n'), 0, 0);
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2 %3")
                               .arg(QLatin1String(language), QLatin1String(text.context), name)))
                << QString::fromLatin1(language) << QString::fromLatin1(text.context)
                << QString::fromUtf8(text.text);
        }
    }
}

void TestResources::catalogueCoverage()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);

    QTranslator translator;
    // Names the file in full, so a missing catalogue fails here and cannot be hidden by the
    // fallback that translatorForLocale relies on.
    QVERIFY(translator.load(QStringLiteral(":/translations/tunecatch_%1.qm").arg(language)));
    // The byte arrays are temporaries that live until the end of this statement, long enough for
    // the pointers passed to translate.
    const QString translation =
        translator.translate(context.toLatin1().constData(), source.toUtf8().constData());

    // A known gap has to be a real one, and the test ends here because the checks below would
    // reject an empty translation.
    if (isKnownGap(language, source)) {
        QCOMPARE(translation, QString());
        return;
    }
    QVERIFY2(!translation.isEmpty(), "not translated");
    // An English text copied into the catalogue counts as not translated.
    QVERIFY(translation != source);
    // Menu texts keep exactly one mnemonic; the exit question keeps its three lines.
    QCOMPARE(translation.count(QLatin1Char('&')), source.count(QLatin1Char('&')));
    // The exit question has two line breaks; a text without any must not gain one.
    QCOMPARE(translation.count(QLatin1Char('\n')), source.count(QLatin1Char('\n')));
}

// Runs without a GUI application, so no display is needed. QImage and QImageReader work that way,
// while QPixmap would not.
QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
