/*
 * Plays written scripts against a ScheduleRunner. A table row holds schedules and step texts;
 * runs() takes a step apart, sets the clock, makes the one call the step names and compares the
 * log with the text after the arrow. The start and stop callbacks write to that log, and the start
 * callback hands out the recording numbers that later steps refer to. One runner serves a whole
 * row, so what a step gives depends on the steps before it, and their times must go forward.
 */
#include "engine/schedulerunner.h"
#include "tests/support/testmode.h"

#include <QTest>

// The column type is QList<Schedule>; Qt can register the list by itself once its element type is
// declared.
Q_DECLARE_METATYPE(Schedule)

namespace
{
// 14 December 2026 is a Monday.
QDateTime at(const QString &dayAndTime)
{
    // "14 10:00:00" splits into the day of December 2026 and the time; both parts must be there,
    // as at() does not check for a missing one gracefully.
    const QStringList parts = dayAndTime.split(u' ');
    return QDateTime(QDate(2026, 12, parts.at(0).toInt()),
                     QTime::fromString(parts.at(1), QStringLiteral("hh:mm:ss")));
}

Schedule make(qint64 id, const QString &start, int lengthSeconds, int weekdays = 0)
{
    Schedule s;
    s.id = id;
    s.stationName = QStringLiteral("Station %1").arg(id);
    s.address = QStringLiteral("http://127.0.0.1:8000/%1").arg(id);
    s.start = at(start);
    s.lengthSeconds = lengthSeconds;
    s.weekdays = weekdays;
    return s;
}

constexpr int monday = 1 << 0;
// Bits 0 to 6 are all set, one for each day of the week.
constexpr int everyDay = 0x7f;
// Waits are in milliseconds while schedule lengths are in seconds, so an hour is 3,600,000 here
// but 3600 in make().
constexpr qint64 hour = 3600 * 1000;
} // namespace

// The runner on a clock the test sets: each step moves the clock and either runs the
// schedules or reports a recording stopped by hand; what it starts and stops and the wait it
// asks for are compared, step by step.
class TestScheduleRunner : public QObject
{
    Q_OBJECT

private slots:
    void runs_data();
    void runs();
};

void TestScheduleRunner::runs_data()
{
    QTest::addColumn<QList<Schedule>>("schedules");
    // "DAY HH:MM:SS ACTION => EXPECTED": ACTION is "run", "run, start fails", "run, start
    // pending" (the recording starts later), "stopped N", "started SCHEDULE as RECORDING" (a
    // pending start is attached) or "failed SCHEDULE" (a pending start failed); EXPECTED lists
    // "start SCHEDULE as RECORDING", "stop RECORDING", "wait MS", "attached" and "too late" in
    // order.
    QTest::addColumn<QStringList>("steps");

    // A wait of -1 means that no start or stop lies ahead.
    QTest::newRow("once: started at its time, stopped at its end")
        << QList<Schedule>{make(7, "14 10:00:00", 3600)}
        << QStringList{"14 09:00:00 run => wait " + QString::number(hour),
                       "14 10:00:00 run => start 7 as 1, wait " + QString::number(hour),
                       "14 11:00:00 run => stop 1, wait -1"};
    // The end stays at 11:00 however late the start, so at 10:30 the wait is 1,800,000 ms, not a
    // full hour.
    QTest::newRow("started late: only the rest of the run")
        << QList<Schedule>{make(7, "14 10:00:00", 3600)}
        << QStringList{"14 10:30:00 run => start 7 as 1, wait " + QString::number(hour / 2),
                       "14 11:00:00 run => stop 1, wait -1"};
    QTest::newRow("a run that ended is never started late")
        << QList<Schedule>{make(7, "14 10:00:00", 3600)}
        << QStringList{"14 11:00:00 run => wait -1"};
    // The 10:20 step lies inside the run's window, so the runner must remember that this run is
    // done with. Its end no longer counts either: the wait is already -1.
    QTest::newRow("stopped by hand: neither started again nor stopped")
        << QList<Schedule>{make(7, "14 10:00:00", 3600)}
        << QStringList{"14 10:00:00 run => start 7 as 1, wait " + QString::number(hour),
                       "14 10:10:00 stopped 1 => ", "14 10:20:00 run => wait -1",
                       "14 11:00:00 run => wait -1"};
    // The start callback answers 0 for a failure. The run is then used up, although its window
    // lasts until 11:00.
    QTest::newRow("a run that could not start is not tried again")
        << QList<Schedule>{make(7, "14 10:00:00", 3600)}
        << QStringList{"14 10:00:00 run, start fails => start 7 as 0, wait -1",
                       "14 10:05:00 run => wait -1"};
    // From 11:00 on the 14th to 10:00 on the 21st is 167 hours, yet the wait asked for is capped
    // at 24. A run() on a day in between starts nothing and asks for another day.
    QTest::newRow("weekly: each week's run, a far wait looked at again after a day")
        << QList<Schedule>{make(7, "14 10:00:00", 3600, monday)}
        << QStringList{"14 10:00:00 run => start 7 as 1, wait " + QString::number(hour),
                       "14 11:00:00 run => stop 1, wait " + QString::number(24 * hour),
                       "15 11:00:00 run => wait " + QString::number(24 * hour),
                       "21 10:00:00 run => start 7 as 2, wait " + QString::number(hour),
                       "21 11:00:00 run => stop 2, wait " + QString::number(24 * hour)};
    // The first run's end is the second one's start, so a single run() call has to do both, and
    // the log's order proves that the stop comes first.
    QTest::newRow("back to back runs: the old one stops before the next starts")
        << QList<Schedule>{make(7, "14 10:00:00", 24 * 3600, everyDay)}
        << QStringList{"14 10:00:00 run => start 7 as 1, wait " + QString::number(24 * hour),
                       "15 10:00:00 run => stop 1, start 7 as 2, wait " +
                           QString::number(24 * hour)};
    // At 10:00 the start of 8 is nearer than the end of 7; at 10:30 the end of 8 is 600 s away; at
    // 10:40 the end of 7 is 1200 s away.
    QTest::newRow("two schedules: the wait is for the nearest start or stop")
        << QList<Schedule>{make(7, "14 10:00:00", 3600), make(8, "14 10:30:00", 600)}
        << QStringList{"14 10:00:00 run => start 7 as 1, wait " + QString::number(hour / 2),
                       "14 10:30:00 run => start 8 as 2, wait " + QString::number(600000),
                       "14 10:40:00 run => stop 2, wait " + QString::number(1200000),
                       "14 11:00:00 run => stop 1, wait -1"};
    // The run's end is waited for even while no recording number is known; attaching supplies the
    // number that the stop at 11:00 uses.
    QTest::newRow("pending start: attached later, stopped at its end")
        << QList<Schedule>{make(7, "14 10:00:00", 3600)}
        << QStringList{"14 10:00:00 run, start pending => start 7 as pending, wait " +
                           QString::number(hour),
                       "14 10:00:02 started 7 as 1 => attached",
                       "14 11:00:00 run => stop 1, wait -1"};
    // No number was attached by 11:00, so there is no recording to stop. The run is forgotten
    // then, and attach() returns false a second later.
    QTest::newRow("pending start past its end: nothing to stop, attaching is too late")
        << QList<Schedule>{make(7, "14 10:00:00", 3600)}
        << QStringList{"14 10:00:00 run, start pending => start 7 as pending, wait " +
                           QString::number(hour),
                       "14 11:00:00 run => wait -1", "14 11:00:01 started 7 as 1 => too late"};
    QTest::newRow("pending start that failed: not tried again, never attached")
        << QList<Schedule>{make(7, "14 10:00:00", 3600)}
        << QStringList{"14 10:00:00 run, start pending => start 7 as pending, wait " +
                           QString::number(hour),
                       "14 10:00:01 failed 7 => ", "14 10:05:00 run => wait -1",
                       "14 10:05:01 started 7 as 1 => too late"};
    QTest::newRow("run early by the timer: nothing yet, the rest of the wait")
        << QList<Schedule>{make(7, "14 10:00:00", 3600)}
        << QStringList{"14 09:59:59 run => wait 1000",
                       "14 10:00:00 run => start 7 as 1, wait " + QString::number(hour)};
}

