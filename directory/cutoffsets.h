#pragma once

#include "directory/userdatabase.h"

#include <QList>
#include <QString>

#include <optional>

// What is known of a station's delay between its titles and its songs' true starts: the
// confident finds the cut learner counted (see CutOffsetLearner), and an offset the listener
// set by hand, which wins over what was learned.
struct CutOffset {
    QList<double> finds;
    std::optional<double> manual;
};

// The stations' cut offsets, kept in "user.db" (StationPreferences::defaultPath()) by the
// station key (stationKey(): radio-browser's uuid, else the stream address), so that what a
// station taught survives a restart and a station list update. The file is made with the
// first write; reading a missing file finds nothing and creates nothing.
class CutOffsets final : private UserDatabase
{
    Q_DISABLE_COPY(CutOffsets)

public:
    // path empty: StationPreferences::defaultPath().
    explicit CutOffsets(const QString &path = QString());

    QString path() const { return filePath; }

    // Nothing known: no finds, no manual offset.
    CutOffset offset(const QString &stationKey) const;
    // False when it could not be written.
    bool setFinds(const QString &stationKey, const QList<double> &finds);
    bool setManual(const QString &stationKey, std::optional<double> seconds);

private:
    bool open(bool create) const;
};
