#include "app/hearddock.h"
#include "app/mainwindow.h"
#include "app/songsdock.h"
#include "app/songslides.h"
#include "covers/coverlookup.h"
#include "tests/app/enginefixture.h"
#include "tests/app/windowfixture.h"
#include "tests/support/icyserver.h"
#include "tests/support/soundoutput.h"
#include "tests/support/testmedia.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace WindowFixture;

namespace
{
// Takes the place of the desktop's own opener for file addresses while the test runs: what
// the panel asks the desktop to open is remembered, nothing is started.
class Opened : public QObject
{
    Q_OBJECT

public:
    Opened() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~Opened() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

// Answers the next message box with the button of that text.
void answerNextBox(const QString &button, QStringList *texts)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button, texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *texts << box->text();
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == button) {
                timer->deleteLater();
                b->click();
                return;
            }
        }
    });
    timer->start();
}

QStringList titles(const SongsDock *dock)
{
    QStringList out;
    for (int row = 0; row < dock->view()->topLevelItemCount(); ++row)
        out << dock->view()->topLevelItem(row)->text(SongsDock::TitleColumn);
    return out;
}

QString pathOf(const SongsDock *dock, int row)
{
    return dock->view()
        ->topLevelItem(row)
        ->data(SongsDock::TitleColumn, SongsDock::PathRole)
        .toString();
}
} // namespace

class TestSongs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void keptSongsAreListedAndSurviveARestart();
    void openAndShow();
    void deleteAsksFirst();
    void songsWhoseFileIsGoneAreDropped();
    void heardSongIsSavedWhole();

private:
    // Feeds the window's recorder seconds of the test tone, as the player would.
    void feedSeconds(MainWindow &window, double seconds);
    // Keeps a song of that title through the window's recorder (Auto Record is on).
    void keepSong(MainWindow &window, const QString &title, const QString &next);
    SongsDock *dock(MainWindow &window) { return window.songsDock; }

    QTemporaryDir musicParent;
    QString music;
    QByteArray tone;
};

void TestSongs::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    initApplication();
    QVERIFY(musicParent.isValid());
    // No session bus: "Show in folder" must not reach the desktop's own file manager of
    // whoever runs the test.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            ("unix:path=" + musicParent.filePath("no-bus")).toLocal8Bit());
    music = musicParent.filePath("music");
    QVERIFY(QDir().mkpath(music));
    tone = TestMedia::toneMp3(440, 8);
    QVERIFY(!tone.isEmpty());
}

