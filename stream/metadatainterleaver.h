#pragma once

#include "stream/receivebuffer.h"

#include <QString>
#include <optional>

// The body of an accepted ICY response repeats metaInt audio bytes, one length byte L and
// 16 * L bytes of metadata text. A MetadataInterleaver cuts that layout from the front of a
// ReceiveBuffer one piece at a time and remembers where it is between reads; ShoutCastStream
// runs it on every read, and so do the fuzzer and the benchmark.
class MetadataInterleaver final
{
public:
    enum class Phase { Audio, Metadata };

    enum class Status {
        NeedMore, // the next piece has not arrived whole; nothing was taken
        Audio,    // an audio run went out; a metadata block comes next
        Metadata, // a metadata block was read; an audio run comes next
    };

    // A metadata block taken from the front of the buffer.
    struct Block {
        enum Result {
            Empty,     // length byte 0: no metadata in this interval
            Text,      // a whole block was taken; text holds it
            Truncated, // the length byte or the bytes behind it have not all arrived; nothing
                       // was taken
        };
        Result result = Empty;
        QString text;
        qint64 size = 0;      // 16 * L
        qint64 available = 0; // bytes that were behind the length byte
    };

    // metaInt 0 or less: the body is audio alone, each step hands out all that is buffered.
    explicit MetadataInterleaver(qint64 metaInt = 0) : m_metaInt(qMax<qint64>(0, metaInt)) {}

    // Starts a new body with this interval; the last metadata text is kept, so a station that
    // repeats its title after a reconnection does not announce it again.
    void restart(qint64 metaInt);

    qint64 metaInt() const { return m_metaInt; }
    Phase phase() const { return m_phase; }
    const QString &lastMetadata() const { return m_lastMetadata; }

    // Takes the next piece from the front of the buffer. An audio run goes to
    // audio(const char *, qint64), pointing into the buffer and consumed only after the call
    // returns; it goes out only once the byte behind it has arrived. A metadata block is taken
    // only when it is there whole (at most 4080 bytes behind its length byte, whatever the
    // interval); a changed title goes to title(const QString &).
    template <typename Audio, typename Title>
    Status step(ReceiveBuffer &buffer, Audio &&audio, Title &&title);

    // The body ended (the station closed): the audio of an interval cut short goes out too,
    // so that no audio byte received is lost. A metadata block cut short is dropped. Returns
    // the bytes handed out.
    template <typename Audio> qint64 finish(ReceiveBuffer &buffer, Audio &&audio);

    // Takes the length byte at the front and the block behind it when it is all there.
    static Block takeBlock(ReceiveBuffer &buffer);
    // A block's bytes as Latin-1 text without the NUL bytes that pad its end.
    static QString blockText(const char *data, qint64 size);
    // The text between "StreamTitle='" and the next "';" (or the end of the text); no value
    // when the text has no StreamTitle field.
    static std::optional<QString> streamTitle(const QString &text);
    // The title to announce for a block with this text: none when the text equals
    // lastMetadata (which is then left alone) or has no StreamTitle field. lastMetadata takes
    // the new text.
    static std::optional<QString> changedTitle(const QString &text, QString &lastMetadata);

private:
    qint64 m_metaInt = 0;
    Phase m_phase = Phase::Audio;
    QString m_lastMetadata;
};

template <typename Audio> qint64 MetadataInterleaver::finish(ReceiveBuffer &buffer, Audio &&audio)
{
    if (m_phase != Phase::Audio || buffer.isEmpty())
        return 0;
    const qint64 len = m_metaInt > 0 ? qMin(buffer.size(), m_metaInt) : buffer.size();
    audio(buffer.data(), len);
    buffer.consume(len);
    return len;
}

template <typename Audio, typename Title>
MetadataInterleaver::Status MetadataInterleaver::step(ReceiveBuffer &buffer, Audio &&audio,
                                                      Title &&title)
{
    if (m_metaInt <= 0) {
        if (buffer.isEmpty())
            return Status::NeedMore;
        const qint64 len = buffer.size();
        audio(buffer.data(), len);
        buffer.consume(len);
        return Status::Audio;
    }
    if (m_phase == Phase::Audio) {
        if (buffer.size() <= m_metaInt)
            return Status::NeedMore;
        audio(buffer.data(), m_metaInt);
        buffer.consume(m_metaInt);
        m_phase = Phase::Metadata;
        return Status::Audio;
    }
    const Block block = takeBlock(buffer);
    if (block.result == Block::Truncated)
        return Status::NeedMore;
    if (block.result == Block::Text) {
        if (const auto t = changedTitle(block.text, m_lastMetadata))
            title(*t);
    }
    m_phase = Phase::Audio;
    return Status::Metadata;
}
