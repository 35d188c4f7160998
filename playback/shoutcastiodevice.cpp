#include "playback/shoutcastiodevice.h"

#include <QMutexLocker>

#include <cstdlib>
#include <cstring>
#include <new>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

ShoutCastIODevice::ShoutCastIODevice(QObject *parent) : QIODevice(parent)
{
    // Unbuffered: QIODevice keeps no read buffer of its own in front of ours, so a sink
    // pulling from another thread meets only the mutex-guarded queue.
    setOpenMode(QIODevice::ReadWrite | QIODevice::Unbuffered);
    open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void ShoutCastIODevice::BlockDeleter::operator()(char *block) const
{
    std::free(block);
}

ShoutCastIODevice::Block ShoutCastIODevice::allocateBlock()
{
#ifdef Q_OS_LINUX
    // Aligned to its own size and marked for transparent huge pages: a queue of minutes of
    // audio then costs a few dozen page faults rather than one for every 4 KiB.
    void *memory = nullptr;
    if (posix_memalign(&memory, size_t(BlockSize), size_t(BlockSize)) != 0)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(memory, size_t(BlockSize), MADV_HUGEPAGE);
#endif
#else
    void *memory = std::malloc(size_t(BlockSize));
    if (!memory)
        throw std::bad_alloc();
#endif
    return Block(static_cast<char *>(memory));
}

ShoutCastIODevice::Block ShoutCastIODevice::takeBlock()
{
    if (spare)
        return std::move(spare);
    return allocateBlock();
}

bool ShoutCastIODevice::isSequential() const
{
    return true;
}

qint64 ShoutCastIODevice::bytesAvailable() const
{
    QMutexLocker lock(&mutex);
    return queued;
}

qint64 ShoutCastIODevice::readData(char *data, qint64 maxlen)
{
    QMutexLocker lock(&mutex);
    const qint64 n = qMin(maxlen, queued);
    if (n <= 0)
        return 0;
    qint64 copied = 0;
    while (copied < n) {
        const qint64 end = blocks.size() == 1 ? writePos : BlockSize;
        const qint64 chunk = qMin(n - copied, end - readPos);
        std::memcpy(data + copied, blocks.front().get() + readPos, size_t(chunk));
        readPos += chunk;
        copied += chunk;
        if (readPos < end)
            continue;
        if (blocks.size() == 1) {
            // Empty: start the one block over.
            readPos = writePos = 0;
        } else {
            if (!spare)
                spare = std::move(blocks.front());
            blocks.pop_front();
            readPos = 0;
        }
    }
    queued -= n;
    return n;
}

qint64 ShoutCastIODevice::writeData(const char *data, qint64 len)
{
    if (len <= 0)
        return 0;
    {
        QMutexLocker lock(&mutex);
        qint64 copied = 0;
        while (copied < len) {
            if (blocks.empty() || writePos == BlockSize) {
                blocks.push_back(takeBlock());
                writePos = 0;
            }
            const qint64 chunk = qMin(len - copied, BlockSize - writePos);
            std::memcpy(blocks.back().get() + writePos, data + copied, size_t(chunk));
            writePos += chunk;
            copied += chunk;
        }
        queued += len;
    }
    // A sink that ran dry waits for this before it pulls again.
    emit readyRead();
    return len;
}

// Compiled here rather than with the library's other meta-objects, so that a program that
// links the library without using this class does not pull it in with them.
#include "moc_shoutcastiodevice.cpp"
