#pragma once

#include "dialogs/options.h"
#include "stream/shoutcaststream.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QSqlDatabase>
#include <QString>
#include <QUrl>

#include <memory>

class AboutDlg;
class CoverFlow;
class CoverLookup;
class DesktopNotifier;
class MprisService;
class OptionsDlg;
class Player;
class QAction;
class QCloseEvent;
class QListWidget;
class QLabel;
class QListWidgetItem;
class QMenu;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class SongRecorder;
class StationPreferences;
class TuneIn;
class UpdateDlg;

// The one top-level window. It builds the widgets, owns the objects that do the work (the
// player, the song recorder, the cover lookup and the tune-in service), connects them, and
// turns what they report into texts, icons and slides. Its member functions live in
// mainwindow.cpp (shell and wiring), mainwindow_directory.cpp (genres, stations, tune-in)
// and mainwindow_songs.cpp (states, titles and slides).
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(MainWindow)

public:
    MainWindow();
    ~MainWindow() override;

    // Slides the cover strip keeps; the oldest goes first.
    static constexpr int maxSlides = 15;

    // The state text now shown ("Ready", "Playing", "Stopped", ...).
    QString stateText() const;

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
    void currentGenreChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void currentStationChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void shoutcastTitle(const QString &title, const QUrl &artwork = QUrl());
    void shoutcastChangedState(ShoutCastStream::State newstate);
    void playerActive(bool active);
    void stationAddressFound(const QString &address);
    void stationUnavailable();
    void coverFound(quint64 slideId, const QImage &cover, const QString &savedPath);
    void centerIndexChanged(int index);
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
    void loadGenres();
    void tuneIn(const QString &id);
    void startStream(const QString &url);
    void stopStream();
    void showTitleSlide(const QString &title, const QUrl &artwork);
    // The station list's context menu for a station, owned by the caller.
    QMenu *stationMenu(const QString &id);
    // Keeps the title encoding chosen for a station and applies it from the next title when
    // the station plays; empty is automatic.
    void setStationTitleEncoding(const QString &id, const QByteArray &encoding);
    void showState(const QString &text);
    // A message that goes away by itself: an error or a hint beside the state.
    void showNotice(const QString &text);
    void removeSlide(int index);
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
    QSqlDatabase db;
    QNetworkAccessManager networkManager;

    Player *player = nullptr;
    SongRecorder *recorder = nullptr;
    CoverLookup *covers = nullptr;
    TuneIn *tuner = nullptr;
    MprisService *mpris = nullptr;
    DesktopNotifier *notifier = nullptr;
    QString stationName;
    std::unique_ptr<StationPreferences> stationPrefs;

    QTreeWidget *genreTree = nullptr;
    QListWidget *stationList = nullptr;
    CoverFlow *coverFlow = nullptr;
    // One identifier per slide of the strip, in the strip's order: a cover found later goes
    // to the slide of the title it was looked up for.
    QList<quint64> slideIds;
    // The slide of each song the recorder numbered (song 0, the audio before the first
    // title, has none): a song dropped as too short takes its own slide with it.
    QHash<quint64, quint64> songSlides;
    quint64 nextSlideId = 1;
    // The picture of a slide whose cover is not (yet) known, decoded once and shared.
    QImage placeholderCover;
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
