#include "stream/shoutcaststream.h"

#include "media/oggreader.h"
#include "stream/headerverdict.h"
#include "stream/shoutcastheader.h"
#include "stream/shoutcastrequest.h"

#include <QLoggingCategory>
#include <QScopedValueRollback>
#include <QSslError>
#include <QSslSocket>
#include <QTcpSocket>

// Off unless asked for (QT_LOGGING_RULES): the lines hold what stations send, raw headers too.
Q_LOGGING_CATEGORY(lcStream, "tunecatch.stream", QtInfoMsg)

namespace
{
// The socket takes at most this much from the system per read: a station that sends faster
// than we play is then held in the kernel's buffer and its flow control, not in ever larger
// fresh allocations of ours. It is also all a paused stream holds beyond its own buffer.
constexpr qint64 SocketReadLimit = 65536;
static_assert(ShoutCastStream::MaxMetaInt == HeaderVerdict::MaxMetaInt &&
                  ShoutCastStream::MaxRedirects == HeaderVerdict::MaxRedirects,
              "the stream announces the limits its header verdict applies");
} // namespace

// A plain socket until an https address asks for TLS: Qt's TLS backend and OpenSSL are loaded
// only by a station that needs them.
ShoutCastStream::ShoutCastStream() : ShoutCastStream(new QTcpSocket)
{
    ownSocket = true;
}

ShoutCastStream::ShoutCastStream(QTcpSocket *s)
{
    qRegisterMetaType<ShoutCastStream::State>("ShoutCastStream::State");
    attach(s);
    setState(NotConnected);
}

void ShoutCastStream::attach(QTcpSocket *s)
{
    socket = s;
    sslSocket = qobject_cast<QSslSocket *>(s);
    socket->setReadBufferSize(SocketReadLimit);
    connect(socket, &QTcpSocket::hostFound, this, &ShoutCastStream::socketHostFound);
    connect(socket, &QTcpSocket::connected, this, &ShoutCastStream::socketConnected);
    connect(socket, &QTcpSocket::disconnected, this, &ShoutCastStream::socketConnectionClosed);
    connect(socket, &QTcpSocket::readyRead, this, &ShoutCastStream::socketReadyRead);
    connect(socket, &QTcpSocket::errorOccurred, this, &ShoutCastStream::socketError);
    if (sslSocket) {
        connect(sslSocket, &QSslSocket::encrypted, this, &ShoutCastStream::socketEncrypted);
        connect(sslSocket, &QSslSocket::sslErrors, this, &ShoutCastStream::socketSslErrors);
    }
}

ShoutCastStream::~ShoutCastStream()
{
    // Nothing may reach receivers from here: the close below would otherwise report the
    // disconnection as Stopped.
    socket->disconnect(this);
    socket->close();
    // The destructor may run while the socket is still emitting one of its signals.
    socket->deleteLater();
}

void ShoutCastStream::connectToUrl(const QUrl &target)
{
    url = target;
    // Bytes left over from an earlier response (say the body of a redirect) must not be read
    // as the start of the next one.
    buffer.clear();
    wire.clear();
    chunks = ChunkedDecoder();
    chunkedBody = false;
    headerReader.reset();
    bodyCheck = HeaderVerdict::BodyCheck::None;
    shortBlockLogged = false;
    peerClosed = peerClosedError = false;
    closingLocally = false;
    if (!ShoutCastRequest::isSendable(url)) {
        qCDebug(lcStream, "ShoutCastStream: Address path holds a control character, not sent");
        setState(Stopped);
        return;
    }
    const bool encrypted = ShoutCastRequest::isEncrypted(url);
    if (encrypted && !sslSocket && ownSocket) {
        // The plain socket (closed, or never connected) makes way for one that speaks TLS.
        socket->disconnect(this);
        socket->close();
        socket->deleteLater();
        attach(new QSslSocket);
    }
    if (encrypted && !sslSocket) {
        qCDebug(lcStream, "ShoutCastStream: No TLS on this socket for an https address");
        setState(Stopped);
        return;
    }
    setState(Resolving);
    if (encrypted)
        sslSocket->connectToHostEncrypted(url.host(), ShoutCastRequest::port(url),
                                          QIODevice::ReadWrite);
    else
        socket->connectToHost(url.host(), ShoutCastRequest::port(url), QIODevice::ReadWrite);
}

