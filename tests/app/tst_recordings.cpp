#include "app/hearddock.h"
#include "app/mainwindow.h"
#include "app/nowplaying.h"
#include "app/recordingsdock.h"
#include "app/songsdock.h"
#include "directory/schedulestore.h"
#include "directory/stationdirectory.h"
#include "directory/stationprefs.h"
#include "engine/audioengine.h"
#include "engine/recordingoptions.h"
#include "recording/songfile.h"
#include "tests/app/windowfixture.h"
#include "tests/recording/mpegstream.h"
#include "tests/support/icyserver.h"
#include "tests/support/soundoutput.h"
#include "tests/support/testmedia.h"
#include "tests/support/testmode.h"

#include "dialogs/scheduledlg.h"
#include "dialogs/wishlistdlg.h"
#include "directory/wishliststore.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace WindowFixture;

namespace
{

constexpr int metaInt = 8192;

// A scripted station of made-up 128 kbit/s MP3 frames (one interval of metaInt bytes is about
// half a second), cut into songs at interval boundaries so that each song's bytes are known:
// the audio before the first title, a song kept, one too short for the minimum of 5 s,
// another kept, and one still in progress at the end.
struct ScriptedStation {
    QByteArray name;
    QByteArray audio;
    struct Song {
        QByteArray title;
        int first = 0;
        int end = 0;
    };
    QList<Song> songs;

    explicit ScriptedStation(const QByteArray &stationName) : name(stationName)
    {
        songs = {{"Band - Long One", 1, 13},
                 {"Band - Short", 13, 17},
                 {"Band - Long Two", 17, 29},
                 {"Band - In Progress", 29, 32}};
        MpegStream stream;
        while (stream.bytes().size() < 32 * metaInt)
            stream.frame(MpegStream::mpeg1L3(), 417);
        audio = stream.bytes().left(32 * metaInt);
    }
    QByteArray header() const
    {
        return "ICY 200 OK\r\nicy-name:" + name +
               "\r\ncontent-type:audio/mpeg\r\nicy-metaint:" + QByteArray::number(metaInt) +
               "\r\n\r\n";
    }
    QByteArray body() const
    {
        QMap<int, QByteArray> titles;
        for (const Song &song : songs)
            titles.insert(song.first - 1, song.title);
        return IcyServer::body(IcyServer::split(audio, metaInt, titles));
    }
    QByteArray songBytes(int index) const
    {
        const Song &song = songs.at(index);
        return audio.mid(song.first * metaInt, (song.end - song.first) * metaInt);
    }
};

QStringList filesIn(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString cell(const RecordingsDock *dock, int id, int column)
{
    const QTreeWidgetItem *row = dock->row(id);
    return row ? row->text(column) : QString();
}

} // namespace

class TestRecordings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void recordInBackgroundFromTheStationMenu();
    void scheduleStartsAndStopsOnTime_data();
    void scheduleStartsAndStopsOnTime();
    void closingAsksOnceAndStopsEveryRecording();
    void thePlayingStationHasARow();
    void thePlayingRowSaysRecording();
    void scheduleDialogAddsAndRemoves();
    void backgroundOptionsFromSettings();
    void watchForWishlistSongsFromTheStationMenu();
    void wishlistDialogEditsImportsAndExports();
    void addToWishlistFromTheSongsAndThePlayingSong();
    void watchAllFavourites();

private:
    // Plays the one station of the catalogue's Jazz genre, as a click on it does.
    void playTheListedStation(MainWindow &window);

    QTemporaryDir music;
};

void TestRecordings::playTheListedStation(MainWindow &window)
{
    QVERIFY(chooseGenre(window.genreTree, QStringLiteral("Jazz")));
    QTRY_COMPARE(stationCount(window.stationList), 1);
    chooseStation(window.stationList, 0);
}

void TestRecordings::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    initApplication();
    QVERIFY(music.isValid());
}

void TestRecordings::init()
{
    QDir(music.path()).removeRecursively();
    QVERIFY(QDir().mkpath(music.path()));
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=5\n"
                                         "ReconnectDelayMs=20\n")
                              .arg(music.path())));
    QFile::remove(StationPreferences::defaultPath());
}

