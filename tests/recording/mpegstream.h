#pragma once

// Builds small MPEG audio byte streams of made-up frames: real headers, payload bytes that
// never contain a sync byte, and junk in between, remembering where each frame starts.
#include <QByteArray>
#include <QList>

#include <initializer_list>

class MpegStream
{
public:
    // MPEG 1 layer III, 44.1 kHz, 128 kbit/s: 417 bytes, 418 padded.
    static QByteArray mpeg1L3(bool padded = false) { return header(0xFB, padded ? 0x92 : 0x90); }
    // MPEG 2 layer III, 22.05 kHz, 64 kbit/s: 208 bytes.
    static QByteArray mpeg2L3() { return header(0xF3, 0x80); }
    // MPEG 2.5 layer III, 8 kHz, 8 kbit/s: 72 bytes.
    static QByteArray mpeg25L3() { return header(0xE3, 0x18); }
    // MPEG 1 layer I, 32 kHz, 32 kbit/s: 48 bytes, 52 padded.
    static QByteArray mpeg1L1(bool padded = false) { return header(0xFF, padded ? 0x1A : 0x18); }
    // MPEG 1 layer III, 44.1 kHz, free format.
    static QByteArray freeL3(bool padded = false) { return header(0xFB, padded ? 0x02 : 0x00); }

    static QByteArray header(uchar b1, uchar b2, uchar b3 = 0x40)
    {
        QByteArray head(4, char(0xFF));
        head[1] = char(b1);
        head[2] = char(b2);
        head[3] = char(b3);
        return head;
    }

    // A frame with this header and length; the payload may be given (it is cut or filled up).
    MpegStream &frame(const QByteArray &head, int length, const QByteArray &payload = {})
    {
        m_starts.append(m_bytes.size());
        m_lengths.append(length);
        QByteArray body = payload.left(length - head.size());
        for (int i = int(body.size()); i < length - head.size(); ++i)
            body.append(char(0x20 + (m_bytes.size() + i) % 90));
        m_bytes += head + body;
        return *this;
    }
    MpegStream &frames(int count, const QByteArray &head, int length)
    {
        for (int i = 0; i < count; ++i)
            frame(head, length);
        return *this;
    }
    // Bytes that belong to no frame.
    MpegStream &junk(const QByteArray &bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    MpegStream &junk(int count)
    {
        for (int i = 0; i < count; ++i)
            m_bytes.append(char(0x41 + i % 26));
        return *this;
    }
    // Drops the last count bytes, leaving the last frame short.
    MpegStream &truncate(int count)
    {
        m_bytes.chop(count);
        m_lengths.last() -= count;
        return *this;
    }

    QByteArray bytes() const { return m_bytes; }
    QList<qint64> starts() const { return m_starts; }
    QList<int> lengths() const { return m_lengths; }
    qint64 start(int frame) const
    {
        return m_starts.at(frame < 0 ? m_starts.size() + frame : frame);
    }

private:
    QByteArray m_bytes;
    QList<qint64> m_starts;
    QList<int> m_lengths;
};
