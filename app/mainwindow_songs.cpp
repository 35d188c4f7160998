// What the audio engine reports, shown: the state texts and the Play/Stop icon; every song
// started goes to the song slides (SongSlides), which show its slide and look up its cover.
#include "app/mainwindow.h"

#include "app/logging.h"
#include "app/nowplaying.h"
#include "app/songslides.h"
#include "coverflow/coverflow.h"
#include "desktop/mprisservice.h"
#include "desktop/notifier.h"
#include "directory/stationdirectory.h"
#include "directory/stationprefs.h"
#include "engine/audioengine.h"

#include <QAction>
#include <QIcon>
#include <QListView>

#include <utility>

void MainWindow::startStream(const QString &url)
{
    refusal.clear();
    ownName.clear();
    nowPlaying->setTitle(QString());
    nowPlaying->setMark(NowPlaying::Mark::None);
    showStationName();
    engine->startStream(url, stationName);
    // The icon answers the user at once; the states follow as the engine reports them.
    playerActive(true);
}

void MainWindow::stopStream()
{
    engine->stopStream();
    playerActive(false);
}

void MainWindow::playerActive(bool active)
{
    playPauseAct->setIcon(
        QIcon(active ? QStringLiteral(":/img/stop.png") : QStringLiteral(":/img/play.png")));
    updatePlayStop();
}

// Usable while there is something to stop or something to start: a chosen row or an address played
// before. The engine is asked directly, so the icon set in playerActive has no say in it.
void MainWindow::updatePlayStop()
{
    playPauseAct->setEnabled(engine->isActive() || stationList->currentIndex().isValid() ||
                             !playedAddress.isEmpty());
}

// The station is only held here. shoutcastChangedState passes it to rememberPlayed once the stream
// reaches Playing, so one that never plays is not remembered, and a second call before that
// replaces the first.
void MainWindow::rememberWhenPlaying(const KeptStation &station)
{
    pendingRecentKey = station.key;
    pendingRecentName = station.name;
    pendingRecentAddress = station.address;
}

void MainWindow::playPause()
{
    // Comes before the branch, so a press that stops playback resets the refusals as well.
    engine->resetFormatRefusals();
    if (engine->isActive()) {
        stopStream();
        return;
    }
    const QModelIndex current = stationList->currentIndex();
    // With no station chosen in the list, a station opened by its address starts again.
    if (!current.isValid()) {
        // An empty id stands for the address played before; when that is empty too, the press does
        // nothing.
        if (!playedAddress.isEmpty())
            tuneIn(QString());
        return;
    }
    tuneIn(current.data(StationListModel::IdRole).toString());
}

void MainWindow::shoutcastChangedState(StationStream::State newstate)
{
    const char *text = nullptr;
    switch (newstate) {
    case StationStream::Resolving:
        text = QT_TR_NOOP("Resolving");
        break;
    case StationStream::Connecting:
        text = QT_TR_NOOP("Connecting...");
        break;
    case StationStream::ResolveFailed:
        text = QT_TR_NOOP("Can't resolve");
        break;
    case StationStream::ConnectFailed:
        text = QT_TR_NOOP("Can't connect");
        break;
    case StationStream::Connected:
        text = QT_TR_NOOP("Connected");
        break;
    case StationStream::Playing:
        text = QT_TR_NOOP("Playing");
        break;
    case StationStream::Stopped:
        text = QT_TR_NOOP("Stopped");
        break;
    default:
        break;
    }
    const bool failed =
        newstate == StationStream::ResolveFailed || newstate == StationStream::ConnectFailed;
    // Stopped while the player is still on (not by the user), after a reason was given.
    if (newstate == StationStream::Stopped && engine->isActive() && !refusal.isEmpty())
        showFailure(tr("Refused: %1").arg(refusal), tr(text));
    else if (failed)
        showFailure(tr(text));
    else if (text)
        showState(tr(text));
    if (newstate == StationStream::Playing) {
        playPauseAct->setIcon(QIcon(QStringLiteral(":/img/stop.png")));
        if (!pendingRecentKey.isEmpty())
            rememberPlayed(KeptStation{std::exchange(pendingRecentKey, QString()),
                                       pendingRecentName, pendingRecentAddress});
    }
}

void MainWindow::songStarted(quint64 song, const QString &title, const QUrl &artwork)
{
    currentSong = song;
    saveCurrentAct->setEnabled(true);
    slides->newSong(song, title, artwork);
    refusal.clear();
    coverFlow->setCaptionShown(true);
    if (!heardBehind)
        nowPlaying->setTitle(title);
    updateSongMark();
    updateWindowTitle();
}

void MainWindow::updateSongMark()
{
    if (currentSong == 0)
        nowPlaying->setMark(NowPlaying::Mark::None);
    else if (savedAny && savedSong == currentSong)
        nowPlaying->setMark(NowPlaying::Mark::Saved);
    else
        nowPlaying->setMark(engine->isAutoRecord() ? NowPlaying::Mark::Recording
                                                   : NowPlaying::Mark::None);
}

void MainWindow::autoRec()
{
    engine->setAutoRecord(autoRecAct->isChecked());
    writeSettings();
    if (nowPlaying->mark() != NowPlaying::Mark::TooShort)
        updateSongMark();
}

void MainWindow::saveCurrent()
{
    engine->saveSong(currentSong);
    saveCurrentAct->setEnabled(false);
    savedSong = currentSong;
    savedAny = true;
    // Said where the song is shown.
    nowPlaying->setMark(NowPlaying::Mark::Saved);
}

void MainWindow::currentCoverFound(const QString &savedPath)
{
    if (savedPath.isEmpty())
        return;
    if (heardCoverFiles.size() >= 64)
        heardCoverFiles.clear();
    heardCoverFiles.insert(playerTitle, savedPath);
    // Behind live, the desktop shows the song heard, not the one received.
    if (heardBehind)
        return;
    mpris->setArtUrl(QUrl::fromLocalFile(savedPath));
    notifier->updateCover(savedPath);
}