void ShoutCastStream::close()
{
    // Our own close ends the stream at once, whatever still waits.
    closingLocally = true;
    peerClosed = peerClosedError = false;
    socket->close();
}

void ShoutCastStream::setReadingPaused(bool paused)
{
    if (readingPaused == paused)
        return;
    readingPaused = paused;
    if (!paused && !processing)
        run(true);
}

void ShoutCastStream::setState(State s)
{
    if (s == Playing) {
        const ShoutCastHeader &header = headerReader.header();
        qCDebug(lcStream).noquote()
            << QStringLiteral("Playing %1 (%2) at %3 kbps")
                   .arg(withoutControls(header.name()), withoutControls(header.genre()),
                        QString::number(header.bitrate()));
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
    // Over TLS the request waits for the handshake, so that it never leaves unencrypted.
    if (sslSocket && sslSocket->mode() != QSslSocket::UnencryptedMode && !sslSocket->isEncrypted())
        return;
    sendRequest();
}

void ShoutCastStream::socketEncrypted()
{
    // Only the handshake that follows a connection sends the request; a receiver may have
    // closed the stream at Connected.
    if (state == Connected)
        sendRequest();
}

void ShoutCastStream::sendRequest()
{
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
    interleaver.restart(0);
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
    // The close of a connection left for a redirect is not the end of the stream.
    if (followingRedirect)
        return;
    if (deferPeerClose()) {
        peerClosed = true;
        drainLater();
        return;
    }
    finishBody();
    setState(Stopped);
}

// The station closed: the audio of the interval it was sending when it closed goes out too,
// so that a recording that goes on after a reconnect loses none of it.
void ShoutCastStream::finishBody()
{
    if (closingLocally || !isReadingBody())
        return;
    const auto audio = [this](const char *data, qint64 len) { handOutAudio(data, len); };
    interleaver.finish(buffer, audio);
}

// Hands out what the socket still holds once the current step is done, when nothing else
// would (no readyRead comes after a close).
void ShoutCastStream::drainLater()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!processing && !readingPaused)
                run(false);
        },
        Qt::QueuedConnection);
}

// A station that closes while its last bytes still wait (reading is held back, or a step is
// running) ends only once they are handed out: closing the socket now would drop them.
bool ShoutCastStream::deferPeerClose() const
{
    return !closingLocally && isReadingBody() &&
           (readingPaused || processing || socket->bytesAvailable() > 0);
}

void ShoutCastStream::reportDeferredClose()
{
    if (!(peerClosed || peerClosedError) || readingPaused || socket->bytesAvailable() > 0)
        return;
    const bool error = peerClosedError;
    const bool closed = peerClosed;
    peerClosed = peerClosedError = false;
    finishBody();
    if (error)
        setState(ConnectFailed);
    if (closed)
        setState(Stopped);
}

void ShoutCastStream::socketReadyRead()
{
    if (processing) {
        // A receiver ran the event loop inside one of our signals; appending now could move
        // the bytes a newFrame is pointing at. The running step reads when it is done.
        readPending = true;
        return;
    }
    if (readingPaused)
        return;
    run(false);
}

void ShoutCastStream::run(bool bufferedFirst)
{
    QScopedValueRollback<bool> guard(processing, true);
    if (bufferedFirst)
        process();
    // Whatever the socket took in while we were paused raises no new readyRead: read it now.
    readPending = true;
    while (readPending && !readingPaused) {
        readPending = false;
        if (readSocket() > 0)
            emit dataArrived();
        process();
    }
    reportDeferredClose();
}

qint64 ShoutCastStream::readSocket()
{
    const qint64 available = socket->bytesAvailable();
    if (available <= 0)
        return 0;
    ReceiveBuffer &target = chunkedBody ? wire : buffer;
    char *tail = target.beginAppend(available);
    const qint64 got = socket->read(tail, available);
    target.finishAppend(got);
    return qMax<qint64>(0, got);
}

