// The real window program killed with SIGKILL while it records: every song file with a song's
// name is one it reported kept, the song cut short is the one hidden partial file, and the next
// start makes that file playable under a name that says it is incomplete.
#include "directory/schedulestore.h"
#include "tests/app/windowfixture.h"
#include "tests/support/icyserver.h"
#include "tests/support/testmedia.h"

#include <QDirIterator>
#include <QProcess>
#include <QtTest>

#include <memory>

class TestWindowKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedMidSong();

private:
    // Starts the built window program offscreen with the private home, its debug output of
    // the recorder on.
    void startWindow(QProcess *process);
    QString path(const QString &relative) const { return home.filePath(relative); }

    QTemporaryDir home;
};

void TestWindowKill::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    WindowFixture::initApplication();
    QVERIFY(home.isValid());
    QVERIFY(QDir().mkpath(path("config/Brightfen")));
    QVERIFY(QDir().mkpath(path("work")));
    QVERIFY(QDir().mkpath(path("data")));
    QVERIFY(QDir().mkpath(path("runtime")));
    QVERIFY(QFile::setPermissions(
        path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY(WindowFixture::writeCatalogue({}, path("work/stations.db")));
    // Every service the window could ask is a port on this machine that refuses.
    QFile settings(path("config/Brightfen/Tunecatch.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[Options]\nAutoRecord=true\nDirectory=%1\nSkipLength=5\n"
                                  "SkipDuplicates=false\n\n[Services]\n"
                                  "DirectoryUrl=http://127.0.0.1:1\n"
                                  "ImageSearchUrl=http://127.0.0.1:1\nCoverSources=\n"
                                  "ITunesUrl=http://127.0.0.1:1\nDeezerUrl=http://127.0.0.1:1\n"
                                  "MusicBrainzUrl=http://127.0.0.1:1\n"
                                  "CoverArtArchiveUrl=http://127.0.0.1:1\n"
                                  "RadioBrowserUrl=http://127.0.0.1:1\n")
                       .arg(path("music"))
                       .toUtf8());
}

void TestWindowKill::startWindow(QProcess *process)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", path("home"));
    env.insert("XDG_CONFIG_HOME", path("config"));
    env.insert("XDG_DATA_HOME", path("data"));
    env.insert("XDG_CACHE_HOME", path("cache"));
    env.insert("XDG_MUSIC_DIR", path("music"));
    env.insert("XDG_RUNTIME_DIR", path("runtime"));
    // It plays nothing and is killed mid-song: no sound server of the other tests sees it.
    env.insert("PULSE_SERVER", "unix:" + path("no-sound-server"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_LOGGING_RULES", "tunecatch.recording.debug=true");
    env.insert("LC_ALL", "C.UTF-8");
    // No bus of the user's is reached.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path("no-session-bus"));
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + path("no-system-bus"));
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(path("work"));
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QStringLiteral(TUNECATCH_BINARY), {});
    QVERIFY(process->waitForStarted(10000));
}

void TestWindowKill::killedMidSong()
{
    // Seven songs of 6 s, sent at about twice their pace; the last is never done.
    const QByteArray mp3 = TestMedia::toneMp3(440, 44);
    QVERIFY(!mp3.isEmpty());
    constexpr int metaInt = 8192;
    const int intervalsPerSong = int(6 * 16000 / metaInt);
    QMap<int, QByteArray> titles;
    for (int i = 0; i < 7; ++i)
        titles.insert(1 + i * intervalsPerSong, "Band - Song " + QByteArray::number(i + 1));
    IcyServer server;
    server.setPacing(4096, 120);
    server.setResponse("ICY 200 OK\r\nicy-name:Kill FM\r\ncontent-type:audio/mpeg\r\n"
                       "icy-metaint:" +
                           QByteArray::number(metaInt) + "\r\n\r\n",
                       IcyServer::body(IcyServer::split(mp3, metaInt, titles)));

    // A scheduled recording that is due: the window starts it on its own.
    ScheduleStore store(path("data/Brightfen/Tunecatch/user.db"));
    Schedule schedule;
    schedule.stationName = QStringLiteral("Kill FM");
    schedule.address = server.url();
    schedule.start = QDateTime::currentDateTime().addSecs(-60);
    schedule.lengthSeconds = 3600;
    const qint64 scheduled = store.add(schedule);
    QVERIFY(scheduled > 0);

    const QString music = path("music");
    // The partial files with audio in them (the window's own player, which plays nothing
    // here, has an empty one).
    const auto partials = [&] {
        QStringList found;
        QDirIterator it(music, {QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            if (it.next(), it.fileInfo().size() > 0)
                found << it.filePath();
        return found;
    };
    const auto visible = [&] {
        QStringList found;
        QDirIterator it(music, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    };

    QProcess window;
    startWindow(&window);
    QByteArray out;
    const auto keptCount = [&] {
        out += window.readAll();
        return out.count("Song kept:");
    };
    QTRY_VERIFY2_WITH_TIMEOUT(keptCount() >= 2, out.constData(), 60000);
    // The next song has bytes on disk.
    QTRY_VERIFY2_WITH_TIMEOUT(partials().size() == 1 && QFileInfo(partials().first()).size() > 0,
                              qPrintable(partials().join(u'\n') + u'\n' + visible().join(u'\n') +
                                         u'\n' + QString::fromUtf8(out += window.readAll())),
                              20000);
    window.kill();
    QVERIFY(window.waitForFinished(10000));
    out += window.readAll();
    QCOMPARE(window.exitStatus(), QProcess::CrashExit);

    // Every song file with a song's name was reported kept.
    const QStringList songs = visible();
    QVERIFY(songs.size() >= 2);
    for (const QString &song : songs)
        QVERIFY2(out.contains("Song kept: " + QFile::encodeName(song) + '\n') ||
                     song.contains(QLatin1String(".incomplete.")),
                 qPrintable(song + "\n" + out));
    // The song cut short is the one partial file, and it is none that was kept.
    const QStringList left = partials();
    QCOMPARE(left.size(), 1);
    const QFileInfo partial(left.first());
    QVERIFY2(partial.fileName().startsWith(QLatin1String(".Band - Song ")),
             qPrintable(partial.fileName()));
    const QString cutTitle = partial.fileName().mid(1).section(QLatin1Char(' '), 0, 3);
    for (const QString &song : songs)
        QVERIFY2(!QFileInfo(song).fileName().startsWith(cutTitle + u' '), qPrintable(song));
    const qint64 cutBytes = partial.size();

    // The next start, long after (the file looks left two hours ago), recovers it; the
    // schedule is gone so that nothing is recorded this time.
    QVERIFY(store.remove(scheduled));
    {
        QFile file(partial.filePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-7200),
                                 QFileDevice::FileModificationTime));
    }
    const QString recovered = partial.path() + u'/' +
                              partial.fileName().mid(1).chopped(int(strlen(".mp3.part"))) +
                              QStringLiteral(".incomplete.mp3");
    QProcess again;
    startWindow(&again);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(recovered), 30000);
    QCOMPARE(QFileInfo(recovered).size(), cutBytes);
    QVERIFY(partials().isEmpty());
    QCOMPARE(visible().size(), songs.size() + 1);
    again.terminate();
    if (!again.waitForFinished(10000)) {
        again.kill();
        again.waitForFinished(10000);
    }
}

QTEST_GUILESS_MAIN(TestWindowKill)
#include "tst_windowkill.moc"
