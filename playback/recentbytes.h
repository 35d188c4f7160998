#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

// The newest bytes of a stream, at most a fixed number of them, in one block of memory made
// when the capacity is set: appending never allocates, and what goes out of reach is simply
// written over.
class RecentBytes final
{
public:
    // Forgets everything when the capacity changes.
    void setCapacity(qsizetype capacity);
    qsizetype capacity() const { return qsizetype(ring.size()); }
    qsizetype size() const { return filled; }

    void append(QByteArrayView bytes);
    // The newest n bytes (all of them when fewer are held), oldest first.
    QByteArray last(qsizetype n) const;
    void clear() { head = filled = 0; }

private:
    std::vector<char> ring;
    // Where the next byte goes.
    qsizetype head = 0;
    qsizetype filled = 0;
};
