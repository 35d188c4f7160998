/*
 * Cuts raw header bytes into lines and keeps the recognised ones as text in a map, which the
 * accessors read and convert on each call. parse finds the line ends and passes each whole line to
 * classify, which picks the key by the line's prefix. No partial line is kept between calls, so
 * the bytes parse did not count as consumed must be passed again with more data behind them. A
 * field that appears twice keeps its later value.
 */
#include "stream/shoutcastheader.h"

#include <cstring>

namespace
{

// Header bytes are Latin-1 text that ends at the first NUL byte.
QString latin1UpToNul(const char *data, int len)
{
    const void *nul = std::memchr(data, '\0', size_t(len));
    if (nul)
        len = int(static_cast<const char *>(nul) - data);
    return QString::fromLatin1(data, len);
}

bool startsWith(const char *line, int len, const char *prefix)
{
    const int n = int(std::strlen(prefix));
    return len >= n && std::memcmp(line, prefix, size_t(n)) == 0;
}

// Only the line's letters are lowered, so prefix must be given in lower case.
bool startsWithLowered(const char *line, int len, const char *prefix)
{
    const int n = int(std::strlen(prefix));
    if (len < n)
        return false;
    for (int i = 0; i < n; ++i) {
        char c = line[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

QString statusWord(const QString &line)
{
    const int space = line.indexOf(QLatin1Char(' '));
    if (space < 0)
        return QString();
    // Simplifying drops the leading space, repeated spaces and the CR at the end, so "ICY 200 OK"
    // and "HTTP/1.1 200" with its CR both give "200".
    const QString rest = line.mid(space).simplified();
    const int end = rest.indexOf(QLatin1Char(' '), 1);
    return end >= 1 ? rest.left(end) : rest;
}

// The line without the CR that ends it.
QString withoutCr(const QString &line)
{
    return line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
}

} // namespace

int ShoutCastHeader::parse(const char *data, int size)
{
    if (!data || size <= 0)
        return 0;
    int consumed = 0;
    while (consumed < size) {
        const char *start = data + consumed;
        const int left = size - consumed;
        const void *cr = std::memchr(start, '\r', size_t(left));
        if (!cr)
            break;
        const int l = int(static_cast<const char *>(cr) - start);
        // A CR at the start is the blank line; a CR whose following byte has not arrived yet
        // leaves the line for the next read, so that a read ending between CR and LF does not
        // swallow the first byte of the next line.
        if (l == 0 || l + 1 >= left)
            break;
        // The length includes the CR, which classify's branches then strip by trimming,
        // simplifying or withoutCr.
        classify(start, l + 1);
        // Counts the line, its CR and the byte after it, whatever that byte is: "ICY 200 OK" with
        // CR LF has l = 10 and consumes 12.
        consumed += l + 2;
    }
    return consumed;
}

void ShoutCastHeader::classify(const char *line, int len)
{
    if (startsWith(line, len, "ICY ")) {
        fields.insert(QStringLiteral("protocol"), QStringLiteral("ICY"));
        fields.insert(QStringLiteral("status"), statusWord(latin1UpToNul(line, len)));
    } else if (startsWith(line, len, "HTTP/1.")) {
        const QString text = latin1UpToNul(line, len);
        const int space = text.indexOf(QLatin1Char(' '));
        // Without a space the text still ends in its CR, which has to go for isHttp's exact
        // comparison to match.
        fields.insert(QStringLiteral("protocol"), space >= 0 ? text.left(space) : withoutCr(text));
        fields.insert(QStringLiteral("status"), statusWord(text));
    } else if (startsWithLowered(line, len, "location:")) {
        // The number given to mid here and in the next two branches is the length of the prefix
        // just matched, colon included.
        fields.insert(QStringLiteral("location"), latin1UpToNul(line, len).mid(9).trimmed());
    } else if (startsWithLowered(line, len, "content-type:")) {
        fields.insert(QStringLiteral("content-type"), latin1UpToNul(line, len).mid(13).trimmed());
    } else if (startsWithLowered(line, len, "transfer-encoding:")) {
        fields.insert(QStringLiteral("transfer-encoding"),
                      latin1UpToNul(line, len).mid(18).trimmed());
    } else if (startsWith(line, len, "icy-")) {
        // The key keeps the case the server sent, and only the first colon separates, so
        // "icy-name:Radio: One" stores "Radio: One".
        const QString text = latin1UpToNul(line, len);
        const int colon = text.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            fields.insert(text.left(colon), text.mid(colon + 1).trimmed());
        else
            fields.insert(withoutCr(text), QString());
    }
}

int ShoutCastHeader::number(const QString &key) const
{
    bool ok = false;
    // The whole value must be a decimal number: "128" gives 128, while "128,128", an empty value
    // or a missing field gives 0, so callers cannot tell these from a real 0.
    const int value = fields.value(key).toInt(&ok, 10);
    return ok ? value : 0;
}

bool ShoutCastHeader::isIcy() const
{
    return fields.value(QStringLiteral("protocol")).left(3) == QLatin1String("ICY");
}

int ShoutCastHeader::statusCode() const
{
    return number(QStringLiteral("status"));
}

int ShoutCastHeader::metaInt() const
{
    return number(QStringLiteral("icy-metaint"));
}

int ShoutCastHeader::bitrate() const
{
    return number(QStringLiteral("icy-br"));
}

QString ShoutCastHeader::genre() const
{
    return fields.value(QStringLiteral("icy-genre"));
}

QString ShoutCastHeader::name() const
{
    return fields.value(QStringLiteral("icy-name"));
}

QString ShoutCastHeader::contentType() const
{
    return fields.value(QStringLiteral("content-type"));
}

bool ShoutCastHeader::isHttp() const
{
    const QString protocol = fields.value(QStringLiteral("protocol"));
    return protocol == QLatin1String("HTTP/1.0") || protocol == QLatin1String("HTTP/1.1");
}

bool ShoutCastHeader::isChunked() const
{
    // The codings are applied in the order listed, so chunked, when present, is the last one.
    const QString codings = fields.value(QStringLiteral("transfer-encoding"));
    // "gzip, chunked" gives "chunked"; a missing field gives an empty string, which does not
    // match.
    const QString last = codings.section(QLatin1Char(','), -1).trimmed();
    return last.compare(QLatin1String("chunked"), Qt::CaseInsensitive) == 0;
}
