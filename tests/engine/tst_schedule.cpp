/*
 * Checks how a Schedule turns a moment into the run that covers it and the run that starts next,
 * and how ScheduleStore keeps schedules in a file. The first test feeds one schedule per table row
 * through both the Schedule methods and the Schedules list functions, so the two must agree. The
 * next one mixes several schedules. The last two use a store on a temporary path: one reopens it
 * to see what was really written, the other sees that mere reading leaves nothing on disk.
 */
#include "directory/schedulestore.h"
#include "tests/support/testmode.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// QTest's data tables hold only types known to Qt's meta type system, and a Schedule is a column
// here.
Q_DECLARE_METATYPE(Schedule)

namespace
{
// 14 December 2026 is a Monday.
QDateTime at(int day, const char *time)
{
    // The time needs two digits in each part: a text that does not parse gives an invalid QTime,
    // which QDateTime turns into midnight instead of failing.
    return QDateTime(QDate(2026, 12, day), QTime::fromString(QLatin1String(time), "hh:mm:ss"));
}

// Each day's bit is QDate::dayOfWeek() minus one: Monday the 14th is bit 0, Wednesday the 16th bit
// 2, Friday the 18th bit 4.
constexpr int monday = 1 << 0;
constexpr int wednesday = 1 << 2;
constexpr int friday = 1 << 4;

// With weekdays left at 0 the schedule runs once, at start. With bits set, start gives the time of
// day and the earliest date.
Schedule make(const QDateTime &start, int lengthSeconds, int weekdays = 0)
{
    Schedule s;
    s.stationName = QStringLiteral("Station");
    s.address = QStringLiteral("http://127.0.0.1:8000/");
    s.start = start;
    s.lengthSeconds = lengthSeconds;
    s.weekdays = weekdays;
    return s;
}
} // namespace

class TestSchedule : public QObject
{
    Q_OBJECT

private slots:
    void windows_data();
    void windows();
    void dueAndNextOverSeveral();
    void storeKeepsSchedules();
    void readingAMissingStoreMakesNoFile();
};

void TestSchedule::windows_data()
{
    QTest::addColumn<Schedule>("schedule");
    QTest::addColumn<QDateTime>("now");
    // The run covering now (invalid: none) and the next run's start (invalid: none).
    QTest::addColumn<QDateTime>("runStart");
    // The end is exclusive: a run of 3600 s from 10:00:00 has the end 11:00:00 and no longer
    // covers that second.
    QTest::addColumn<QDateTime>("runEnd");
    QTest::addColumn<QDateTime>("nextStart");

    const Schedule once = make(at(14, "10:00:00"), 3600);
    QTest::newRow("once, a second before")
        << once << at(14, "09:59:59") << QDateTime() << QDateTime() << at(14, "10:00:00");
    // A run that begins exactly now is the current one and not also the next, so a single run has
    // no next start from here on.
    QTest::newRow("once, at its start")
        << once << at(14, "10:00:00") << at(14, "10:00:00") << at(14, "11:00:00") << QDateTime();
    QTest::newRow("once, its last second")
        << once << at(14, "10:59:59") << at(14, "10:00:00") << at(14, "11:00:00") << QDateTime();
    QTest::newRow("once, at its end")
        << once << at(14, "11:00:00") << QDateTime() << QDateTime() << QDateTime();
    // Missed while the program did not run: not started late, and never again.
    QTest::newRow("once, missed the day before")
        << once << at(15, "10:30:00") << QDateTime() << QDateTime() << QDateTime();
    // Three seconds cover 10:00:00, 10:00:01 and 10:00:02; the row after this one finds the run
    // over at 10:00:03.
    QTest::newRow("once, seconds long") << make(at(14, "10:00:00"), 3) << at(14, "10:00:02")
                                        << at(14, "10:00:00") << at(14, "10:00:03") << QDateTime();
    QTest::newRow("once, seconds long, over") << make(at(14, "10:00:00"), 3) << at(14, "10:00:03")
                                              << QDateTime() << QDateTime() << QDateTime();
    QTest::newRow("once, across midnight")
        << make(at(14, "23:30:00"), 3600) << at(15, "00:15:00") << at(14, "23:30:00")
        << at(15, "00:30:00") << QDateTime();

    const Schedule weekly = make(at(14, "10:00:00"), 3600, monday | wednesday);
    QTest::newRow("weekdays, a day not chosen")
        << weekly << at(15, "10:30:00") << QDateTime() << QDateTime() << at(16, "10:00:00");
    // The next start skips the run in progress: from Wednesday the 16th it is Monday the 21st.
    QTest::newRow("weekdays, in a run") << weekly << at(16, "10:30:00") << at(16, "10:00:00")
                                        << at(16, "11:00:00") << at(21, "10:00:00");
    QTest::newRow("weekdays, after the day's run")
        << weekly << at(16, "11:00:00") << QDateTime() << QDateTime() << at(21, "10:00:00");
    QTest::newRow("weekdays, earlier that day")
        << weekly << at(14, "08:00:00") << QDateTime() << QDateTime() << at(14, "10:00:00");
    // The first run is on the start's date or later.
    QTest::newRow("weekdays, before the first date")
        << make(at(16, "10:00:00"), 3600, monday) << at(14, "10:30:00") << QDateTime()
        << QDateTime() << at(21, "10:00:00");
    // The weekday bit belongs to the day a run starts. Half past midnight on Saturday the 19th is
    // still Friday's run, so looking at today's bit alone would miss it.
    const Schedule night = make(at(18, "23:00:00"), 2 * 3600, friday);
    QTest::newRow("weekdays, across midnight, after it")
        << night << at(19, "00:30:00") << at(18, "23:00:00") << at(19, "01:00:00")
        << at(25, "23:00:00");
    QTest::newRow("weekdays, across midnight, over")
        << night << at(19, "01:00:00") << QDateTime() << QDateTime() << at(25, "23:00:00");
    // Start and end coincide, so not even the start moment is covered, where any positive length
    // would have a run.
    QTest::newRow("no length") << make(at(14, "10:00:00"), 0) << at(14, "10:00:00") << QDateTime()
                               << QDateTime() << QDateTime();
}

