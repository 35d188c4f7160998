#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <limits>

class Diagnostics;
class InputMessages;

// Reading the builder's inputs: whole files, text lines, CSV fields and numbers.

struct TextLine {
    int number;
    QString text;
};

bool readFile(const QString &path, QByteArray *data, Diagnostics *diag);

// Splits text into lines, refusing lines that are not UTF-8 text. Line ends may be LF or
// CR LF; a UTF-8 byte order mark at the start is dropped. True when no line was refused.
bool splitTextLines(QByteArray data, QList<TextLine> *lines, InputMessages *errors);
bool readTextLines(const QString &path, QList<TextLine> *lines, InputMessages *errors,
                   Diagnostics *diag);

// One line of CSV: fields separated by commas, optionally in double quotes with "" for a
// quote inside. Spaces around a field are dropped. Fields do not span lines.
bool splitCsvLine(const QString &line, QStringList *fields, QString *why);

// A whole number written in decimal, spaces around it allowed, from min to max.
bool parseWholeNumber(const QString &text, qint64 *value, qint64 min = 0,
                      qint64 max = std::numeric_limits<qint64>::max());

// Whether text has the form of a content type ("type/subtype", no spaces).
bool isContentType(const QString &text);
