/*
 * Turns ADTS header bits into fields and back, and finds frames in a byte stream. The scanner
 * parses a candidate at m_pos, then either accepts it, moving past the frame, or skips to the next
 * 0xFF. Finding a first frame takes two matching headers one frame length apart; after that, each
 * frame vouches for the place of the next until a mismatch drops the lock.
 */
#include "media/adtsframe.h"

#include <cstring>
#include <iterator>

namespace AdtsFrame
{

namespace
{

constexpr int sampleRates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                 22050, 16000, 12000, 11025, 8000,  7350};

} // namespace

std::optional<Header> parseHeader(const uchar *p)
{
    // 12 bits of sync, then the version bit, two layer bits that are always 0 and the
    // protection bit.
    if (p[0] != 0xFF || (p[1] & 0xF6) != 0xF0)
        return std::nullopt;
    const int rateIndex = (p[2] >> 2) & 0xF;
    // Indexes 13 to 15 would read past the end of sampleRates.
    if (rateIndex >= 13)
        return std::nullopt;
    Header h;
    h.protectionAbsent = p[1] & 1;
    // The 13 bits span three bytes: low bits 0 in p[3], 0x2E in p[4] and 0xE0 in p[5] give 0 + 368
    // + 7 = 375.
    h.length = ((p[3] & 3) << 11) | (p[4] << 3) | (p[5] >> 5);
    if (h.length < h.headerBytes())
        return std::nullopt;
    h.version = (p[1] & 8) ? 2 : 4;
    h.profile = p[2] >> 6;
    h.sampleRateIndex = rateIndex;
    h.sampleRate = sampleRates[rateIndex];
    h.channelConfig = ((p[2] & 1) << 2) | (p[3] >> 6);
    h.rawBlocks = (p[6] & 3) + 1;
    h.samplesPerFrame = 1024 * h.rawBlocks;
    return h;
}

QByteArray writeHeader(int objectType, int sampleRateIndex, int channelConfig, int payloadBytes)
{
    const int length = payloadBytes + headerSize;
    if (objectType < 1 || objectType > 4 || sampleRateIndex < 0 ||
        sampleRateIndex >= int(std::size(sampleRates)) || channelConfig < 0 || channelConfig > 7 ||
        payloadBytes < 0 || length > maxFrameBytes)
        return {};
    QByteArray h(headerSize, '\0');
    h[0] = char(0xFF);
    h[1] = char(0xF1); // MPEG-4, layer 0, no CRC
    // Object type 2, rate index 4 and 2 channels give 0x40 | 0x10 | 0 = 0x50; the channels' low
    // two bits go into h[3].
    h[2] = char(((objectType - 1) << 6) | (sampleRateIndex << 2) | (channelConfig >> 2));
    h[3] = char(((channelConfig & 3) << 6) | (length >> 11));
    h[4] = char((length >> 3) & 0xFF);
    h[5] = char(((length & 7) << 5) | 0x1F); // buffer fullness 0x7FF: variable rate
    h[6] = char(0xFC);
    return h;
}

int sampleRateIndex(int rate)
{
    for (int i = 0; i < int(std::size(sampleRates)); ++i)
        if (sampleRates[i] == rate)
            return i;
    return -1;
}

bool sameStream(const Header &a, const Header &b)
{
    return a.version == b.version && a.profile == b.profile &&
           a.sampleRateIndex == b.sampleRateIndex && a.channelConfig == b.channelConfig;
}

// Decides about the header candidate at m_pos. False when more bytes are needed first.
bool FrameScanner::scanAt(const uchar *p, qint64 avail)
{
    // avail is a stream offset like m_pos, not a count of bytes left.
    const std::optional<Header> h = parseHeader(p);
    if (!h) {
        skip();
        return true;
    }
    int length = h->length;
    if (m_locked && m_pos == m_expect && sameStream(*h, m_lockHeader)) {
        if (m_pos + length > avail) {
            if (!m_finished)
                return false;
            // Only the stored length shrinks; header.length keeps the declared size, and m_pos
            // stops at avail.
            length = int(avail - m_pos); // the stream ends inside this frame
        }
        accept(*h, length);
        return true;
    }

    // Cleared even when more bytes are needed, so the retry also demands a following header.
    m_locked = false;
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
    accept(*h, length);
    return true;
}

void FrameScanner::accept(const Header &header, int length)
{
    Frame frame;
    frame.offset = m_pos;
    frame.length = length;
    frame.header = header;
    // Copied before m_pos advances, since at(m_pos) must still point to this frame.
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
    // Starting one byte on guarantees progress when the rejected candidate itself begins with
    // 0xFF.
    const qint64 from = m_pos + 1;
    if (from >= avail) {
        m_pos = avail;
        return;
    }
    const void *hit = std::memchr(at(from), 0xFF, size_t(avail - from));
    m_pos = hit ? from + (static_cast<const uchar *>(hit) - at(from)) : avail;
}

} // namespace AdtsFrame