// A station of the list recorded from its context menu while nothing plays: its songs land
// byte-exact in a folder named after it, the panel lists it with its title, songs and state,
// and its Stop button ends it, keeping no part of the song in progress.
void TestRecordings::recordInBackgroundFromTheStationMenu()
{
    const ScriptedStation station("Night Owl");
    IcyServer server;
    server.setPacing(4096, 2);
    server.setResponse(station.header(), station.body());
    QVERIFY(writeCatalogue({{1, "Night Owl FM", "Jazz", 50, {server.url()}}}));

    MainWindow window;
    QVERIFY(chooseGenre(window.genreTree, QStringLiteral("Jazz")));
    QTRY_COMPARE(stationCount(window.stationList), 1);
    const QModelIndex index = window.stationList->model()->index(0, 0);
    std::unique_ptr<QMenu> menu(
        window.stationMenu(index.data(StationListModel::IdRole).toString(), 0));
    QAction *record = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == QLatin1String("Record in background"))
            record = action;
    QVERIFY(record);
    record->trigger();

    RecordingsDock *dock = window.recordingsDock;
    QVERIFY(dock->row(1));
    QCOMPARE(cell(dock, 1, RecordingsDock::StationColumn), QStringLiteral("Night Owl FM"));
    QCOMPARE(window.audioEngine()->runningRecordings(), 1);
    // The song in progress is not kept: the second one is done once the third's title came.
    QTRY_COMPARE_WITH_TIMEOUT(cell(dock, 1, RecordingsDock::SongsColumn), QStringLiteral("2"),
                              20000);
    // The row keeps the catalogue's name; the stream's own name is in its tooltip.
    QCOMPARE(cell(dock, 1, RecordingsDock::StationColumn), QStringLiteral("Night Owl FM"));
    QVERIFY(dock->row(1)->toolTip(RecordingsDock::StationColumn).contains("\nNight Owl\n"));
    QCOMPARE(cell(dock, 1, RecordingsDock::TitleColumn), QStringLiteral("Band - In Progress"));
    QCOMPARE(dock->row(1)->toolTip(RecordingsDock::TitleColumn),
             QStringLiteral("Band - In Progress"));
    QCOMPARE(cell(dock, 1, RecordingsDock::StateColumn), QStringLiteral("Recording"));
    // The songs it kept are listed in the Songs panel, under the same name.
    QTRY_COMPARE(window.songsDock->view()->topLevelItemCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const QTreeWidgetItem *song = window.songsDock->view()->topLevelItem(row);
        QCOMPARE(song->text(SongsDock::TitleColumn),
                 row == 0 ? QStringLiteral("Band - Long Two") : QStringLiteral("Band - Long One"));
        QCOMPARE(song->text(SongsDock::StationColumn), QStringLiteral("Night Owl FM"));
    }
    // Its context menu stops it and opens its folder.
    {
        std::unique_ptr<QMenu> rowMenu(dock->rowMenu(1));
        QStringList entries;
        for (const QAction *action : rowMenu->actions())
            entries << action->text() + (action->isEnabled() ? "" : " (off)");
        QCOMPARE(entries, QStringList({"Stop", "Open folder"}));
        QCOMPARE(dock->folder(1), QDir(music.path()).filePath(QStringLiteral("Night Owl")));
    }
    // Nothing plays, and the panel has no row for a player.
    QVERIFY(!window.audioEngine()->isActive());
    QVERIFY(!dock->row(RecordingsDock::playerRow));

    QPushButton *stop = dock->button(1);
    QVERIFY(stop);
    QCOMPARE(stop->text(), QStringLiteral("Stop"));
    stop->click();
    QTRY_VERIFY_WITH_TIMEOUT(
        cell(dock, 1, RecordingsDock::StateColumn).startsWith(QLatin1String("Stopped")), 5000);
    QCOMPARE(window.audioEngine()->runningRecordings(), 0);
    QCOMPARE(stop->text(), QStringLiteral("Remove"));
    {
        // Stopped, it offers no Stop any more.
        std::unique_ptr<QMenu> rowMenu(dock->rowMenu(1));
        QStringList entries;
        for (const QAction *action : rowMenu->actions())
            entries << action->text();
        QCOMPARE(entries, QStringList({"Open folder", "Remove"}));
    }

    const QStringList files = filesIn(QDir(music.path()).filePath(QStringLiteral("Night Owl")));
    QCOMPARE(files.size(), 2);
    QVERIFY2(QFileInfo(files.at(0)).fileName().startsWith(QLatin1String("Band - Long One")),
             qPrintable(files.at(0)));
    QVERIFY2(QFileInfo(files.at(1)).fileName().startsWith(QLatin1String("Band - Long Two")),
             qPrintable(files.at(1)));
    QVERIFY(contents(files.at(0)) == station.songBytes(0));
    QVERIFY(contents(files.at(1)) == station.songBytes(2));
    // Nothing else was written into the music folder but the window's own file for the audio
    // before a first title (hidden while it is written), which stays empty while nothing
    // plays.
    QCOMPARE(filesIn(music.path()), files);
    const QString untitled =
        QDir(music.path()).filePath(SongFile::partialName(QStringLiteral("untitled.mp3")));
    QVERIFY(QFile::exists(untitled));
    QCOMPARE(QFileInfo(untitled).size(), 0);

    stop->click();
    QVERIFY(!dock->row(1));
}

