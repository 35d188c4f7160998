#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <deque>
#include <utility>

// The buffering half of a frame scanner for a byte stream of audio frames (MP3, ADTS): bytes
// fed in runs of any size wait until the format's scanner has decided about each header
// candidate; frames found wait until taken. Derived is the format's scanner: it decides about
// the candidate at m_pos in scanAt(p, avail), moving m_pos past a frame it accepts (appending
// it to m_found) or past bytes it skips, and returns false when it needs more bytes first.
template <typename Derived, typename Frame, int HeaderSize> class FrameScannerBase
{
public:
    void feed(const char *data, qint64 length)
    {
        if (length <= 0 || m_finished)
            return;
        m_buf.append(data, qsizetype(length));
        scan();
    }
    // No more bytes come; the format's scanner decides what a cut-off end becomes.
    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        scan();
    }

    // The next frame found, oldest first; false when none is waiting.
    bool next(Frame *frame)
    {
        if (m_found.empty())
            return false;
        *frame = std::move(m_found.front());
        m_found.pop_front();
        return true;
    }
    // Every frame that starts before this offset has been found (handed out or waiting).
    qint64 frontier() const { return m_pos; }
    qint64 bytesFed() const { return m_bufStart + m_buf.size(); }

protected:
    FrameScannerBase() = default;

    const uchar *at(qint64 offset) const
    {
        return reinterpret_cast<const uchar *>(m_buf.constData()) + (offset - m_bufStart);
    }

    bool m_finished = false;
    qint64 m_pos = 0;
    std::deque<Frame> m_found;

private:
    void scan()
    {
        for (;;) {
            const qint64 avail = bytesFed();
            if (m_pos + HeaderSize > avail) {
                if (m_finished)
                    m_pos = avail;
                break;
            }
            if (!static_cast<Derived *>(this)->scanAt(at(m_pos), avail))
                break;
        }
        // Bytes before the frontier are decided: the buffer keeps only what is not.
        if (m_pos > m_bufStart) {
            m_buf.remove(0, qsizetype(m_pos - m_bufStart));
            m_bufStart = m_pos;
        }
    }

    QByteArray m_buf;
    qint64 m_bufStart = 0;
};