void TestScheduleRunner::runs()
{
    QFETCH(QList<Schedule>, schedules);
    QFETCH(QStringList, steps);

    // The clock callback reads this variable by reference, so it has to outlive the runner and be
    // set before each call.
    QDateTime now;
    QStringList done;
    bool startFails = false;
    bool startPending = false;
    // Counts from 1 because 0 stands for a failed start.
    int nextRecording = 1;
    ScheduleRunner runner([&now] { return now; },
                          [&](const Schedule &s, const QDateTime &) {
                              // Takes no number: the script names it later in a "started" step.
                              // The lambda has no written return type, so pending must be an int
                              // like the recording below.
                              if (startPending) {
                                  done << QStringLiteral("start %1 as pending").arg(s.id);
                                  return ScheduleRunner::pending;
                              }
                              // The counter moves on only when a start succeeds, so a failure
                              // leaves no gap in the numbers.
                              const int recording = startFails ? 0 : nextRecording++;
                              done << QStringLiteral("start %1 as %2").arg(s.id).arg(recording);
                              return recording;
                          },
                          [&](int recording) { done << QStringLiteral("stop %1").arg(recording); });

    for (const QString &step : std::as_const(steps)) {
        const QStringList sides = step.split(QStringLiteral(" => "));
        const QStringList words = sides.at(0).split(u' ');
        now = at(words.at(0) + u' ' + words.at(1));
        // Joining the words again restores actions that contain spaces, such as "run, start
        // fails".
        const QString action = words.mid(2).join(u' ');
        // Each step is compared with its own events alone.
        done.clear();
        if (action.startsWith(QLatin1String("stopped "))) {
            // Skips the 8 characters of "stopped " to reach the number.
            runner.recordingStopped(action.mid(8).toInt());
        } else if (action.startsWith(QLatin1String("started "))) {
            // "started 7 as 1" has the schedule id at index 1 and the recording at index 3.
            const QStringList parts = action.split(u' ');
            done << (runner.attach(parts.at(1).toLongLong(), parts.at(3).toInt())
                         ? QStringLiteral("attached")
                         : QStringLiteral("too late"));
        } else if (action.startsWith(QLatin1String("failed "))) {
            runner.startFailed(action.mid(7).toLongLong());
        } else {
            // Both flags are set anew for every run step, before run() can call the start
            // callback, so a plain "run" clears what an earlier step asked for.
            startFails = action == QLatin1String("run, start fails");
            startPending = action == QLatin1String("run, start pending");
            const qint64 wait = runner.run(schedules);
            // Appended after run() returns, so the wait stands behind the starts and stops made
            // during the call.
            done << QStringLiteral("wait %1").arg(wait);
        }
        // A step that expects nothing ends in " => ", which gives an empty second side to match an
        // empty log. The first mismatch leaves the test, since later steps build on this one.
        QCOMPARE(done.join(QStringLiteral(", ")), sides.value(1).trimmed());
    }
}

QTEST_GUILESS_MAIN(TestScheduleRunner)
#include "tst_schedulerunner.moc"
