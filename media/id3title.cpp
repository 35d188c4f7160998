#include "media/id3title.h"

#include <QStringDecoder>
#include <QtEndian>

namespace Id3Title
{

namespace
{

qsizetype syncsafe(const uchar *p)
{
    return qsizetype(p[0] & 0x7F) << 21 | qsizetype(p[1] & 0x7F) << 14 |
           qsizetype(p[2] & 0x7F) << 7 | qsizetype(p[3] & 0x7F);
}

// The bytes as written before unsynchronisation: a 0x00 after each 0xFF is dropped.
QByteArray resynchronised(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out += bytes[i];
        if (uchar(bytes[i]) == 0xFF && i + 1 < bytes.size() && bytes[i + 1] == 0)
            ++i;
    }
    return out;
}

bool isWide(Encoding e)
{
    return e == Encoding::Utf16 || e == Encoding::Utf16BE;
}

Encoding encodingOf(char byte)
{
    // An unknown encoding byte reads as Latin-1, the ID3 default.
    const int e = uchar(byte);
    return e <= 3 ? Encoding(e) : Encoding::Latin1;
}

// Where the first value of text ends: at its terminator (two aligned NULs for UTF-16), or at
// the end; -1 in *next when no terminator follows.
qsizetype valueEnd(Encoding encoding, QByteArrayView text, qsizetype *next)
{
    if (isWide(encoding)) {
        qsizetype end = 0;
        while (end + 1 < text.size() && (text[end] != 0 || text[end + 1] != 0))
            end += 2;
        *next = end + 1 < text.size() ? end + 2 : -1;
        return qMin(end, text.size() - text.size() % 2);
    }
    const qsizetype end = text.indexOf('\0');
    *next = end < 0 ? -1 : end + 1;
    return end < 0 ? text.size() : end;
}

// At most MaxTextBytes of a value, never half a character.
QByteArray capped(Encoding encoding, QByteArrayView bytes)
{
    if (bytes.size() <= MaxTextBytes)
        return bytes.toByteArray();
    qsizetype n = MaxTextBytes;
    if (isWide(encoding)) {
        // A high surrogate whose low half would be cut off goes too.
        const bool littleEndian = encoding == Encoding::Utf16 && bytes.startsWith("\xFF\xFE");
        const uchar high = uchar(bytes[littleEndian ? n - 1 : n - 2]);
        if (high >= 0xD8 && high <= 0xDB)
            n -= 2;
    } else {
        // The UTF-8 rule holds for single-byte text too: at most a few bytes are lost.
        while (n > 0 && (uchar(bytes[n]) & 0xC0) == 0x80)
            --n;
    }
    return bytes.first(n).toByteArray();
}

Text firstValue(Encoding encoding, QByteArrayView text)
{
    qsizetype next = 0;
    return {encoding, capped(encoding, text.first(valueEnd(encoding, text, &next)))};
}

QString described(Encoding encoding, QByteArrayView bytes)
{
    switch (encoding) {
    case Encoding::Utf16:
    case Encoding::Utf16BE: {
        QStringDecoder decoder(encoding == Encoding::Utf16BE ? QStringDecoder::Utf16BE
                                                             : QStringDecoder::Utf16);
        return QString(decoder(bytes)).trimmed();
    }
    case Encoding::Utf8:
        return QString::fromUtf8(bytes).trimmed();
    case Encoding::Latin1:
        break;
    }
    return QString::fromLatin1(bytes).trimmed();
}

struct Header {
    int version = 0;
    bool unsynchronised = false;
    bool extended = false;
    bool compressed = false; // ID3v2.2 only: the whole tag, which is not read
    qsizetype size = 0;      // after the header
    bool footer = false;
};

std::optional<Header> header(QByteArrayView bytes)
{
    if (bytes.size() < HeaderBytes || !bytes.startsWith("ID3"))
        return std::nullopt;
    const auto *h = reinterpret_cast<const uchar *>(bytes.data());
    Header r;
    r.version = h[3];
    if (r.version < 2 || r.version > 4 || (h[6] | h[7] | h[8] | h[9]) & 0x80)
        return std::nullopt;
    r.unsynchronised = h[5] & 0x80;
    r.extended = r.version >= 3 && (h[5] & 0x40);
    r.compressed = r.version == 2 && (h[5] & 0x40);
    r.footer = r.version == 4 && (h[5] & 0x10);
    r.size = syncsafe(h + 6);
    return r;
}

} // namespace

