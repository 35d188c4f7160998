#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One scheduled recording: a station, a start, a length, and either once (no weekdays) or
// every chosen weekday at the start's time of day, from the start's date on. Times are local.
struct Schedule {
    qint64 id = 0;
    QString stationName;
    QString address;
    QDateTime start;
    // The dialog edits minutes; the store and the tests take any number of seconds.
    int lengthSeconds = 3600;
    // Bit (day - 1) for Qt's day of week (1 Monday ... 7 Sunday); 0: once.
    int weekdays = 0;

    bool repeats() const { return weekdays != 0; }
    bool onWeekday(int day) const { return (weekdays >> (day - 1)) & 1; }

    // One run of the schedule.
    struct Window {
        QDateTime start;
        QDateTime end;
        bool isValid() const { return start.isValid(); }
    };
    // The run that covers now (start <= now < end); invalid when none does. A run whose end
    // passed is never returned: a schedule missed while the program did not run is not
    // started late.
    Window windowAt(const QDateTime &now) const;
    // The first run that starts after now; invalid when there is none (a single run that has
    // begun or passed).
    Window nextWindow(const QDateTime &now) const;
};

// Decides which schedules are due and when to look again; the clock is the caller's.
namespace Schedules
{
// The schedules whose run covers now, with that run.
struct Due {
    Schedule schedule;
    Schedule::Window window;
};
QList<Due> dueAt(const QList<Schedule> &schedules, const QDateTime &now);
// The earliest start of a run after now; invalid when no schedule runs again.
QDateTime nextStart(const QList<Schedule> &schedules, const QDateTime &now);
} // namespace Schedules
