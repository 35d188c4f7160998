/*
 * Shows recordings as rows of a tree, each found by its id in one hash, with 0 set aside for the
 * station that plays. Status reports come in through setRecording and setPlayer, which make the
 * row when it is first needed and rewrite its cells. The stopped flag they store on the state
 * column then decides whether the button and the context menu offer to stop or to remove. Stopping
 * only emits a signal, so a row changes when the next report arrives, not at the click.
 */
#include "app/recordingsdock.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

namespace
{
// A stopped row's flag, on the state column.
constexpr int StoppedRole = Qt::UserRole;
} // namespace

RecordingsDock::RecordingsDock(QWidget *parent) : QDockWidget(tr("Recordings"), parent)
{
    setObjectName(QStringLiteral("recordingsDock"));
    list = new QTreeWidget(this);
    list->setRootIsDecorated(false);
    // The labels must follow the order of the Column enum; the last one is blank because that
    // column holds the buttons.
    list->setHeaderLabels(
        {tr("Station"), tr("Title"), tr("Songs"), tr("Size"), tr("State"), QString()});
    QHeaderView *header = list->header();
    header->setStretchLastSection(false);
    // The title takes what is left; the other columns are as wide as what they hold.
    for (const int column : {StationColumn, SongsColumn, SizeColumn, StateColumn, ButtonColumn})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QTreeWidgetItem *item = list->itemAt(pos);
        if (!item)
            return;
        // The menu gets the id, not the item: reports that arrive while exec waits may remove the
        // row, and each action looks it up again.
        QMenu *menu = rowMenu(item->data(StationColumn, Qt::UserRole).toInt());
        menu->exec(list->viewport()->mapToGlobal(pos));
        delete menu;
    });
    setWidget(list);
}

void RecordingsDock::setCell(QTreeWidgetItem *item, int column, const QString &text)
{
    item->setText(column, text);
    item->setToolTip(column, text);
}

// The order matters when a row is made: the item has to be in the tree before a widget can be set
// on it, and in rows before addStopButton looks it up by id. The player's row goes to the top, the
// others to the end in the order they first appear.
QTreeWidgetItem *RecordingsDock::rowFor(int id)
{
    if (QTreeWidgetItem *item = rows.value(id))
        return item;
    auto *item = new QTreeWidgetItem;
    item->setData(StationColumn, Qt::UserRole, id);
    if (id == playerRow)
        list->insertTopLevelItem(0, item);
    else
        list->addTopLevelItem(item);
    rows.insert(id, item);
    addStopButton(id);
    return item;
}

void RecordingsDock::addStopButton(int id)
{
    auto *stop = new QPushButton(tr("Stop"), list);
    // One button serves both steps of a background row: it asks for a stop while the recording
    // runs and removes the row once the flag says stopped. The flag is read at the click, so the
    // connection never has to be changed.
    connect(stop, &QPushButton::clicked, this, [this, id] {
        const QTreeWidgetItem *shown = rows.value(id);
        if (id != playerRow && shown && shown->data(StateColumn, StoppedRole).toBool())
            removeRow(id);
        else
            stopRow(id);
    });
    list->setItemWidget(rows.value(id), ButtonColumn, stop);
}

void RecordingsDock::stopRow(int id)
{
    if (id == playerRow)
        emit stopPlayerRequested();
    else
        emit stopRequested(id);
}

QPushButton *RecordingsDock::button(int id) const
{
    QTreeWidgetItem *item = rows.value(id);
    return item ? qobject_cast<QPushButton *>(list->itemWidget(item, ButtonColumn)) : nullptr;
}

QString RecordingsDock::stationName(int id) const
{
    const QTreeWidgetItem *item = rows.value(id);
    return item ? item->text(StationColumn) : QString();
}

// A background row's folder is known only after a status has carried one; until then the result is
// empty and "Open folder" stays disabled.
QString RecordingsDock::folder(int id) const
{
    return id == playerRow ? musicFolder : folders.value(id);
}

// Does nothing for an unknown id, since take then gives null. Deleting the item also takes it out
// of the tree. The name, folder and end go too, so that the same id used again does not inherit
// them.
void RecordingsDock::removeRow(int id)
{
    delete rows.take(id);
    listedNames.remove(id);
    folders.remove(id);
    ends.remove(id);
}

// Idle reads as connecting, the same as the state addRecording starts with. With the reason "disk
// full" a stopped recording reads "Stopped: disk full"; without one, just "Stopped".
QString RecordingsDock::stateText(const AudioEngine::RecordingStatus &status)
{
    switch (status.state) {
    case StationRecording::State::Idle:
    case StationRecording::State::Connecting:
        return tr("Connecting...");
    case StationRecording::State::Recording:
        // A watched station keeps only the wished songs; the title column shows the last heard.
        return status.watching ? tr("Watching") : tr("Recording");
    case StationRecording::State::Reconnecting:
        return tr("Reconnecting...");
    case StationRecording::State::Stopped:
        return status.reason.isEmpty() ? tr("Stopped") : tr("Stopped: %1").arg(status.reason);
    }
    return QString();
}

