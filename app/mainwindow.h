#pragma once

#include "dialogs/options.h"
#include "stream/shoutcaststream.h"

#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <memory>

class AboutDlg;
class CoverFlow;
class CoverLookup;
class DesktopNotifier;
class MprisService;
class OptionsDlg;
class QAction;
class QCloseEvent;
class QLabel;
class QListView;
class QMenu;
class QModelIndex;
class QToolBar;
class QTreeView;
class AudioEngine;
class SongSlides;
class StationDirectory;
class StationPreferences;
class TuneIn;
class UpdateDlg;

// The one top-level window. It builds the widgets, owns the objects that do the work (the
// audio engine that plays and records, the song slides, the cover lookup, the station directory and
// the tune-in service), connects them, and turns what they report into texts and icons. Its member
// functions live in mainwindow.cpp (shell and wiring), mainwindow_directory.cpp (genres, stations,
// tune-in) and mainwindow_songs.cpp (states and titles).
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(MainWindow)

public:
    // The window takes over the station directory, opened by the caller; without one it
    // makes its own and opens the catalogue (an empty directory when that fails).
    explicit MainWindow(StationDirectory *stationDirectory = nullptr);
    ~MainWindow() override;

    // The state text now shown ("Ready", "Playing", "Stopped", ...).
    QString stateText() const;
    // What plays and records, on its own thread.
    AudioEngine *audioEngine() const { return engine; }

signals:
    // The state text changed; it stays shown until the next one, whatever else the status
    // bar shows meanwhile.
    void stateTextChanged(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void about();
    void help();
    void options();
    void optionsAccepted(const Options &edited);
    void autoRec();
    void playPause();
    void saveCurrent();
    void currentGenreChanged(const QModelIndex &current);
    void currentStationChanged(const QModelIndex &current);
    void songStarted(quint64 song, const QString &title, const QUrl &artwork = QUrl());
    void shoutcastChangedState(ShoutCastStream::State newstate);
    void playerActive(bool active);
    void stationAddressFound(const QString &address);
    void stationUnavailable();
    void currentCoverFound(const QString &savedPath);
    void updateStations();
    void catalogUpdated();
    void stationContextMenu(const QPoint &pos);

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void connectObjects();
    void writeSettings();
    void tuneIn(const QString &id);
    void startStream(const QString &url);
    void stopStream();
    // The station list's context menu for a station, owned by the caller.
    QMenu *stationMenu(const QString &id);
    // Keeps the title encoding chosen for a station and applies it from the next title when
    // the station plays; empty is automatic.
    void setStationTitleEncoding(const QString &id, const QByteArray &encoding);
    void showState(const QString &text);
    // A message that goes away by itself: an error or a hint beside the state.
    void showNotice(const QString &text);
    void applyOptions();
    void connectDesktop();
    // The name of the station now chosen, as the station list shows it.
    QString currentStationName() const;

    friend class TestMainWindow;
    friend class TestDirectory;
    friend class TestPlayback;
    friend class TestRecorder;

    Options settings;
    QString stationId;
    QNetworkAccessManager networkManager;

    // Plays and records on its own thread.
    AudioEngine *engine = nullptr;
    CoverLookup *covers = nullptr;
    TuneIn *tuner = nullptr;
    MprisService *mpris = nullptr;
    DesktopNotifier *notifier = nullptr;
    StationDirectory *directory = nullptr;
    SongSlides *slides = nullptr;
    QString stationName;
    // The song now playing, as the engine numbered it (0: the audio before the first title).
    quint64 currentSong = 0;
    std::unique_ptr<StationPreferences> stationPrefs;

    QTreeView *genreTree = nullptr;
    QListView *stationList = nullptr;
    CoverFlow *coverFlow = nullptr;
    QLabel *stateLabel = nullptr;
    AboutDlg *aboutDlg = nullptr;
    OptionsDlg *optionsDlg = nullptr;
    UpdateDlg *updateDlg = nullptr;
    QString radioBrowserUrl;
    // The catalogue that ships with the program; an update adds to its stations.
    QString bundledCatalog;

    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QToolBar *editToolBar = nullptr;
    QToolBar *helpToolBar = nullptr;
    QAction *exitAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *helpAct = nullptr;
    QAction *autoRecAct = nullptr;
    QAction *optionsAct = nullptr;
    QAction *playPauseAct = nullptr;
    QAction *saveCurrentAct = nullptr;
    QAction *updateStationsAct = nullptr;
};
