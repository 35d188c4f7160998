#pragma once

#include "directory/keptsongs.h"

#include <QDockWidget>
#include <QHash>
#include <QImage>

#include <memory>

class QAction;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The "Songs" panel: the songs kept, newest first, with their station, length, the time they
// were kept and their cover. Return or a double-click opens a song in the desktop's player;
// the context menu shows it in its folder, opens the music folder or deletes it (file and
// row, after asking). The list is kept in user.db (KeptSongs) and survives restarts; rows
// whose file is gone are dropped at start and whenever the panel is shown. The first song kept
// in a run shows the panel.
class SongsDock final : public QDockWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(SongsDock)

public:
    enum Column { TitleColumn, StationColumn, LengthColumn, KeptColumn };
    // The song's row id in the list (KeptSong::id), on the title column.
    static constexpr int IdRole = Qt::UserRole;
    static constexpr int PathRole = Qt::UserRole + 1;

    // listPath empty: user.db in the application data folder.
    explicit SongsDock(const QString &listPath = QString(), QWidget *parent = nullptr);
    // Lists the songs the engine reported kept while it shut down, before the list goes.
    ~SongsDock() override;

    // Where "Open music folder" goes.
    void setMusicFolder(const QString &folder) { musicFolder = folder; }
    QAction *openMusicFolderAction() const { return openFolderAct; }

    // What a song of the window's player is listed with once it is kept: the station it played
    // on and its cover, by the song's number. The last few songs are remembered.
    void noteSong(quint64 song, const QString &station);
    void noteCover(quint64 song, const QImage &cover);

    // Lists a song just kept: title (empty for the audio before the first title: the file's
    // name), the station, its length as the recorder counted it and, for a song of the player
    // (recording 0), what noteSong and noteCover said of it.
    void songKept(int recording, quint64 song, const QString &title, const QString &path,
                  const QString &station, double seconds);
    // Reads the list again, dropping the rows whose file is gone.
    void reload();

    QTreeWidget *view() const { return list; }
    QLabel *emptyLabel() const { return empty; }
    // The actions of a song's context menu, for the row's song.
    void openSong(QTreeWidgetItem *item);
    void showInFolder(QTreeWidgetItem *item);
    // Asks, then removes the file and the row; false when not removed.
    bool deleteSong(QTreeWidgetItem *item);

    static QString lengthText(int seconds);

signals:
    // "Add to wishlist" on a song's row: its title.
    void addToWishlistRequested(const QString &title);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void contextMenu(const QPoint &pos);
    void addRow(const KeptSong &song, bool first);
    void updateEmpty();

    std::unique_ptr<KeptSongs> store;
    bool shownForSong = false;
    bool closing = false;
    QString musicFolder;
    QStackedWidget *pages = nullptr;
    QTreeWidget *list = nullptr;
    QLabel *empty = nullptr;
    QAction *openFolderAct = nullptr;
    struct Noted {
        QString station;
        QImage cover;
    };
    QHash<quint64, Noted> noted;
    // Songs numbered below this were announced long ago: forgotten.
    static constexpr quint64 notedSongs = 8;
};
