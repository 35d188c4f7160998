#include "engine/schedule.h"

#include <algorithm>

namespace
{
// Built from the calendar day and the clock time, not by adding multiples of 86400 seconds, so a
// run keeps its hour across days of 23 or 25 hours.
QDateTime runOn(const Schedule &s, const QDate &day)
{
    return QDateTime(day, s.start.time(), s.start.timeSpec());
}
} // namespace

Schedule::Window Schedule::windowAt(const QDateTime &now) const
{
    if (!start.isValid() || lengthSeconds <= 0)
        return {};
    if (!repeats()) {
        const QDateTime end = start.addSecs(lengthSeconds);
        if (start <= now && now < end)
            return {start, end};
        return {};
    }
    // A run that began on an earlier day may still go on: look back as many days as a run
    // can last.
    const qint64 daysBack = lengthSeconds / 86400 + 1;
    // A run of 3600 s gives daysBack 1: begun Monday at 23:30, it is found on Tuesday at 00:15
    // with back 1. Today is tried first, so of overlapping runs the latest begun is returned.
    for (qint64 back = 0; back <= daysBack; ++back) {
        const QDate day = now.date().addDays(-back);
        // The weekday tested is the one the run begins on: a Monday run that goes on into Tuesday
        // needs only Monday's bit.
        if (day < start.date() || !onWeekday(day.dayOfWeek()))
            continue;
        const QDateTime begin = runOn(*this, day);
        const QDateTime end = begin.addSecs(lengthSeconds);
        if (begin <= now && now < end)
            return {begin, end};
    }
    return {};
}

Schedule::Window Schedule::nextWindow(const QDateTime &now) const
{
    if (!start.isValid() || lengthSeconds <= 0)
        return {};
    if (!repeats()) {
        if (start > now)
            return {start, start.addSecs(lengthSeconds)};
        return {};
    }
    const QDate first = std::max(now.date(), start.date());
    // Eight days, not seven: for Mondays at 08:00, asked on Monday at 09:00, today's run has begun
    // and the next is found at ahead 7.
    for (int ahead = 0; ahead <= 7; ++ahead) {
        const QDate day = first.addDays(ahead);
        if (!onWeekday(day.dayOfWeek()))
            continue;
        const QDateTime begin = runOn(*this, day);
        if (begin > now)
            return {begin, begin.addSecs(lengthSeconds)};
    }
    return {};
}

namespace Schedules
{

QList<Due> dueAt(const QList<Schedule> &schedules, const QDateTime &now)
{
    QList<Due> due;
    for (const Schedule &s : schedules) {
        const Schedule::Window w = s.windowAt(now);
        if (w.isValid())
            due.append({s, w});
    }
    return due;
}

QDateTime nextStart(const QList<Schedule> &schedules, const QDateTime &now)
{
    QDateTime next;
    for (const Schedule &s : schedules) {
        const Schedule::Window w = s.nextWindow(now);
        // Runs already under way do not count here, as nextWindow returns only later starts; dueAt
        // reports those.
        if (w.isValid() && (!next.isValid() || w.start < next))
            next = w.start;
    }
    return next;
}

} // namespace Schedules
