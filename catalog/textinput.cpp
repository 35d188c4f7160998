/*
 * Reads text input and checks its small parts. readTextLines() chains readFile() and
 * splitTextLines(), so bytes become numbered UTF-8 lines; a file that cannot be read is reported
 * through Diagnostics, a bad line through InputMessages. The parsers for CSV lines, numbers and
 * content types report nothing themselves and leave that to their caller.
 */
#include "catalog/textinput.h"

#include "catalog/diagnostics.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

bool readFile(const QString &path, QByteArray *data, Diagnostics *diag)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        diag->error(path, QStringLiteral("cannot read: %1").arg(file.errorString()));
        return false;
    }
    *data = file.readAll();
    // readAll() returns what it got even when reading broke off, so only the file's error state
    // tells a partial read from a whole one.
    if (file.error() != QFileDevice::NoError) {
        diag->error(path, QStringLiteral("cannot read: %1").arg(file.errorString()));
        return false;
    }
    return true;
}

// A bad line is reported and skipped, so one pass can show several faults until tooMany() stops
// it. Skipped lines are still counted, which keeps the numbers in step with the file.
bool splitTextLines(QByteArray data, QList<TextLine> *lines, InputMessages *errors)
{
    // A UTF-8 byte order mark would otherwise become part of the first line's text.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    qsizetype start = 0;
    int number = 0;
    while (start < data.size() && !errors->tooMany()) {
        qsizetype end = data.indexOf('\n', start);
        // The last line may lack a newline. A final newline adds no extra line: "a\nb\n" gives
        // two.
        if (end < 0)
            end = data.size();
        ++number;
        QByteArrayView bytes(data.constData() + start, end - start);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        // Moved on before the checks, so that a continue below cannot read the same line again.
        start = end + 1;
        if (bytes.contains('\0')) {
            errors->error(number, QStringLiteral("contains a NUL byte; not a text line"));
            continue;
        }
        // Stateless, so a character cut off at the end of the line counts as an error instead of
        // waiting for more bytes.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(bytes);
        if (decoder.hasError()) {
            errors->error(number, QStringLiteral("not UTF-8 text"));
            continue;
        }
        lines->append(TextLine{number, std::move(text)});
    }
    return errors->count() == 0;
}

bool readTextLines(const QString &path, QList<TextLine> *lines, InputMessages *errors,
                   Diagnostics *diag)
{
    QByteArray data;
    if (!readFile(path, &data, diag))
        return false;
    return splitTextLines(std::move(data), lines, errors);
}

// Splits a, "b ""c""", d into a, b "c" and d. An empty line gives one empty field, and a trailing
// comma an empty last field. After a failure *fields holds the fields before the faulty one.
bool splitCsvLine(const QString &line, QStringList *fields, QString *why)
{
    fields->clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    for (;;) {
        while (i < n && line.at(i).isSpace())
            ++i;
        QString field;
        if (i < n && line.at(i) == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line.at(i++);
                if (c == QLatin1Char('"')) {
                    // A doubled quote stands for one quote character; a single one closes the
                    // field.
                    if (i < n && line.at(i) == QLatin1Char('"')) {
                        field.append(c);
                        ++i;
                    } else {
                        closed = true;
                        break;
                    }
                } else {
                    field.append(c);
                }
            }
            if (!closed) {
                *why = QStringLiteral("a quoted field is not closed on this line");
                return false;
            }
            while (i < n && line.at(i).isSpace())
                ++i;
            if (i < n && line.at(i) != QLatin1Char(',')) {
                *why = QStringLiteral("text after a closing quote in field %1")
                           .arg(fields->size() + 1);
                return false;
            }
        } else {
            const qsizetype comma = line.indexOf(QLatin1Char(','), i);
            const qsizetype end = comma < 0 ? n : comma;
            field = line.mid(i, end - i).trimmed();
            if (field.contains(QLatin1Char('"'))) {
                *why = QStringLiteral("a quote inside unquoted field %1; quote the whole field")
                           .arg(fields->size() + 1);
                return false;
            }
            i = end;
        }
        fields->append(field);
        if (i >= n)
            return true;
        ++i; // the comma
    }
}

// *value is written only on success. Outer spaces are allowed; "1.5", empty text and numbers too
// large for qint64 fail through ok.
bool parseWholeNumber(const QString &text, qint64 *value, qint64 min, qint64 max)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok || v < min || v > max)
        return false;
    *value = v;
    return true;
}

bool isContentType(const QString &text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    // Needs exactly one slash with text on both sides: "audio/mpeg" passes, while "audio/",
    // "/mpeg" and "a/b/c" do not.
    if (slash <= 0 || slash == text.size() - 1 || text.count(QLatin1Char('/')) != 1)
        return false;
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}
