#include "stream/stationtext.h"

#include <QStringDecoder>

namespace
{

// The length of the UTF-8 sequence that starts with this byte, 0 for a byte that cannot
// start one.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Whether the continuation byte at offset i (1-based) of a sequence led by lead is allowed:
// no overlong forms, no surrogates, nothing above U+10FFFF.
bool continuationFits(unsigned char lead, int i, unsigned char c)
{
    if ((c & 0xC0) != 0x80)
        return false;
    if (i != 1)
        return true;
    switch (lead) {
    case 0xE0:
        return c >= 0xA0;
    case 0xED:
        return c <= 0x9F;
    case 0xF0:
        return c >= 0x90;
    case 0xF4:
        return c <= 0x8F;
    default:
        return true;
    }
}

enum class Utf8 { Ascii, Valid, Invalid };

// Classifies the bytes as plain ASCII, valid UTF-8 with a byte above 127, or neither. With
// allowCutTail a sequence that is only cut short by the end of the bytes is valid so far;
// *whole then says how many bytes end before it.
Utf8 classify(QByteArrayView bytes, bool allowCutTail, qsizetype *whole)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    bool high = false;
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = data[i];
        const int len = sequenceLength(lead);
        if (len == 0)
            return Utf8::Invalid;
        if (len == 1) {
            ++i;
            continue;
        }
        high = true;
        for (int k = 1; k < len; ++k) {
            if (i + k == size) {
                if (!allowCutTail)
                    return Utf8::Invalid;
                *whole = i;
                return Utf8::Valid;
            }
            if (!continuationFits(lead, k, data[i + k]))
                return Utf8::Invalid;
        }
        i += len;
    }
    *whole = size;
    return high ? Utf8::Valid : Utf8::Ascii;
}

QString automatic(QByteArrayView bytes, bool cut)
{
    qsizetype whole = bytes.size();
    const Utf8 kind = classify(bytes, cut, &whole);
    // A cut character alone, after plain ASCII, is no sign of UTF-8: a Latin-1 letter reads
    // the same way.
    if (kind == Utf8::Valid &&
        (whole == bytes.size() || classify(bytes.first(whole), false, &whole) == Utf8::Valid))
        return QString::fromUtf8(bytes.first(whole));
    return QString::fromLatin1(bytes);
}

} // namespace

const QList<TitleEncoding> &titleEncodings()
{
    static const QList<TitleEncoding> list = {
        {"UTF-8", QStringLiteral("UTF-8")},
        {"ISO-8859-1", QStringLiteral("Latin-1")},
        {"windows-1252", QStringLiteral("Windows-1252")},
        {"windows-1251", QStringLiteral("Windows-1251")},
        {"KOI8-R", QStringLiteral("KOI8-R")},
        {"Shift_JIS", QStringLiteral("Shift_JIS")},
        {"GB18030", QStringLiteral("GB18030")},
        {"Big5", QStringLiteral("Big5")},
    };
    return list;
}

bool isKnownTitleEncoding(const QByteArray &name)
{
    return name.isEmpty() || QStringDecoder(name.constData()).isValid();
}

QString withoutControls(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    bool inControls = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20) {
            if (!inControls)
                clean += QLatin1Char(' ');
            inControls = true;
            continue;
        }
        inControls = false;
        if (u == 0x7f || (u >= 0x80 && u < 0xa0))
            continue;
        clean += c;
    }
    return clean;
}

QString decodeStationText(QByteArrayView bytes, const QByteArray &encoding, bool cut)
{
    if (encoding.isEmpty())
        return withoutControls(automatic(bytes, cut));
    if (encoding == "ISO-8859-1")
        return withoutControls(QString::fromLatin1(bytes));
    QStringDecoder decoder(encoding.constData());
    if (!decoder.isValid())
        return withoutControls(automatic(bytes, cut));
    return withoutControls(decoder.decode(bytes));
}

std::optional<QByteArray> metadataField(QByteArrayView block, QByteArrayView name, bool *cut)
{
    const QByteArray marker = name.toByteArray() + "='";
    const qsizetype start = block.indexOf(marker);
    if (start < 0)
        return std::nullopt;
    const qsizetype from = start + marker.size();
    const qsizetype end = block.indexOf(QByteArrayView("';"), from);
    if (cut)
        *cut = end < 0;
    return (end < 0 ? block.sliced(from) : block.sliced(from, end - from)).toByteArray();
}

std::optional<MetadataTitle> readMetadataTitle(QByteArrayView block, const QByteArray &encoding)
{
    bool cut = false;
    const std::optional<QByteArray> title = metadataField(block, "StreamTitle", &cut);
    if (!title)
        return std::nullopt;
    MetadataTitle result;
    result.title = decodeStationText(*title, encoding, cut);
    if (const std::optional<QByteArray> address = metadataField(block, "StreamUrl")) {
        // An address is ASCII when it is usable at all; percent-encoded bytes stay so.
        const QUrl url(QString::fromLatin1(address->trimmed()), QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && !url.host().isEmpty() &&
            (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
            result.artwork = url;
    }
    return result;
}
