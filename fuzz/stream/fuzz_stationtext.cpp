// Reads arbitrary bytes as a station's title in every character set offered and as a whole
// metadata block. Automatic reading must give, controls aside, either the bytes' Latin-1 text,
// or the text whose UTF-8 is the bytes themselves (when cut, the bytes less at most one partial
// character at the end); no byte may vanish otherwise. No text read holds a control character,
// and an announced artwork is only ever a web address.
#include "stream/stationtext.h"

#include <cstdint>
#include <cstdlib>

namespace
{
bool hasControl(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            return true;
    }
    return false;
}

// The text is the UTF-8 reading of the bytes, less at most `slack` bytes of a cut character at
// the end, with its controls taken out.
bool isUtf8Reading(const QString &text, const QByteArray &bytes, int slack)
{
    for (int drop = 0; drop <= slack && drop <= bytes.size(); ++drop) {
        const QByteArray head = bytes.left(bytes.size() - drop);
        const QString decoded = QString::fromUtf8(head);
        if (decoded.toUtf8() == head && withoutControls(decoded) == text)
            return true;
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const bool cut : {false, true}) {
        const QString text = decodeStationText(bytes, QByteArray(), cut);
        if (hasControl(text))
            std::abort();
        if (text == withoutControls(QString::fromLatin1(bytes)))
            continue;
        if (!isUtf8Reading(text, bytes, cut ? 3 : 0))
            std::abort();
    }
    for (const TitleEncoding &encoding : titleEncodings())
        if (hasControl(decodeStationText(bytes, encoding.name)))
            std::abort();
    if (const auto read = readMetadataTitle(bytes)) {
        if (hasControl(read->title))
            std::abort();
        const QString scheme = read->artwork.scheme();
        if (!read->artwork.isEmpty() && scheme != QLatin1String("http") &&
            scheme != QLatin1String("https"))
            std::abort();
    }
    return 0;
}
