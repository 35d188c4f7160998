#pragma once

#include "engine/audioengine.h"

#include <QDockWidget>
#include <QHash>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The "Recordings" panel: one row for the station that plays and one for each background
// recording, with the station, its title now, the songs kept, the bytes received and the
// state. Each row's button stops it; a stopped background recording's row stays, with the
// reason, until its button removes it.
class RecordingsDock final : public QDockWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(RecordingsDock)

public:
    enum Column { StationColumn, TitleColumn, SongsColumn, SizeColumn, StateColumn, ButtonColumn };
    // The row of the station that plays.
    static constexpr int playerRow = 0;

    explicit RecordingsDock(QWidget *parent = nullptr);

    void setRecording(int id, const AudioEngine::RecordingStatus &status);
    // The station that plays; an empty station removes its row.
    void setPlayer(const QString &station, const QString &title, const QString &state, bool active);

    QTreeWidget *view() const { return list; }
    // The row for the id (playerRow for the player); null when it has none.
    QTreeWidgetItem *row(int id) const { return rows.value(id); }
    QPushButton *button(int id) const;

    static QString stateText(const AudioEngine::RecordingStatus &status);

signals:
    void stopRequested(int id);
    void stopPlayerRequested();

private:
    QTreeWidgetItem *rowFor(int id);
    void removeRow(int id);

    QTreeWidget *list = nullptr;
    QHash<int, QTreeWidgetItem *> rows;
};
