#pragma once

#include "directory/userdatabase.h"
#include "engine/schedule.h"

#include <QList>
#include <QString>

// The schedules, kept in the user's data file ("user.db", beside the station settings) in a
// table of their own. The file is made when the first schedule is added.
class ScheduleStore final : private UserDatabase
{
    Q_DISABLE_COPY(ScheduleStore)

public:
    // path empty: StationPreferences::defaultPath().
    explicit ScheduleStore(const QString &path = QString());

    QString path() const { return filePath; }
    // Ordered by id; empty also when the file cannot be read.
    QList<Schedule> schedules() const;
    // Stores a new schedule and returns its id; 0 when it could not be written.
    qint64 add(const Schedule &schedule);
    bool remove(qint64 id);

private:
    bool open(bool create) const;
};
