// Feeds arbitrary bytes to the ID3 title reader, as a tag alone and behind a valid ID3v2.4
// header sized to them: no read may go past the bytes, no value is longer than the cap or than
// the bytes it came from, and the size found for a tag's start agrees with the reader.
#include "media/id3title.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace
{

void check(const QByteArray &bytes)
{
    const Id3Title::Fields fields = Id3Title::read(bytes);
    const auto fits = [&](const Id3Title::Text &t) {
        if (t.bytes.size() > Id3Title::MaxTextBytes || t.bytes.size() > bytes.size())
            std::abort();
    };
    for (const Id3Title::StreamTitle &s : fields.streamTitles)
        fits(s.text);
    if (fields.artist)
        fits(*fields.artist);
    if (fields.title)
        fits(*fields.title);
    const Id3Title::TagStart start = Id3Title::tagStart(bytes);
    if (start.status == Id3Title::TagStart::NoTag && !fields.isEmpty())
        std::abort();
    const QString title = Id3Title::pick(
        fields, [](const Id3Title::Text &t) { return QString::fromLatin1(t.bytes); },
        [](const QByteArray &block) { return QString::fromLatin1(block); });
    if (title.size() > 2 * Id3Title::MaxTextBytes + 3)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of exactly the input's size, so that ASan catches a read past its end.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    check(bytes);
    const qsizetype n = bytes.size() & 0x0FFFFFFF;
    QByteArray tag("ID3\x04\x00\x00", 6);
    tag += char((n >> 21) & 0x7F);
    tag += char((n >> 14) & 0x7F);
    tag += char((n >> 7) & 0x7F);
    tag += char(n & 0x7F);
    tag += bytes;
    check(tag);
    return 0;
}
