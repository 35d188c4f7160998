#pragma once

#include <QDateTime>
#include <QDockWidget>
#include <QImage>
#include <QString>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// The "Heard" panel: every title heard in this run, newest first, with the time it was first
// heard, the station, the title and its cover once one is found. A song still held whole in
// the station's rolling buffer has a Save button, which saves it whole, from its title to the
// next, as a recorded song is saved; a song partly gone from the buffer, or of a station that
// stopped, says so instead. It decides nothing: the window tells it what was heard and what the
// buffer still holds, and it asks for a save through saveRequested.
class HeardDock final : public QDockWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(HeardDock)

public:
    enum Column { TimeColumn, StationColumn, TitleColumn, SaveColumn };
    // The title's place in the buffer of the station that plays, on the title column.
    static constexpr int OffsetRole = Qt::UserRole;

    explicit HeardDock(QWidget *parent = nullptr);

    // A title of the station that plays was heard; its place in the buffer names it, so a
    // title heard again after a move back stays one row.
    void heard(const QString &station, const QString &title, qint64 offset,
               const QDateTime &when = QDateTime::currentDateTime());
    // The oldest byte the buffer still holds: songs that began before it are no longer whole.
    void heldFrom(qint64 offset);
    // The station stopped: its buffer is gone, nothing of it can be saved any more.
    void bufferGone();
    // A cover found for a title.
    void noteCover(const QString &title, const QImage &cover);

    QTreeWidget *view() const { return list; }
    // The context menu of a row (owned by the caller): Add to wishlist.
    QMenu *rowMenu(const QTreeWidgetItem *item);
    // The row's Save can be pressed.
    static bool canSave(const QTreeWidgetItem *item);

signals:
    void saveRequested(qint64 offset);
    // "Add to wishlist" on a row: its title.
    void addToWishlistRequested(const QString &title);

private:
    void markGone(QTreeWidgetItem *item, const QString &why);

    QTreeWidget *list = nullptr;
    // Rows at or below this index belong to stations stopped before.
    int currentRows = 0;
};