// A schedule due two seconds after the window opens starts a background recording then and
// stops it when its length is over; one whose run passed before the window opened is not
// started late. Nothing is left to wait for afterwards, so the window arms no timer. The
// schedule's address may be the stream's or a playlist's (on the web or a file) that leads to
// it: the playlist is read when the run starts.
void TestRecordings::scheduleStartsAndStopsOnTime_data()
{
    QTest::addColumn<QString>("given");
    QTest::newRow("stream address") << QStringLiteral("stream");
    QTest::newRow("web playlist") << QStringLiteral("web");
    QTest::newRow("playlist file") << QStringLiteral("file");
}

void TestRecordings::scheduleStartsAndStopsOnTime()
{
    QFETCH(QString, given);
    const ScriptedStation station("Timed Station");
    IcyServer server;
    // About 5 s of audio for a 3 s run.
    server.setPacing(1024, 20);
    server.setResponse(station.header(), station.body());
    QVERIFY(writeCatalogue({}));
    const QByteArray playlist = "[playlist]\nNumberOfEntries=1\nFile1=" + server.url().toUtf8() +
                                "\nTitle1=Timed Station\n";
    IcyServer playlistServer;
    playlistServer.setResponse("HTTP/1.0 200 OK\r\nContent-Type: audio/x-scpls\r\n\r\n", playlist);
    playlistServer.setCloseWhenDone(true);
    QString address = server.url();
    if (given == QLatin1String("web")) {
        address = playlistServer.url() + QStringLiteral("listen.pls");
    } else if (given == QLatin1String("file")) {
        address = music.filePath(QStringLiteral("timed.pls"));
        QFile file(address);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(playlist);
    }

    QDateTime start = QDateTime::currentDateTime().addSecs(2);
    // The store keeps whole seconds.
    start.setTime(QTime(start.time().hour(), start.time().minute(), start.time().second()));
    const QDateTime end = start.addSecs(3);
    {
        ScheduleStore store;
        Schedule missed;
        missed.stationName = QStringLiteral("Missed");
        missed.address = server.url();
        missed.start = QDateTime::currentDateTime().addSecs(-3600);
        missed.lengthSeconds = 600;
        QVERIFY(store.add(missed));
        Schedule due;
        due.stationName = QStringLiteral("Timed");
        due.address = address;
        due.start = start;
        due.lengthSeconds = 3;
        QVERIFY(store.add(due));
    }

    MainWindow window;
    RecordingsDock *dock = window.recordingsDock;
    QCOMPARE(dock->view()->topLevelItemCount(), 0);
    QVERIFY(window.scheduleTimer->isActive());
    QVERIFY(window.scheduleTimer->remainingTime() <= 2000);

    QTRY_VERIFY_WITH_TIMEOUT(dock->row(1), 5000);
    const QDateTime startedAt = QDateTime::currentDateTime();
    QVERIFY2(startedAt >= start, qPrintable(startedAt.toString(Qt::ISODateWithMs)));
    QVERIFY2(startedAt < start.addMSecs(1000), qPrintable(startedAt.toString(Qt::ISODateWithMs)));
    QCOMPARE(dock->view()->topLevelItemCount(), 1);
    QCOMPARE(window.audioEngine()->runningRecordings(), 1);
    // The row says when the run ends.
    const QString until = QLocale().toString(end.time(), QLocale::ShortFormat);
    QVERIFY2(cell(dock, 1, RecordingsDock::StateColumn).endsWith(", until " + until),
             qPrintable(cell(dock, 1, RecordingsDock::StateColumn)));
    QTRY_COMPARE_WITH_TIMEOUT(cell(dock, 1, RecordingsDock::StateColumn),
                              "Recording, until " + until, 3000);
    // Armed for the run's end.
    QVERIFY(window.scheduleTimer->isActive());

    QTRY_VERIFY_WITH_TIMEOUT(
        cell(dock, 1, RecordingsDock::StateColumn).startsWith(QLatin1String("Stopped")), 6000);
    const QDateTime stoppedAt = QDateTime::currentDateTime();
    QVERIFY2(stoppedAt >= end, qPrintable(stoppedAt.toString(Qt::ISODateWithMs)));
    QVERIFY2(stoppedAt < end.addMSecs(1000), qPrintable(stoppedAt.toString(Qt::ISODateWithMs)));
    // The name the schedule gave, not the stream's own.
    QCOMPARE(cell(dock, 1, RecordingsDock::StationColumn), QStringLiteral("Timed"));
    QVERIFY(!cell(dock, 1, RecordingsDock::StateColumn).contains(until));
    QCOMPARE(window.audioEngine()->runningRecordings(), 0);
    // The station sent audio for the whole run and was still sending when it stopped.
    QVERIFY(server.bytesSent > 0);
    QVERIFY(server.bytesSent < qint64(station.header().size() + station.body().size()));
    QVERIFY(!window.scheduleTimer->isActive());
    QCOMPARE(dock->view()->topLevelItemCount(), 1);
    QCOMPARE(server.connections, 1);
    QCOMPARE(playlistServer.connections, given == QLatin1String("web") ? 1 : 0);
}

