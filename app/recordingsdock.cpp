/*
 * Shows recordings as table rows that are made at the first status for an id and updated in place
 * afterwards. Both setters go through rowFor, which also creates the row's button, and the rows
 * hash links ids to items. A button does not touch a running recording's row: it emits a signal,
 * and the row changes when the next status arrives.
 */
#include "app/recordingsdock.h"

#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

RecordingsDock::RecordingsDock(QWidget *parent) : QDockWidget(tr("Recordings"), parent)
{
    // QMainWindow::saveState and restoreState recognise a dock by its object name.
    setObjectName(QStringLiteral("recordingsDock"));
    list = new QTreeWidget(this);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(
        {tr("Station"), tr("Title"), tr("Songs"), tr("Size"), tr("State"), QString()});
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    setWidget(list);
}

QTreeWidgetItem *RecordingsDock::rowFor(int id)
{
    if (QTreeWidgetItem *item = rows.value(id))
        return item;
    auto *item = new QTreeWidgetItem;
    item->setData(StationColumn, Qt::UserRole, id);
    // The player's row goes in at the top even when recordings are already listed; the others
    // follow in the order they were first reported.
    if (id == playerRow)
        list->insertTopLevelItem(0, item);
    else
        list->addTopLevelItem(item);
    rows.insert(id, item);
    auto *stop = new QPushButton(tr("Stop"), list);
    // Captures the id, not the item, and looks the row up at the click, since the item may have
    // been deleted by then.
    connect(stop, &QPushButton::clicked, this, [this, id] {
        if (id == playerRow) {
            emit stopPlayerRequested();
            return;
        }
        const QTreeWidgetItem *shown = rows.value(id);
        // setRecording stores true here once the recording has stopped: the same button then
        // removes the row instead of asking for a stop.
        if (shown && shown->data(StateColumn, Qt::UserRole).toBool())
            removeRow(id);
        else
            emit stopRequested(id);
    });
    list->setItemWidget(item, ButtonColumn, stop);
    return item;
}

QPushButton *RecordingsDock::button(int id) const
{
    QTreeWidgetItem *item = rows.value(id);
    return item ? qobject_cast<QPushButton *>(list->itemWidget(item, ButtonColumn)) : nullptr;
}

void RecordingsDock::removeRow(int id)
{
    // Deleting the item also takes it out of the tree. For an unknown id take() gives null, and
    // deleting null does nothing.
    delete rows.take(id);
}

QString RecordingsDock::stateText(const AudioEngine::RecordingStatus &status)
{
    switch (status.state) {
    case StationRecording::State::Idle:
    case StationRecording::State::Connecting:
        return tr("Connecting...");
    case StationRecording::State::Recording:
        return tr("Recording");
    case StationRecording::State::Reconnecting:
        return tr("Reconnecting...");
    case StationRecording::State::Stopped:
        return status.reason.isEmpty() ? tr("Stopped") : tr("Stopped: %1").arg(status.reason);
    }
    // Reached only by a value outside the enumerators; without a default case the compiler can
    // warn about a state that was not handled.
    return QString();
}

void RecordingsDock::setRecording(int id, const AudioEngine::RecordingStatus &status)
{
    QTreeWidgetItem *item = rowFor(id);
    item->setText(StationColumn, status.station.isEmpty() ? status.address : status.station);
    item->setToolTip(StationColumn, status.folder.isEmpty() ? status.address : status.folder);
    item->setText(TitleColumn, status.title);
    item->setText(SongsColumn, QString::number(status.songsKept));
    item->setText(SizeColumn, QLocale().formattedDataSize(status.bytes));
    item->setText(StateColumn, stateText(status));
    const bool stopped = status.state == StationRecording::State::Stopped;
    item->setData(StateColumn, Qt::UserRole, stopped);
    if (stopped)
        button(id)->setText(tr("Remove"));
}

void RecordingsDock::setPlayer(const QString &station, const QString &title, const QString &state,
                               bool active)
{
    if (station.isEmpty()) {
        removeRow(playerRow);
        return;
    }
    QTreeWidgetItem *item = rowFor(playerRow);
    item->setText(StationColumn, station);
    item->setText(TitleColumn, title);
    item->setText(StateColumn, state);
    // The row outlasts playback as long as a station is set, so the button is disabled while there
    // is nothing to stop.
    button(playerRow)->setEnabled(active);
}