TagStart tagStart(QByteArrayView bytes)
{
    if (bytes.size() < HeaderBytes)
        return {QByteArrayView("ID3").startsWith(bytes.first(qMin<qsizetype>(3, bytes.size())))
                    ? TagStart::NeedMore
                    : TagStart::NoTag,
                0};
    const std::optional<Header> h = header(bytes);
    if (!h)
        return {TagStart::NoTag, 0};
    const qsizetype size = HeaderBytes + h->size + (h->footer ? HeaderBytes : 0);
    return {size > MaxTagBytes ? TagStart::TooLarge : TagStart::Tag, size};
}

Fields read(QByteArrayView tag)
{
    const std::optional<Header> h = header(tag);
    if (!h || h->compressed || h->size > MaxTagBytes)
        return {};
    QByteArrayView body = tag.sliced(HeaderBytes, qMin(h->size, tag.size() - HeaderBytes));
    // Before ID3v2.4 unsynchronisation covers the whole tag, frame headers too.
    QByteArray whole;
    if (h->unsynchronised && h->version < 4) {
        whole = resynchronised(body);
        body = whole;
    }
    if (h->extended && body.size() >= 4) {
        const auto *e = reinterpret_cast<const uchar *>(body.data());
        const qsizetype ext =
            h->version == 4 ? syncsafe(e) : qsizetype(qFromBigEndian<quint32>(e)) + 4;
        if (ext > body.size())
            return {};
        body = body.sliced(ext);
    }
    const int idBytes = h->version == 2 ? 3 : 4;
    const int headerBytes = h->version == 2 ? 6 : 10;
    Fields fields;
    while (body.size() >= headerBytes && body[0] != 0) {
        const auto *f = reinterpret_cast<const uchar *>(body.data());
        qsizetype frameSize = 0;
        int flags = 0;
        if (h->version == 2) {
            frameSize = qsizetype(f[3]) << 16 | qsizetype(f[4]) << 8 | f[5];
        } else if (h->version == 3) {
            frameSize = qsizetype(qFromBigEndian<quint32>(f + 4));
            flags = f[9];
        } else {
            frameSize = qsizetype(f[4]) << 21 | qsizetype(f[5]) << 14 | qsizetype(f[6]) << 7 | f[7];
            flags = f[9];
        }
        if (frameSize > body.size() - headerBytes)
            break;
        const QByteArrayView id = body.first(idBytes);
        QByteArrayView content = body.sliced(headerBytes, frameSize);
        body = body.sliced(headerBytes + frameSize);

        // Frame format flags: what comes before the content, and what makes it unreadable.
        QByteArray readBack;
        if (h->version == 3) {
            if (flags & 0xC0) // compressed, encrypted
                continue;
            if (flags & 0x20) // grouping identity
                content = content.sliced(qMin<qsizetype>(1, content.size()));
        } else if (h->version == 4) {
            if (flags & 0x0C) // compressed, encrypted
                continue;
            const qsizetype extra = (flags & 0x40 ? 1 : 0) + (flags & 0x01 ? 4 : 0);
            content = content.sliced(qMin(extra, content.size()));
            if ((flags & 0x02) || h->unsynchronised) {
                readBack = resynchronised(content);
                content = readBack;
            }
        }
        if (content.isEmpty())
            continue;
        const Encoding encoding = encodingOf(content[0]);
        if (id == "TIT2" || id == "TT2") {
            fields.title = firstValue(encoding, content.sliced(1));
        } else if (id == "TPE1" || id == "TP1") {
            fields.artist = firstValue(encoding, content.sliced(1));
        } else if (id == "TXXX" || id == "TXX") {
            // Description and value, each ended by the encoding's terminator.
            const QByteArrayView text = content.sliced(1);
            qsizetype next = 0;
            const qsizetype end = valueEnd(encoding, text, &next);
            if (next < 0)
                continue;
            const QString description = described(encoding, text.first(end));
            if (description.compare(QLatin1String("StreamTitle"), Qt::CaseInsensitive) == 0 ||
                description.compare(QLatin1String("title"), Qt::CaseInsensitive) == 0)
                fields.streamTitles.append({false, firstValue(encoding, text.sliced(next))});
        } else if (id == "PRIV") {
            // The owner identifier and anything else before the field are of no use.
            const qsizetype at = content.indexOf("StreamTitle='");
            if (at >= 0)
                fields.streamTitles.append(
                    {true, {Encoding::Latin1, capped(Encoding::Latin1, content.sliced(at))}});
        }
    }
    return fields;
}

} // namespace Id3Title
