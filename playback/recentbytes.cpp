/*
 * Keeps a ring of bytes with one write position: append() copies in at head and wraps round,
 * last() counts back from head to copy out in order. With capacity 0 nothing is kept.
 */
#include "playback/recentbytes.h"

#include <QtGlobal>

#include <cstring>

void RecentBytes::setCapacity(qsizetype capacity)
{
    capacity = qMax<qsizetype>(capacity, 0);
    if (capacity == this->capacity())
        return;
    std::vector<char>(size_t(capacity)).swap(ring);
    clear();
}

void RecentBytes::append(QByteArrayView bytes)
{
    const qsizetype cap = capacity();
    if (cap == 0 || bytes.isEmpty())
        return;
    // Only the last capacity bytes can stay.
    if (bytes.size() > cap)
        bytes = bytes.last(cap);
    // With a capacity of 8 and head at 6, 5 bytes go 2 to the end and 3 to the front; head becomes
    // 3.
    const qsizetype first = qMin(bytes.size(), cap - head);
    std::memcpy(ring.data() + head, bytes.data(), size_t(first));
    std::memcpy(ring.data(), bytes.data() + first, size_t(bytes.size() - first));
    head = (head + bytes.size()) % cap;
    filled = qMin(cap, filled + bytes.size());
}

QByteArray RecentBytes::last(qsizetype n) const
{
    n = qBound<qsizetype>(0, n, filled);
    if (n == 0)
        return QByteArray();
    QByteArray out(n, Qt::Uninitialized);
    const qsizetype cap = capacity();
    // Adding cap keeps the remainder from going negative: head 3, n 5 and cap 8 start at 6.
    const qsizetype start = (head - n + cap) % cap;
    const qsizetype first = qMin(n, cap - start);
    std::memcpy(out.data(), ring.data() + start, size_t(first));
    std::memcpy(out.data() + first, ring.data(), size_t(n - first));
    return out;
}
