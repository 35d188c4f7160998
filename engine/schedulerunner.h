#pragma once

#include "engine/schedule.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <functional>

// Carries out the schedules: which run to start, which recording to stop because its run is
// over, and how long to wait until the next of these. It starts and stops nothing itself:
// the caller's functions do, so it can be driven by any clock and tested without waiting.
class ScheduleRunner final
{
public:
    using Clock = std::function<QDateTime()>;
    // Starts recording a run of the schedule that ends at `end`; the recording's number, or 0
    // when it could not be started (the run then is not started again), or `pending` when the
    // recording starts later (its address is read from a playlist first): attach() then gives
    // its number.
    using Start = std::function<int(const Schedule &schedule, const QDateTime &end)>;
    using Stop = std::function<void(int recording)>;

    // A timer's interval is an int of milliseconds: a start further away is looked at again
    // after a day.
    static constexpr qint64 longestWaitMs = 24 * 3600 * 1000;
    static constexpr int pending = -1;

    ScheduleRunner(Clock clock, Start start, Stop stop);

    // Stops the recordings whose run is over, starts the runs due that were not started yet
    // (a run stopped by hand stays stopped) and returns the milliseconds until the next start
    // or stop, at most longestWaitMs; -1 when nothing is planned.
    qint64 run(const QList<Schedule> &schedules);

    // A recording ended (by hand, or by itself): its run no longer needs stopping.
    void recordingStopped(int recording);

    // The recording of the schedule's pending run has started. False when that run is over (or
    // was never pending): the caller stops the recording again.
    bool attach(qint64 schedule, int recording);
    // The schedule's pending run could not be started after all.
    void startFailed(qint64 schedule);

private:
    struct Run {
        int recording = 0;
        QDateTime end;
    };

    Clock clock;
    Start start;
    Stop stop;
    // By schedule id: the run recording now, and the start of the run started last.
    QHash<qint64, Run> runs;
    QHash<qint64, QDateTime> started;
};
