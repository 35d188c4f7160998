#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMessageBox>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

// Shared set-up of the window-level tests: application names, a private home with its own
// settings store and music folder, which is also the working folder, and a station
// catalogue "stations.db" there.
namespace WindowFixture
{

// Points every location the program uses (settings, music, data, cache, and the working
// folder, where it opens its station catalogue) into a temporary home of this test
// program's own, so that a test started by hand or from an IDE never reads or writes the
// developer's own settings, songs or catalogue. Call before anything reads a location.
// Every web service the program may ask (the station directory, the cover sources) on a
// loopback port where nothing listens, unless the test names its own: no test looks up or
// reaches a host outside this machine by the program's defaults.
inline void keepServicesOnLoopback()
{
    QSettings settings;
    for (const char *key : {"Services/DirectoryUrl", "Services/RadioBrowserUrl",
                            "Services/ImageSearchUrl", "Services/ITunesUrl", "Services/DeezerUrl",
                            "Services/MusicBrainzUrl", "Services/CoverArtArchiveUrl"}) {
        if (!settings.contains(QLatin1String(key)))
            settings.setValue(QLatin1String(key), QStringLiteral("http://127.0.0.1:9"));
    }
}

inline void usePrivateHome()
{
    static QTemporaryDir home;
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toLocal8Bit());
    qunsetenv("XDG_MUSIC_DIR");
    QVERIFY(QDir::setCurrent(home.path()));
    QVERIFY(QSettings().fileName().startsWith(home.path()));
    QVERIFY(
        QStandardPaths::writableLocation(QStandardPaths::MusicLocation).startsWith(home.path()));
    QCOMPARE(QDir::currentPath(), QDir(home.path()).canonicalPath());
    keepServicesOnLoopback();
}

inline void initApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tunecatch"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brightfen"));
    usePrivateHome();
}

// Writes the settings store from INI text (replacing it).
inline bool writeSettings(const QString &ini)
{
    const QString path = QSettings().fileName();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(ini.toUtf8());
    file.close();
    keepServicesOnLoopback();
    return true;
}

// The genre tree's item of that name, at any level; null when there is none.
inline QStandardItem *genreItem(QTreeView *tree, const QString &genre)
{
    auto *model = qobject_cast<QStandardItemModel *>(tree->model());
    if (!model)
        return nullptr;
    return model->findItems(genre, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// Makes the genre current in the tree, as a click on it does.
inline bool chooseGenre(QTreeView *tree, const QString &genre)
{
    const QStandardItem *item = genreItem(tree, genre);
    if (!item)
        return false;
    tree->setCurrentIndex(item->index());
    return true;
}

inline int stationCount(const QListView *list)
{
    return list->model()->rowCount();
}

inline QString stationText(const QListView *list, int row)
{
    return list->model()->index(row, 0).data().toString();
}

// Makes a row of the station list current, as a click or the arrow keys do.
inline void chooseStation(QListView *list, int row)
{
    list->setCurrentIndex(list->model()->index(row, 0));
}

struct Station {
    int id;
    QString name;
    QString genre;
    int popularity;
    QStringList urls;
    QString format = QStringLiteral("audio/mpeg");
};

// Makes "stations.db" in the (private) working folder with the catalogue's four tables.
inline bool writeCatalogue(const QList<Station> &stations,
                           const QString &path = QStringLiteral("stations.db"))
{
    QFile::remove(path);
    bool ok = true;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec("CREATE TABLE genres (id INTEGER PRIMARY KEY, genre TEXT)");
        ok = ok && q.exec("CREATE TABLE stations_genres (genre_id INTEGER, station_id INTEGER)");
        ok = ok && q.exec("CREATE TABLE stations (id INTEGER PRIMARY KEY, name TEXT, format TEXT, "
                          "popularity INTEGER)");
        ok = ok && q.exec("CREATE TABLE stations_addr (station_id INTEGER, url TEXT)");
        QMap<QString, int> genres;
        for (const Station &s : stations) {
            if (!genres.contains(s.genre)) {
                genres.insert(s.genre, int(genres.size()) + 1);
                q.prepare("INSERT INTO genres (id, genre) VALUES (?, ?)");
                q.addBindValue(genres.value(s.genre));
                q.addBindValue(s.genre);
                ok = ok && q.exec();
            }
            q.prepare("INSERT INTO stations (id, name, format, popularity) VALUES (?, ?, ?, ?)");
            q.addBindValue(s.id);
            q.addBindValue(s.name);
            q.addBindValue(s.format);
            q.addBindValue(s.popularity);
            ok = ok && q.exec();
            q.prepare("INSERT INTO stations_genres (genre_id, station_id) VALUES (?, ?)");
            q.addBindValue(genres.value(s.genre));
            q.addBindValue(s.id);
            ok = ok && q.exec();
            for (const QString &url : s.urls) {
                q.prepare("INSERT INTO stations_addr (station_id, url) VALUES (?, ?)");
                q.addBindValue(s.id);
                q.addBindValue(url);
                ok = ok && q.exec();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok;
}

// True when both icons draw the same 32x32 picture.
inline bool sameIcon(const QIcon &a, const QString &resource)
{
    return a.pixmap(32, 32).toImage() == QIcon(resource).pixmap(32, 32).toImage();
}

// Answers every message box that opens while it lives, with its default button, and
// remembers the texts.
class MessageBoxWatcher : public QObject
{
public:
    MessageBoxWatcher()
    {
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            titles << box->windowTitle();
            box->accept();
        });
        timer.start();
    }
    QStringList texts;
    QStringList titles;

private:
    QTimer timer;
};

} // namespace WindowFixture
