#pragma once

#include <QIODevice>
#include <QMutex>

#include <deque>
#include <memory>

// Sequential device between the decoder and the audio sink: the player writes decoded PCM
// and feeds the sink from it. Every write is taken whole; reads return what is there. The
// mutex lets a reader on another thread (a sink pulling by itself) share it safely.
//
// The player bounds what waits here to a few seconds; the queue is a list of fixed-size
// blocks all the same, so a write never copies what is already queued, and an emptied block
// is kept for the next writes instead of going back to the allocator.
class ShoutCastIODevice : public QIODevice
{
    Q_OBJECT
    Q_DISABLE_COPY(ShoutCastIODevice)

public:
    static constexpr qint64 BlockSize = qint64(2) << 20;

    explicit ShoutCastIODevice(QObject *parent = nullptr);

    bool isSequential() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxlen) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    struct BlockDeleter {
        void operator()(char *block) const;
    };
    using Block = std::unique_ptr<char, BlockDeleter>;

    static Block allocateBlock();
    Block takeBlock();

    mutable QMutex mutex;
    std::deque<Block> blocks;
    Block spare;
    // Read position in the first block, write position in the last one.
    qint64 readPos = 0;
    qint64 writePos = 0;
    qint64 queued = 0;
};
