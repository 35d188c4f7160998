#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QImage>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSqlDatabase>
#include <QString>
#include <QUrl>

#include <mpg123.h>

#include "stream/shoutcaststream.h"

class AboutDlg;
class CoverFlow;
class GoogleRespHandler;
class ImageRespHandler;
class OptionsDlg;
class QAction;
class QAudioSink;
class QCloseEvent;
class QFile;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QNetworkReply;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QXmlStreamReader;
class RespHandler;
class ShoutCastIODevice;
class StationRespHandler;

// The one top-level window. It owns every object of the program and receives every signal:
// the station directory, the current stream, the decoder and audio output, the song file
// and the cover strip. Its member functions live in one source file per area:
// mainwindow.cpp (shell), mainwindow_directory.cpp, mainwindow_playback.cpp,
// mainwindow_recording.cpp and mainwindow_albumart.cpp.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(MainWindow)

public:
    MainWindow();
    ~MainWindow() override;

    // How many refused output formats in a row for one station end the retuning.
    static constexpr int maxFormatRefusals = 3;
    // How many redirects in a row one web request may take.
    static constexpr int maxRedirects = 20;
    // Slides the cover strip keeps; the oldest goes first.
    static constexpr int maxSlides = 15;

    void handleStationReply(QNetworkReply *reply);
    void handleImageSearchReply(QNetworkReply *reply);
    void handleImageReply(QNetworkReply *reply);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void about();
    void help();
    void options();
    void autoRec();
    void playPause();
    void saveCurrent();
    void currentGenreChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void currentStationChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void shoutcastTitle(const QString &title);
    void shoutcastChangedState(ShoutCastStream::State newstate);
    void shoutcastNewFrame(const char *data, qint64 len);
    void replyFinished(QNetworkReply *reply);
    void centerIndexChanged(int index);

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void readSettings();
    void writeSettings();
    void loadGenres();
    void readGenre(QXmlStreamReader &xml, QTreeWidgetItem *parent);
    QString sqlString(const QString &text) const;
    void tuneIn(const QString &id);
    void startStream(const QString &url);
    void stopStream();
    void startAudio();
    void stopAudio();
    void openSongFile(const QString &fileName);
    void showTitleSlide(const QString &title);
    void sendRequest(const QUrl &url, RespHandler *handler, int redirects = 0);

    friend class OptionsDlg;
    friend class TestMainWindow;
    friend class TestDirectory;
    friend class TestPlayback;
    friend class TestRecorder;

    bool autoRecord = false;
    bool loadAlbumArt = true;
    GoogleRespHandler *googleHandler = nullptr;
    ImageRespHandler *imageHandler = nullptr;
    StationRespHandler *stationHandler = nullptr;
    QAudioDevice audioDevice;
    QAudioSink *audioOutput = nullptr;
    QAudioFormat audioFormat;
    float songSeconds = 0.0f;
    QString stationId;
    QSqlDatabase db;
    QTreeWidget *genreTree = nullptr;
    QListWidget *stationList = nullptr;
    bool saveCurrentRequested = false;
    CoverFlow *coverFlow = nullptr;
    // The picture of a slide whose cover is not (yet) known, decoded once and shared.
    QImage placeholderCover;
    long sampleRate = 0;
    int channels = 0;
    int encoding = 0;
    AboutDlg *aboutDlg = nullptr;
    OptionsDlg *optionsDlg = nullptr;
    ShoutCastIODevice *pcmDevice = nullptr;
    ShoutCastStream *stream = nullptr;
    QFile *songFile = nullptr;
    QString musicFolder;
    int skipLength = 30;
    // Refused output formats in a row for the station being played; reset by a successful
    // start of the output and by the user's own choice of a station or of Play/Stop.
    int formatRefusals = 0;
    // Addresses of the outside services (settings group "Services"), read, never written.
    QString directoryUrl;
    QString imageSearchUrl;
    unsigned char pcmBuffer[1048576];
    mpg123_handle *decoder = nullptr;
    QUrl tuneInUrl;
    QNetworkAccessManager networkManager;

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
};
