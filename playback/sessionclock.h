#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

// One-shot timers and the time they run on, for the objects that wait (the reconnect backoff,
// the stall watch). SessionClock::system() is the steady clock with QTimers on the thread that
// asks for them; ManualClock stands still until its owner advances it, so that a wait can be
// shown to end, or to bring nothing, without waiting.
class SessionTimer
{
public:
    virtual ~SessionTimer() = default;
    // (Re)starts the timer: the callback runs once, ms milliseconds from now.
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

class SessionClock
{
public:
    virtual ~SessionClock() = default;
    // Milliseconds on a steady scale.
    virtual qint64 now() const = 0;
    // A stopped timer that calls timeout when it fires; it lives on the calling thread.
    virtual std::unique_ptr<SessionTimer> makeTimer(std::function<void()> timeout) = 0;

    // The steady clock and QTimers. Shared by every thread: it holds no state.
    static SessionClock *system();
};

// A clock that moves only when advance() is called. The timers that fall due fire in the
// order of their times, each with now() at its own time; a timer started by a callback fires
// within the same advance when it falls due before its end.
class ManualClock final : public SessionClock
{
public:
    ManualClock() = default;
    ~ManualClock() override;
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;

    qint64 now() const override { return time; }
    std::unique_ptr<SessionTimer> makeTimer(std::function<void()> timeout) override;

    void advance(qint64 ms);
    // Timers started and not yet fired.
    int activeTimers() const;

private:
    class Timer;
    friend class Timer;
    qint64 time = 1000000;
    std::vector<Timer *> timers;
};
