/*
 * Lists the kept songs in a tree that mirrors the KeptSongs store. While a song plays, noteSong
 * and noteCover collect its station and cover; songKept joins these with what the recorder
 * reports, stores the result and puts a row on top. Each row carries its store id and file path as
 * data on the title column, and the actions work from those. reload rebuilds all rows from the
 * store, so item pointers held from before it are no longer valid.
 */
#include "app/songsdock.h"

#include "directory/songthumbnail.h"

#include <cmath>

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUrl>

namespace
{
// Return on a row opens its song, as a double-click does.
class ReturnOpens final : public QObject
{
public:
    // Being a child of the dock, the filter is deleted with it, so the plain pointer does not
    // outlive its target.
    explicit ReturnOpens(SongsDock *owner) : QObject(owner), dock(owner) {}

protected:
    // Delete on a row asks to delete its song. Both keys are consumed by returning true; otherwise
    // the tree would handle Return as well, and itemActivated could open the song a second time.
    // With no current row they pass through.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && dock->view()->currentItem()) {
                dock->openSong(dock->view()->currentItem());
                return true;
            }
            if (key == Qt::Key_Delete && dock->view()->currentItem()) {
                dock->deleteSong(dock->view()->currentItem());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    SongsDock *dock;
};
} // namespace

SongsDock::SongsDock(const QString &listPath, QWidget *parent)
    : QDockWidget(tr("Songs"), parent), store(std::make_unique<KeptSongs>(listPath))
{
    setObjectName(QStringLiteral("songsDock"));
    pages = new QStackedWidget(this);
    list = new QTreeWidget(pages);
    list->setObjectName(QStringLiteral("songsList"));
    list->setRootIsDecorated(false);
    // Lets the tree measure one row for all, which holds only while every row has the same height.
    list->setUniformRowHeights(true);
    list->setIconSize(QSize(32, 32));
    list->setHeaderLabels({tr("Title"), tr("Station"), tr("Length"), tr("Kept")});
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    for (const int column : {StationColumn, LengthColumn, KeptColumn})
        list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->installEventFilter(new ReturnOpens(this));
    empty = new QLabel(tr("Songs you keep appear here."), pages);
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    pages->addWidget(list);
    pages->addWidget(empty);
    setWidget(pages);

    openFolderAct = new QAction(tr("Open &music folder"), this);
    openFolderAct->setStatusTip(tr("Open the folder the songs are kept in"));
    connect(openFolderAct, &QAction::triggered, this, [this] {
        // The folder is read when the action is triggered, so a later setMusicFolder takes effect;
        // with none set, nothing happens.
        if (!musicFolder.isEmpty()) {
            QDir().mkpath(musicFolder);
            QDesktopServices::openUrl(QUrl::fromLocalFile(musicFolder));
        }
    });
    connect(list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { openSong(item); });
    connect(list, &QTreeWidget::customContextMenuRequested, this, &SongsDock::contextMenu);
    // Has to come last, since it fills the list and chooses between the two pages.
    reload();
}

