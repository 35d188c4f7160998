// Playback: decoding the stream's audio runs, the audio output, starting and stopping
// streams, and the status texts that follow a stream's states.
#include "app/mainwindow.h"

#include "app/logging.h"
#include "playback/shoutcastiodevice.h"

#include <QAction>
#include <QAudioSink>
#include <QFile>
#include <QIcon>
#include <QListWidget>
#include <QStatusBar>

void MainWindow::shoutcastNewFrame(const char *data, qint64 len)
{
    if (sender() != stream)
        qCDebug(lcPlayback) << "Fuck!";

    // The recorder takes every run first, whatever the decoder makes of it.
    songFile->write(data, len);
    songFile->flush();

    size_t done = 0;
    int result = mpg123_decode(decoder, reinterpret_cast<const unsigned char *>(data), size_t(len),
                               pcmBuffer, sizeof pcmBuffer, &done);
    // A new station's first bytes can make the decoder report more than one format in a row
    // (a false frame header first, then the real one): follow it to the last report, or the
    // output would play at the wrong rate.
    for (int reports = 0; result == MPG123_NEW_FORMAT && reports < 16; ++reports) {
        mpg123_getformat(decoder, &sampleRate, &channels, &encoding);
        result = mpg123_decode(decoder, nullptr, 0, pcmBuffer, sizeof pcmBuffer, &done);
    }

    // Until the decoder has reported a format there is nothing to open an output for.
    if (sampleRate <= 0 || channels <= 0)
        return;

    if (!audioOutput || audioFormat.sampleRate() != sampleRate ||
        audioFormat.channelCount() != channels) {
        audioFormat.setChannelCount(channels);
        audioFormat.setSampleRate(int(sampleRate));
        audioFormat.setSampleFormat(QAudioFormat::Int16);
        if (audioDevice.isFormatSupported(audioFormat)) {
            startAudio();
        } else {
            qCWarning(lcPlayback)
                << "raw audio format not supported by backend, cannot play audio.";
            if (++formatRefusals >= maxFormatRefusals) {
                // The device will not take this station's sound: stop instead of asking the
                // directory and the station again and again.
                stopStream();
                statusBar()->showMessage(tr("Stopped"), 0);
                return;
            }
            tuneIn(stationId);
            return;
        }
    }

    if (done == 0)
        return;
    songSeconds += float(done) / float(channels * 2 * sampleRate);
    pcmDevice->write(reinterpret_cast<const char *>(pcmBuffer), qint64(done));
}

void MainWindow::startAudio()
{
    stopAudio();
    audioOutput = new QAudioSink(audioDevice, audioFormat, this);
    pcmDevice = new ShoutCastIODevice(this);
    audioOutput->start(pcmDevice);
    formatRefusals = 0;
}

void MainWindow::stopAudio()
{
    // The sink is stopped before its device goes: stopping disconnects it from the device,
    // which must still exist then.
    if (audioOutput) {
        audioOutput->reset();
        audioOutput->stop();
        delete audioOutput;
        audioOutput = nullptr;
    }
    if (pcmDevice) {
        pcmDevice->close();
        delete pcmDevice;
        pcmDevice = nullptr;
    }
}

void MainWindow::startStream(const QString &url)
{
    stream = new ShoutCastStream;
    connect(stream, &ShoutCastStream::titleChanged, this, &MainWindow::shoutcastTitle);
    connect(stream, &ShoutCastStream::changedState, this, &MainWindow::shoutcastChangedState);
    connect(stream, &ShoutCastStream::newFrame, this, &MainWindow::shoutcastNewFrame);
    stream->connectToUrl(QUrl(url));
    playPauseAct->setIcon(QIcon(QStringLiteral(":/img/stop.png")));
}

void MainWindow::stopStream()
{
    if (!stream)
        return;
    disconnect(stream, &ShoutCastStream::newFrame, this, &MainWindow::shoutcastNewFrame);
    disconnect(stream, &ShoutCastStream::titleChanged, this, &MainWindow::shoutcastTitle);
    playPauseAct->setIcon(QIcon(QStringLiteral(":/img/play.png")));
    audioFormat = QAudioFormat();
    ShoutCastStream *stopping = stream;
    stopping->close();
    // A stream closed before it has connected reports nothing more, so its deletion cannot
    // wait for a final state. A second deleteLater from that state is harmless.
    stopping->deleteLater();
    stream = nullptr;
    stopAudio();
}

void MainWindow::playPause()
{
    formatRefusals = 0;
    if (stream) {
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
        statusBar()->showMessage(tr(text), 0);

    switch (newstate) {
    case ShoutCastStream::ResolveFailed:
    case ShoutCastStream::ConnectFailed:
    case ShoutCastStream::Stopped:
        if (QObject *ending = sender()) {
            ending->deleteLater();
            if (ending == stream)
                stream = nullptr;
        }
        break;
    case ShoutCastStream::Playing:
        playPauseAct->setIcon(QIcon(QStringLiteral(":/img/stop.png")));
        break;
    default:
        break;
    }
}
