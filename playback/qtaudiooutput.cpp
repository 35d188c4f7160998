/*
 * Plays audio by pushing it into a QAudioSink. start() opens the sink and derives the timer's
 * interval from the buffer granted; a writer that finds too little room calls waitForRoom(), and
 * wantsData follows once when the timer fires, without a check that room has come. With no sink
 * open, write() and the byte counts give 0.
 */
#include "playback/qtaudiooutput.h"

#include <QAudioSink>

QtAudioOutput::QtAudioOutput(const QAudioDevice &audioDevice, QObject *parent)
    : AudioOutput(parent), device(audioDevice)
{
    askTimer.setTimerType(Qt::CoarseTimer);
    askTimer.setSingleShot(true);
    connect(&askTimer, &QTimer::timeout, this, &AudioOutput::wantsData);
}

QtAudioOutput::~QtAudioOutput()
{
    close();
}

bool QtAudioOutput::start(const QAudioFormat &format)
{
    close();
    if (!device.isFormatSupported(format))
        return false;
    sink = new QAudioSink(device, format, this);
    const qint64 bytesPerSecond = qint64(format.sampleRate()) * format.bytesPerFrame();
    // Set before start(), since a later change has no effect on a running sink.
    sink->setBufferSize(bytesPerSecond * bufferMilliseconds / 1000);
    sink->setVolume(volume);
    sinkInput = sink->start();
    if (!sinkInput) {
        close();
        return false;
    }
    openedFormat = format;
    const qint64 granted = sink->bufferSize();
    const int grantedMs = bytesPerSecond > 0 ? int(granted * 1000 / bytesPerSecond) : 0;
    // A granted 1000 ms gives 250 ms; 40 ms would give 10 and is raised to 20.
    askTimer.setInterval(qBound(20, grantedMs / 4, 500));
    return true;
}

void QtAudioOutput::close()
{
    askTimer.stop();
    if (sink) {
        // reset() drops what the sink holds, so the sound stops at once.
        sink->reset();
        sink->stop();
        delete sink;
        sink = nullptr;
        // The device belongs to the sink and went with it, so the pointer is only cleared.
        sinkInput = nullptr;
    }
    openedFormat = QAudioFormat();
}

void QtAudioOutput::waitForRoom()
{
    if (sink)
        askTimer.start();
}

qint64 QtAudioOutput::bytesFree()
{
    return sink ? sink->bytesFree() : 0;
}

qint64 QtAudioOutput::write(const char *data, qint64 len)
{
    if (!sinkInput)
        return 0;
    const qint64 frame = openedFormat.bytesPerFrame();
    qint64 n = qMin(len, sink->bytesFree());
    // Whole frames only: with 4-byte frames, room for 1026 bytes takes 1024.
    n -= n % frame;
    return n > 0 ? qMax<qint64>(0, sinkInput->write(data, n)) : 0;
}

qint64 QtAudioOutput::bytesBuffered()
{
    return sink ? qMax<qint64>(0, sink->bufferSize() - sink->bytesFree()) : 0;
}

void QtAudioOutput::setVolume(float linear)
{
    // Kept without a sink too: start() hands it to the next one.
    volume = qBound(0.0f, linear, 1.0f);
    if (sink)
        sink->setVolume(volume);
}

// Compiled here rather than with the library's other meta-objects, so that a program that
// links the library without using this class does not pull it in with them.
#include "moc_qtaudiooutput.cpp"
