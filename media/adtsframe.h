#pragma once

#include "media/framescanner.h"

#include <QByteArray>
#include <QtGlobal>

#include <deque>
#include <optional>

namespace AdtsFrame
{

// The fields of an ADTS frame header, the framing of AAC streams.
struct Header {
    int version = 0; // 2 = MPEG-2, 4 = MPEG-4
    int profile = 0; // 0 = Main, 1 = LC, 2 = SSR, 3 = LTP
    int sampleRateIndex = 0;
    // The rate of the AAC core; HE-AAC doubles it when decoded, and its frames twice as many
    // samples, so that a frame's seconds stay as given here.
    int sampleRate = 0;
    int channelConfig = 0;        // 0 = told by the audio data itself, 7 = 7.1
    bool protectionAbsent = true; // false when a 16-bit CRC follows the header
    // Bytes of the whole frame, header and CRC included.
    int length = 0;
    int rawBlocks = 1; // raw data blocks in the frame, 1 to 4
    int samplesPerFrame = 1024;

    // The MPEG-4 audio object type: 2 for AAC LC.
    int objectType() const { return profile + 1; }
    int headerBytes() const { return protectionAbsent ? 7 : 9; }
    double seconds() const { return sampleRate > 0 ? double(samplesPerFrame) / sampleRate : 0; }
};

// Bytes parseHeader reads; a header with CRC takes two more.
constexpr int headerSize = 7;
// The 13-bit frame length allows no more.
constexpr int maxFrameBytes = 8191;

// The header at p (which must hold headerSize bytes), or nothing when the bytes are no valid
// header: no 12-bit sync, a layer other than 0, a reserved sample rate index (13 to 15), or a
// frame length shorter than the header and its CRC.
std::optional<Header> parseHeader(const uchar *p);

// The 7-byte MPEG-4 ADTS header (no CRC, one raw data block, variable bit rate) of an AAC frame
// of payloadBytes raw bytes, from the AudioSpecificConfig's object type (1 to 4), sample rate
// index (0 to 12) and channel configuration (0 to 7). Empty when these cannot be written in
// ADTS or the frame would be longer than maxFrameBytes.
QByteArray writeHeader(int objectType, int sampleRateIndex, int channelConfig, int payloadBytes);

// The index of a sample rate in ADTS's table; -1 for a rate it has none for.
int sampleRateIndex(int rate);

// Whether two headers can belong to one stream: same version, profile, sample rate and
// channel configuration. Frame length, CRC and the number of raw data blocks may change.
bool sameStream(const Header &a, const Header &b);

// One frame found in the stream. offset counts bytes from the first byte fed.
struct Frame {
    qint64 offset = 0;
    int length = 0;
    Header header;
    QByteArray data; // the frame's bytes, when the scanner keeps them
};

// Finds the frames of an ADTS byte stream fed in runs of any size. A header counts as a frame
// start when the frame before it leads exactly to it, or when another header of the same
// stream follows exactly one frame length later; anything else (junk, a sync pattern inside
// the audio data, a broken frame) is skipped byte by byte.
//
// The scanner holds at most one frame and the next header besides what it has not looked at
// yet.
class FrameScanner final : public FrameScannerBase<FrameScanner, Frame, headerSize>
{
public:
    explicit FrameScanner(bool keepData = false) : m_keepData(keepData) {}

    // At finish() (no more bytes come): a last frame that nothing follows is taken when it is
    // whole, a frame the stream ends inside of is taken as far as it goes, and the rest is skipped.

private:
    friend class FrameScannerBase<FrameScanner, Frame, headerSize>;
    bool scanAt(const uchar *p, qint64 avail);
    void accept(const Header &header, int length);
    void skip();

    bool m_keepData;
    // Where the last frame found ends, and its header, while the stream is in step.
    bool m_locked = false;
    qint64 m_expect = 0;
    Header m_lockHeader;
};

} // namespace AdtsFrame
