/*
 * Appends in two steps, reserving room at the end for the caller to fill and then cutting off what
 * was not used, with the consumed prefix reclaimed first where that is cheap.
 */
#include "stream/receivebuffer.h"

#include <cstring>

void ReceiveBuffer::compact()
{
    // Moving the unread tail costs at most as much as the prefix consumed since the last move.
    if (m_offset == 0 || m_offset < size())
        return;
    const qint64 live = size();
    if (live > 0)
        std::memmove(m_bytes.data(), m_bytes.constData() + m_offset, size_t(live));
    m_bytes.truncate(live);
    m_offset = 0;
}

void ReceiveBuffer::append(const char *data, qint64 len)
{
    if (len <= 0)
        return;
    char *dst = beginAppend(len);
    std::memcpy(dst, data, size_t(len));
    finishAppend(len);
}

char *ReceiveBuffer::beginAppend(qint64 len)
{
    Q_ASSERT(len >= 0);
    compact();
    const qint64 old = m_bytes.size();
    const qint64 needed = old + len;
    // Growing by at least half the capacity keeps a run of small appends from reallocating each
    // time.
    if (needed > m_bytes.capacity())
        m_bytes.reserve(qMax(needed, m_bytes.capacity() + m_bytes.capacity() / 2));
    m_bytes.resize(needed);
    m_reserved = len;
    return m_bytes.data() + old;
}

void ReceiveBuffer::finishAppend(qint64 stored)
{
    stored = qBound<qint64>(0, stored, m_reserved);
    // With 100 bytes reserved and 30 stored, the last 70 go.
    m_bytes.truncate(m_bytes.size() - (m_reserved - stored));
    m_reserved = 0;
}

void ReceiveBuffer::consume(qint64 len)
{
    // Clamped so that the offset cannot pass the end and size() stays at 0 or above.
    m_offset += qBound<qint64>(0, len, size());
}

void ReceiveBuffer::clear()
{
    m_bytes.clear();
    m_offset = 0;
    m_reserved = 0;
}
