#include "engine/schedulerunner.h"

#include <utility>

ScheduleRunner::ScheduleRunner(Clock now, Start startRecording, Stop stopRecording)
    : clock(std::move(now)), start(std::move(startRecording)), stop(std::move(stopRecording))
{
}

qint64 ScheduleRunner::run(const QList<Schedule> &schedules)
{
    const QDateTime now = clock();
    for (auto it = runs.begin(); it != runs.end();) {
        if (it->end <= now) {
            const int recording = it->recording;
            it = runs.erase(it);
            if (recording != pending)
                stop(recording);
        } else {
            ++it;
        }
    }
    for (const Schedules::Due &due : Schedules::dueAt(schedules, now)) {
        if (started.value(due.schedule.id) == due.window.start)
            continue;
        started.insert(due.schedule.id, due.window.start);
        const int recording = start(due.schedule, due.window.end);
        if (recording)
            runs.insert(due.schedule.id, {recording, due.window.end});
    }

    // One wait for the next thing to do, a start or a stop.
    QDateTime next = Schedules::nextStart(schedules, now);
    for (const Run &r : std::as_const(runs))
        if (!next.isValid() || r.end < next)
            next = r.end;
    if (!next.isValid())
        return -1;
    return qBound<qint64>(0, now.msecsTo(next), longestWaitMs);
}

void ScheduleRunner::recordingStopped(int recording)
{
    for (auto it = runs.begin(); it != runs.end(); ++it) {
        if (it->recording == recording) {
            runs.erase(it);
            return;
        }
    }
}

bool ScheduleRunner::attach(qint64 schedule, int recording)
{
    const auto it = runs.find(schedule);
    if (it == runs.end() || it->recording != pending)
        return false;
    it->recording = recording;
    return true;
}

void ScheduleRunner::startFailed(qint64 schedule)
{
    const auto it = runs.find(schedule);
    if (it != runs.end() && it->recording == pending)
        runs.erase(it);
}
