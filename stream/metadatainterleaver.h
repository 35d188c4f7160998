#pragma once

#include "stream/receivebuffer.h"

#include <QString>
#include <optional>

// The body of an accepted ICY response repeats metaInt audio bytes, one length byte L and
// 16 * L bytes of metadata text. These functions cut that layout from the front of a
// ReceiveBuffer; ShoutCastStream drives them from its socket and publishes the pieces.
namespace MetadataInterleaver
{

enum class Phase { Audio, Metadata };

// A metadata block taken from the front of the buffer.
struct Block {
    enum Result {
        Empty,     // length byte 0: no metadata in this interval
        Text,      // a whole block was taken; text holds it
        Truncated, // fewer than size bytes behind the length byte; only the length byte taken
    };
    Result result = Empty;
    QString text;
    qint64 size = 0;      // 16 * L
    qint64 available = 0; // bytes that were behind the length byte
};

// Both phases wait until more than metaInt bytes are buffered: an audio run goes out only once
// the length byte behind it has arrived.
inline bool ready(const ReceiveBuffer &buffer, qint64 metaInt)
{
    return buffer.size() > metaInt;
}

// Takes the length byte at the front and, when it is all there, the block behind it.
Block takeBlock(ReceiveBuffer &buffer);

// A block's bytes as Latin-1 text up to the first NUL byte.
QString blockText(const char *data, qint64 size);

// The text between "StreamTitle='" and the next "';" (or the end of the text); no value when
// the text has no StreamTitle field.
std::optional<QString> streamTitle(const QString &text);

// The title to announce for a block with this text: none when the text equals lastMetadata
// (which is then left alone) or has no StreamTitle field. lastMetadata takes the new text.
std::optional<QString> changedTitle(const QString &text, QString &lastMetadata);

// The whole step over what is buffered, for callers without a socket (fuzzing, benchmarks,
// tests): audio(const char *, qint64) receives each run, title(const QString &) each new
// title. Returns the phase reached, or no value when a truncated block ends the stream.
template <typename Audio, typename Title>
std::optional<Phase> drain(ReceiveBuffer &buffer, qint64 metaInt, Phase phase,
                           QString &lastMetadata, Audio &&audio, Title &&title)
{
    while (ready(buffer, metaInt)) {
        if (phase == Phase::Metadata) {
            const Block block = takeBlock(buffer);
            if (block.result == Block::Truncated)
                return std::nullopt;
            if (block.result == Block::Text) {
                if (const auto t = changedTitle(block.text, lastMetadata))
                    title(*t);
            }
            phase = Phase::Audio;
        } else {
            audio(buffer.data(), metaInt);
            buffer.consume(metaInt);
            phase = Phase::Metadata;
        }
    }
    return phase;
}

} // namespace MetadataInterleaver
