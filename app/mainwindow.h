#pragma once

#include "dialogs/options.h"
#include "engine/audioengine.h"
#include "stream/shoutcaststream.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class AboutDlg;
class CoverFlow;
class CoverLookup;
class DesktopNotifier;
class HeardDock;
class MprisService;
class NowPlaying;
class OpenAddressDlg;
class OptionsDlg;
class QAction;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QModelIndex;
class QSlider;
class QTimer;
class QSystemTrayIcon;
class QToolButton;
class RecordingsDock;
class LogoLookup;
class ResumeWatch;
class ScheduleDlg;
class ScheduleRunner;
class ScheduleStore;
class QVBoxLayout;
class QToolBar;
class QTreeView;
class AudioEngine;
class CutOffsets;
class SongSlides;
class SongsDock;
class StationDirectory;
class StationPreferences;
class TuneIn;
class UpdateDlg;
class WishlistDlg;
class WishlistStore;
struct FetchResult;
struct KeptStation;
struct PlaylistOutcome;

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
    // Play/Stop acts on what plays, whatever the list shows; with nothing playing, on the
    // station chosen in the list or the one opened by its address.
    void updatePlayStop();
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
    // The station list's context menu for a station, owned by the caller; with the row of the
    // list it stands on, also the favourites, the address and the home page.
    QMenu *stationMenu(const QString &id, int row = -1);
    // Keeps the title encoding chosen for a station and applies it from the next title when
    // the station plays; empty is automatic.
    void setStationTitleEncoding(const QString &id, const QString &key, const QByteArray &encoding);
    // The state in the status bar and the now-playing area; failed says it as a problem.
    void showState(const QString &text, bool failed = false);
    // The station did not play (it refused, could not be reached or was refused): the title
    // and the strip's caption of what played before go.
    // The status bar keeps its own state text when statusText is given.
    void showFailure(const QString &text, const QString &statusText = QString());
    // "Title — Station — Tunecatch", as far as they are known.
    void updateWindowTitle();
    // The station's name in the now-playing area, the status bar and the window title.
    void showStationName();
    // The station's name as shown: for an address opened by hand, the name the station
    // gives itself, once it did.
    QString shownStationName() const;
    // What becomes of the song now playing, from Auto Record and Save current song.
    void updateSongMark();
    // Something records: the player's song in progress is to be kept (Auto Record or Save
    // current song), or a background or scheduled recording runs.
    bool somethingRecords() const;
    // The panels' toggles in the View menu, one line each.
    void createViewMenu();
    // F1: the README that came with the program, in the desktop's viewer; where it is, when
    // it cannot be shown.
    void openUserGuide(const QString &path);
    // The README installed with the program, else the one of the source tree it was built
    // from; empty when neither is there.
    static QString userGuidePath();
    void stepVolume(int delta);
    // A line of help over the station list when it is empty.
    void updateEmptyHint();
    void updateSleepLeft();
    // A message that goes away by itself: an error or a hint beside the state.
    void showNotice(const QString &text);
    void applyOptions();
    void connectDesktop();
    // Pause and rewind: the Playback menu's entries, the time behind live, the song heard.
    void connectRewind();
    void updateRewindActions();
    // The name of the station now chosen, as the station list shows it.
    QString currentStationName() const;

    // Finding and keeping stations, opening an address, the volume and the sleep timer
    // (mainwindow_find.cpp).
    enum class Listing { Genre, Search, Favourites, Recent };
    // The genre tree's own nodes (Favourites, Recently played) carry their Listing here.
    static constexpr int ListingRole = Qt::UserRole + 40;
    void createFindActions();
    void createFindWidgets(QVBoxLayout *stationColumn);
    void connectFind();
    void findStation();
    void searchTextChanged(const QString &text);
    void leaveSearch();
    void listKept(Listing which);
    void relistKept();
    void listReplaced();
    void addFavouriteEntries(QMenu *menu, int row);
    void setFavourite(const KeptStation &station, bool keep);
    void toggleFavourite();
    void updateFavouriteAction();
    void openAddress();
    void addressChosen(const QString &address, bool addToFavourites);
    void playlistRead(const PlaylistOutcome &outcome, bool local, bool addToFavourites);
    // Why a playlist gave no station to play or record, worded for the user.
    static QString playlistProblem(const PlaylistOutcome &outcome, bool local);
    void playAddress(const QString &address, const QString &name, bool addToFavourites);
    void rememberPlayed(const KeptStation &station);
    // Recently played lists only stations that played: the station started is kept there
    // once the engine reports it playing.
    void rememberWhenPlaying(const KeptStation &station);
    void exportFavourites();
    void importFavourites();
    // The favourites to an .m3u playlist at path; false (after saying why) when not written.
    bool exportFavouritesTo(const QString &path);
    // Adds the stations of an .m3u or .pls playlist not yet kept; how many, or -1 when the
    // file cannot be read (after saying why).
    int importFavouritesFrom(const QString &path);
    void setVolumePercent(int percent);
    void applyVolume();
    void setSleepTimer(int minutes);
    void fadeStep();
    void showStationDetails();
    // The station's cut offset (mainwindow_cuts.cpp): handed to the engine for the station
    // about to play, kept as the stations teach it, and shown with the station's details.
    void playCutOffsets(const QString &stationKey);
    StationRecording::Options withCutOffsets(StationRecording::Options options,
                                             const QString &stationKey) const;
    void keepCutFinds(const QString &stationKey, const QList<double> &finds);
    QString cutOffsetDetail() const;
    void addCutOffsetEntries(QMenu *menu, const QString &stationKey);
    void setManualCutOffset(const QString &stationKey, std::optional<double> seconds);
    bool eventFilter(QObject *watched, QEvent *event) override;

    Listing listing = Listing::Genre;
    // The address of a station played from an address, not from the catalogue.
    QString playedAddress;
    QLineEdit *searchField = nullptr;
    QSlider *volumeSlider = nullptr;
    QToolButton *muteButton = nullptr;
    QLabel *stationLabel = nullptr;
    OpenAddressDlg *openAddressDlg = nullptr;
    QAction *findAct = nullptr;
    QAction *openAddressAct = nullptr;
    QAction *favouriteAct = nullptr;
    QAction *exportFavouritesAct = nullptr;
    QAction *importFavouritesAct = nullptr;
    QMenu *sleepMenu = nullptr;
    // A burst of volume changes is written once, when it has settled.
    QTimer *volumeSaveTimer = nullptr;
    QTimer *sleepTimer = nullptr;
    QTimer *fadeTimer = nullptr;
    // Ticks the sleep timer's countdown in the now-playing area.
    QTimer *sleepTick = nullptr;
    int fadeStepsLeft = 0;
    // One minute of the sleep timer and the fade's length; tests shorten them.
    int sleepMinuteMs = 60000;
    int fadeMs = 10000;

    // Background and scheduled recordings, the notification area (mainwindow_recordings.cpp).
    void createRecordings();
    void connectRecordings();
    void updatePlayerRow();
    // The window's options for a recording of the station whose choices are kept under
    // stationKey.
    StationRecording::Options backgroundOptions(const QString &stationKey) const;
    // Starts recording what the address leads to in the background and lists it; its number,
    // or 0 (after saying why) when the address cannot be recorded. A playlist address is read
    // first: ScheduleRunner::pending is returned, and `started` gets the number once the
    // recording runs (0 when it could not start).
    // With watch, the station is watched for the wishlist instead.
    int recordInBackground(const QString &address, const QString &name, const QString &stationKey,
                           const std::function<void(int)> &started = {}, bool watch = false);
    int startBackgroundRecording(const QUrl &url, const QString &name, const QString &stationKey,
                                 bool watch = false);
    void recordStationInBackground(const QString &id, int row);
    void recordingChanged(int id, const AudioEngine::RecordingStatus &status);
    // Starts the schedules due, stops the runs that are over and arms the timer for the next.
    void runSchedules();
    void editSchedules();
    void applyTray();
    // With the notification area in use, closing only hides the window.
    bool closeToTray(QCloseEvent *event);
    // Exit and the notification area's Quit: closes the window (asking first) and ends the
    // program.
    void quit();

    RecordingsDock *recordingsDock = nullptr;
    SongsDock *songsDock = nullptr;
    ScheduleDlg *scheduleDlg = nullptr;
    std::unique_ptr<ScheduleStore> scheduleStore;
    std::unique_ptr<ScheduleRunner> scheduleRunner;
    QTimer *scheduleTimer = nullptr;
    QAction *scheduleAct = nullptr;
    QSystemTrayIcon *tray = nullptr;
    bool quitting = false;
    QString playerTitle;
    QString playerTitleStation;
    int reconnectDelayMs = 1000;
    // Options/BufferMinutes; the station heard is behind live (paused, or moved back).
    int bufferMinutes = 0;
    bool heardBehind = false;
    bool playbackPaused = false;
    QAction *pauseAct = nullptr;
    QAction *backAct = nullptr;
    QAction *forwardAct = nullptr;
    QAction *liveAct = nullptr;
    QAction *savePreviousAct = nullptr;
    HeardDock *heardDock = nullptr;
    // The titles of the last songs received, by number, for their covers in the Heard list.
    QHash<quint64, QString> heardSongs;
    // The cover files of the last songs received, by title: behind live, the desktop shows the
    // cover of the song heard.
    QHash<QString, QString> heardCoverFiles;

    // The wishlist and the stations watched for it (mainwindow_recordings.cpp). A watched
    // station is kept in the store, so that it is watched again at the next start.
    void editWishlist();
    void wishlistChanged();
    void addPlayingToWishlist();
    void addToWishlist(const QString &streamTitle);
    void watchStation(const KeptStation &station);
    void setWatched(const QString &id, int row, bool watched);
    void watchFavourites();
    std::shared_ptr<WishlistStore> wishlistStore;
    WishlistDlg *wishlistDlg = nullptr;
    QAction *wishlistAct = nullptr;
    QAction *addToWishlistAct = nullptr;
    // Station key -> the recording number it is watched under.
    QHash<QString, int> watchedRecordings;

    friend class TestRecordings;
    friend class TestSongs;
    friend class TestMainWindow;
    friend class TestNowPlaying;
    friend class TestFind;
    friend class TestDirectory;
    friend class TestPlayback;
    friend class TestRecorder;
    friend class TestWake;

    Options settings;
    QString stationId;
    QNetworkAccessManager networkManager;

    // Plays and records on its own thread.
    AudioEngine *engine = nullptr;
    CoverLookup *covers = nullptr;
    // Station logos for the list and the desktop (mainwindow_directory.cpp).
    LogoLookup *logos = nullptr;
    QString playingLogo;
    void connectStationList();
    void showStationLogo();
    TuneIn *tuner = nullptr;
    MprisService *mpris = nullptr;
    DesktopNotifier *notifier = nullptr;
    // Waking from sleep and the network coming back: what plays and records connects again.
    ResumeWatch *resumeWatch = nullptr;
    StationDirectory *directory = nullptr;
    SongSlides *slides = nullptr;
    QString stationName;
    // Started and not yet heard playing: goes to Recently played when it plays.
    QString pendingRecentKey;
    QString pendingRecentName;
    QString pendingRecentAddress;
    // The song now playing, as the engine numbered it (0: the audio before the first title).
    quint64 currentSong = 0;
    std::unique_ptr<StationPreferences> stationPrefs;
    std::unique_ptr<CutOffsets> cutOffsets;
    QString playingCutKey;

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
    QMenu *playbackMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QAction *volumeUpAct = nullptr;
    QAction *volumeDownAct = nullptr;
    QAction *muteAct = nullptr;

    NowPlaying *nowPlaying = nullptr;
    QLabel *emptyHint = nullptr;
    // The last reason the station gave for not playing, since it was started and before its
    // first title.
    QString refusal;
    // The name the station opened by its address gives itself; empty until it does.
    QString ownName;
    // The song that Save current song marked.
    quint64 savedSong = 0;
    bool savedAny = false;
};