void ShoutCastStream::process()
{
    if (state == ReadingHeader && bodyCheck == HeaderVerdict::BodyCheck::None) {
        if (!readHeader() || !judgeHeader())
            return;
    }
    if (bodyCheck != HeaderVerdict::BodyCheck::None && !checkBody())
        return;
    if (!chunkedBody) {
        interleave();
        return;
    }
    if (isReadingBody()) {
        const ChunkedDecoder::Result r = chunks.decode(wire.data(), wire.size(), buffer);
        wire.consume(r.consumed);
    }
    // What was decoded before a bad chunk line or the last chunk still goes out.
    interleave();
    if (readingPaused || !isReadingBody())
        return;
    if (chunks.status() == ChunkedDecoder::Status::Error) {
        qCDebug(lcStream).noquote() << QStringLiteral("ShoutCastStream: Bad chunk line (%1)")
                                           .arg(QString::fromLatin1(chunks.error()));
        emit problem(tr("The station sent a damaged answer (a bad chunk line)."));
        setState(Stopped);
    } else if (chunks.status() == ChunkedDecoder::Status::Done) {
        qCDebug(lcStream, "ShoutCastStream: Chunked body ended");
        setState(Stopped);
    }
}

bool ShoutCastStream::readHeader()
{
    const HeaderReader::Result r = headerReader.read(buffer.data(), buffer.size());
    qCDebug(lcStream).noquote()
        << QStringLiteral("ShoutCastStream: Receiving header, %1 bytes").arg(r.lineBytes);
    qCDebug(lcStream).noquote() << QStringLiteral("ShoutCastStream: Receiving header\n") +
                                       QString::fromLatin1(buffer.data(), r.lineBytes);
    buffer.consume(r.consumed);
    if (r.status == HeaderReader::Status::TooLong) {
        qCDebug(lcStream).noquote()
            << QStringLiteral("ShoutCastStream: Header exceeds %1 bytes").arg(MaxHeaderBytes);
        setState(Stopped);
    }
    return r.status == HeaderReader::Status::Complete;
}

bool ShoutCastStream::judgeHeader()
{
    JudgeContext context;
    context.url = url;
    context.acceptHttp = acceptHttp;
    context.acceptAac = acceptAac;
    context.redirects = redirects;
    const HeaderVerdict verdict = ::judgeHeader(headerReader.header(), context);
    redirects = verdict.redirects;
    if (verdict.playing)
        setState(Playing);
    if (!verdict.debugLine.isEmpty())
        qCDebug(lcStream).noquote() << verdict.debugLine;

    switch (verdict.action) {
    case HeaderVerdict::Action::Accept:
        if (verdict.chunked) {
            // What followed the header is already chunk lines and payload.
            chunkedBody = true;
            wire.append(buffer.data(), buffer.size());
            buffer.consume(buffer.size());
        }
        interleaver.restart(verdict.metaInt);
        aacAudio = verdict.aac;
        oggPages.reset();
        oggHeld.clear();
        oggHolding = false;
        oggLastTitle.clear();
        bodyCheck = verdict.check;
        oggFallbackCodec = verdict.refusedCodec;
        if (bodyCheck == HeaderVerdict::BodyCheck::None)
            setState(ReadingAudio);
        return true;
    case HeaderVerdict::Action::Redirect: {
        {
            // abort() reports the disconnection at once and drops what was not written.
            QScopedValueRollback<bool> redirecting(followingRedirect, true);
            socket->abort();
        }
        connectToUrl(verdict.target);
        return false;
    }
    case HeaderVerdict::Action::Refuse:
        break;
    }
    if (verdict.pointToHttpOption)
        emit problem(tr("This station answers as a web server. To play it, turn on \"Play "
                        "stations that answer as web servers (Icecast)\" in the options."));
    if (verdict.pointToAacOption)
        emit problem(tr("This station sends AAC. To play it, turn on \"Play AAC and HLS "
                        "stations\" in the options."));
    if (verdict.pointToHlsOption)
        emit problem(hlsRefusedMessage());
    if (!verdict.refusedCodec.isEmpty())
        emit problem(
            tr("This station sends %1, which Tunecatch does not play.").arg(verdict.refusedCodec));
    setState(Stopped);
    return false;
}