// Two stations recorded at once while nothing plays; closing the window asks its one question
// once and stops both, each keeping the songs that ended and not the one in progress.
void TestRecordings::closingAsksOnceAndStopsEveryRecording()
{
    const QList<QByteArray> names{"First Station", "Second Station"};
    std::vector<std::unique_ptr<IcyServer>> servers;
    QList<ScriptedStation> stations;
    for (const QByteArray &name : names) {
        stations << ScriptedStation(name);
        auto server = std::make_unique<IcyServer>();
        server->setPacing(4096, 2);
        server->setResponse(stations.last().header(), stations.last().body());
        servers.push_back(std::move(server));
    }
    QVERIFY(writeCatalogue({}));

    QPointer<MainWindow> window = new MainWindow;
    window->show();
    QList<int> ids;
    for (int i = 0; i < 2; ++i) {
        ids << window->recordInBackground(servers[i]->url(), QString::fromUtf8(names[i]),
                                          QString());
        QVERIFY(ids.last() > 0);
    }
    for (int id : ids)
        QTRY_COMPARE_WITH_TIMEOUT(cell(window->recordingsDock, id, RecordingsDock::SongsColumn),
                                  QStringLiteral("2"), 20000);
    QCOMPARE(window->audioEngine()->runningRecordings(), 2);

    int asked = 0;
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++asked;
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QLatin1String("Yes"))
                b->click();
    });
    answer.start();
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 5000);
    answer.stop();
    QCOMPARE(asked, 1);

    for (int i = 0; i < 2; ++i) {
        const QStringList files = filesIn(QDir(music.path()).filePath(QString::fromUtf8(names[i])));
        QCOMPARE(files.size(), 2);
        QVERIFY(contents(files.at(0)) == stations[i].songBytes(0));
        QVERIFY(contents(files.at(1)) == stations[i].songBytes(2));
    }
}

// The station that plays is a row of the panel too: its name as listed, its title and the
// window's state; its Stop button stops it as Play/Stop does.
void TestRecordings::thePlayingStationHasARow()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    const QByteArray tone = TestMedia::toneMp3(440, 20);
    QVERIFY(!tone.isEmpty());
    IcyServer server;
    server.setPacing(4096, 50);
    server.setResponse(IcyServer::icyHeader(metaInt),
                       IcyServer::body(IcyServer::split(tone, metaInt, {{0, "Band - Heard"}})));
    QVERIFY(writeCatalogue({{1, "Live One", "Jazz", 50, {server.url()}}}));

    MainWindow window;
    RecordingsDock *dock = window.recordingsDock;
    QVERIFY(!dock->row(RecordingsDock::playerRow));
    playTheListedStation(window);
    const int row = RecordingsDock::playerRow;
    QTRY_COMPARE_WITH_TIMEOUT(cell(dock, row, RecordingsDock::StateColumn),
                              QStringLiteral("Playing"), 10000);
    QCOMPARE(cell(dock, row, RecordingsDock::StationColumn), QStringLiteral("Live One"));
    QTRY_COMPARE_WITH_TIMEOUT(cell(dock, row, RecordingsDock::TitleColumn),
                              QStringLiteral("Band - Heard"), 10000);
    QVERIFY(dock->button(row)->isEnabled());
    // Not counted as a background recording.
    QCOMPARE(window.audioEngine()->runningRecordings(), 0);

    dock->button(row)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window.audioEngine()->isActive(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(cell(dock, row, RecordingsDock::StateColumn),
                              QStringLiteral("Stopped"), 5000);
    // Only a running row offers Stop.
    QVERIFY(!dock->button(row));
    std::unique_ptr<QMenu> rowMenu(dock->rowMenu(row));
    QCOMPARE(rowMenu->actions().size(), 1);
    QCOMPARE(rowMenu->actions().first()->text(), QStringLiteral("Open folder"));
}

