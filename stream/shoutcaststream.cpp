#include "stream/shoutcaststream.h"

#include "stream/metadatainterleaver.h"
#include "stream/shoutcastheader.h"
#include "stream/shoutcastrequest.h"

#include <QByteArrayView>
#include <QLoggingCategory>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcStream, "tunecatch.stream")

namespace
{
// The header is examined through this many bytes of the buffer per read.
constexpr qint64 HeaderWindow = 4096;
// The socket takes at most this much from the system per read: a station that sends faster
// than we play is then held in the kernel's buffer and its flow control, not in ever larger
// fresh allocations of ours.
constexpr qint64 SocketReadLimit = 65536;
} // namespace

ShoutCastStream::ShoutCastStream() : ShoutCastStream(new QTcpSocket) {}

ShoutCastStream::ShoutCastStream(QTcpSocket *s) : header(new ShoutCastHeader), socket(s)
{
    qRegisterMetaType<ShoutCastStream::State>("ShoutCastStream::State");
    socket->setReadBufferSize(SocketReadLimit);
    connect(socket, &QTcpSocket::hostFound, this, &ShoutCastStream::socketHostFound);
    connect(socket, &QTcpSocket::connected, this, &ShoutCastStream::socketConnected);
    connect(socket, &QTcpSocket::disconnected, this, &ShoutCastStream::socketConnectionClosed);
    connect(socket, &QTcpSocket::readyRead, this, &ShoutCastStream::socketReadyRead);
    connect(socket, &QTcpSocket::errorOccurred, this, &ShoutCastStream::socketError);
    setState(NotConnected);
}

ShoutCastStream::~ShoutCastStream()
{
    delete header;
    header = nullptr;
    socket->close();
    socket->disconnect(this);
    // The destructor may run while the socket is still emitting one of its signals.
    socket->deleteLater();
}

void ShoutCastStream::connectToUrl(const QUrl &target)
{
    url = target;
    // Bytes left over from an earlier response (say the body of a redirect) must not be read
    // as the start of the next one.
    buffer.clear();
    headerBytes = 0;
    setState(Resolving);
    socket->connectToHost(url.host(), quint16(url.port(80)), QIODevice::ReadWrite);
}

void ShoutCastStream::close()
{
    socket->close();
}

void ShoutCastStream::setState(State s)
{
    if (s == Playing) {
        qCDebug(lcStream).noquote()
            << QStringLiteral("Playing %1 (%2) at %3 kbps")
                   .arg(header->name(), header->genre(), QString::number(header->bitrate()));
    } else if (s == Stopped) {
        socket->close();
    }
    state = s;
    emit changedState(s);
}

void ShoutCastStream::socketHostFound()
{
    setState(Connecting);
}

void ShoutCastStream::socketConnected()
{
    setState(Connected);
    const ShoutCastRequest request(url);
    const qint64 written = socket->write(request.bytes.constData(), request.bytes.size());
    if (written < 0) {
        qCDebug(lcStream, "ShoutCastStream: Error Sending Request");
        setState(Stopped);
    } else if (written == request.bytes.size()) {
        setState(ReadingHeader);
    } else {
        pendingRequest = request.bytes.mid(written);
        pendingWritten = 0;
        connect(socket, &QTcpSocket::bytesWritten, this, &ShoutCastStream::socketBytesWritten);
        setState(SendingRequest);
    }
    metaInt = 0;
}

void ShoutCastStream::socketBytesWritten(qint64)
{
    if (pendingRequest.isEmpty())
        return;
    const qint64 written = socket->write(pendingRequest.constData() + pendingWritten,
                                         pendingRequest.size() - pendingWritten);
    if (written < 0) {
        pendingRequest.clear();
        disconnect(socket, &QTcpSocket::bytesWritten, this, &ShoutCastStream::socketBytesWritten);
        qCDebug(lcStream, "ShoutCastStream: Error Sending Request");
        setState(Stopped);
        return;
    }
    pendingWritten += written;
    if (pendingWritten == pendingRequest.size()) {
        pendingRequest.clear();
        disconnect(socket, &QTcpSocket::bytesWritten, this, &ShoutCastStream::socketBytesWritten);
        setState(ReadingHeader);
    }
}

void ShoutCastStream::socketConnectionClosed()
{
    setState(Stopped);
}

void ShoutCastStream::socketReadyRead()
{
    const qint64 available = socket->bytesAvailable();
    if (available > 0) {
        char *tail = buffer.beginAppend(available);
        buffer.finishAppend(socket->read(tail, available));
    }
    if (state == ReadingHeader && readHeader()) {
        if (!judgeHeader())
            return;
    }
    interleave();
}