SongsDock::~SongsDock()
{
    // The engine reports songs kept at its shut-down on its own thread; they wait here.
    closing = true;
    // Runs the calls still queued for this object while its members exist; QObject's own
    // destructor would discard them. The flag set above keeps songKept from showing a panel that
    // is going away. Calls queued after this point are lost.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void SongsDock::noteSong(quint64 song, const QString &station)
{
    noted[song].station = station;
    for (auto it = noted.begin(); it != noted.end();) {
        // For song 20, number 11 goes (11 + 8 is below 20) and 12 stays. Adding to the key avoids
        // song - 8, which would wrap round to a huge unsigned number for the first songs.
        if (it.key() + notedSongs < song)
            it = noted.erase(it);
        else
            ++it;
    }
}

void SongsDock::noteCover(quint64 song, const QImage &cover)
{
    // A cover that comes after its song was forgotten is dropped, so it does not bring back an
    // entry without a station.
    if (noted.contains(song))
        noted[song].cover = cover;
}

void SongsDock::songKept(int recording, quint64 song, const QString &title, const QString &path,
                         const QString &station, double seconds)
{
    KeptSong kept;
    // Only the last suffix is cut: "live.set.mp3" is listed as "live.set".
    kept.title = title.isEmpty() ? QFileInfo(path).completeBaseName() : title;
    kept.station = station;
    kept.path = path;
    kept.seconds = int(std::lround(seconds));
    kept.kept = QDateTime::currentDateTime();
    // Only the player's songs are looked up, as the noted numbers are its own. For a forgotten
    // song, value gives an empty entry and the station passed in stands.
    if (recording == 0) {
        const Noted known = noted.value(song);
        if (!known.station.isEmpty())
            kept.station = known.station;
        kept.cover = songThumbnail(known.cover);
    }
    // The store gives the id the row needs, so it comes before the row; with id 0 the song is not
    // listed.
    kept.id = store->add(kept);
    if (kept.id == 0)
        return;
    // A file kept again (the same name) stands once in the list.
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        // The old row has to go before the new one is added, because the new row has the same path
        // and would be found first.
        if (list->topLevelItem(row)->data(TitleColumn, PathRole).toString() == path) {
            delete list->takeTopLevelItem(row);
            break;
        }
    }
    addRow(kept, true);
    updateEmpty();
    // The first song kept in a run shows where it went; closed again, the panel stays closed.
    if (!closing && !shownForSong) {
        // Set even when the panel is already visible, so that closing it later is respected by the
        // next song. Showing it runs showEvent, which reloads the list from the store, this song
        // included.
        shownForSong = true;
        if (isHidden())
            show();
    }
}

// Missing files are dropped from the store first, so the rows made from it afterwards leave them
// out. Rows keep the store's order, as each is added at the end.
void SongsDock::reload()
{
    store->dropMissing();
    list->clear();
    for (const KeptSong &song : store->songs())
        addRow(song, false);
    updateEmpty();
}

