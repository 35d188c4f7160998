#pragma once

#include "stream/shoutcastheader.h"

#include <QtGlobal>

// Reads one response header from the front of the received bytes, however the reads cut it.
// Each call examines a window of at most Window bytes, stores every complete line in the
// header and says how many bytes to drop; it never keeps bytes of its own. A header that does
// not end within MaxBytes is refused, so a server that never sends the blank line cannot make
// the receiver buffer without bound.
class HeaderReader final
{
public:
    static constexpr qint64 Window = 4096;
    static constexpr qint64 MaxBytes = 64 * 1024;

    enum class Status {
        NeedMore, // the blank line has not arrived yet
        Complete, // the header ended; the body starts behind the consumed bytes
        TooLong,  // the header cannot end within MaxBytes
    };

    struct Result {
        Status status = Status::NeedMore;
        qint64 lineBytes = 0; // bytes of header lines taken by this call
        qint64 consumed = 0;  // lineBytes plus the blank line when the header ended
    };

    // data holds the bytes received and not yet consumed, in order.
    Result read(const char *data, qint64 size);

    const ShoutCastHeader &header() const { return m_header; }
    // Header line bytes taken so far.
    qint64 headerBytes() const { return m_headerBytes; }
    // Starts over for the next response.
    void reset();

private:
    ShoutCastHeader m_header;
    qint64 m_headerBytes = 0;
};
