#include "playback/sinkgate.h"

#include "playback/shoutcastiodevice.h"

SinkGate::SinkGate(ShoutCastIODevice *queue, QObject *parent) : QIODevice(parent), queue(queue)
{
    // Unbuffered: QIODevice must not read ahead of the sink into a buffer of its own.
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SinkGate::allow(qint64 bytes)
{
    left = qMax<qint64>(0, bytes);
    starved = false;
    if (left > 0)
        emit readyRead();
}

qint64 SinkGate::bytesAvailable() const
{
    return qMin(left, queue->bytesAvailable());
}

qint64 SinkGate::readData(char *data, qint64 maxlen)
{
    if (left <= 0)
        return 0;
    const qint64 n = queue->read(data, qMin(maxlen, left));
    if (n <= 0) {
        starved = true;
        return 0;
    }
    left -= n;
    return n;
}
