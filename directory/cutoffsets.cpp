/*
 * Keeps one row per station in a table: the learned finds as text and the manual offset as a
 * number or NULL. Reading opens the database without creating it, writing creates it when needed,
 * and an empty key is turned away before either. The two setters each write their own column, so
 * neither wipes out what the other stored.
 */
#include "directory/cutoffsets.h"

#include "directory/stationprefs.h"

#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcDirectory)

namespace
{
// Either setter may make the row first: finds then defaults to an empty text, and manual to NULL,
// which means not set.
const char schema[] = "CREATE TABLE IF NOT EXISTS cut_offsets (station TEXT PRIMARY KEY, "
                      "finds TEXT NOT NULL DEFAULT '', manual REAL)";

// Joins the finds with spaces, three decimals each: 1.5 and -0.25 become "1.500 -0.250". The
// decimal point does not depend on the locale, so findsOf() can read it back.
QString findsText(const QList<double> &finds)
{
    QStringList parts;
    for (double find : finds)
        if (std::isfinite(find))
            parts.append(QString::number(find, 'f', 3));
    return parts.join(u' ');
}

QList<double> findsOf(const QString &text)
{
    QList<double> finds;
    for (const QString &part : text.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const double value = part.toDouble(&ok);
        if (ok && std::isfinite(value))
            finds.append(value);
    }
    return finds;
}
} // namespace

CutOffsets::CutOffsets(const QString &path) : UserDatabase(path, "cutoffsets") {}

bool CutOffsets::open(bool create) const
{
    return openUserTables(connectionName, filePath, create, {schema});
}

CutOffset CutOffsets::offset(const QString &stationKey) const
{
    CutOffset found;
    if (stationKey.isEmpty() || !open(false))
        return found;
    // With false, database() only hands over the connection; opening it is left to open().
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("SELECT finds, manual FROM cut_offsets WHERE station = ?"));
    query.addBindValue(stationKey);
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return found;
    }
    if (query.next()) {
        found.finds = findsOf(query.value(0).toString());
        if (!query.value(1).isNull()) {
            const double manual = query.value(1).toDouble();
            if (std::isfinite(manual))
                found.manual = manual;
        }
    }
    return found;
}

bool CutOffsets::setFinds(const QString &stationKey, const QList<double> &finds)
{
    if (stationKey.isEmpty() || !open(true))
        return false;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    // A known station keeps its row and its manual offset; only finds is replaced.
    query.prepare(QStringLiteral("INSERT INTO cut_offsets (station, finds) VALUES (?, ?) "
                                 "ON CONFLICT(station) DO UPDATE SET finds = excluded.finds"));
    query.addBindValue(stationKey);
    query.addBindValue(findsText(finds));
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return false;
    }
    return true;
}

bool CutOffsets::setManual(const QString &stationKey, std::optional<double> seconds)
{
    if (stationKey.isEmpty() || !open(true) || (seconds && !std::isfinite(*seconds)))
        return false;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("INSERT INTO cut_offsets (station, manual) VALUES (?, ?) "
                                 "ON CONFLICT(station) DO UPDATE SET manual = excluded.manual"));
    query.addBindValue(stationKey);
    // No value clears the manual offset by binding a NULL, while the learned finds stay.
    query.addBindValue(seconds ? QVariant(*seconds) : QVariant(QMetaType(QMetaType::Double)));
    if (!query.exec()) {
        qCDebug(lcDirectory) << query.lastError();
        return false;
    }
    return true;
}