bool ShoutCastStream::readHeader()
{
    const int window = int(qMin(buffer.size(), HeaderWindow));
    const int n = header->parse(buffer.data(), window);
    qCDebug(lcStream).noquote()
        << QStringLiteral("ShoutCastStream: Receiving header, %1 bytes").arg(n);
    qCDebug(lcStream).noquote() << QStringLiteral("ShoutCastStream: Receiving header\n") +
                                       QString::fromLatin1(buffer.data(), n);
    buffer.consume(n);
    headerBytes += n;
    if (buffer.size() >= 2 && buffer.data()[0] == '\r' && buffer.data()[1] == '\n') {
        buffer.consume(2);
        return true;
    }

    // A header that never ends would otherwise be buffered without bound. Lines that are still
    // being consumed may lead to a blank line further on, unless that lies beyond the limit;
    // when nothing could be consumed the line at the front can never complete in the window.
    if (headerBytes + buffer.size() > MaxHeaderBytes) {
        const qint64 allowance = qMax<qint64>(0, MaxHeaderBytes - headerBytes);
        const QByteArrayView ahead(buffer.data(), qMin(buffer.size(), allowance + 4));
        const bool endInReach = ahead.indexOf(QByteArrayView("\r\n\r\n")) >= 0;
        if (headerBytes > MaxHeaderBytes || n == 0 || !endInReach) {
            qCDebug(lcStream).noquote()
                << QStringLiteral("ShoutCastStream: Header exceeds %1 bytes").arg(MaxHeaderBytes);
            setState(Stopped);
        }
    }
    return false;
}

bool ShoutCastStream::judgeHeader()
{
    if (header->isIcy() && header->statusCode() == 200) {
        setState(Playing);
        metaInt = header->metaInt();
        if (header->contentType() != QLatin1String("audio/mpeg")) {
            setState(Stopped);
            return false;
        }
        if (metaInt > MaxMetaInt) {
            qCDebug(lcStream).noquote()
                << QStringLiteral("ShoutCastStream: icy-metaint %1 too large").arg(metaInt);
            setState(Stopped);
            return false;
        }
        if (metaInt <= 0) {
            // Without an interval every byte would be taken as a metadata length; the body is
            // audio alone then.
            qCDebug(lcStream, "ShoutCastStream: No icy-metaint, playing without metadata");
            metaInt = 0;
        }
        setState(ReadingAudio);
        return true;
    }

    const int status = header->statusCode();
    if (status == 302 || status == 301) {
        ++redirects;
        if (redirects <= 3) {
            const QString location = header->fields.value(QStringLiteral("location"));
            const QUrl target = location.isEmpty() ? QUrl() : url.resolved(QUrl(location));
            if (!target.isValid() || target.host().isEmpty()) {
                qCDebug(lcStream).noquote()
                    << QStringLiteral("ShoutCastStream: Unusable redirect location \"%1\"")
                           .arg(location);
                setState(Stopped);
                return false;
            }
            socket->close();
            connectToUrl(target);
            return false;
        }
    }
    setState(Stopped);
    return false;
}

void ShoutCastStream::interleave()
{
    if (metaInt <= 0) {
        if (state == ReadingAudio && !buffer.isEmpty()) {
            const qint64 len = buffer.size();
            emit newFrame(buffer.data(), len);
            buffer.consume(len);
        }
        return;
    }
    while (isReadingBody() && MetadataInterleaver::ready(buffer, metaInt)) {
        if (state == ReadingMetadata) {
            if (readMetadata())
                setState(ReadingAudio);
        } else {
            emit newFrame(buffer.data(), metaInt);
            buffer.consume(metaInt);
            setState(ReadingMetadata);
        }
    }
}

bool ShoutCastStream::readMetadata()
{
    using MetadataInterleaver::Block;
    const Block block = MetadataInterleaver::takeBlock(buffer);
    if (block.result == Block::Truncated) {
        qCDebug(lcStream).noquote()
            << QStringLiteral("ShoutCastStream: Not enough data for metadata, %1 bytes present, "
                              "metadata size %2")
                   .arg(block.available)
                   .arg(block.size);
        setState(Stopped);
        return false;
    }
    if (block.result == Block::Text) {
        if (const auto title = MetadataInterleaver::changedTitle(block.text, lastMetadata))
            emit titleChanged(*title);
    }
    return true;
}

void ShoutCastStream::socketError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        qCDebug(lcStream, "ShoutCastStream: Error Connection Refused");
        setState(ConnectFailed);
        break;
    case QAbstractSocket::RemoteHostClosedError:
        qCDebug(lcStream, "ShoutCastStream: Error Remote Host Closed The Connection");
        setState(ConnectFailed);
        break;
    case QAbstractSocket::HostNotFoundError:
        qCDebug(lcStream, "ShoutCastStream: Error Host Not Found");
        setState(ResolveFailed);
        break;
    case QAbstractSocket::SocketTimeoutError:
        qCDebug(lcStream, "ShoutCastStream: Error Socket Timeout");
        setState(Stopped);
        break;
    default:
        setState(Stopped);
        break;
    }
}
