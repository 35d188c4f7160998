/*
 * Reads a JSON list of station records, sorts them into accepted, broken and refused, and hands
 * over the accepted ones at the end. A list that cannot be parsed fails as a whole, while a bad
 * record is left out and counted. The caller's list changes only on success.
 */
#include "catalog/jsonreader.h"

#include "catalog/diagnostics.h"
#include "catalog/radiobrowserrecord.h"
#include "catalog/textinput.h"

#include <QJsonValue>

#include <algorithm>

namespace
{

constexpr int ProgressEvery = 10000;

} // namespace

bool readRadioBrowserJson(const QString &path, QList<CatalogStation> *stations, Diagnostics *diag)
{
    QByteArray data;
    if (!readFile(path, &data, diag))
        return false;
    QJsonArray array;
    QString why;
    int offset = 0;
    if (!parseStationList(data, &array, &why, &offset)) {
        QString where = path;
        if (offset >= 0) {
            offset = std::clamp(offset, 0, int(data.size()));
            where += QLatin1Char(':') + QString::number(data.left(offset).count('\n') + 1);
        }
        diag->error(where, why);
        return false;
    }

    // One unusable record costs that station, not the list: it is skipped with a warning.
    InputMessages warnings(path, diag);
    QList<CatalogStation> accepted;
    int skipped = 0;
    int refused = 0;
    int underMisc = 0;
    const bool showProgress = array.size() >= ProgressEvery;
    for (qsizetype i = 0; i < array.size(); ++i) {
        // With 25000 records this reports at 10000 and 20000; a list of exactly 10000 gives no
        // note, as i ends at 9999.
        if (showProgress && i > 0 && i % ProgressEvery == 0)
            diag->progress(
                QStringLiteral("%1: %2 of %3 records").arg(path).arg(i).arg(array.size()));
        const QString where = QStringLiteral("%1: record %2").arg(path).arg(i + 1);
        CatalogStation station;
        QStringList problems;
        switch (stationFromRecord(array.at(i), &station, &problems)) {
        // Counted without a warning of its own; the number appears in the closing summary.
        case RecordKind::Broken:
            ++skipped;
            break;
        case RecordKind::Refused:
            ++refused;
            warnings.warning(station.name.isEmpty()
                                 ? where
                                 : QStringLiteral("%1 (\"%2\")").arg(where, station.name),
                             problems.join(QLatin1String("; ")) + QStringLiteral("; skipped"));
            break;
        case RecordKind::Station:
            // Counts stations whose sole genre is Misc, not those that have it among others.
            if (station.genres == QStringList{QStringLiteral("Misc")})
                ++underMisc;
            station.origin = where;
            accepted.append(std::move(station));
            break;
        }
    }
    // An empty list, or one with nothing but broken records, is not an error: the function returns
    // true and adds nothing. It takes at least one refused record to fail here.
    if (accepted.isEmpty() && refused > 0) {
        diag->error(path, QStringLiteral("no usable station among %1 records").arg(array.size()));
        return false;
    }
    diag->progress(QStringLiteral("%1: %2 stations read, %3 skipped as broken (lastcheckok 0), "
                                  "%4 skipped as unusable, %5 listed under Misc")
                       .arg(path)
                       .arg(accepted.size())
                       .arg(skipped)
                       .arg(refused)
                       .arg(underMisc));
    stations->append(accepted);
    return true;
}
