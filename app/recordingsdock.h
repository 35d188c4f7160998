#pragma once

#include "engine/audioengine.h"

#include <QDateTime>
#include <QDockWidget>
#include <QHash>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The "Recordings" panel: one row for the station that plays and one for each background
// recording, with the station, its title now, the songs kept, the bytes received and the
// state. A running row's button stops it; a stopped background recording's row stays, with
// the reason, until its button removes it. A row keeps the name the station was listed under
// (the stream's own name shows only where none was given); a scheduled row says when it ends.
// The context menu stops a row and opens the folder its songs go to.
class RecordingsDock final : public QDockWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(RecordingsDock)

public:
    enum Column { StationColumn, TitleColumn, SongsColumn, SizeColumn, StateColumn, ButtonColumn };
    // The row of the station that plays.
    static constexpr int playerRow = 0;

    explicit RecordingsDock(QWidget *parent = nullptr);

    // A background recording just started, under the name it was listed with.
    void addRecording(int id, const QString &listedName, const QString &address);
    void setRecording(int id, const AudioEngine::RecordingStatus &status);
    // A scheduled recording stops at end; the row says so while it runs.
    void setEnd(int id, const QDateTime &end);
    // The station that plays; an empty station removes its row. recording: its songs are
    // being kept (Auto Record, or Save current song for the song now playing).
    void setPlayer(const QString &station, const QString &title, const QString &state, bool active,
                   bool recording = false);
    // A song of the station that plays was kept as the file at path.
    void playerSongKept(const QString &path);
    // Where the player's songs go, for "Open folder" on its row.
    void setMusicFolder(const QString &folder) { musicFolder = folder; }

    QTreeWidget *view() const { return list; }
    // The row for the id (playerRow for the player); null when it has none.
    QTreeWidgetItem *row(int id) const { return rows.value(id); }
    QPushButton *button(int id) const;
    // The station a row shows; empty for no such row.
    QString stationName(int id) const;
    // The folder a row's songs go to; empty when not known yet.
    QString folder(int id) const;
    // The context menu of a row (owned by the caller): Stop while it runs, Open folder.
    QMenu *rowMenu(int id);

    static QString stateText(const AudioEngine::RecordingStatus &status);

signals:
    void stopRequested(int id);
    void stopPlayerRequested();

private:
    QTreeWidgetItem *rowFor(int id);
    void removeRow(int id);
    void addStopButton(int id);
    void stopRow(int id);
    // Sets a cell's text, with the text as its tooltip where the column may cut it.
    static void setCell(QTreeWidgetItem *item, int column, const QString &text);

    QTreeWidget *list = nullptr;
    QHash<int, QTreeWidgetItem *> rows;
    QHash<int, QString> listedNames;
    QHash<int, QString> folders;
    QHash<int, QDateTime> ends;
    QString musicFolder;
    QString playerStation;
    int playerSongs = 0;
    qint64 playerBytes = 0;
};