// 3725 seconds give "1:02:05" (3725 / 3600 = 1, 62 % 60 = 2, 3725 % 60 = 5) and 245 give "4:05".
// Zero or less gives an empty text, so an unknown length shows as a blank cell.
QString SongsDock::lengthText(int seconds)
{
    if (seconds <= 0)
        return QString();
    return seconds >= 3600 ? QStringLiteral("%1:%2:%3")
                                 .arg(seconds / 3600)
                                 .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                 .arg(seconds % 60, 2, 10, QLatin1Char('0'))
                           : QStringLiteral("%1:%2")
                                 .arg(seconds / 60)
                                 .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void SongsDock::addRow(const KeptSong &song, bool first)
{
    auto *item = new QTreeWidgetItem;
    item->setText(TitleColumn, song.title);
    item->setToolTip(TitleColumn, song.path);
    item->setData(TitleColumn, IdRole, song.id);
    item->setData(TitleColumn, PathRole, song.path);
    item->setText(StationColumn, song.station);
    item->setToolTip(StationColumn, song.station);
    item->setText(LengthColumn, lengthText(song.seconds));
    item->setText(KeptColumn, QLocale().toString(song.kept, QLocale::ShortFormat));
    // The stored cover is encoded image data; when it is empty or cannot be decoded, the row gets
    // the standard icon.
    QImage cover;
    if (!song.cover.isEmpty() && cover.loadFromData(song.cover))
        item->setIcon(TitleColumn, QIcon(QPixmap::fromImage(cover)));
    else
        item->setIcon(TitleColumn, QIcon(QStringLiteral(":/img/save.png")));
    if (first)
        list->insertTopLevelItem(0, item);
    else
        list->addTopLevelItem(item);
}

void SongsDock::updateEmpty()
{
    // The casts are needed because the two branches of the conditional have unrelated pointer
    // types.
    pages->setCurrentWidget(list->topLevelItemCount() > 0 ? static_cast<QWidget *>(list)
                                                          : static_cast<QWidget *>(empty));
}

void SongsDock::showEvent(QShowEvent *event)
{
    QDockWidget::showEvent(event);
    // Files may have been removed while the panel was hidden.
    reload();
}

// Accepts null, which the context menu passes when the row has gone meanwhile. If the file is
// missing, reload deletes the item itself, so nothing may use it after that.
void SongsDock::openSong(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const QString path = item->data(TitleColumn, PathRole).toString();
    if (!QFileInfo(path).isFile()) {
        reload();
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void SongsDock::showInFolder(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const QString path = item->data(TitleColumn, PathRole).toString();
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    // The desktop's file manager shows the folder with the song chosen; without one, the
    // folder opens as any other.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QDesktopServices::openUrl(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // The call does not block the window. An error, or no answer within 5000 ms, opens the plain
    // folder instead. The watcher belongs to the dock, and is released with deleteLater because
    // its own signal is still being handled.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, folder] {
        watcher->deleteLater();
        if (watcher->isError())
            QDesktopServices::openUrl(folder);
    });
}

bool SongsDock::deleteSong(QTreeWidgetItem *item)
{
    if (!item)
        return false;
    const QString path = item->data(TitleColumn, PathRole).toString();
    QMessageBox question(QMessageBox::Question, tr("Delete song"),
                         tr("Delete \"%1\" from the music folder?").arg(item->text(TitleColumn)),
                         QMessageBox::NoButton, this);
    QPushButton *remove = question.addButton(tr("Delete"), QMessageBox::DestructiveRole);
    QPushButton *cancel = question.addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Return and Escape both land on Cancel, so a key pressed by habit does not delete the file.
    question.setDefaultButton(cancel);
    question.setEscapeButton(cancel);
    question.exec();
    if (question.clickedButton() != remove)
        return false;
    // A file that is already gone counts as deleted and its row still goes. When removal fails,
    // the store and the row are left as they were, so the list keeps matching the disk.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        QMessageBox::warning(this, tr("Delete song"),
                             tr("The song could not be deleted: %1").arg(path));
        return false;
    }
    // The id is read from the item, so this has to come before the item is deleted.
    store->remove(item->data(TitleColumn, IdRole).toLongLong());
    delete item;
    updateEmpty();
    return true;
}

void SongsDock::contextMenu(const QPoint &pos)
{
    const QTreeWidgetItem *clicked = list->itemAt(pos);
    // The menu acts on the row by its id: a song kept meanwhile changes the rows.
    const qint64 id = clicked ? clicked->data(TitleColumn, IdRole).toLongLong() : 0;
    // Finds the row anew when an action runs, and gives null if it has gone; the three actions
    // that use it then do nothing.
    const auto song = [this, id]() -> QTreeWidgetItem * {
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            if (list->topLevelItem(row)->data(TitleColumn, IdRole).toLongLong() == id)
                return list->topLevelItem(row);
        return nullptr;
    };
    QMenu menu(this);
    if (clicked) {
        menu.addAction(tr("Play"), this, [this, song] { openSong(song()); });
        menu.addAction(tr("Show in folder"), this, [this, song] { showInFolder(song()); });
        // Copied now, because the clicked item may no longer exist by the time the action runs.
        const QString title = clicked->text(TitleColumn);
        menu.addAction(tr("Add to wishlist"), this,
                       [this, title] { emit addToWishlistRequested(title); });
    }
    // The dock owns this action, so it outlives the menu and can be added to a new one each time.
    menu.addAction(openFolderAct);
    if (clicked) {
        menu.addSeparator();
        menu.addAction(tr("Delete"), this, [this, song] { deleteSong(song()); });
    }
    // Waits until the menu closes, which is why it can live on the stack. The clicked item is not
    // touched from here on.
    menu.exec(list->viewport()->mapToGlobal(pos));
}