void RecordingsDock::addRecording(int id, const QString &listedName, const QString &address)
{
    // A name that is only the address says nothing the stream's own name would not say better.
    if (!listedName.isEmpty() && listedName != address)
        listedNames.insert(id, listedName);
    // A made-up first status puts the row on screen before any report has come. The listed name
    // has to be stored by now, because setRecording reads it from listedNames.
    AudioEngine::RecordingStatus status;
    status.station = listedName;
    status.address = address;
    status.state = StationRecording::State::Connecting;
    setRecording(id, status);
}

// The end is stored even when there is no row yet, because setRecording writes the state cell anew
// each time and must add the end again. A row already running gets it at once, as in "Recording,
// until 14:30".
void RecordingsDock::setEnd(int id, const QDateTime &end)
{
    ends.insert(id, end);
    if (QTreeWidgetItem *item = rows.value(id)) {
        if (!item->data(StateColumn, StoppedRole).toBool())
            setCell(item, StateColumn,
                    tr("%1, until %2")
                        .arg(item->text(StateColumn),
                             QLocale().toString(end.time(), QLocale::ShortFormat)));
    }
}

void RecordingsDock::setRecording(int id, const AudioEngine::RecordingStatus &status)
{
    QTreeWidgetItem *item = rowFor(id);
    const QString streamName = status.station.isEmpty() ? status.address : status.station;
    // The listed name wins over the stream's, and the address stands in when both are missing.
    // Listed as "Night Jazz" while the stream says "NJ 128", the cell shows "Night Jazz" and the
    // tooltip has "NJ 128" on its second line.
    const QString name = listedNames.value(id, streamName);
    item->setText(StationColumn, name);
    // A status without a folder leaves the one already known in place.
    if (!status.folder.isEmpty())
        folders.insert(id, status.folder);
    QStringList tip{name};
    if (streamName != name)
        tip << streamName;
    tip << (status.folder.isEmpty() ? status.address : status.folder);
    item->setToolTip(StationColumn, tip.join(u'\n'));
    setCell(item, TitleColumn, status.title);
    item->setText(SongsColumn, QString::number(status.songsKept));
    item->setText(SizeColumn, QLocale().formattedDataSize(status.bytes));
    const bool stopped = status.state == StationRecording::State::Stopped;
    QString state = stateText(status);
    if (!stopped && ends.contains(id))
        state = tr("%1, until %2")
                    .arg(state, QLocale().toString(ends.value(id).time(), QLocale::ShortFormat));
    setCell(item, StateColumn, state);
    item->setData(StateColumn, StoppedRole, stopped);
    // Meant for background rows, whose button stays from rowFor until the row goes. The player's
    // row can lose its button in setPlayer, and button() would then return null here.
    if (stopped)
        button(id)->setText(tr("Remove"));
}

void RecordingsDock::setPlayer(const QString &station, const QString &title, const QString &state,
                               bool active, bool recording)
{
    if (station != playerStation) {
        // The songs counted are those of the station that plays.
        playerStation = station;
        playerSongs = 0;
        playerBytes = 0;
    }
    // This has to come before rowFor, which would make the very row that should go.
    if (station.isEmpty()) {
        removeRow(playerRow);
        return;
    }
    QTreeWidgetItem *item = rowFor(playerRow);
    setCell(item, StationColumn, station);
    setCell(item, TitleColumn, title);
    setCell(item, StateColumn, active && recording ? tr("Recording") : state);
    // Shows 0 while recording with nothing kept yet, and a blank when nothing is kept and nothing
    // is being recorded. The size stays blank until the first song.
    item->setText(SongsColumn,
                  playerSongs > 0 || recording ? QString::number(playerSongs) : QString());
    item->setText(SizeColumn,
                  playerSongs > 0 ? QLocale().formattedDataSize(playerBytes) : QString());
    item->setData(StateColumn, StoppedRole, !active);
    // Only a running row can be stopped.
    if (!active)
        list->removeItemWidget(item, ButtonColumn);
    else if (!button(playerRow))
        addStopButton(playerRow);
}

// The totals grow even when the player has no row; the next setPlayer for the same station shows
// them.
void RecordingsDock::playerSongKept(const QString &path)
{
    ++playerSongs;
    playerBytes += QFileInfo(path).size();
    if (QTreeWidgetItem *item = rows.value(playerRow)) {
        item->setText(SongsColumn, QString::number(playerSongs));
        item->setText(SizeColumn, QLocale().formattedDataSize(playerBytes));
    }
}

QMenu *RecordingsDock::rowMenu(int id)
{
    auto *menu = new QMenu(this);
    const QTreeWidgetItem *item = rows.value(id);
    // Stop and Remove exclude each other, since they test the same flag in opposite ways. The
    // player's row never gets Remove: it goes when setPlayer is given an empty station.
    if (item && !item->data(StateColumn, StoppedRole).toBool())
        menu->addAction(tr("Stop"), this, [this, id] { stopRow(id); });
    QAction *open = menu->addAction(tr("Open folder"), this, [this, id] {
        // Asked for again when chosen, as a report may have changed the folder while the menu was
        // open. It is created first if it does not exist yet.
        const QString where = folder(id);
        QDir().mkpath(where);
        QDesktopServices::openUrl(QUrl::fromLocalFile(where));
    });
    open->setEnabled(!folder(id).isEmpty());
    if (item && id != playerRow && item->data(StateColumn, StoppedRole).toBool())
        menu->addAction(tr("Remove"), this, [this, id] { removeRow(id); });
    return menu;
}