// Looks at the body's first bytes for what the header left open. True once the body plays;
// false while more bytes are needed or when the stream ended here.
bool ShoutCastStream::checkBody()
{
    bool complete = false;
    if (chunkedBody) {
        const ChunkedDecoder::Result r = chunks.decode(wire.data(), wire.size(), buffer);
        wire.consume(r.consumed);
        complete = chunks.status() != ChunkedDecoder::Status::NeedMore;
    }
    const HeaderVerdict::BodyCheck check = bodyCheck;
    const QByteArrayView start(buffer.data(), buffer.size());
    if (check == HeaderVerdict::BodyCheck::Adts || check == HeaderVerdict::BodyCheck::Ogg) {
        // Ogg under a generic or Ogg content type is refused by the codec its first page names.
        const std::optional<QString> ogg =
            oggCodecAtStart(start.first(qMin(start.size(), BodyCheckBytes)),
                            complete || start.size() >= BodyCheckBytes);
        if (!ogg)
            return false;
        const QString codec = ogg->isEmpty() ? oggFallbackCodec : *ogg;
        if (!ogg->isEmpty() || check == HeaderVerdict::BodyCheck::Ogg) {
            bodyCheck = HeaderVerdict::BodyCheck::None;
            // The Ogg option plays Vorbis and Opus; anything else is refused by its name.
            if (acceptOgg && isPlayableOgg(*ogg)) {
                qCDebug(lcStream).noquote()
                    << QStringLiteral("ShoutCastStream: Body is %1, playing").arg(codec);
                oggPages = std::make_unique<Ogg::Reader>();
                setState(ReadingAudio);
                return state == ReadingAudio;
            }
            qCDebug(lcStream).noquote()
                << QStringLiteral("ShoutCastStream: Body is %1, refused")
                       .arg(codec.isEmpty() ? QStringLiteral("not Ogg") : codec);
            if (!codec.isEmpty())
                emit problem(
                    tr("This station sends %1, which Tunecatch does not play.").arg(codec));
            if (state != Stopped)
                setState(Stopped);
            return false;
        }
    }
    const BodyVerdict verdict = judgeBodyStart(check, start, complete);
    if (verdict == BodyVerdict::Undecided)
        return false;
    bodyCheck = HeaderVerdict::BodyCheck::None;
    if (check == HeaderVerdict::BodyCheck::Playlist) {
        if (verdict == BodyVerdict::Yes) {
            qCDebug(lcStream, "ShoutCastStream: The answer is an HLS playlist");
            emit playlistAnswer(url);
        } else {
            qCDebug(lcStream, "ShoutCastStream: Playlist type without a playlist, refused");
        }
        if (state != Stopped)
            setState(Stopped);
        return false;
    }
    if (verdict == BodyVerdict::No) {
        qCDebug(lcStream, "ShoutCastStream: No ADTS frames under a generic content type");
        setState(Stopped);
        return false;
    }
    qCDebug(lcStream, "ShoutCastStream: ADTS frames under a generic content type, playing AAC");
    aacAudio = true;
    setState(ReadingAudio);
    return state == ReadingAudio;
}

QString ShoutCastStream::stationName() const
{
    // Header fields are kept as Latin-1, byte for byte.
    return decodeStationText(headerReader.header().name().toLatin1(), titleEncoding);
}

