#pragma once

#include <QByteArray>
#include <QtGlobal>

// Received bytes that are consumed from the front. Consuming only moves a read offset; the
// consumed prefix is dropped when new bytes are appended and it has grown at least as large as
// the bytes still unread, so every byte is moved at most a constant number of times however the
// input is split. Pointers from data() stay valid until the next append or clear.
class ReceiveBuffer final
{
public:
    qint64 size() const { return m_bytes.size() - m_offset; }
    bool isEmpty() const { return size() == 0; }
    const char *data() const { return m_bytes.constData() + m_offset; }

    void append(const char *data, qint64 len);
    void append(const QByteArray &bytes) { append(bytes.constData(), bytes.size()); }

    // Room for up to len more bytes at the end; commit with finishAppend(bytes actually stored).
    char *beginAppend(qint64 len);
    void finishAppend(qint64 stored);

    void consume(qint64 len);
    void clear();

    // Bytes held in memory including the consumed prefix that is not yet dropped.
    qint64 heldBytes() const { return m_bytes.size(); }

private:
    void compact();

    QByteArray m_bytes;
    qint64 m_offset = 0;
    qint64 m_reserved = 0;
};
