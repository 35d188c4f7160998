/*
 * Works in stages: takeBlock cuts one length-prefixed block off the front of the buffer and has
 * blockText decode it, while changedTitle compares such a text with the previous one before
 * streamTitle searches it for a title.
 */
#include "stream/metadatainterleaver.h"

#include <cstring>

void MetadataInterleaver::restart(qint64 metaInt)
{
    m_metaInt = qMax<qint64>(0, metaInt);
    m_phase = Phase::Audio;
}

MetadataInterleaver::Block MetadataInterleaver::takeBlock(ReceiveBuffer &buffer)
{
    Block block;
    if (buffer.isEmpty()) {
        block.result = Block::Truncated;
        return block;
    }
    // Read as unsigned, since a length byte above 127 would turn negative where char is signed.
    const qint64 length = static_cast<unsigned char>(buffer.data()[0]);
    block.size = length * 16;
    block.available = buffer.size() - 1;
    // Checked before anything is consumed, so a later call finds the same length byte again: L = 3
    // needs 48 bytes, and 47 give Truncated.
    if (block.available < block.size) {
        block.result = Block::Truncated;
        return block;
    }
    buffer.consume(1);
    if (length == 0)
        return block;
    block.text = blockText(buffer.data(), block.size);
    block.result = Block::Text;
    buffer.consume(block.size);
    return block;
}

QString MetadataInterleaver::blockText(const char *data, qint64 size)
{
    if (!data || size <= 0)
        return QString();
    // Blocks are padded to a multiple of 16 with NUL bytes; a NUL inside the text does not
    // end it (the text after it is the station's too).
    while (size > 0 && data[size - 1] == '\0')
        --size;
    return QString::fromLatin1(data, size);
}

std::optional<QString> MetadataInterleaver::streamTitle(const QString &text)
{
    static const QLatin1String marker("StreamTitle='");
    const int start = text.indexOf(marker);
    if (start < 0)
        return std::nullopt;
    const int from = start + marker.size();
    const int end = text.indexOf(QLatin1String("';"), from);
    return end < 0 ? text.mid(from) : text.mid(from, end - from);
}

std::optional<QString> MetadataInterleaver::changedTitle(const QString &text, QString &lastMetadata)
{
    if (text == lastMetadata)
        return std::nullopt;
    // Stored before the search, so a text without a title also replaces the last one.
    lastMetadata = text;
    return streamTitle(text);
}
