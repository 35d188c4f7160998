#include "playback/shoutcastiodevice.h"

#include <QMutexLocker>

#include <cstring>

ShoutCastIODevice::ShoutCastIODevice(QObject *parent) : QIODevice(parent)
{
    // Unbuffered: QIODevice keeps no read buffer of its own in front of ours, so a sink
    // pulling from another thread meets only the mutex-guarded buffer.
    setOpenMode(QIODevice::ReadWrite | QIODevice::Unbuffered);
    open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

bool ShoutCastIODevice::isSequential() const
{
    return true;
}

qint64 ShoutCastIODevice::bytesAvailable() const
{
    QMutexLocker lock(&mutex);
    return buffer.size() - readPos;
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
    if (len <= 0)
        return 0;
    {
        QMutexLocker lock(&mutex);
        buffer.append(data, len);
    }
    // A sink that ran dry waits for this before it pulls again.
    emit readyRead();
    return len;
}
