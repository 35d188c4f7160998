#include "playback/shoutcastiodevice.h"

#include <QMutexLocker>

#include <cstring>

ShoutCastIODevice::ShoutCastIODevice(QObject *parent) : QIODevice(parent)
{
    setOpenMode(QIODevice::ReadWrite);
    open(QIODevice::ReadWrite);
}

bool ShoutCastIODevice::isSequential() const
{
    return true;
}

qint64 ShoutCastIODevice::bytesAvailable() const
{
    QMutexLocker lock(&mutex);
    return buffer.size() - readPos + QIODevice::bytesAvailable();
}

qint64 ShoutCastIODevice::readData(char *data, qint64 maxlen)
{
    QMutexLocker lock(&mutex);
    const qint64 n = qMin<qint64>(maxlen, buffer.size() - readPos);
    if (n > 0) {
        std::memcpy(data, buffer.constData() + readPos, size_t(n));
        readPos += n;
        if (readPos == buffer.size()) {
            buffer.clear();
            readPos = 0;
        } else if (readPos > 65536 && readPos * 2 > buffer.size()) {
            buffer.remove(0, readPos);
            readPos = 0;
        }
    }
    return n;
}

qint64 ShoutCastIODevice::writeData(const char *data, qint64 len)
{
    {
        QMutexLocker lock(&mutex);
        buffer.append(data, len);
    }
    // A sink that ran dry waits for this before it pulls again.
    emit readyRead();
    return len;
}
