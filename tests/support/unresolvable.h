#pragma once

#include <QString>

// A host name whose lookup fails at once without a question to any name server: its first
// label is longer than the 63 characters a DNS label may have, so the resolver refuses it
// before sending anything. A name like "nonexistent.invalid" would be sent to the machine's
// configured name server, which is not on loopback.
inline QString unresolvableHost()
{
    return QString(64, u'x') + QStringLiteral(".invalid");
}
