/*
 * Builds a table of heard titles and keeps each row's Save button in step with what the stream
 * buffer still holds. Rows of the playing station form a block at the top, counted by currentRows:
 * new titles join it, buffer news is applied only within it, and the end of the station empties
 * the count while the rows stay. A press on Save leaves as a signal carrying the row's stored
 * offset.
 */
#include "app/hearddock.h"

#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

HeardDock::HeardDock(QWidget *parent) : QDockWidget(tr("Heard"), parent)
{
    setObjectName(QStringLiteral("heardDock"));
    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("heardList"));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setIconSize(QSize(32, 32));
    list->setHeaderLabels({tr("Time"), tr("Station"), tr("Title"), QString()});
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    for (const int column : {TimeColumn, StationColumn, SaveColumn})
        list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    setWidget(list);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (const QTreeWidgetItem *item = list->itemAt(pos)) {
            // The menu also has the dock as parent, so without this owner each right-click would
            // leave one behind until the dock is destroyed.
            std::unique_ptr<QMenu> menu(rowMenu(item));
            menu->exec(list->viewport()->mapToGlobal(pos));
        }
    });
}

void HeardDock::heard(const QString &station, const QString &title, qint64 offset,
                      const QDateTime &when)
{
    // Offsets are compared only within the current block, since an older station's row may hold
    // the same number.
    for (int row = 0; row < currentRows; ++row)
        if (list->topLevelItem(row)->data(TitleColumn, OffsetRole).toLongLong() == offset)
            return;
    auto *item = new QTreeWidgetItem;
    item->setText(TimeColumn, QLocale().toString(when.time(), QLocale::ShortFormat));
    item->setText(StationColumn, station);
    item->setText(TitleColumn, title);
    item->setToolTip(TitleColumn, title);
    item->setData(TitleColumn, OffsetRole, offset);
    list->insertTopLevelItem(0, item);
    ++currentRows;
    auto *save = new QPushButton(tr("Save"), list);
    save->setToolTip(tr("Save this song whole, from its title to the next"));
    connect(save, &QPushButton::clicked, this, [this, item] {
        if (canSave(item))
            emit saveRequested(item->data(TitleColumn, OffsetRole).toLongLong());
    });
    // The row must already be in the tree here, as a widget can't be set on an item outside it.
    list->setItemWidget(item, SaveColumn, save);
}

QMenu *HeardDock::rowMenu(const QTreeWidgetItem *item)
{
    auto *menu = new QMenu(this);
    const QString title = item->text(TitleColumn);
    menu->addAction(tr("Add to wishlist"), this,
                    [this, title] { emit addToWishlistRequested(title); });
    return menu;
}

bool HeardDock::canSave(const QTreeWidgetItem *item)
{
    // The button itself holds the state: markGone disables it, and this reads it back. The item
    // must belong to a tree.
    const auto *save = qobject_cast<QPushButton *>(
        item->treeWidget()->itemWidget(const_cast<QTreeWidgetItem *>(item), SaveColumn));
    return save && save->isEnabled();
}

void HeardDock::markGone(QTreeWidgetItem *item, const QString &why)
{
    if (auto *save = qobject_cast<QPushButton *>(list->itemWidget(item, SaveColumn))) {
        save->setEnabled(false);
        save->setText(why);
    }
}

void HeardDock::heldFrom(qint64 offset)
{
    for (int row = 0; row < currentRows; ++row) {
        QTreeWidgetItem *item = list->topLevelItem(row);
        // A song starting exactly at the offset is still whole: with 5000, a row at 4999 is marked
        // and one at 5000 keeps Save.
        if (item->data(TitleColumn, OffsetRole).toLongLong() < offset)
            markGone(item, tr("Partly out of the buffer"));
    }
}

void HeardDock::bufferGone()
{
    for (int row = 0; row < currentRows; ++row)
        markGone(list->topLevelItem(row), tr("No longer in the buffer"));
    // From here the old rows are out of reach of heard and heldFrom; the next title goes in at row
    // 0 and makes the count 1.
    currentRows = 0;
}

void HeardDock::noteCover(const QString &title, const QImage &cover)
{
    if (cover.isNull())
        return;
    const QPixmap icon = QPixmap::fromImage(
        cover.scaled(list->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Covers go by title, not offset, so rows of earlier stations are searched too; a row that has
    // an icon keeps it.
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = list->topLevelItem(row);
        if (item->text(TitleColumn) == title && item->icon(TitleColumn).isNull())
            item->setIcon(TitleColumn, icon);
    }
}
