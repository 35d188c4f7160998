#pragma once

#include "stream/receivebuffer.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QTcpSocket;
class ShoutCastHeader;

// Receives one ICY (SHOUTcast) MP3 stream: connects, requests the stream with interleaved
// metadata, judges the response header, then hands out the audio runs (newFrame) and the song
// titles (titleChanged). Every step is published through changedState. Receivers may close()
// the stream inside any of its signals but must delete it with deleteLater().
class ShoutCastStream final : public QObject
{
    Q_OBJECT

public:
    enum State {
        NotConnected = 0,
        Resolving = 1,
        Connecting = 2,
        ResolveFailed = 3,
        ConnectFailed = 4,
        Connected = 5,
        SendingRequest = 6,
        ReadingHeader = 7,
        Playing = 8,
        ReadingAudio = 9,
        ReadingMetadata = 10,
        Stopped = 11,
    };
    Q_ENUM(State)

    // Header bytes accepted without the blank line that ends the header.
    static constexpr qint64 MaxHeaderBytes = 64 * 1024;
    // Largest audio run between two metadata blocks that is buffered whole.
    static constexpr qint64 MaxMetaInt = 1024 * 1024;

    ShoutCastStream();
    // Uses the given socket (which must be unconnected) in place of a socket of its own and
    // takes it over; lets a caller observe or shape the transport.
    explicit ShoutCastStream(QTcpSocket *socket);
    ~ShoutCastStream() override;

    void connectToUrl(const QUrl &url);
    void close();

signals:
    void titleChanged(QString title);
    void changedState(ShoutCastStream::State newstate);
    void newFrame(const char *data, qint64 len);

private slots:
    void socketHostFound();
    void socketConnected();
    void socketConnectionClosed();
    void socketReadyRead();
    void socketBytesWritten(qint64);
    void socketError(QAbstractSocket::SocketError error);

private:
    Q_DISABLE_COPY(ShoutCastStream)

    void setState(State s);
    bool readHeader();
    bool judgeHeader();
    void interleave();
    bool readMetadata();
    bool isReadingBody() const { return state == ReadingAudio || state == ReadingMetadata; }

    ShoutCastHeader *header;
    int redirects = 0;
    QTcpSocket *socket;
    QByteArray pendingRequest;
    qint64 pendingWritten = 0;
    QUrl url;
    qint64 metaInt = 0;
    State state = NotConnected;
    QString lastMetadata;
    ReceiveBuffer buffer;
    qint64 headerBytes = 0;
};