void ShoutCastStream::interleave()
{
    const auto audio = [this](const char *data, qint64 len) { handOutAudio(data, len); };
    const auto title = [this](const QString &) {
        // The interleaver reads blocks as Latin-1, which keeps every byte; the title is
        // decoded from those bytes by the station's character set.
        const std::optional<MetadataTitle> read =
            readMetadataTitle(interleaver.lastMetadata().toLatin1(), titleEncoding);
        if (!read)
            return;
        // An Ogg station that sends ICY titles too announces each song twice: once is enough.
        if (oggPages && read->title == oggLastTitle)
            return;
        oggLastTitle = read->title;
        artwork = read->artwork;
        emit titleChanged(read->title);
    };
    while (isReadingBody() && !readingPaused) {
        const MetadataInterleaver::Status status = interleaver.step(buffer, audio, title);
        if (status == MetadataInterleaver::Status::NeedMore) {
            if (interleaver.phase() == MetadataInterleaver::Phase::Metadata && !buffer.isEmpty() &&
                !shortBlockLogged) {
                shortBlockLogged = true;
                qCDebug(lcStream).noquote()
                    << QStringLiteral("ShoutCastStream: Waiting for metadata, %1 bytes present, "
                                      "metadata size %2")
                           .arg(buffer.size() - 1)
                           .arg(16 * int(static_cast<unsigned char>(buffer.data()[0])));
            }
            break;
        }
        if (interleaver.metaInt() <= 0)
            continue;
        if (status == MetadataInterleaver::Status::Metadata)
            shortBlockLogged = false;
        setState(status == MetadataInterleaver::Status::Audio ? ReadingMetadata : ReadingAudio);
    }
}

void ShoutCastStream::handOutAudio(const char *data, qint64 len)
{
    if (oggPages)
        handOutOgg(data, len);
    else
        emit newFrame(data, len);
}

// Pages go out whole, one run each. A chain's pages wait until its headers are complete, so
// that its title is announced before its first byte: a recorder then starts the song's file
// exactly at the chain. Headers that never complete (or grow past what a reader takes) let
// their pages go on untitled.
void ShoutCastStream::handOutOgg(const char *data, qint64 len)
{
    constexpr qint64 MaxHeld = Ogg::Reader::maxHeaderBytes + 65536;
    const auto release = [this] {
        oggHolding = false;
        const QByteArray held = std::exchange(oggHeld, QByteArray());
        if (!held.isEmpty())
            emit newFrame(held.constData(), held.size());
    };
    oggPages->feed(data, len);
    Ogg::Reader::Item item;
    while (isReadingBody() && oggPages && oggPages->next(item)) {
        switch (item.kind) {
        case Ogg::Reader::Item::Kind::ChainBegins:
            release();
            oggHolding = true;
            break;
        case Ogg::Reader::Item::Kind::ChainReady: {
            const QByteArray text = Ogg::announcedTitle(item.chain);
            const QString title = decodeStationText(text, titleEncoding);
            if (!title.isEmpty() && title != oggLastTitle) {
                oggLastTitle = title;
                artwork = QUrl();
                emit titleChanged(title);
            }
            if (isReadingBody())
                release();
            break;
        }
        case Ogg::Reader::Item::Kind::Page:
            if (!oggHolding) {
                emit newFrame(item.bytes.constData(), item.bytes.size());
                break;
            }
            oggHeld += item.bytes;
            if (oggHeld.size() > MaxHeld)
                release();
            break;
        case Ogg::Reader::Item::Kind::AudioPacket:
            break;
        }
    }
}

void ShoutCastStream::socketError(QAbstractSocket::SocketError error)
{
    if (followingRedirect)
        return;
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        qCDebug(lcStream, "ShoutCastStream: Error Connection Refused");
        setState(ConnectFailed);
        break;
    case QAbstractSocket::RemoteHostClosedError:
        qCDebug(lcStream, "ShoutCastStream: Error Remote Host Closed The Connection");
        if (deferPeerClose()) {
            peerClosedError = true;
            drainLater();
            break;
        }
        finishBody();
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
    case QAbstractSocket::SslHandshakeFailedError:
        qCDebug(lcStream).noquote() << QStringLiteral("ShoutCastStream: TLS handshake failed: %1")
                                           .arg(socket->errorString());
        setState(Stopped);
        break;
    default:
        setState(Stopped);
        break;
    }
}

void ShoutCastStream::socketSslErrors(const QList<QSslError> &errors)
{
    // Never ignored: the socket refuses the handshake after this signal and reports it as an
    // error, which stops the stream. Here the user only learns why.
    QStringList reasons;
    for (const QSslError &error : errors)
        reasons << error.errorString();
    qCDebug(lcStream).noquote() << QStringLiteral("ShoutCastStream: Certificate error: %1")
                                       .arg(reasons.join(QStringLiteral("; ")));
    emit problem(
        tr("The station's certificate was refused: %1").arg(reasons.join(QStringLiteral("; "))));
}
