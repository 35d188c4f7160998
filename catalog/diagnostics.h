#pragma once

#include <QString>

class QTextStream;

// Collects and prints the builder's messages ("where: error: text") on a text stream
// (stderr by default); progress notes are printed only when not quiet.
class Diagnostics final
{
public:
    explicit Diagnostics(QTextStream *out = nullptr);

    void error(const QString &where, const QString &text);
    void warning(const QString &where, const QString &text);
    void progress(const QString &text);

    int errorCount() const { return m_errors; }
    // The last error as "where: text", for callers that show one reason rather than a log.
    QString lastError() const { return m_lastError; }
    int warningCount() const { return m_warnings; }
    void setQuiet(bool quiet) { m_quiet = quiet; }
    bool quiet() const { return m_quiet; }

private:
    void print(const QString &line);

    QTextStream *m_out;
    QString m_lastError;
    int m_errors = 0;
    int m_warnings = 0;
    bool m_quiet = false;
};

// Counts the messages of one input and caps what is shown: a megabyte of junk should give
// a screenful of reasons, not a million lines. Past the cap a reader gives up on the input
// (tooMany()); further warnings are counted but not shown.
class InputMessages final
{
public:
    static constexpr int MaxShown = 20;

    InputMessages(const QString &input, Diagnostics *diag) : m_input(input), m_diag(diag) {}

    void error(const QString &where, const QString &text);
    void warning(const QString &where, const QString &text);
    // The same for a line of a text input: "input:line".
    void error(int line, const QString &text) { error(where(line), text); }
    void warning(int line, const QString &text) { warning(where(line), text); }

    QString where(int line) const { return m_input + QLatin1Char(':') + QString::number(line); }
    bool tooMany() const { return m_errors > MaxShown; }
    int count() const { return m_errors; }

private:
    QString m_input;
    Diagnostics *m_diag;
    int m_errors = 0;
    int m_warnings = 0;
};
