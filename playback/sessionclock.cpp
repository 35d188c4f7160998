/*
 * Implements two clocks behind SessionClock: one on steady_clock and QTimer, one moved by hand.
 * Manual timers enter themselves in their clock's list, where advance() looks for the next one due
 * and runs its callback on the caller's stack. Clock and timer each undo the link when destroyed,
 * so either may go first.
 */
#include "playback/sessionclock.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace
{

class RealTimer final : public SessionTimer
{
public:
    explicit RealTimer(std::function<void()> timeout)
    {
        timer.setSingleShot(true);
        // Connected without a context object: the connection lasts as long as the timer member.
        QObject::connect(&timer, &QTimer::timeout, std::move(timeout));
    }
    void start(int ms) override { timer.start(ms); }
    void stop() override { timer.stop(); }
    bool isActive() const override { return timer.isActive(); }

private:
    QTimer timer;
};

class SystemClock final : public SessionClock
{
public:
    qint64 now() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    std::unique_ptr<SessionTimer> makeTimer(std::function<void()> timeout) override
    {
        return std::make_unique<RealTimer>(std::move(timeout));
    }
};

} // namespace

SessionClock *SessionClock::system()
{
    // Made on the first call; C++ makes that initialization thread-safe.
    static SystemClock clock;
    return &clock;
}

class ManualClock::Timer final : public SessionTimer
{
public:
    Timer(ManualClock *c, std::function<void()> f) : clock(c), timeout(std::move(f))
    {
        clock->timers.push_back(this);
    }
    ~Timer() override
    {
        // Leaving the list keeps advance() from touching a deleted timer.
        if (clock) {
            auto &all = clock->timers;
            all.erase(std::remove(all.begin(), all.end(), this), all.end());
        }
    }
    void start(int ms) override
    {
        active = true;
        due = clock->time + qMax(0, ms);
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }

    ManualClock *clock;
    std::function<void()> timeout;
    bool active = false;
    qint64 due = 0;
};

ManualClock::~ManualClock()
{
    // Timers that outlive the clock stay inert.
    for (Timer *timer : timers)
        timer->clock = nullptr;
}

std::unique_ptr<SessionTimer> ManualClock::makeTimer(std::function<void()> timeout)
{
    return std::make_unique<Timer>(this, std::move(timeout));
}

void ManualClock::advance(qint64 ms)
{
    const qint64 end = time + qMax<qint64>(0, ms);
    for (;;) {
        Timer *next = nullptr;
        // The list is searched afresh each round, as a callback can change it. From 1000000,
        // advance(100) fires a timer due at 1000050; if its callback starts one for 40 ms, that
        // fires too, at 1000090. On equal times the one made first fires first.
        for (Timer *timer : timers)
            if (timer->active && timer->due <= end && (!next || timer->due < next->due))
                next = timer;
        if (!next)
            break;
        time = qMax(time, next->due);
        // Cleared before the callback, so that a start() made in it holds.
        next->active = false;
        // The callback may delete the timer or start others.
        const std::function<void()> timeout = next->timeout;
        timeout();
    }
    time = end;
}

int ManualClock::activeTimers() const
{
    return int(
        std::count_if(timers.begin(), timers.end(), [](const Timer *t) { return t->active; }));
}
