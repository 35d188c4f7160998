/*
 * Decodes chunked bodies with a state machine whose state, m_part and the counters, lives in the
 * object, so input may end at any byte and the next call goes on from there. Payload is copied in
 * runs, while the framing around it is examined one byte at a time. Done and Error are final: the
 * loop takes no more input once either is reached.
 */
#include "stream/chunkeddecoder.h"

#include <cstring>

namespace
{
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

ChunkedDecoder::Status ChunkedDecoder::status() const
{
    switch (m_part) {
    case Part::Done:
        return Status::Done;
    case Part::Error:
        return Status::Error;
    default:
        return Status::NeedMore;
    }
}

bool ChunkedDecoder::fail(const char *why)
{
    // Nothing sets m_part back, so later calls consume nothing and report the same error.
    m_part = Part::Error;
    m_error = why;
    return false;
}

ChunkedDecoder::Result ChunkedDecoder::decode(const char *data, qint64 size, ReceiveBuffer &out)
{
    qint64 at = 0;
    while (at < size && m_part != Part::Done && m_part != Part::Error) {
        if (m_part == Part::Data) {
            // A chunk with 10 bytes to come and 4 left in the input appends 4 and leaves m_left at
            // 6 for the next call. m_left is above 0 here, since a chunk of size 0 never enters
            // Data.
            const qint64 n = qMin(m_left, size - at);
            out.append(data + at, n);
            at += n;
            m_left -= n;
            m_payload += n;
            if (m_left == 0)
                m_part = Part::DataCr;
            continue;
        }

        const char c = data[at++];
        switch (m_part) {
        case Part::Size:
        case Part::Extension:
            // Size and Extension share this counter, so a long extension cannot get round the
            // limit.
            if (++m_lineBytes > MaxLineBytes) {
                fail("chunk line too long");
                break;
            }
            if (c == '\r') {
                if (m_digits == 0)
                    fail("chunk line without a size");
                else
                    m_part = Part::SizeLf;
            } else if (m_part == Part::Extension) {
                // A bare LF does not end the line; only CR LF does.
                if (c == '\n' || c == '\0')
                    fail("bad byte in a chunk extension");
            } else if (const int v = hexValue(c); v >= 0) {
                // "1A3" goes 1, 1 * 16 + 10 = 26, 26 * 16 + 3 = 419. The limit is tested after
                // each digit, so m_size is at most 16 MiB before the next multiplication and
                // cannot overflow.
                m_size = m_size * 16 + v;
                ++m_digits;
                if (m_size > MaxChunkSize)
                    fail("chunk too large");
            } else if ((c == ';' || c == ' ' || c == '\t') && m_digits > 0) {
                m_part = Part::Extension;
            } else {
                fail("bad chunk size");
            }
            break;
        case Part::SizeLf:
            if (c != '\n') {
                fail("chunk line without LF");
                break;
            }
            // The size moves to m_left and the line's counters are cleared here, ready for the
            // next size line.
            m_left = m_size;
            m_part = m_size == 0 ? Part::Trailer : Part::Data;
            m_size = 0;
            m_digits = 0;
            m_lineBytes = 0;
            break;
        case Part::DataCr:
            if (c != '\r')
                fail("chunk data longer than its size");
            else
                m_part = Part::DataLf;
            break;
        case Part::DataLf:
            if (c != '\n')
                fail("chunk data not followed by CR LF");
            else
                m_part = Part::Size;
            break;
        case Part::Trailer:
            // This count is not reset between lines, so many short trailers are bounded like one
            // long one.
            if (++m_trailerBytes > MaxTrailerBytes) {
                fail("trailers too long");
                break;
            }
            if (c == '\r')
                m_part = Part::TrailerLf;
            else if (c == '\n' || c == '\0')
                fail("bad byte in a trailer");
            else
                ++m_trailerLine;
            break;
        // For the ending "0", CR LF, CR LF, the second CR arrives with m_trailerLine still 0, so
        // its LF gives Done.
        case Part::TrailerLf:
            if (c != '\n') {
                fail("trailer line without LF");
                break;
            }
            // An empty line ends the body; any other ends one trailer field.
            m_part = m_trailerLine == 0 ? Part::Done : Part::Trailer;
            m_trailerLine = 0;
            break;
        // Not reached: Data is handled above the switch, and the loop condition excludes the other
        // two.
        case Part::Data:
        case Part::Done:
        case Part::Error:
            break;
        }
    }
    // On Done, the count stops just behind the final LF, so the caller can find what follows the
    // body. On Error it includes the offending byte.
    return {status(), at};
}