// With Auto Record, and after Save current song, the playing row says it records, and counts
// the songs kept and their size.
void TestRecordings::thePlayingRowSaysRecording()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    const QByteArray tone = TestMedia::toneMp3(440, 20);
    QVERIFY(!tone.isEmpty());
    // Two titles 7 s apart (an interval of metaInt bytes is half a second at 128 kbit/s), sent
    // at about the pace of the audio: the first song is long enough to keep.
    const int seven = 14;
    IcyServer server;
    server.setPacing(4096, 250);
    server.setResponse(IcyServer::icyHeader(metaInt),
                       IcyServer::body(IcyServer::split(
                           tone, metaInt, {{0, "Band - Saved"}, {seven, "Band - After"}})));
    QVERIFY(writeCatalogue({{1, "Live Two", "Jazz", 50, {server.url()}}}));
    QVERIFY(writeSettings(
        QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=5\n").arg(music.path())));

    MainWindow window;
    RecordingsDock *dock = window.recordingsDock;
    playTheListedStation(window);
    const int row = RecordingsDock::playerRow;
    QTRY_COMPARE_WITH_TIMEOUT(cell(dock, row, RecordingsDock::TitleColumn),
                              QStringLiteral("Band - Saved"), 10000);
    QCOMPARE(cell(dock, row, RecordingsDock::StateColumn), QStringLiteral("Playing"));
    window.saveCurrentAct->trigger();
    QCOMPARE(cell(dock, row, RecordingsDock::StateColumn), QStringLiteral("Recording"));
    QCOMPARE(cell(dock, row, RecordingsDock::SongsColumn), QStringLiteral("0"));
    QTRY_COMPARE_WITH_TIMEOUT(cell(dock, row, RecordingsDock::SongsColumn), QStringLiteral("1"),
                              15000);
    QVERIFY(!cell(dock, row, RecordingsDock::SizeColumn).isEmpty());
    // The next song is not saved: playing again, not recording.
    QCOMPARE(cell(dock, row, RecordingsDock::TitleColumn), QStringLiteral("Band - After"));
    QCOMPARE(cell(dock, row, RecordingsDock::StateColumn), QStringLiteral("Playing"));
    window.autoRecAct->trigger();
    QCOMPARE(cell(dock, row, RecordingsDock::StateColumn), QStringLiteral("Recording"));
    window.autoRecAct->trigger();
    QCOMPARE(cell(dock, row, RecordingsDock::StateColumn), QStringLiteral("Playing"));
}

// Edit > Scheduled recordings...: a schedule added through the dialog's fields is kept in the
// user's data and arms the window's timer for its start; removed, it is gone from both.
void TestRecordings::scheduleDialogAddsAndRemoves()
{
    QVERIFY(writeCatalogue({{1, "Listed One", "Jazz", 50, {"http://127.0.0.1:9/one"}}}));
    MainWindow window;
    QVERIFY(chooseGenre(window.genreTree, QStringLiteral("Jazz")));
    QTRY_COMPARE(stationCount(window.stationList), 1);
    QVERIFY(!window.scheduleTimer->isActive());
    window.scheduleAct->trigger();
    ScheduleDlg *dialog = window.scheduleDlg;
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->list()->count(), 0);
    // Nothing planned: a line of help in place of the empty list.
    auto *hint = dialog->findChild<QLabel *>(QStringLiteral("emptyHint"));
    QVERIFY(hint && hint->isVisible());
    QVERIFY(!dialog->list()->isVisible());

    auto *station = dialog->findChild<QComboBox *>();
    QVERIFY(station);
    QCOMPARE(station->findText(QStringLiteral("Listed One")), 0);
    station->setCurrentIndex(0);
    const QDateTime start = QDateTime::currentDateTime().addSecs(3600);
    auto *startEdit = dialog->findChild<QDateTimeEdit *>();
    startEdit->setDateTime(start);
    dialog->findChild<QSpinBox *>()->setValue(45);
    const QList<QCheckBox *> days = dialog->findChildren<QCheckBox *>();
    QCOMPARE(days.size(), 7);
    days.at(0)->setChecked(true); // Monday
    days.at(4)->setChecked(true); // Friday

    QPushButton *add = nullptr;
    QPushButton *remove = nullptr;
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->text() == QLatin1String("Add"))
            add = b;
        else if (b->text() == QLatin1String("Remove"))
            remove = b;
    }
    QVERIFY(add && remove);
    add->click();
    QCOMPARE(dialog->list()->count(), 1);
    QVERIFY(!hint->isVisible());
    QVERIFY(dialog->list()->isVisible());
    QVERIFY(!dialog->list()->item(0)->text().endsWith(QStringLiteral(" (over)")));
    const QList<Schedule> kept = ScheduleStore().schedules();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.at(0).stationName, QStringLiteral("Listed One"));
    QCOMPARE(kept.at(0).address, QStringLiteral("http://127.0.0.1:9/one"));
    QCOMPARE(kept.at(0).lengthSeconds, 45 * 60);
    QCOMPARE(kept.at(0).weekdays, (1 << 0) | (1 << 4));
    QCOMPARE(kept.at(0).start.toString(Qt::ISODate), startEdit->dateTime().toString(Qt::ISODate));
    QVERIFY(window.scheduleTimer->isActive());

    // A typed address is a station of its own.
    station->setEditText(QStringLiteral("http://127.0.0.1:9/typed"));
    for (QCheckBox *day : days)
        day->setChecked(false);
    add->click();
    QCOMPARE(dialog->list()->count(), 2);
    QCOMPARE(ScheduleStore().schedules().at(1).address, QStringLiteral("http://127.0.0.1:9/typed"));
    QCOMPARE(ScheduleStore().schedules().at(1).weekdays, 0);
    QVERIFY(!dialog->list()->item(1)->text().endsWith(QStringLiteral(" (over)")));

    // A single run that is over says so; one that repeats never is.
    station->setEditText(QStringLiteral("http://127.0.0.1:9/past"));
    startEdit->setDateTime(QDateTime::currentDateTime().addSecs(-7200));
    add->click();
    QCOMPARE(dialog->list()->count(), 3);
    QVERIFY2(dialog->list()->item(2)->text().endsWith(QStringLiteral(" (over)")),
             qPrintable(dialog->list()->item(2)->text()));

    for (int i = 0; i < 3; ++i) {
        dialog->list()->setCurrentRow(0);
        remove->click();
    }
    QCOMPARE(dialog->list()->count(), 0);
    QVERIFY(ScheduleStore().schedules().isEmpty());
    QVERIFY(!window.scheduleTimer->isActive());
}

