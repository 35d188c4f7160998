/*
 * Plays a scripted answer over loopback in small timed pieces. accept() takes a peer, picks its
 * reply and waits for the blank line that ends the request; then pacer calls sendMore() until sent
 * reaches the end of response. Those two and client describe one connection at a time, so a new
 * peer replaces the one before.
 */
#include "tests/support/icyserver.h"

#include <QMap>
#include <QTcpSocket>

IcyServer::IcyServer(QObject *parent) : QObject(parent)
{
    // Port 0 lets the system pick a free port, which url() then reports.
    server.listen(QHostAddress::LocalHost, 0);
    connect(&server, &QTcpServer::newConnection, this, &IcyServer::accept);
    pacer.setInterval(2);
    connect(&pacer, &QTimer::timeout, this, &IcyServer::sendMore);
}

IcyServer::~IcyServer()
{
    if (client)
        client->abort();
}

QString IcyServer::url() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

QByteArray IcyServer::icyHeader(int metaInt, const QByteArray &contentType)
{
    return "ICY 200 OK\r\nicy-name:Test Station\r\nicy-genre:Test\r\nicy-br:128\r\n"
           "content-type:" +
           contentType + "\r\nicy-metaint:" + QByteArray::number(metaInt) + "\r\n\r\n";
}

QByteArray IcyServer::titleBlock(const QByteArray &title)
{
    return "StreamTitle='" + title + "';StreamUrl='';";
}

QByteArray IcyServer::body(const QList<Interval> &intervals)
{
    QByteArray out;
    for (const Interval &interval : intervals) {
        out += interval.audio;
        // The length byte counts units of 16, rounded up: 33 bytes of text give (33 + 15) / 16 = 3
        // and 15 NULs of padding. Empty text gives 0 and no padding.
        const int blocks = int((interval.metadata.size() + 15) / 16);
        out += char(blocks);
        out += interval.metadata;
        out += QByteArray(blocks * 16 - interval.metadata.size(), '\0');
    }
    return out;
}

QList<IcyServer::Interval> IcyServer::split(const QByteArray &audio, int metaInt,
                                            const QMap<int, QByteArray> &titles)
{
    QList<Interval> intervals;
    // Only full runs are used: 10 bytes with metaInt 4 make two intervals and the last 2 bytes are
    // left out. metaInt must be above zero for the loop to advance.
    for (qsizetype at = 0, i = 0; at + metaInt <= audio.size(); at += metaInt, ++i)
        intervals.append({audio.mid(at, metaInt), titles.contains(int(i))
                                                      ? titleBlock(titles.value(int(i)))
                                                      : QByteArray()});
    return intervals;
}

void IcyServer::setResponse(const QByteArray &header, const QByteArray &bodyBytes)
{
    response = header + bodyBytes;
}

void IcyServer::setReplies(const QList<Reply> &list)
{
    replies = list;
}

void IcyServer::setPacing(int size, int intervalMs)
{
    chunkSize = size;
    pacer.setInterval(intervalMs);
}

void IcyServer::sendAlso(const QByteArray &bytes)
{
    response += bytes;
    // Before anything is sent, the request itself starts the pacer and finds the longer response.
    // Afterwards it may have stopped, so it is started again.
    if (client && sent > 0)
        pacer.start();
}

void IcyServer::accept()
{
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        ++connections;
        if (client)
            client->abort();
        client = socket;
        sent = 0;
        if (!replies.isEmpty()) {
            // connections is already incremented, so the first peer gets index 0. With two
            // replies, the third peer and later ones stay at index 1.
            const Reply &reply = replies.at(qMin<qsizetype>(connections - 1, replies.size() - 1));
            response = reply.bytes;
            closeWhenDone = reply.close;
        }
        // On the heap because two handlers share it across reads; it is freed when the socket is
        // destroyed.
        auto *request = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [request] { delete request; });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            request->append(socket->readAll());
            // Records a request once: later bytes find the pacer running or sent above zero, and a
            // replaced peer is no longer client.
            if (request->contains("\r\n\r\n") && socket == client && !pacer.isActive() &&
                sent == 0) {
                requests.append(*request);
                pacer.start();
            }
        });
    }
}

void IcyServer::sendMore()
{
    if (!client || client->state() != QAbstractSocket::ConnectedState) {
        pacer.stop();
        return;
    }
    // Keep the socket's own buffer small so that pacing is real.
    if (client->bytesToWrite() > chunkSize * 4)
        return;
    const qsizetype n = qMin<qsizetype>(chunkSize, response.size() - sent);
    if (n > 0) {
        client->write(response.constData() + sent, n);
        sent += n;
        bytesSent = sent;
    }
    // Also reached with nothing to send, so an empty response still finishes. disconnectFromHost()
    // lets bytes already written go out before it closes.
    if (sent >= response.size()) {
        pacer.stop();
        emit finishedSending();
        if (closeWhenDone)
            client->disconnectFromHost();
    }
}
