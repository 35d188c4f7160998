#pragma once

#include <QString>

// Text that came from a station, a server or a file, made safe to print on a terminal:
// control characters (C0, DEL, C1) would move the cursor, clear the screen or rename the
// window, and the bidirectional overrides and isolates (U+202A to U+202E, U+2066 to U+2069)
// would make the rest of the line read in another order than it was written. Each of them
// is replaced by U+FFFD, so that the line still shows that something was there.
namespace TerminalText
{

bool isUnsafe(char16_t c);
QString printable(const QString &text);

} // namespace TerminalText