// The window's background and scheduled recordings take the options tunecatch-record takes
// from the same settings (the AAC option and container among them), with the station's own
// character set for titles.
void TestRecordings::backgroundOptionsFromSettings()
{
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\nSkipLength=17\n"
                                         "ReconnectDelayMs=20\nPlayAac=true\nAacContainer=m4a\n"
                                         "PlayHttpStations=true\nWriteTags=true\n"
                                         "CutAtFrames=true\nSilenceSearch=3\nSkipDuplicates=true\n"
                                         "Reconnect=false\n")
                              .arg(music.path())));
    {
        StationPreferences prefs;
        QVERIFY(prefs.setTitleEncoding(QStringLiteral("address:http://127.0.0.1:1/a"), "KOI8-R"));
    }
    MainWindow window;
    const StationRecording::Options o =
        window.backgroundOptions(QStringLiteral("address:http://127.0.0.1:1/a"));
    QSettings settings;
    StationRecording::Options expected = RecordingOptions::fromSettings(settings);
    QCOMPARE(o.musicFolder, music.path() + u'/');
    QCOMPARE(o.musicFolder, expected.musicFolder);
    QCOMPARE(o.minimumSeconds, 17);
    QCOMPARE(o.minimumSeconds, expected.minimumSeconds);
    QVERIFY(o.acceptAac && expected.acceptAac);
    QVERIFY(o.record.aacInMp4 && expected.record.aacInMp4);
    QVERIFY(o.acceptHttp && expected.acceptHttp);
    QVERIFY(!o.reconnect && !expected.reconnect);
    QCOMPARE(o.reconnectDelayMs, 20);
    QCOMPARE(o.reconnectDelayMs, expected.reconnectDelayMs);
    QVERIFY(o.record == expected.record);
    QCOMPARE(o.record.silenceSeconds, 3);
    QCOMPARE(o.titleEncoding, QByteArray("KOI8-R"));
    QCOMPARE(window.backgroundOptions(QStringLiteral("address:http://127.0.0.1:1/b")).titleEncoding,
             QByteArray());
}

