#include "recording/songfile.h"
#include "tests/support/testmode.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSongFile : public QObject
{
    Q_OBJECT

private slots:
    void nameForTitle_data();
    void nameForTitle();
    void everyByteValueStaysInsideTheFolder();
    void longTitleIsShortenedNotDropped_data();
    void longTitleIsShortenedNotDropped();
    void uniquePathNeverPicksAnExistingFile();
    void safeName_data();
    void safeName();
    void safeNameFitsInBytes_data();
    void safeNameFitsInBytes();
};

static const QDateTime when(QDate(2011, 5, 3), QTime(14, 7, 9));

void TestSongFile::nameForTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("colon") << "Band - Song: Live"
                           << "Band - Song_ Live 2011-05-03 14-07-09.mp3";
    QTest::newRow("slash and dots") << "Left/Right - A.B.C."
                                    << "Left_Right - A.B.C. 2011-05-03 14-07-09.mp3";
    QTest::newRow("leading dot would hide the file") << ".hidden - track"
                                                     << "_hidden - track 2011-05-03 14-07-09.mp3";
    QTest::newRow("only the first dot") << "..."
                                        << "_.. 2011-05-03 14-07-09.mp3";
    QTest::newRow("all eight") << "a*b?c<d>e/f\\g:h|i"
                               << "a_b_c_d_e_f_g_h_i 2011-05-03 14-07-09.mp3";
    QTest::newRow("quote and spaces kept") << " \"x\"  "
                                           << " \"x\"   2011-05-03 14-07-09.mp3";
    QTest::newRow("empty title") << ""
                                 << " 2011-05-03 14-07-09.mp3";
    QTest::newRow("dot dot") << ".."
                             << "_. 2011-05-03 14-07-09.mp3";
    QTest::newRow("non-latin") << QString::fromUtf8("Кино - Группа крови")
                               << QString::fromUtf8("Кино - Группа крови 2011-05-03 14-07-09.mp3");
}

void TestSongFile::nameForTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(SongFile::nameForTitle(title, when), name);
}

void TestSongFile::everyByteValueStaysInsideTheFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString title;
    for (int b = 1; b <= 255; ++b)
        title.append(QChar(b));
    const QString name = SongFile::nameForTitle(title, when);
    QVERIFY(!name.contains(u'/'));
    QVERIFY(name.endsWith(QStringLiteral(" 2011-05-03 14-07-09.mp3")));
    const QString path = SongFile::uniquePath(dir.path(), name);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::NewOnly), qPrintable(file.errorString()));
    QCOMPARE(QFileInfo(path).absoluteDir(), QDir(dir.path()));
}

void TestSongFile::longTitleIsShortenedNotDropped_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("4080 ascii") << QString(4080, u'x');
    QTest::newRow("two-byte letters") << QString(300, QChar(0x0416));
    QTest::newRow("surrogate pairs") << QString::fromUtf8("\xF0\x9F\x8E\xB5").repeated(200);
}

void TestSongFile::longTitleIsShortenedNotDropped()
{
    QFETCH(QString, title);
    const QString name = SongFile::nameForTitle(title, when);
    QVERIFY(name.toLocal8Bit().size() <= SongFile::maxNameBytes);
    QVERIFY(name.endsWith(QStringLiteral(" 2011-05-03 14-07-09.mp3")));
    QVERIFY(title.startsWith(name.left(name.size() - 24)));
    QVERIFY(!name.left(name.size() - 24).isEmpty());
    // A cut through a surrogate pair would leave an unpaired half behind.
    QVERIFY(!name.at(name.size() - 25).isHighSurrogate());

    QTemporaryDir dir;
    QFile first(SongFile::uniquePath(dir.path(), name));
    QVERIFY2(first.open(QIODevice::WriteOnly), qPrintable(first.errorString()));
    QFile second(SongFile::uniquePath(dir.path(), name));
    QVERIFY(second.fileName() != first.fileName());
    QVERIFY2(second.open(QIODevice::WriteOnly), qPrintable(second.errorString()));
}

