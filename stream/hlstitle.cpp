#include "stream/hlstitle.h"

#include "media/id3title.h"
#include "stream/stationtext.h"

#include <QStringDecoder>

namespace HlsTitle
{

namespace
{

// chosen: the character set the listener chose for the station, which wins over the tag's own
// Latin-1 or UTF-8; UTF-16 text says what it is.
QString decoded(const Id3Title::Text &text, const QByteArray &chosen)
{
    using Id3Title::Encoding;
    if (text.encoding == Encoding::Utf16 || text.encoding == Encoding::Utf16BE) {
        QStringDecoder decoder(text.encoding == Encoding::Utf16BE ? QStringDecoder::Utf16BE
                                                                  : QStringDecoder::Utf16);
        return withoutControls(QString(decoder(text.bytes))).trimmed();
    }
    if (!chosen.isEmpty())
        return decodeStationText(text.bytes, chosen).trimmed();
    return withoutControls(text.encoding == Encoding::Utf8 ? QString::fromUtf8(text.bytes)
                                                           : QString::fromLatin1(text.bytes))
        .trimmed();
}

// The value of StreamTitle='...'; as ICY metadata writes it, read by the same reader as an ICY
// station's metadata block; empty when there is none.
QString streamTitleIn(QByteArrayView bytes, const QByteArray &encoding)
{
    // The frame's data may be padded with NUL bytes, and may end with the quote alone.
    while (!bytes.isEmpty() && bytes.back() == '\0')
        bytes.chop(1);
    QByteArray block = bytes.toByteArray();
    if (block.endsWith('\'') && !block.contains("';"))
        block += ';';
    const std::optional<MetadataTitle> read = readMetadataTitle(block, encoding);
    return read ? read->title.trimmed() : QString();
}

} // namespace

QString fromId3(QByteArrayView tag, const QByteArray &encoding)
{
    return Id3Title::pick(
        Id3Title::read(tag), [&](const Id3Title::Text &text) { return decoded(text, encoding); },
        [&](const QByteArray &block) { return streamTitleIn(block, encoding); });
}

} // namespace HlsTitle