// A station watched from its context menu keeps only the wished song, byte-exact; its row says
// "Watching" with the last title heard, the Songs panel and the status bar name what was
// caught, and the next window watches it again from the start.
void TestRecordings::watchForWishlistSongsFromTheStationMenu()
{
    const ScriptedStation station("Watched Owl");
    IcyServer server;
    server.setPacing(4096, 2);
    server.setResponse(station.header(), station.body());
    QVERIFY(writeCatalogue({{1, "Watched Owl FM", "Jazz", 50, {server.url()}}}));
    {
        WishlistStore store;
        QVERIFY(store.add({0, "band", "long two", {}, false}) > 0);
    }
    const QString folder = QDir(music.path()).filePath(QStringLiteral("Watched Owl"));
    {
        MainWindow window;
        QVERIFY(chooseGenre(window.genreTree, QStringLiteral("Jazz")));
        QTRY_COMPARE(stationCount(window.stationList), 1);
        const QString id =
            window.stationList->model()->index(0, 0).data(StationListModel::IdRole).toString();
        const auto watchAction = [&](QMenu *menu) {
            for (QAction *action : menu->actions())
                if (action->text() == QLatin1String("Watch for wishlist songs"))
                    return action;
            return static_cast<QAction *>(nullptr);
        };
        std::unique_ptr<QMenu> menu(window.stationMenu(id, 0));
        QAction *watch = watchAction(menu.get());
        QVERIFY(watch);
        QVERIFY(watch->isCheckable() && !watch->isChecked());
        watch->trigger();

        RecordingsDock *dock = window.recordingsDock;
        QVERIFY(dock->row(1));
        QTRY_COMPARE_WITH_TIMEOUT(cell(dock, 1, RecordingsDock::StateColumn),
                                  QStringLiteral("Watching"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(cell(dock, 1, RecordingsDock::SongsColumn), QStringLiteral("1"),
                                  20000);
        QTRY_COMPARE_WITH_TIMEOUT(cell(dock, 1, RecordingsDock::TitleColumn),
                                  QStringLiteral("Band - In Progress"), 20000);
        QTRY_VERIFY(window.statusBar()->currentMessage().startsWith(
            QLatin1String("Caught \"Band - Long Two\" from ")));
        QTRY_COMPARE(window.songsDock->view()->topLevelItemCount(), 1);
        QCOMPARE(window.songsDock->view()->topLevelItem(0)->text(SongsDock::TitleColumn),
                 QStringLiteral("Band - Long Two"));
        const QStringList files = filesIn(folder);
        QCOMPARE(files.size(), 1);
        QVERIFY(contents(files.first()) == station.songBytes(2));
        // The menu knows it is watched.
        std::unique_ptr<QMenu> again(window.stationMenu(id, 0));
        QVERIFY(watchAction(again.get())->isChecked());
    }
    QCOMPARE(WishlistStore().watched().size(), 1);
    QCOMPARE(WishlistStore().watched().first().name, QStringLiteral("Watched Owl FM"));

    // Watched after a restart, as the listener left it; the song kept is not kept again.
    MainWindow window;
    RecordingsDock *dock = window.recordingsDock;
    QTRY_VERIFY_WITH_TIMEOUT(dock->row(1), 5000);
    QCOMPARE(cell(dock, 1, RecordingsDock::StationColumn), QStringLiteral("Watched Owl FM"));
    QTRY_COMPARE_WITH_TIMEOUT(cell(dock, 1, RecordingsDock::TitleColumn),
                              QStringLiteral("Band - In Progress"), 20000);
    QCOMPARE(cell(dock, 1, RecordingsDock::StateColumn), QStringLiteral("Watching"));
    QCOMPARE(cell(dock, 1, RecordingsDock::SongsColumn), QStringLiteral("0"));
    QCOMPARE(filesIn(folder).size(), 1);
    // Stopped by hand, it is watched no longer.
    dock->button(1)->click();
    QTRY_VERIFY(cell(dock, 1, RecordingsDock::StateColumn).startsWith(QLatin1String("Stopped")));
    QVERIFY(WishlistStore().watched().isEmpty());
}

// The Wishlist dialog adds and edits typed entries, imports a file (naming the lines it
// cannot read) and exports what it lists in the same text form.
void TestRecordings::wishlistDialogEditsImportsAndExports()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WishlistStore store(dir.filePath(QStringLiteral("user.db")));
    WishlistDlg dialog(&store);
    QSignalSpy changed(&dialog, &WishlistDlg::wishlistChanged);
    QVERIFY(dialog.addEntry(QStringLiteral("Queen - Bohemian Rhapsody !live")));
    QVERIFY(!dialog.addEntry(QStringLiteral("* - *")));
    QVERIFY(!dialog.message().isEmpty());
    QCOMPARE(dialog.list()->count(), 1);
    dialog.list()->setCurrentRow(0);
    QCOMPARE(dialog.editor()->text(), QStringLiteral("Queen - Bohemian Rhapsody !live"));
    QVERIFY(dialog.addEntry(QStringLiteral("Queen - Radio Ga Ga"), true));
    QCOMPARE(dialog.list()->count(), 1);
    QCOMPARE(dialog.list()->item(0)->text(), QStringLiteral("Queen - Radio Ga Ga"));

    const QString in = dir.filePath(QStringLiteral("in.txt"));
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# from a friend\nSigur Rós - Hoppípolla\n!remix\n* - Yesterday +again\n");
    file.close();
    QVERIFY(dialog.importFrom(in));
    QVERIFY2(dialog.message().contains(QLatin1String("Line 3: ")), qPrintable(dialog.message()));
    QCOMPARE(dialog.list()->count(), 3);
    QVERIFY(!dialog.importFrom(dir.filePath(QStringLiteral("missing.txt"))));

    const QString out = dir.filePath(QStringLiteral("out.txt"));
    QVERIFY(dialog.exportTo(out));
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const Wishlist::Parsed parsed = Wishlist::parse(written.readAll());
    QVERIFY(parsed.errors.isEmpty());
    QCOMPARE(parsed.entries, store.entries());
    QCOMPARE(parsed.entries.size(), 3);
    QCOMPARE(parsed.entries.at(1).title, QStringLiteral("Hoppípolla"));

    dialog.list()->setCurrentRow(0);
    dialog.removeCurrent();
    QCOMPARE(store.entries().size(), 2);
    QCOMPARE(changed.size(), 4);
}

// "Add to wishlist" of the Songs and Heard panels and Edit > "Add playing song to wishlist" keep
// the song's artist and title as the tags split them; without a title nothing is added.
void TestRecordings::addToWishlistFromTheSongsAndThePlayingSong()
{
    MainWindow window;
    emit window.songsDock->addToWishlistRequested(QStringLiteral("Beyoncé - Halo - Live"));
    window.playerTitle = QStringLiteral("Waterloo");
    window.playerTitleStation = window.stationName;
    // The now-playing area's context menu holds the same action.
    QCOMPARE(window.nowPlaying->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(window.nowPlaying->actions().contains(window.addToWishlistAct));
    window.addToWishlistAct->trigger();
    QList<WishEntry> entries = WishlistStore().entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].artist, QStringLiteral("Beyoncé"));
    QCOMPARE(entries[0].title, QStringLiteral("Halo - Live"));
    QVERIFY(entries[1].artist.isEmpty());
    QCOMPARE(entries[1].title, QStringLiteral("Waterloo"));
    QVERIFY(window.statusBar()->currentMessage().contains(QLatin1String("Waterloo")));

    window.playerTitle = QStringLiteral(" - ");
    window.addToWishlistAct->trigger();
    QCOMPARE(WishlistStore().entries().size(), 2);
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("No song title to add to the wishlist."));
    // A title the text form would read as a comment is kept by its words.
    emit window.songsDock->addToWishlistRequested(QStringLiteral("#1 Crush - Garbage"));
    entries = WishlistStore().entries();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[2].artist, QStringLiteral("1 Crush"));
    QCOMPARE(Wishlist::parse(Wishlist::toText(entries)).entries, entries);
    window.playerTitle.clear();
    window.addToWishlistAct->trigger();
    QCOMPARE(WishlistStore().entries().size(), 3);
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("No song title to add to the wishlist."));

    // A row of the Heard panel, by its context menu.
    window.heardDock->heard(QStringLiteral("Demo FM"), QStringLiteral("Sigur Rós - Hoppípolla"), 0);
    const std::unique_ptr<QMenu> menu(
        window.heardDock->rowMenu(window.heardDock->view()->topLevelItem(0)));
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Add to wishlist"));
    menu->actions().at(0)->trigger();
    entries = WishlistStore().entries();
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries[3].artist, QStringLiteral("Sigur Rós"));
    QCOMPARE(entries[3].title, QStringLiteral("Hoppípolla"));
}