void TestSchedule::windows()
{
    QFETCH(Schedule, schedule);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, runStart);
    QFETCH(QDateTime, runEnd);
    QFETCH(QDateTime, nextStart);

    const Schedule::Window run = schedule.windowAt(now);
    QCOMPARE(run.isValid(), runStart.isValid());
    // Rows without a run hold default QDateTimes, so this also demands that an invalid window
    // carries no stray times.
    QCOMPARE(run.start, runStart);
    QCOMPARE(run.end, runEnd);
    QCOMPARE(schedule.nextWindow(now).start, nextStart);
    // One schedule alone: the same answers through the list functions.
    QCOMPARE(Schedules::dueAt({schedule}, now).size(), runStart.isValid() ? 1 : 0);
    QCOMPARE(Schedules::nextStart({schedule}, now), nextStart);
}

void TestSchedule::dueAndNextOverSeveral()
{
    // On Monday the 14th a covers 10:00 to 11:00, b covers 10:30 to 10:40 and c covers 12:00 to
    // 12:01.
    Schedule a = make(at(14, "10:00:00"), 3600);
    a.id = 1;
    Schedule b = make(at(14, "10:30:00"), 600, monday);
    b.id = 2;
    Schedule c = make(at(14, "12:00:00"), 60);
    c.id = 3;
    const QList<Schedule> all{a, b, c};

    const QList<Schedules::Due> due = Schedules::dueAt(all, at(14, "10:35:00"));
    // A failed QCOMPARE returns from the test, so the at() calls below are not reached with a list
    // of another size.
    QCOMPARE(due.size(), 2);
    QCOMPARE(due.at(0).schedule.id, 1);
    QCOMPARE(due.at(1).schedule.id, 2);
    QCOMPARE(due.at(1).window.end, at(14, "10:40:00"));
    // The earliest of the next starts wins: c at 12:00 today comes before b on the 21st.
    QCOMPARE(Schedules::nextStart(all, at(14, "10:35:00")), at(14, "12:00:00"));
    // Once c has begun, only b's next Monday is left.
    QCOMPARE(Schedules::nextStart(all, at(14, "12:00:00")), at(21, "10:30:00"));
    QVERIFY(!Schedules::nextStart({a, c}, at(14, "12:00:00")).isValid());
}

void TestSchedule::storeKeepsSchedules()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The data folder does not exist in the fresh temporary folder, so the first add has to create
    // it along with the file.
    const QString path = dir.filePath(QStringLiteral("data/user.db"));
    qint64 first = 0;
    qint64 second = 0;
    {
        // The block destroys this store before another opens the same path, so what is read later
        // cannot come from this object's memory.
        ScheduleStore store(path);
        QVERIFY(store.schedules().isEmpty());
        // The odd 5 and 7 seconds would show a start or length rounded to minutes.
        Schedule once = make(at(14, "10:00:05"), 7);
        // Quotes of both kinds and letters outside ASCII show whether the text gets through the
        // database unchanged.
        once.stationName = QStringLiteral("Ünïcode 'quoted\" name");
        first = store.add(once);
        QVERIFY(first > 0);
        second = store.add(make(at(18, "23:00:00"), 7200, friday | monday));
        QVERIFY(second > first);
    }
    ScheduleStore store(path);
    QList<Schedule> kept = store.schedules();
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.at(0).id, first);
    QCOMPARE(kept.at(0).stationName, QStringLiteral("Ünïcode 'quoted\" name"));
    QCOMPARE(kept.at(0).address, QStringLiteral("http://127.0.0.1:8000/"));
    QCOMPARE(kept.at(0).start, at(14, "10:00:05"));
    QCOMPARE(kept.at(0).lengthSeconds, 7);
    QVERIFY(!kept.at(0).repeats());
    QCOMPARE(kept.at(1).weekdays, friday | monday);
    QCOMPARE(kept.at(1).lengthSeconds, 7200);

    QVERIFY(store.remove(first));
    // The result tells whether a schedule was there to remove, so the same id gives false the
    // second time.
    QVERIFY(!store.remove(first));
    // The list is a copy and does not follow the removal; it has to be read again.
    kept = store.schedules();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.at(0).id, second);
}

void TestSchedule::readingAMissingStoreMakesNoFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("none/user.db"));
    ScheduleStore store(path);
    QVERIFY(store.schedules().isEmpty());
    QVERIFY(!store.remove(1));
    // Checked while the store is still open, after opening, reading and removing, so none of the
    // three may create the file.
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
