#pragma once

#include "media/framescanner.h"

#include <QByteArray>
#include <QtGlobal>

#include <deque>
#include <optional>

namespace Mp3Frame
{

// The fields of an MPEG audio frame header (MPEG 1, 2 and 2.5, layers I to III).
struct Header {
    int version = 0; // 10 = MPEG 1, 20 = MPEG 2, 25 = MPEG 2.5
    int layer = 0;   // 1, 2 or 3
    int bitrateIndex = 0;
    int bitrate = 0; // kbit/s; 0 for free format
    int sampleRate = 0;
    bool padding = false;
    int channelMode = 0; // 3 = mono
    int samplesPerFrame = 0;
    // Bytes of the whole frame, header included; 0 for free format, whose length only the
    // next header tells.
    int length = 0;

    bool freeFormat() const { return bitrateIndex == 0; }
    // Bytes one padding slot adds: 4 in layer I, 1 otherwise.
    int slotSize() const { return layer == 1 ? 4 : 1; }
    double seconds() const { return sampleRate > 0 ? double(samplesPerFrame) / sampleRate : 0; }
};

constexpr int headerSize = 4;

// The header at p (which must hold headerSize bytes), or nothing when the bytes are no valid
// header: no 11-bit sync, a reserved version, layer, sample rate or emphasis, or the bad
// bitrate index 15.
std::optional<Header> parseHeader(const uchar *p);

// Whether two headers can belong to one stream: same version, layer and sample rate, and
// both free format or neither. Bitrate (VBR), padding and channel mode may change.
bool sameStream(const Header &a, const Header &b);

// One frame found in the stream. offset counts bytes from the first byte fed.
struct Frame {
    qint64 offset = 0;
    int length = 0;
    Header header;
    QByteArray data; // the frame's bytes, when the scanner keeps them
};

// Finds the frames of an MPEG audio byte stream fed in runs of any size. A header counts as a
// frame start when the frame before it leads exactly to it, or when another header of the same
// stream follows exactly one frame length later; anything else (junk, a sync pattern inside
// the audio data, a broken frame) is skipped byte by byte. A free-format frame's length is the
// distance to the next matching header, confirmed by the header after that.
//
// The scanner holds at most one frame and the next header (for free format, up to
// maxFreeFrameBytes twice) besides what it has not looked at yet.
class FrameScanner final : public FrameScannerBase<FrameScanner, Frame, headerSize>
{
public:
    // Longest free-format frame looked for (layer III at 640 kbit/s and 32 kHz takes 2880).
    static constexpr int maxFreeFrameBytes = 4096;

    explicit FrameScanner(bool keepData = false) : m_keepData(keepData) {}

    // At finish() (no more bytes come): a last frame that nothing follows is taken when it is
    // whole, and the rest is skipped.

private:
    friend class FrameScannerBase<FrameScanner, Frame, headerSize>;
    bool scanAt(const uchar *p, qint64 avail);
    void accept(const Header &header, int length);
    void skip();
    int predictedLength(const Header &header) const;
    std::optional<int> findFreeLength(const Header &header, qint64 avail, bool *needMore) const;

    bool m_keepData;
    // Where the last frame found ends, and its header, while the stream is in step.
    bool m_locked = false;
    qint64 m_expect = 0;
    Header m_lockHeader;
    int m_freeLength = 0; // unpadded length of the stream's free-format frames
};

} // namespace Mp3Frame