// "Watch all favourites" watches each favourite once, however often it is chosen.
void TestRecordings::watchAllFavourites()
{
    const ScriptedStation one("Fav One"), two("Fav Two");
    IcyServer serverOne, serverTwo;
    serverOne.setPacing(4096, 20);
    serverTwo.setPacing(4096, 20);
    serverOne.setResponse(one.header(), one.body());
    serverTwo.setResponse(two.header(), two.body());
    {
        StationPreferences prefs;
        QVERIFY(prefs.addFavourite({"address:" + serverOne.url(), "One FM", serverOne.url()}));
        QVERIFY(prefs.addFavourite({"address:" + serverTwo.url(), "Two FM", serverTwo.url()}));
    }
    MainWindow window;
    std::unique_ptr<QMenu> menu(window.stationMenu(QString(), -1));
    QAction *all = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == QLatin1String("Watch all favourites"))
            all = action;
    QVERIFY(all);
    all->trigger();
    all->trigger();
    QCOMPARE(window.audioEngine()->runningRecordings(), 2);
    const QList<KeptStation> watched = WishlistStore().watched();
    QCOMPARE(watched.size(), 2);
    QCOMPARE(watched[0].name, QStringLiteral("One FM"));
    QCOMPARE(watched[1].name, QStringLiteral("Two FM"));
    RecordingsDock *dock = window.recordingsDock;
    QCOMPARE(cell(dock, 1, RecordingsDock::StationColumn), QStringLiteral("One FM"));
    QCOMPARE(cell(dock, 2, RecordingsDock::StationColumn), QStringLiteral("Two FM"));
    QTRY_COMPARE_WITH_TIMEOUT(cell(dock, 2, RecordingsDock::StateColumn),
                              QStringLiteral("Watching"), 10000);
}

QTEST_MAIN(TestRecordings)
#include "tst_recordings.moc"