void TestSongs::init()
{
    QDir(music).removeRecursively();
    QVERIFY(QDir().mkpath(music));
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/user.db");
    QVERIFY(writeSettings(
        QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=5\nAutoRecord=true\n").arg(music)));
    QVERIFY(writeCatalogue({}));
}

void TestSongs::feedSeconds(MainWindow &window, double seconds)
{
    const qsizetype bytes = qMin<qsizetype>(tone.size(), qsizetype(seconds * 16000));
    EngineFixture::onRecorder(window, [&](SongRecorder &r) {
        r.write(tone.constData(), bytes);
        r.addSeconds(double(bytes) / 16000.0);
    });
}

void TestSongs::keepSong(MainWindow &window, const QString &title, const QString &next)
{
    EngineFixture::announce(window, title);
    feedSeconds(window, 6);
    EngineFixture::announce(window, next);
}

void TestSongs::keptSongsAreListedAndSurviveARestart()
{
    {
        MainWindow window;
        window.covers->setEnabled(false);
        window.stationName = QStringLiteral("Test Radio");
        QCOMPARE(dock(window)->windowTitle(), QStringLiteral("Songs"));
        QVERIFY(dock(window)->emptyLabel()->isVisibleTo(dock(window)));
        QCOMPARE(dock(window)->emptyLabel()->text(), QStringLiteral("Songs you keep appear here."));
        QVERIFY(window.fileMenu->actions().contains(dock(window)->openMusicFolderAction()));
        QVERIFY(dock(window)->isHidden());

        // The cover found for the song is listed with it, small.
        EngineFixture::announce(window, "Band - First");
        QImage cover(500, 500, QImage::Format_RGB32);
        cover.fill(Qt::green);
        emit window.slides->coverForSong(window.currentSong, cover);
        feedSeconds(window, 6);
        EngineFixture::announce(window, "Band - Second");
        QTRY_COMPARE(titles(dock(window)), QStringList({"Band - First"}));
        // The first song kept shows the panel.
        QVERIFY(!dock(window)->isHidden());
        const QImage icon = dock(window)
                                ->view()
                                ->topLevelItem(0)
                                ->icon(SongsDock::TitleColumn)
                                .pixmap(32, 32)
                                .toImage();
        QVERIFY(!icon.isNull());
        const QColor middle(icon.pixel(16, 16));
        QVERIFY2(middle.green() > 200 && middle.red() < 40, qPrintable(middle.name()));
        QVERIFY(!dock(window)->emptyLabel()->isVisibleTo(dock(window)));
        const QTreeWidgetItem *row = dock(window)->view()->topLevelItem(0);
        QCOMPARE(row->text(SongsDock::StationColumn), QStringLiteral("Test Radio"));
        QCOMPARE(row->text(SongsDock::LengthColumn), QStringLiteral("0:06"));
        QVERIFY(!row->text(SongsDock::KeptColumn).isEmpty());
        QVERIFY(QFileInfo(pathOf(dock(window), 0)).isFile());
        QCOMPARE(QFileInfo(pathOf(dock(window), 0)).absolutePath(), QDir(music).absolutePath());

        // The song in progress is kept when the window closes (Auto Record): listed too.
        feedSeconds(window, 6);
    }
    MainWindow window;
    // Newest first.
    QCOMPARE(titles(dock(window)), QStringList({"Band - Second", "Band - First"}));
    for (int row = 0; row < 2; ++row)
        QVERIFY(QFileInfo(pathOf(dock(window), row)).isFile());
}

void TestSongs::openAndShow()
{
    Opened opened;
    MainWindow window;
    window.covers->setEnabled(false);
    keepSong(window, "Band - Open Me", "Band - Next");
    QTRY_COMPARE(titles(dock(window)), QStringList({"Band - Open Me"}));
    const QString path = pathOf(dock(window), 0);
    window.show();
    dock(window)->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Return and a double-click open the song itself, in the desktop's player.
    QTreeWidget *view = dock(window)->view();
    view->setCurrentItem(view->topLevelItem(0));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(opened.urls, QList<QUrl>({QUrl::fromLocalFile(path)}));
    const QRect rect = view->visualItemRect(view->topLevelItem(0));
    // A double-click is a press and release, then the double-click itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(opened.urls.size(), 2);
    QCOMPARE(opened.urls.last(), QUrl::fromLocalFile(path));

    // Without a session bus the folder opens.
    dock(window)->showInFolder(view->topLevelItem(0));
    QTRY_COMPARE_WITH_TIMEOUT(opened.urls.size(), 3, 6000);
    QCOMPARE(opened.urls.last(), QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    dock(window)->openMusicFolderAction()->trigger();
    QCOMPARE(opened.urls.last().toLocalFile(), music + u'/');
}

void TestSongs::deleteAsksFirst()
{
    {
        MainWindow window;
        window.covers->setEnabled(false);
        keepSong(window, "Band - Keep Me", "Band - Delete Me");
        feedSeconds(window, 6);
        EngineFixture::announce(window, "Band - Last");
        QTRY_COMPARE(titles(dock(window)), QStringList({"Band - Delete Me", "Band - Keep Me"}));
        const QString path = pathOf(dock(window), 0);

        QStringList texts;
        answerNextBox("Cancel", &texts);
        QVERIFY(!dock(window)->deleteSong(dock(window)->view()->topLevelItem(0)));
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts.first().contains("Band - Delete Me"));
        QVERIFY(QFile::exists(path));
        QCOMPARE(titles(dock(window)).size(), 2);

        answerNextBox("Delete", &texts);
        QVERIFY(dock(window)->deleteSong(dock(window)->view()->topLevelItem(0)));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(titles(dock(window)), QStringList({"Band - Keep Me"}));

        // The context menu offers the same.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool shown = false;
        QStringList entries;
        QTimer::singleShot(200, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            shown = true;
            for (const QAction *action : menu->actions())
                if (!action->isSeparator())
                    entries << action->text();
            menu->close();
        });
        dock(window)->show();
        QTreeWidget *view = dock(window)->view();
        emit view->customContextMenuRequested(view->visualItemRect(view->topLevelItem(0)).center());
        QVERIFY(shown);
        QCOMPARE(entries, QStringList({"Play", "Show in folder", "Open &music folder", "Delete"}));
    }
    // Deleted, a song stays off the list after a restart.
    MainWindow window;
    QCOMPARE(titles(dock(window)), QStringList({"Band - Keep Me"}));
}

void TestSongs::songsWhoseFileIsGoneAreDropped()
{
    QString gone;
    {
        MainWindow window;
        window.covers->setEnabled(false);
        keepSong(window, "Band - Stays", "Band - Goes");
        feedSeconds(window, 6);
        EngineFixture::announce(window, "Band - Removed While Shown");
        feedSeconds(window, 6);
        EngineFixture::announce(window, "Band - End");
        QTRY_COMPARE(titles(dock(window)).size(), 3);
        gone = pathOf(dock(window), 1);
        QCOMPARE(dock(window)->view()->topLevelItem(1)->text(0), QStringLiteral("Band - Goes"));
        // Removed behind the program's back while the panel is shown: gone when shown again.
        window.show();
        dock(window)->show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString removed = pathOf(dock(window), 0);
        QVERIFY(QFile::remove(removed));
        dock(window)->hide();
        dock(window)->show();
        QCOMPARE(titles(dock(window)), QStringList({"Band - Goes", "Band - Stays"}));
    }
    QVERIFY(QFile::remove(gone));
    // Removed while the program was not running: not listed at the next start.
    MainWindow window;
    QCOMPARE(titles(dock(window)), QStringList({"Band - Stays"}));
}

// The Heard panel lists the titles heard, newest first; Save on a song that ended saves it
// from the rolling buffer, from its title to the next, and it is listed with the songs kept.
// Once the station stops, nothing of it can be saved.
void TestSongs::heardSongIsSavedWhole()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=5\n"
                                         "AutoRecord=false\nBufferMinutes=10\nVolume=0\n")
                              .arg(music)));
    const QByteArray audio = TestMedia::toneMp3(440, 30);
    IcyServer server;
    server.setResponse(
        IcyServer::icyHeader(8192),
        IcyServer::body(IcyServer::split(
            audio, 8192, {{0, "Band - First"}, {20, "Band - Second"}, {40, "Band - Third"}})));
    server.setPacing(16384, 100);
    MainWindow window;
    window.covers->setEnabled(false);
    window.playAddress(server.url(), QStringLiteral("Test Radio"), false);
    HeardDock *heard = window.heardDock;
    QCOMPARE(heard->windowTitle(), QStringLiteral("Heard"));
    QTRY_COMPARE_WITH_TIMEOUT(heard->view()->topLevelItemCount(), 3, 30000);
    QStringList heardTitles;
    for (int row = 0; row < 3; ++row)
        heardTitles << heard->view()->topLevelItem(row)->text(HeardDock::TitleColumn);
    QCOMPARE(heardTitles, QStringList({"Band - Third", "Band - Second", "Band - First"}));
    QTreeWidgetItem *second = heard->view()->topLevelItem(1);
    QVERIFY(HeardDock::canSave(second));
    auto *save =
        qobject_cast<QPushButton *>(heard->view()->itemWidget(second, HeardDock::SaveColumn));
    QVERIFY(save);
    save->click();
    QTRY_COMPARE_WITH_TIMEOUT(dock(window)->view()->topLevelItemCount(), 1, 10000);
    QCOMPARE(titles(dock(window)), QStringList({"Band - Second"}));
    QFile file(pathOf(dock(window), 0));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Titles come in the metadata after runs 0, 20 and 40: the song is runs 21 to 40.
    QVERIFY(file.readAll() == audio.mid(21 * 8192, 20 * 8192));

    // Once the buffer no longer holds a song's first byte, its row says so.
    heard->heldFrom(second->data(HeardDock::TitleColumn, HeardDock::OffsetRole).toLongLong() + 1);
    QVERIFY(!save->isEnabled());
    QCOMPARE(save->text(), QStringLiteral("Partly out of the buffer"));
    QVERIFY(HeardDock::canSave(heard->view()->topLevelItem(0)));

    window.playPause();
    QTRY_VERIFY_WITH_TIMEOUT(!HeardDock::canSave(heard->view()->topLevelItem(0)), 10000);
    QCOMPARE(qobject_cast<QPushButton *>(
                 heard->view()->itemWidget(heard->view()->topLevelItem(0), HeardDock::SaveColumn))
                 ->text(),
             QStringLiteral("No longer in the buffer"));
}

QTEST_MAIN(TestSongs)
#include "tst_songs.moc"
