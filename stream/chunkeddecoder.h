#pragma once

#include "stream/receivebuffer.h"

#include <QtGlobal>

// Removes HTTP/1.1 chunked transfer coding from a body, however the reads cut it. Works byte by
// byte on the chunk lines and keeps nothing but a few counters between calls, so the memory it
// needs does not depend on what the server sends; the payload is appended to the caller's
// buffer as it comes. Chunk lines, chunk sizes and trailers are bounded: a server that sends
// more is refused, not buffered.
class ChunkedDecoder final
{
public:
    // A chunk-size line (size, extensions and CR LF) longer than this is refused.
    static constexpr qint64 MaxLineBytes = 4096;
    // Largest chunk accepted. Streams send small chunks; a larger size is taken for garbage.
    static constexpr qint64 MaxChunkSize = 16 * 1024 * 1024;
    // The trailer section after the last chunk, all lines together.
    static constexpr qint64 MaxTrailerBytes = 16 * 1024;

    enum class Status {
        NeedMore, // all input taken; the body goes on
        Done,     // the last chunk and the trailers ended; bytes behind them are not taken
        Error,    // the input is not chunked coding within the bounds; see error()
    };

    struct Result {
        Status status = Status::NeedMore;
        qint64 consumed = 0; // input bytes taken by this call
    };

    // Decodes from the front of data, appending the payload to out.
    Result decode(const char *data, qint64 size, ReceiveBuffer &out);

    Status status() const;
    // What was wrong, for diagnostics; empty unless status() is Error.
    const char *error() const { return m_error; }
    // Payload bytes handed out so far.
    qint64 payloadBytes() const { return m_payload; }

private:
    enum class Part {
        Size,      // hex digits of the chunk size
        Extension, // ";name=value" after the size, skipped
        SizeLf,    // the LF after the size line's CR
        Data,      // m_left payload bytes
        DataCr,    // the CR after the payload
        DataLf,    // the LF after that CR
        Trailer,   // a trailer line, or the empty line that ends the body
        TrailerLf, // the LF after a trailer line's CR
        Done,
        Error,
    };

    bool fail(const char *why);

    Part m_part = Part::Size;
    qint64 m_left = 0;      // payload bytes of the current chunk still to come
    qint64 m_size = 0;      // chunk size read so far
    int m_digits = 0;       // hex digits in the current size
    qint64 m_lineBytes = 0; // bytes of the current size line
    qint64 m_trailerBytes = 0;
    qint64 m_trailerLine = 0; // bytes of the current trailer line
    qint64 m_payload = 0;
    const char *m_error = "";
};
