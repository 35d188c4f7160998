/*
 * Replaces unsafe UTF-16 units one for one in a copy, so the length stays the same and the
 * caller's string is untouched.
 */
#include "record/terminaltext.h"

namespace TerminalText
{

bool isUnsafe(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

QString printable(const QString &text)
{
    QString safe = text;
    for (QChar &c : safe) {
        if (isUnsafe(c.unicode()))
            c = QChar::ReplacementCharacter;
    }
    return safe;
}

} // namespace TerminalText
