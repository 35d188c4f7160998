/*
 * Decodes MPEG audio headers and uses them to cut a byte stream into frames. The base class calls
 * scanAt with at least headerSize bytes at m_pos; a true result has moved m_pos on through accept
 * or skip, while false leaves it in place so that the same candidate is judged again once more
 * bytes arrive. An unlocked candidate needs support from the bytes after it; once accept has
 * locked the stream, a matching header at m_expect is enough. For free format, findFreeLength
 * measures the length that predictedLength then reuses.
 */
#include "media/mp3frame.h"

#include <cstring>

namespace Mp3Frame
{

namespace
{

// kbit/s by [MPEG 1 or not][layer - 1][index]; index 0 is free format, 15 is invalid.
constexpr int bitrates[2][3][15] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
};

constexpr int sampleRates[3][3] = {
    {44100, 48000, 32000}, // MPEG 1
    {22050, 24000, 16000}, // MPEG 2
    {11025, 12000, 8000},  // MPEG 2.5
};

// Shortest distance at which a free-format frame's successor is looked for: a header and
// the smallest side information.
constexpr int minFreeFrameBytes = 16;

} // namespace

std::optional<Header> parseHeader(const uchar *p)
{
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const int versionBits = (p[1] >> 3) & 3;
    const int layerBits = (p[1] >> 1) & 3;
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    const int emphasis = p[3] & 3;
    // These checks also keep the table lookups below in range: bitrateIndex is at most 14 and
    // rateIndex at most 2.
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 15 || rateIndex == 3 || emphasis == 2)
        return std::nullopt;

    Header h;
    h.version = versionBits == 3 ? 10 : versionBits == 2 ? 20 : 25;
    // The layer bits count downwards: 3 is layer I, 1 is layer III.
    h.layer = 4 - layerBits;
    h.bitrateIndex = bitrateIndex;
    const bool mpeg1 = h.version == 10;
    h.bitrate = bitrates[mpeg1 ? 0 : 1][h.layer - 1][bitrateIndex];
    h.sampleRate = sampleRates[mpeg1 ? 0 : h.version == 20 ? 1 : 2][rateIndex];
    h.padding = (p[2] >> 1) & 1;
    h.channelMode = p[3] >> 6;
    h.samplesPerFrame = h.layer == 1 ? 384 : (h.layer == 3 && !mpeg1) ? 576 : 1152;
    if (h.bitrate > 0) {
        const int bps = h.bitrate * 1000;
        if (h.layer == 1)
            h.length = (12 * bps / h.sampleRate + (h.padding ? 1 : 0)) * 4;
        else
            h.length = (h.samplesPerFrame / 8) * bps / h.sampleRate + (h.padding ? 1 : 0);
    }
    return h;
}

bool sameStream(const Header &a, const Header &b)
{
    return a.version == b.version && a.layer == b.layer && a.sampleRate == b.sampleRate &&
           a.freeFormat() == b.freeFormat();
}

int FrameScanner::predictedLength(const Header &header) const
{
    if (!header.freeFormat())
        return header.length;
    // Valid only after scanAt has stored m_freeLength; header.length is 0 here.
    return m_freeLength + (header.padding ? header.slotSize() : 0);
}

// Decides about the header candidate at m_pos. False when more bytes are needed first.
bool FrameScanner::scanAt(const uchar *p, qint64 avail)
{
    const std::optional<Header> h = parseHeader(p);
    if (!h) {
        skip();
        return true;
    }
    if (m_locked && m_pos == m_expect && sameStream(*h, m_lockHeader)) {
        int length = predictedLength(*h);
        if (m_pos + length > avail) {
            if (!m_finished)
                return false;
            // Being in step vouches for the cut-off frame, so it is still delivered, with a length
            // below the predicted one.
            length = int(avail - m_pos); // the stream ends inside this frame
        }
        accept(*h, length);
        return true;
    }

    m_locked = false;
    int length = 0;
    if (h->freeFormat()) {
        bool needMore = false;
        const std::optional<int> unpadded = findFreeLength(*h, avail, &needMore);
        if (needMore)
            return false;
        if (!unpadded) {
            skip();
            return true;
        }
        m_freeLength = *unpadded;
        length = predictedLength(*h);
        if (m_pos + length > avail) {
            skip();
            return true;
        }
    } else {
        length = h->length;
        // The next header must be in the buffer too, since it is what confirms an unlocked
        // candidate.
        if (m_pos + length + headerSize > avail) {
            if (!m_finished)
                return false;
            // Nothing can follow: a whole last frame is taken as it is.
            if (m_pos + length > avail) {
                skip();
                return true;
            }
        } else {
            const std::optional<Header> after = parseHeader(at(m_pos + length));
            if (!after || !sameStream(*h, *after)) {
                skip();
                return true;
            }
        }
    }
    accept(*h, length);
    return true;
}

std::optional<int> FrameScanner::findFreeLength(const Header &header, qint64 avail,
                                                bool *needMore) const
{
    // The first frame's padding is taken off the distance: a padded layer III header with its
    // successor 1045 bytes on gives 1044, and the third header is then expected 1044 bytes after
    // the second, or 1045 if that one is padded.
    const int firstPad = header.padding ? header.slotSize() : 0;
    for (qint64 q = m_pos + minFreeFrameBytes; q <= m_pos + maxFreeFrameBytes; ++q) {
        if (q + headerSize > avail) {
            *needMore = !m_finished;
            return std::nullopt;
        }
        const std::optional<Header> second = parseHeader(at(q));
        if (!second || !sameStream(header, *second))
            continue;
        const int unpadded = int(q - m_pos) - firstPad;
        if (unpadded < minFreeFrameBytes)
            continue;
        const qint64 third = q + unpadded + (second->padding ? second->slotSize() : 0);
        if (third + headerSize > avail) {
            if (!m_finished) {
                *needMore = true;
                return std::nullopt;
            }
            // With the stream over, the third header cannot be checked, so two matching ones
            // suffice.
            return unpadded;
        }
        const std::optional<Header> confirm = parseHeader(at(third));
        // A failed confirmation means the second match may be a chance pattern in the audio data,
        // so the search goes on.
        if (confirm && sameStream(header, *confirm))
            return unpadded;
    }
    return std::nullopt;
}

void FrameScanner::accept(const Header &header, int length)
{
    Frame frame;
    frame.offset = m_pos;
    frame.length = length;
    frame.header = header;
    // Copied now because the base class drops the bytes before m_pos when its scan ends.
    if (m_keepData)
        frame.data = QByteArray(reinterpret_cast<const char *>(at(m_pos)), length);
    m_found.push_back(std::move(frame));
    m_locked = true;
    m_lockHeader = header;
    m_pos += length;
    m_expect = m_pos;
}

void FrameScanner::skip()
{
    m_locked = false;
    const qint64 avail = bytesFed();
    const qint64 from = m_pos + 1;
    if (from >= avail) {
        m_pos = avail;
        return;
    }
    // A header can only start at 0xFF, so the bytes between are passed over at once. A 0xFF at the
    // very end of the buffer is kept, as its header may continue in the next run.
    const void *hit = std::memchr(at(from), 0xFF, size_t(avail - from));
    m_pos = hit ? from + (static_cast<const uchar *>(hit) - at(from)) : avail;
}

} // namespace Mp3Frame
