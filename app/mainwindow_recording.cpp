// The song recorder: every audio run goes into the current song file; at each title the
// finished song is kept or deleted and the next file is opened.
#include "app/mainwindow.h"

#include "app/logging.h"
#include "coverflow/coverflow.h"
#include "recording/songfile.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>

void MainWindow::openSongFile(const QString &fileName)
{
    songFile->close();
    // Never truncate a file that is already there: an earlier run's "untitled.mp3" or a song
    // of the same title started within the same second keeps its bytes.
    for (int attempt = 0; attempt < 100; ++attempt) {
        songFile->setFileName(SongFile::uniquePath(musicFolder, fileName));
        if (songFile->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return;
        if (!QFile::exists(songFile->fileName()))
            break; // the folder cannot be written: this song's bytes are dropped
    }
    qCDebug(lcRecording) << "Cannot open song file" << songFile->fileName();
    // Leave no name behind that a later removal could take for this song's file.
    songFile->setFileName(QString());
}

void MainWindow::shoutcastTitle(const QString &title)
{
    saveCurrentAct->setEnabled(true);

    if (float(skipLength) > songSeconds) {
        songFile->remove();
        if (coverFlow->slideCount() > 0)
            coverFlow->removeSlide(coverFlow->slideCount() - 1);
    }
    if (saveCurrentRequested)
        saveCurrentRequested = false;
    else if (!autoRecord)
        songFile->remove();

    if (!QDir(musicFolder).exists())
        QDir().mkpath(QDir(musicFolder).absolutePath());

    openSongFile(SongFile::nameForTitle(title, QDateTime::currentDateTime()));
    songSeconds = 0.0f;

    showTitleSlide(title);
}

void MainWindow::autoRec()
{
    autoRecord = autoRecAct->isChecked();
    writeSettings();
}

void MainWindow::saveCurrent()
{
    saveCurrentRequested = true;
    saveCurrentAct->setEnabled(false);
}
