/*
 * Formats messages, counts them and writes them to one stream. InputMessages sits in front of
 * Diagnostics and passes on the first 20 errors and 20 warnings of an input, then one closing note
 * for each kind.
 */
#include "catalog/diagnostics.h"

#include <QTextStream>

namespace
{

QTextStream &standardError()
{
    // Shared by all Diagnostics without a stream of their own; being static, it outlives the
    // pointers kept to it.
    static QTextStream err(stderr);
    return err;
}

} // namespace

Diagnostics::Diagnostics(QTextStream *out) : m_out(out ? out : &standardError()) {}

void Diagnostics::error(const QString &where, const QString &text)
{
    ++m_errors;
    m_lastError = QStringLiteral("%1: %2").arg(where, text);
    print(QStringLiteral("%1: error: %2").arg(where, text));
}

void Diagnostics::warning(const QString &where, const QString &text)
{
    ++m_warnings;
    print(QStringLiteral("%1: warning: %2").arg(where, text));
}

void Diagnostics::progress(const QString &text)
{
    if (!m_quiet)
        print(text);
}

void Diagnostics::print(const QString &line)
{
    *m_out << line << Qt::endl;
}

void InputMessages::error(const QString &where, const QString &text)
{
    ++m_errors;
    if (m_errors <= MaxShown)
        m_diag->error(where, text);
    // Equality prints the note once, at the 21st error, while counting goes on.
    if (m_errors == MaxShown + 1)
        m_diag->error(m_input, QStringLiteral("too many errors, giving up on this file"));
}

void InputMessages::warning(const QString &where, const QString &text)
{
    ++m_warnings;
    if (m_warnings <= MaxShown)
        m_diag->warning(where, text);
    if (m_warnings == MaxShown + 1)
        m_diag->warning(m_input, QStringLiteral("more warnings not shown"));
}
