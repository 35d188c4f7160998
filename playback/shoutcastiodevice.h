#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QMutex>

// Sequential device between the decoder and the audio sink: the GUI thread writes decoded
// PCM, the sink pulls it. Every write is taken whole; reads return what is there.
class ShoutCastIODevice : public QIODevice
{
    Q_OBJECT
    Q_DISABLE_COPY(ShoutCastIODevice)

public:
    explicit ShoutCastIODevice(QObject *parent = nullptr);

    bool isSequential() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxlen) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    mutable QMutex mutex;
    QByteArray buffer;
    // Bytes at the front of buffer that have already been read; compacted now and then so
    // that a read is not a memmove of everything still queued.
    qsizetype readPos = 0;
};
