/*
 * Turns a text table of stations into CatalogStation values in one pass. The first line that is
 * neither blank nor a comment and can be split fixes the order of the columns, and the rows after
 * it are checked field by field. Good rows gather in a local list while errors are counted for
 * this input. A faulty row does not stop the pass, so one run can report many faults, but a single
 * error leaves the caller's list untouched. Warnings do not affect the result.
 */
#include "catalog/csvreader.h"

#include "catalog/diagnostics.h"
#include "catalog/genrenames.h"
#include "catalog/textinput.h"

#include <QHash>
#include <QRegularExpression>

bool readCsv(const QString &path, QList<CatalogStation> *stations, Diagnostics *diag)
{
    InputMessages errors(path, diag);
    QList<TextLine> lines;
    if (!readTextLines(path, &lines, &errors, diag))
        return false;

    static const QStringList columns = {QStringLiteral("id"),     QStringLiteral("name"),
                                        QStringLiteral("format"), QStringLiteral("popularity"),
                                        QStringLiteral("genres"), QStringLiteral("urls")};
    QHash<QString, int> column; // column name -> field index
    // 0 until the header has been met, which is also how the end of the function knows that there
    // was none.
    int headerLine = 0;
    // Id to the line that first used it, so that a duplicate can name the earlier line. An id is
    // entered even when its row then fails on another field.
    QHash<qint64, int> idLines;
    QList<CatalogStation> accepted;

    for (const TextLine &line : std::as_const(lines)) {
        // Tested between lines, so the row that brings the 21st error is still finished. The count
        // is then above zero, and the function returns false after the loop.
        if (errors.tooMany())
            break;
        const QString trimmed = line.text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields;
        QString why;
        if (!splitCsvLine(line.text, &fields, &why)) {
            errors.error(line.number, why);
            continue;
        }
        if (!headerLine) {
            headerLine = line.number;
            for (int i = 0; i < fields.size(); ++i) {
                const QString name = fields.at(i).toLower();
                if (!columns.contains(name))
                    errors.error(line.number, QStringLiteral("unknown column \"%1\" in the header "
                                                             "(expected %2)")
                                                  .arg(fields.at(i), columns.join(u',')));
                else if (column.contains(name))
                    errors.error(line.number,
                                 QStringLiteral("column \"%1\" appears twice").arg(name));
                else
                    column.insert(name, i);
            }
            for (const QString &name : columns) {
                if (!column.contains(name))
                    errors.error(line.number,
                                 QStringLiteral("the header lacks the column \"%1\"").arg(name));
            }
            // Past this point the header holds the six known names once each, in any order, so a
            // row with column.size() fields has a value for every stored index. The count also
            // covers lines before the header: one that could not be split ends the reading here.
            if (errors.count())
                return false; // without a header no row can be read
            continue;
        }
        if (fields.size() != column.size()) {
            errors.error(line.number, QStringLiteral("expected %1 fields, found %2")
                                          .arg(column.size())
                                          .arg(fields.size()));
            continue;
        }
        // The name must be one of the header's columns: QHash::value gives 0 for an unknown key,
        // so a misspelt name would quietly read the first field.
        auto field = [&](const char *name) { return fields.at(column.value(QLatin1String(name))); };
        // Errors up to this row. With 2 before it and a missing name, the count becomes 3 and the
        // row is not accepted.
        const int before = errors.count();

        CatalogStation station;
        station.origin = errors.where(line.number);
        if (field("id").isEmpty())
            errors.error(line.number, QStringLiteral("missing id"));
        else if (!parseWholeNumber(field("id"), &station.id, 1))
            errors.error(
                line.number,
                QStringLiteral("id \"%1\" is not a positive whole number").arg(field("id")));
        else if (idLines.contains(station.id))
            errors.error(line.number, QStringLiteral("id %1 is already used on line %2")
                                          .arg(station.id)
                                          .arg(idLines.value(station.id)));
        else
            idLines.insert(station.id, line.number);

        station.name = field("name");
        if (station.name.isEmpty())
            errors.error(line.number, QStringLiteral("missing name"));

        station.format = field("format");
        if (station.format.isEmpty())
            errors.error(line.number, QStringLiteral("missing format"));
        else if (!isContentType(station.format))
            errors.error(line.number,
                         QStringLiteral("format \"%1\" is not a content type such as audio/mpeg")
                             .arg(station.format));

        if (field("popularity").isEmpty())
            errors.error(line.number, QStringLiteral("missing popularity"));
        else if (!parseWholeNumber(field("popularity"), &station.popularity))
            errors.error(line.number,
                         QStringLiteral("popularity \"%1\" is not a whole number of 0 or more")
                             .arg(field("popularity")));

        station.genres = normaliseGenres(field("genres").split(QLatin1Char(';')),
                                         [&](const QString &w) { errors.warning(line.number, w); });
        if (station.genres.isEmpty())
            errors.warning(line.number,
                           QStringLiteral("no genre: the station will never be listed"));

        static const QRegularExpression urlSeparators(QStringLiteral("[\\s;]+"));
        // Spaces and semicolons both separate addresses, in runs too: "a; b  c" gives three parts.
        for (const QString &url : field("urls").split(urlSeparators, Qt::SkipEmptyParts)) {
            if (isStreamAddress(url))
                station.urls.append(url);
            else
                errors.error(line.number,
                             QStringLiteral("\"%1\" is not an http or https address").arg(url));
        }
        // Said only for a row without errors, since a refused address has already explained the
        // empty list.
        if (station.urls.isEmpty() && errors.count() == before)
            errors.warning(line.number, QStringLiteral("no stream address"));

        if (errors.count() == before)
            accepted.append(std::move(station));
    }
    if (!headerLine) {
        errors.error(1, QStringLiteral("no header line (expected %1)").arg(columns.join(u',')));
        return false;
    }
    if (errors.count())
        return false;
    stations->append(accepted);
    return true;
}
