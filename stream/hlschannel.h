#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

// What an HLS demuxer hands to its stream's thread, in order.
struct HlsItem {
    enum Kind { Opened, Audio, Title, OpenFailed, Dropped, Ended } kind = Ended;
    QByteArray bytes;
    QString text;
};

// The state an HlsStream shares with its demuxer thread: a bounded queue of what the demuxer
// read, the listener's title encoding, and whether the stream was closed. Both sides hold it
// (refcounted), so that a demuxer still blocked when its stream is closed or deleted finishes
// alone on a state that stays valid.
class HlsChannel final
{
public:
    // Items held for the stream's thread before the demuxer waits.
    static constexpr int MaxQueued = 64;

    // wake is called (under the channel's lock, from the demuxer's thread) when the first item
    // of a batch is queued; it must only post to the stream's thread.
    explicit HlsChannel(std::function<void()> wake) : wakeStream(std::move(wake)) {}
    Q_DISABLE_COPY(HlsChannel)

    // The demuxer's side. Queues an item, waiting while the queue is full; false once closed.
    bool push(HlsItem item)
    {
        std::unique_lock lock(mutex);
        space.wait(lock, [this] { return closed || int(queue.size()) < MaxQueued; });
        if (closed)
            return false;
        queue.push_back(std::move(item));
        if (!posted && wakeStream) {
            posted = true;
            wakeStream();
        }
        return true;
    }
    bool isClosed() const { return closed; }
    QByteArray titleEncoding() const
    {
        std::lock_guard lock(mutex);
        return encoding;
    }

    // The stream's side. The next item, or none when the queue is empty (a later push wakes
    // the stream again).
    std::optional<HlsItem> take()
    {
        std::optional<HlsItem> item;
        {
            std::lock_guard lock(mutex);
            if (queue.empty()) {
                posted = false;
                return item;
            }
            item = std::move(queue.front());
            queue.pop_front();
        }
        space.notify_one();
        return item;
    }
    // The stream stopped taking for now: the next push wakes it again.
    void rearm()
    {
        std::lock_guard lock(mutex);
        posted = false;
    }
    int queued() const
    {
        std::lock_guard lock(mutex);
        return int(queue.size());
    }
    void setTitleEncoding(const QByteArray &name)
    {
        std::lock_guard lock(mutex);
        encoding = name;
    }
    // Ends the exchange: the demuxer's next push fails, a waiting one returns, and the stream
    // is never woken again (so it may be deleted once this returns).
    void close()
    {
        {
            std::lock_guard lock(mutex);
            closed = true;
            wakeStream = nullptr;
            queue.clear();
        }
        space.notify_all();
    }

private:
    mutable std::mutex mutex;
    std::condition_variable space;
    std::deque<HlsItem> queue;
    std::function<void()> wakeStream;
    bool posted = false;
    QByteArray encoding;
    std::atomic<bool> closed{false};
};
