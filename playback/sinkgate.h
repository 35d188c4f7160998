#pragma once

#include <QIODevice>

class ShoutCastIODevice;

// What the audio sink pulls from: the PCM queue, handed out in bursts.
//
// A pulling sink wakes every periodMs for as long as its source gives data, and reads one
// period at a time, at once again while it has room for more than one. The gate gives at most
// the budget of the last allow(), and once that is spent (or the queue runs dry) it answers
// "nothing now", which stops the sink's waking until the next allow(). The sink reads only
// when it has room for a whole period, so that answer must come while it still has room:
// the owner allows less than the room the sink reports (Player::feedSink). The sink is then
// filled a few times a second in one go instead of fifty times a second in 20 ms pieces.
class SinkGate final : public QIODevice
{
    Q_OBJECT
    Q_DISABLE_COPY(SinkGate)

public:
    // The period of Qt's PulseAudio sink in pull mode.
    static constexpr int periodMs = 20;

    explicit SinkGate(ShoutCastIODevice *queue, QObject *parent = nullptr);

    // Lets the sink take up to bytes more, and wakes it.
    void allow(qint64 bytes);
    // The last burst ended because the queue was empty, with budget left.
    bool isStarved() const { return starved; }
    qint64 budget() const { return left; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxlen) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    ShoutCastIODevice *queue;
    qint64 left = 0;
    bool starved = false;
};
