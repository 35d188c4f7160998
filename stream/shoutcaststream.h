#pragma once

#include "stream/chunkeddecoder.h"
#include "stream/headerreader.h"
#include "stream/headerverdict.h"
#include "stream/metadatainterleaver.h"
#include "stream/receivebuffer.h"
#include "stream/stationstream.h"
#include "stream/stationtext.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <memory>

namespace Ogg
{
class Reader;
}
class QSslSocket;
class QTcpSocket;

// Receives one ICY (SHOUTcast) MP3 stream: connects (over TLS for https), requests the stream
// with interleaved metadata, judges the response header, then hands out the audio runs
// (newFrame) and the song titles (titleChanged). Every step is published through changedState.
// Receivers may close() the stream inside any of its signals but must delete it with
// deleteLater().
class ShoutCastStream final : public StationStream
{
    Q_OBJECT

public:
    // Header bytes accepted without the blank line that ends the header.
    static constexpr qint64 MaxHeaderBytes = HeaderReader::MaxBytes;
    // Largest audio run between two metadata blocks that is buffered whole.
    static constexpr qint64 MaxMetaInt = 1024 * 1024;
    // Redirects followed in the life of one stream.
    static constexpr int MaxRedirects = 3;

    // Uses a socket of its own: plain TCP, and TLS from the first https address on.
    ShoutCastStream();
    // Uses the given socket (which must be unconnected) in place of a socket of its own and
    // takes it over; lets a caller observe or shape the transport. https addresses need a
    // QSslSocket here; with any other socket they end in Stopped without connecting.
    explicit ShoutCastStream(QTcpSocket *socket);
    ~ShoutCastStream() override;

    void connectToUrl(const QUrl &url) override;
    void close() override;

    // An "HTTP/1.0 200" or "HTTP/1.1 200" answer is judged like "ICY 200" when on; when off
    // (the default) it is refused, with a problem() when the option would have played it.
    void setAcceptHttp(bool accept) override { acceptHttp = accept; }
    bool acceptsHttp() const { return acceptHttp; }
    // AAC stations (audio/aac, audio/aacp, audio/x-aac) are played when on; when off (the
    // default) they are refused, with a problem() that names the option.
    void setAcceptAac(bool accept) override { acceptAac = accept; }
    // The accepted answer's audio is AAC in ADTS frames (else MP3); known from ReadingAudio on.
    bool isAac() const override { return aacAudio; }
    // Ogg Vorbis and Opus stations are played when on; when off (the default) they are
    // refused, with a problem() that names the codec and the option.
    void setAcceptOgg(bool accept) override { acceptOgg = accept; }
    // The accepted answer's audio is Ogg: newFrame hands out whole pages (checksums checked,
    // bytes between pages left out), and each chain's header pages only once its comments
    // are read, after the chain's title (ARTIST - TITLE) went out through titleChanged.
    bool isOgg() const override { return oggPages != nullptr; }

    // The character set of the station's titles and name (see decodeStationText); empty,
    // the default, reads UTF-8 or Latin-1 by the bytes. Applies from the next title.
    void setTitleEncoding(const QByteArray &encoding) override { titleEncoding = encoding; }

    // While paused nothing more is read from the socket, so its capped read buffer, the
    // kernel's buffer and TCP flow control hold the sender back, and no newFrame or
    // titleChanged goes out. Unpausing hands out what is buffered, in order, and then reads
    // the socket again, all inside this call; unpausing from inside one of the stream's own
    // signals lets the step that emitted it carry on instead.
    void setReadingPaused(bool paused) override;
    bool isReadingPaused() const override { return readingPaused; }

    // The address connected to (or last tried), after redirects.
    QUrl currentUrl() const override { return url; }
    // The station's own name ("icy-name") once its header was read; empty before.
    QString stationName() const override;
    // The picture address (StreamUrl, http or https only) that came with the last title;
    // empty when the station announced none.
    QUrl announcedArtwork() const override { return artwork; }

private slots:
    void socketHostFound();
    void socketConnected();
    void socketEncrypted();
    void socketConnectionClosed();
    void socketReadyRead();
    void socketBytesWritten(qint64);
    void socketError(QAbstractSocket::SocketError error);
    void socketSslErrors(const QList<QSslError> &errors);

private:
    Q_DISABLE_COPY(ShoutCastStream)

    void setState(State s);
    void sendRequest();
    // Reads and hands out until there is nothing more, the stream is paused, or it stopped.
    void run(bool bufferedFirst);
    qint64 readSocket();
    void process();
    bool readHeader();
    bool judgeHeader();
    bool checkBody();
    void interleave();
    void handOutAudio(const char *data, qint64 len);
    void handOutOgg(const char *data, qint64 len);
    bool deferPeerClose() const;
    void drainLater();
    void finishBody();
    void reportDeferredClose();
    bool isReadingBody() const { return state == ReadingAudio || state == ReadingMetadata; }

    HeaderReader headerReader;
    int redirects = 0;
    void attach(QTcpSocket *socket);

    QTcpSocket *socket = nullptr;
    QSslSocket *sslSocket = nullptr; // socket itself when it can speak TLS, else null
    // The socket is the stream's own choice, so an https address may replace it by a TLS one.
    bool ownSocket = false;
    QByteArray pendingRequest;
    qint64 pendingWritten = 0;
    QUrl url;
    State state = NotConnected;
    MetadataInterleaver interleaver;
    // Header bytes and the body as the interleave takes it.
    ReceiveBuffer buffer;
    // Chunked bodies: the bytes as received, before the chunk lines are removed.
    ReceiveBuffer wire;
    ChunkedDecoder chunks;
    bool chunkedBody = false;
    // Accepted, but the body's first bytes decide (see judgeBodyStart).
    HeaderVerdict::BodyCheck bodyCheck = HeaderVerdict::BodyCheck::None;
    // The Ogg check: the codec the content type named, for a body whose first page names none.
    QString oggFallbackCodec;
    bool acceptHttp = false;
    bool acceptAac = false;
    bool aacAudio = false;
    bool acceptOgg = false;
    // Ogg audio: its pages, and a new chain's pages held until its headers are read.
    std::unique_ptr<Ogg::Reader> oggPages;
    QByteArray oggHeld;
    bool oggHolding = false;
    // The title announced last, by a chain or an ICY block.
    QString oggLastTitle;
    QByteArray titleEncoding;
    QUrl artwork;
    bool readingPaused = false;
    bool processing = false;  // inside run(): bytes must not be appended under a newFrame
    bool readPending = false; // a readyRead came while processing
    // The station closed while bytes still waited; reported once they are handed out.
    bool peerClosed = false;
    bool peerClosedError = false;
    bool closingLocally = false;
    bool followingRedirect = false;
    bool shortBlockLogged = false;
};
