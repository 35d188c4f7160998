// What the player reports, shown: the state texts and the Play/Stop icon; every announced
// title goes to the song slides (SongSlides), which start the song, its slide and its cover
// lookup.
#include "app/mainwindow.h"

#include "app/logging.h"
#include "app/songslides.h"
#include "desktop/mprisservice.h"
#include "desktop/notifier.h"
#include "directory/stationdirectory.h"
#include "playback/player.h"
#include "recording/songrecorder.h"

#include <QAction>
#include <QIcon>
#include <QListView>

void MainWindow::startStream(const QString &url)
{
    player->startStream(url);
}

void MainWindow::stopStream()
{
    player->stopStream();
}

void MainWindow::playerActive(bool active)
{
    playPauseAct->setIcon(
        QIcon(active ? QStringLiteral(":/img/stop.png") : QStringLiteral(":/img/play.png")));
}

void MainWindow::playPause()
{
    player->resetFormatRefusals();
    if (player->isActive()) {
        stopStream();
        return;
    }
    const QModelIndex current = stationList->currentIndex();
    if (!current.isValid())
        return;
    tuneIn(current.data(StationListModel::IdRole).toString());
}

void MainWindow::shoutcastChangedState(ShoutCastStream::State newstate)
{
    const char *text = nullptr;
    switch (newstate) {
    case ShoutCastStream::Resolving:
        text = QT_TR_NOOP("Resolving");
        break;
    case ShoutCastStream::Connecting:
        text = QT_TR_NOOP("Connecting...");
        break;
    case ShoutCastStream::ResolveFailed:
        text = QT_TR_NOOP("Can't resolve");
        break;
    case ShoutCastStream::ConnectFailed:
        text = QT_TR_NOOP("Can't connect");
        break;
    case ShoutCastStream::Connected:
        text = QT_TR_NOOP("Connected");
        break;
    case ShoutCastStream::Playing:
        text = QT_TR_NOOP("Playing");
        break;
    case ShoutCastStream::Stopped:
        text = QT_TR_NOOP("Stopped");
        break;
    default:
        break;
    }
    if (text)
        showState(tr(text));
    if (newstate == ShoutCastStream::Playing)
        playPauseAct->setIcon(QIcon(QStringLiteral(":/img/stop.png")));
}

void MainWindow::shoutcastTitle(const QString &title, const QUrl &artwork)
{
    saveCurrentAct->setEnabled(true);
    slides->newTitle(title, artwork);
}

void MainWindow::autoRec()
{
    recorder->setAutoRecord(autoRecAct->isChecked());
    writeSettings();
}

void MainWindow::saveCurrent()
{
    recorder->saveCurrent();
    saveCurrentAct->setEnabled(false);
}

void MainWindow::currentCoverFound(const QString &savedPath)
{
    if (savedPath.isEmpty())
        return;
    mpris->setArtUrl(QUrl::fromLocalFile(savedPath));
    notifier->updateCover(savedPath);
}