void TestSongFile::uniquePathNeverPicksAnExistingFile()
{
    QTemporaryDir dir;
    const QString base = dir.path() + QDir::separator();
    QCOMPARE(SongFile::uniquePath(dir.path(), "untitled.mp3"), base + "untitled.mp3");
    for (const char *taken : {"untitled.mp3", "untitled (2).mp3"}) {
        QFile f(base + taken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    QCOMPARE(SongFile::uniquePath(dir.path(), "untitled.mp3"), base + "untitled (3).mp3");
    // The counter goes before every suffix the recorder writes.
    for (const char *taken : {"Song.incomplete.aac", "Song.m4a"}) {
        QFile f(base + taken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    QCOMPARE(SongFile::uniquePath(dir.path(), "Song.incomplete.aac"),
             base + "Song.incomplete (2).aac");
    QCOMPARE(SongFile::uniquePath(dir.path(), "Song.m4a"), base + "Song (2).m4a");
    QCOMPARE(SongFile::nameForTitle("A: B", when, SongFile::aacSuffix),
             QString("A_ B 2011-05-03 14-07-09.aac"));
    // A folder given with its trailing separator keeps it, as the settings store it.
    QCOMPARE(SongFile::uniquePath(dir.path() + "/", "a.mp3"), base + "/a.mp3");
}

QTEST_GUILESS_MAIN(TestSongFile)
void TestSongFile::safeName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("C0: escape sequence and bell") << "Evil\x1b[2J\x1b]0;owned\x07"
                                                  << "Evil_[2J_]0;owned_";
    QTest::newRow("C0: newline, CR, TAB") << "a\nb\rc\td"
                                          << "a_b_c_d";
    QTest::newRow("DEL") << "a\x7f"
                            "b"
                         << "a_b";
    QTest::newRow("C1") << QString("a") + QChar(0x85) + "b" + QChar(0x9B) + "c"
                        << "a_b_c";
    QTest::newRow("right-to-left override") << QString("Song") + QChar(0x202E) + "3pm.exe"
                                            << "Song3pm.exe";
    QTest::newRow("embeddings and isolates")
        << QString(QChar(0x202A)) + "a" + QChar(0x202C) + QChar(0x2066) + "b" + QChar(0x2069) +
               QChar(0x2068) + "c" + QChar(0x2067)
        << "abc";
    QTest::newRow("NUL does not cut the text") << QString::fromUtf8("A\0B - C", 7) << "A_B - C";
    QTest::newRow("unpaired surrogate") << QString("x") + QChar(0xD83C) + "y"
                                        << "xy";
    QTest::newRow("emoji kept whole")
        << QString::fromUtf8("\xF0\x9F\x8E\xB5 x") << QString::fromUtf8("\xF0\x9F\x8E\xB5 x");
    QTest::newRow("dot dot") << ".."
                             << "_.";
    QTest::newRow("slash") << "/"
                           << "_";
    QTest::newRow("climbing out") << "../../escape"
                                  << "_._.._escape";
    QTest::newRow("the eight of today") << "a*b?c<d>e/f\\g:h|i"
                                        << "a_b_c_d_e_f_g_h_i";
    QTest::newRow("ordinary") << QString::fromUtf8("Кино - Группа крови")
                              << QString::fromUtf8("Кино - Группа крови");
}

void TestSongFile::safeName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(SongFile::safeName(text), name);
    // A song file name made of it has the same text, and is one name inside the folder.
    const QString file = SongFile::nameForTitle(text, when);
    QCOMPARE(file, name + " 2011-05-03 14-07-09.mp3");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile created(dir.filePath(file));
    QVERIFY2(created.open(QIODevice::WriteOnly | QIODevice::NewOnly),
             qPrintable(created.errorString()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{file});
}

void TestSongFile::safeNameFitsInBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters"); // UTF-16 units kept
    QTest::newRow("300 bytes of two-byte letters") << QString(150, QChar(0x0416)) << 127;
    QTest::newRow("300 bytes of three-byte letters") << QString(100, QChar(0x6F22)) << 85;
    QTest::newRow("320 bytes of four-byte characters")
        << QString::fromUtf8("\xF0\x9F\x8E\xB5").repeated(80) << 126;
    QTest::newRow("255 ASCII bytes stay") << QString(255, u'x') << 255;
}

// Bytes of UTF-8 count, whatever the local encoding, and a character is never cut in two.
void TestSongFile::safeNameFitsInBytes()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    const QString name = SongFile::safeName(text);
    QVERIFY(name.toUtf8().size() <= SongFile::maxNameBytes);
    QCOMPARE(int(name.size()), characters);
    QVERIFY(text.startsWith(name));
    QTemporaryDir dir;
    QFile created(dir.filePath(name));
    QVERIFY2(created.open(QIODevice::WriteOnly), qPrintable(created.errorString()));
}

#include "tst_songfile.moc"
