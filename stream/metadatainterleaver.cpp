#include "stream/metadatainterleaver.h"

#include <cstring>

namespace MetadataInterleaver
{

Block takeBlock(ReceiveBuffer &buffer)
{
    Block block;
    if (buffer.isEmpty())
        return block;
    const qint64 length = static_cast<unsigned char>(buffer.data()[0]);
    buffer.consume(1);
    if (length == 0)
        return block;
    block.size = length * 16;
    block.available = buffer.size();
    if (buffer.size() < block.size) {
        block.result = Block::Truncated;
        return block;
    }
    block.text = blockText(buffer.data(), block.size);
    block.result = Block::Text;
    buffer.consume(block.size);
    return block;
}

QString blockText(const char *data, qint64 size)
{
    if (!data || size <= 0)
        return QString();
    const void *nul = std::memchr(data, '\0', size_t(size));
    if (nul)
        size = static_cast<const char *>(nul) - data;
    return QString::fromLatin1(data, size);
}

std::optional<QString> streamTitle(const QString &text)
{
    static const QLatin1String marker("StreamTitle='");
    const int start = text.indexOf(marker);
    if (start < 0)
        return std::nullopt;
    const int from = start + marker.size();
    const int end = text.indexOf(QLatin1String("';"), from);
    return end < 0 ? text.mid(from) : text.mid(from, end - from);
}

std::optional<QString> changedTitle(const QString &text, QString &lastMetadata)
{
    if (text == lastMetadata)
        return std::nullopt;
    lastMetadata = text;
    return streamTitle(text);
}

} // namespace MetadataInterleaver
