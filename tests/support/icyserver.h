#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

// A stream server on 127.0.0.1 that answers every connection with a scripted header and
// body, sent in chunks of chunkSize bytes every intervalMs milliseconds, so that the client
// sees many reads and the event loop runs between them.
class IcyServer : public QObject
{
    Q_OBJECT

public:
    // One interval of the body: metaint audio bytes followed by a metadata block holding
    // the given text (none: a zero length byte).
    struct Interval {
        QByteArray audio;
        QByteArray metadata;
    };

    explicit IcyServer(QObject *parent = nullptr);
    ~IcyServer() override;

    quint16 port() const { return server.serverPort(); }
    QString url() const;

    // "ICY 200 OK" with icy-metaint, content type audio/mpeg and the given name.
    static QByteArray icyHeader(int metaInt, const QByteArray &contentType = "audio/mpeg");
    // Body bytes for the intervals; the metadata text is padded with NUL bytes to a
    // multiple of 16.
    static QByteArray body(const QList<Interval> &intervals);
    // Cuts audio into metaInt runs; titles[i], when set, goes into the block after run i.
    static QList<Interval> split(const QByteArray &audio, int metaInt,
                                 const QMap<int, QByteArray> &titles);
    static QByteArray titleBlock(const QByteArray &title);

    void setResponse(const QByteArray &header, const QByteArray &body);
    void setPacing(int chunkSize, int intervalMs);
    // More bytes for the connection, sent after what was set before (the connection stays).
    void sendAlso(const QByteArray &bytes);
    // Close the connection once everything is sent (default: keep it open).
    void setCloseWhenDone(bool close) { closeWhenDone = close; }

    // What one connection gets: these bytes, then a close or silence with the connection
    // kept open.
    struct Reply {
        QByteArray bytes;
        bool close = false;
    };
    // Connection n (from 0) gets replies[n], every later one the last reply; replaces
    // setResponse and setCloseWhenDone.
    void setReplies(const QList<Reply> &replies);

    QList<QByteArray> requests;
    int connections = 0;
    qint64 bytesSent = 0;

signals:
    void finishedSending();

private:
    void accept();
    void sendMore();

    QTcpServer server;
    QByteArray response;
    QList<Reply> replies;
    QPointer<QTcpSocket> client;
    QTimer pacer;
    int chunkSize = 16384;
    bool closeWhenDone = false;
    qsizetype sent = 0;
};

// A stream server on an ephemeral loopback port for the protocol's edge cases. Each
// connection's request is collected; when it is complete, respond(index, request) gives the
// bytes to send at once (if any), and the test drives the rest through the peer socket.
class ScriptedServer final : public QObject
{
public:
    ScriptedServer()
    {
        listening = server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *peer = server.nextPendingConnection()) {
                const int index = int(peers.size());
                peers << peer;
                requests << QByteArray();
                connect(peer, &QTcpSocket::readyRead, this, [this, peer, index] {
                    const bool complete = requests[index].contains("\r\n\r\n");
                    requests[index] += peer->readAll();
                    if (!complete && requests[index].contains("\r\n\r\n") && respond) {
                        const QByteArray reply = respond(index, requests[index]);
                        if (!reply.isEmpty())
                            peer->write(reply);
                    }
                });
            }
        });
    }

    QUrl url(const QString &path = QStringLiteral("/")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    }

    // The peer of connection index once its whole request arrived; null after timeoutMs.
    QTcpSocket *waitForRequest(int index = 0, int timeoutMs = 5000)
    {
        if (!QTest::qWaitFor(
                [&] { return peers.size() > index && requests[index].contains("\r\n\r\n"); },
                timeoutMs))
            return nullptr;
        return peers[index];
    }

    QTcpServer server;
    bool listening = false;
    QList<QPointer<QTcpSocket>> peers;
    QList<QByteArray> requests;
    std::function<QByteArray(int, const QByteArray &)> respond;
};
