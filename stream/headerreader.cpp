#include "stream/headerreader.h"

#include <QByteArrayView>

HeaderReader::Result HeaderReader::read(const char *data, qint64 size)
{
    Result result;
    if (!data || size <= 0)
        return result;
    const int window = int(qMin(size, Window));
    const qint64 n = m_header.parse(data, window);
    result.lineBytes = n;
    result.consumed = n;
    m_headerBytes += n;
    const char *rest = data + n;
    const qint64 left = size - n;
    if (left >= 2 && rest[0] == '\r' && rest[1] == '\n') {
        result.consumed += 2;
        result.status = Status::Complete;
        return result;
    }

    // Lines that are still being consumed may lead to a blank line further on, unless that lies
    // beyond the limit; when nothing could be consumed the line at the front can never complete
    // in the window.
    if (m_headerBytes + left > MaxBytes) {
        const qint64 allowance = qMax<qint64>(0, MaxBytes - m_headerBytes);
        const QByteArrayView ahead(rest, qMin(left, allowance + 4));
        const bool endInReach = ahead.indexOf(QByteArrayView("\r\n\r\n")) >= 0;
        if (m_headerBytes > MaxBytes || n == 0 || !endInReach)
            result.status = Status::TooLong;
    }
    return result;
}

void HeaderReader::reset()
{
    m_header = ShoutCastHeader();
    m_headerBytes = 0;
}
