// What the player reports, shown: the state texts and the Play/Stop icon, and for every
// announced title a new song for the recorder, a slide and a cover lookup.
#include "app/mainwindow.h"

#include "app/logging.h"
#include "coverflow/coverflow.h"
#include "covers/coverlookup.h"
#include "desktop/mprisservice.h"
#include "desktop/notifier.h"
#include "playback/player.h"
#include "recording/songrecorder.h"

#include <QAction>
#include <QIcon>
#include <QListWidget>
#include <QStatusBar>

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
    QListWidgetItem *current = stationList->currentItem();
    if (!current)
        return;
    tuneIn(current->data(Qt::UserRole).toString());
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
    const quint64 song = recorder->startSong(title);
    showTitleSlide(title, artwork);
    songSlides.insert(song, slideIds.last());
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

void MainWindow::showTitleSlide(const QString &title, const QUrl &artwork)
{
    const quint64 id = nextSlideId++;
    covers->lookUp(title, id, artwork);
    if (coverFlow->slideCount() == maxSlides)
        removeSlide(0);
    if (placeholderCover.isNull())
        placeholderCover.load(QStringLiteral(":/img/cover.png"));
    coverFlow->addSlide(placeholderCover, title);
    slideIds.append(id);
    coverFlow->showSlide(coverFlow->slideCount() - 1);
}

void MainWindow::removeSlide(int index)
{
    coverFlow->removeSlide(index);
    if (index >= 0 && index < slideIds.size()) {
        const quint64 id = slideIds.takeAt(index);
        covers->forget(id);
        // A song whose slide went (the strip keeps at most maxSlides) keeps its file.
        for (auto it = songSlides.begin(); it != songSlides.end();) {
            if (it.value() == id)
                it = songSlides.erase(it);
            else
                ++it;
        }
    }
}

void MainWindow::coverFound(quint64 slideId, const QImage &cover, const QString &savedPath)
{
    const int index = int(slideIds.indexOf(slideId));
    if (index < 0)
        return;
    coverFlow->setSlide(index, cover);
    // The newest slide is the song now playing: its file's tag and the desktop show its
    // cover too.
    if (index == slideIds.size() - 1) {
        recorder->setCover(cover);
        if (!savedPath.isEmpty()) {
            mpris->setArtUrl(QUrl::fromLocalFile(savedPath));
            notifier->updateCover(savedPath);
        }
    }
}
