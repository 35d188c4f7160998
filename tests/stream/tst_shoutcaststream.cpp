#include "icybody.h"
#include "stream/shoutcastrequest.h"
#include "stream/shoutcaststream.h"
#include "tests/support/icyserver.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testcerts.h"
#include "tests/support/unresolvable.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <sys/socket.h>
#include <tuple>
#include <utility>

using State = ShoutCastStream::State;
using States = QList<ShoutCastStream::State>;

namespace
{

// Runs the event loop until pred holds or ms have passed; deferred deletes are delivered too.
template <typename Pred> bool waitUntil(Pred pred, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    QTimer tick;
    tick.start(20);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Counts the bytes that reach the stream: its own readyRead connection is made before the
// stream connects, so it runs just before the stream reads everything available. Can also
// take at most maxWrite bytes per write, as a congested socket would.
class CountingSocket final : public QTcpSocket
{
public:
    CountingSocket()
    {
        connect(this, &QTcpSocket::readyRead, this, [this] { received += bytesAvailable(); });
    }
    qint64 received = 0;
    qint64 maxWrite = -1;

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        return QTcpSocket::writeData(data, maxWrite < 0 ? len : qMin(len, maxWrite));
    }
};

// Collects the stream's debug lines instead of printing them; everything else goes on to the
// test framework.
class LogCapture final
{
public:
    LogCapture() : m_previous(qInstallMessageHandler(handle)) { s_current = this; }
    ~LogCapture()
    {
        s_current = nullptr;
        qInstallMessageHandler(m_previous);
    }
    Q_DISABLE_COPY(LogCapture)

    bool contains(const QString &prefix) const
    {
        for (const QString &line : lines)
            if (line.startsWith(prefix))
                return true;
        return false;
    }

    QStringList lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_current && context.category && qstrcmp(context.category, "tunecatch.stream") == 0) {
            s_current->lines << message;
            return;
        }
        if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, message);
    }
    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous;
};

// Everything a stream publishes.
struct Record {
    States after(State s) const
    {
        const qsizetype i = states.indexOf(s);
        return i < 0 ? States{} : states.mid(i + 1);
    }

    States states;
    QByteArray audio;
    QList<qint64> lengths;
    QStringList titles;
    QStringList problems;
    int arrivals = 0; // dataArrived
};

// Records a stream's signals; as the receiver's context it is safe to destroy first.
struct Recorder final : public QObject, Record {
    void attach(ShoutCastStream *stream)
    {
        connect(stream, &ShoutCastStream::changedState, this, [this](State s) { states << s; });
        connect(stream, &ShoutCastStream::newFrame, this, [this](const char *data, qint64 len) {
            audio.append(data, len);
            lengths << len;
        });
        connect(stream, &ShoutCastStream::titleChanged, this,
                [this](const QString &title) { titles << title; });
        connect(stream, &ShoutCastStream::problem, this,
                [this](const QString &message) { problems << message; });
        connect(stream, &ShoutCastStream::dataArrived, this, [this] { ++arrivals; });
    }
};

// Sends each piece only after the stream has read everything before it, so every piece is a
// read of its own.
bool sendPaced(QTcpSocket *peer, CountingSocket *client, const QList<QByteArray> &pieces)
{
    for (const QByteArray &piece : pieces) {
        if (piece.isEmpty())
            continue;
        const qint64 target = client->received + piece.size();
        peer->write(piece);
        if (!waitUntil([&] { return client->received >= target; }))
            return false;
    }
    return true;
}

struct Played {
    Record rec;
    QStringList log;
    QByteArray request;
    bool delivered = false;
};

// A stream on a counting socket, connected to a scripted server that has read its request.
struct ConnectedStream {
    ScriptedServer server;
    CountingSocket *socket = new CountingSocket; // owned by the stream
    ShoutCastStream stream{socket};
    Recorder rec;
    QTcpSocket *peer = nullptr;

    // Connects to PATH; false when no request arrived.
    bool connect(const QString &path = QStringLiteral("/"))
    {
        rec.attach(&stream);
        stream.connectToUrl(server.url(path));
        peer = server.waitForRequest();
        return peer != nullptr;
    }
};

// One connection: pieces sent paced, then the server closes and the stream must stop.
Played play(const QList<QByteArray> &pieces, const QString &path = QStringLiteral("/"),
            bool acceptHttp = false)
{
    Played result;
    LogCapture log;
    ConnectedStream c;
    c.stream.setAcceptHttp(acceptHttp);
    if (c.connect(path)) {
        result.delivered = sendPaced(c.peer, c.socket, pieces);
        c.peer->disconnectFromHost();
        waitUntil([&] { return c.rec.states.contains(ShoutCastStream::Stopped); });
        result.request = c.server.requests.value(0);
    }
    result.rec = c.rec;
    result.log = log.lines;
    return result;
}

const QByteArray fullHeader = QByteArrayLiteral("ICY 200 OK\r\n"
                                                "icy-notice1:<BR>hello<BR>\r\n"
                                                "icy-name:Test FM\r\n"
                                                "icy-genre:Rock\r\n"
                                                "content-type:audio/mpeg\r\n"
                                                "icy-pub:1\r\n"
                                                "icy-metaint:64\r\n"
                                                "icy-br:128\r\n"
                                                "\r\n");

const QList<QByteArray> texts{"StreamTitle='One';",
                              "",
                              "StreamTitle='One';",
                              "StreamTitle='Two';StreamUrl='';",
                              "StreamTitle='Two';StreamUrl='x';",
                              QByteArray(16, '\0')};
const QStringList titles{"One", "Two", "Two"};

QString describe(const QList<int> &cuts)
{
    QStringList s;
    for (int c : cuts)
        s << QString::number(c);
    return "cuts " + s.join(',');
}

} // namespace

class TestShoutCastStream : public QObject
{
    Q_OBJECT

    // nginx with a TLS listener whose certificate was issued by a CA made for this run.
    struct TlsPeer {
        QTemporaryDir dir;
        NginxServer nginx;
        QSslCertificate ca;
        quint16 tlsPort = 0;
        quint16 plainPort = 0;
        IcyBody body;
    };
    std::unique_ptr<TlsPeer> tls;
    QSslConfiguration originalTls;
    TlsPeer *tlsPeer();

private slots:
    void initTestCase();
    void cleanup();
    void metaObjectNames();
    void rawHeaderOnlyInDebugCategory();
    void accepted_data();
    void accepted();
    void headerSplitAtEveryByte();
    void bodySplitAtEveryByte();
    void bodyInOneByteReads();
    void rejected_data();
    void rejected();
    void withoutMetaInt_data();
    void withoutMetaInt();
    void stationText_data();
    void stationText();
    void oggIsNamed_data();
    void oggIsNamed();
    void encodingAppliesFromNextTitle();
    void blockSplitAcrossReads_data();
    void blockSplitAcrossReads();
    void redirects_data();
    void redirects();
    void deleteDuringRedirect();
    void controlCharacterInPath_data();
    void controlCharacterInPath();
    void httpAnswers_data();
    void httpAnswers();
    void chunkedBody_data();
    void chunkedBody();
    void pauseHoldsSenderBack();
    void closeWhilePausedKeepsTheTail();
    void pauseInsideNewFrame_data();
    void pauseInsideNewFrame();
    void https_data();
    void https();
    void httpsDefaultPort_data();
    void httpsDefaultPort();
    void socketErrors_data();
    void socketErrors();
    void remoteClose_data();
    void remoteClose();
    void headerNeverEnds_data();
    void headerNeverEnds();
    void longHeaderWithBodyPlays();
    void requestInPieces();
    void receiverClosesInNewFrame();
    void receiverStopsListening();
    void receiverActsInChangedState_data();
    void receiverActsInChangedState();
    void closeStops();
    void deleteWhileConnected();
};

void TestShoutCastStream::metaObjectNames()
{
    const QMetaObject &mo = ShoutCastStream::staticMetaObject;
    QVERIFY(mo.indexOfSignal("titleChanged(QString)") >= 0);
    QVERIFY(mo.indexOfSignal("changedState(StationStream::State)") >= 0);
    QVERIFY(mo.indexOfSignal("newFrame(const char*,qint64)") >= 0);
    ShoutCastStream stream;
    QVERIFY(QMetaType::fromName("ShoutCastStream::State").isValid());
    const QMetaMethod changed = mo.method(mo.indexOfSignal("changedState(StationStream::State)"));
    QCOMPARE(changed.parameterMetaType(0), QMetaType::fromType<ShoutCastStream::State>());
    QCOMPARE(QMetaEnum::fromType<ShoutCastStream::State>().valueToKey(11), "Stopped");
}

void TestShoutCastStream::accepted_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("playingLine");

    QTest::newRow("full header") << fullHeader << "/live"
                                 << "Playing Test FM (Rock) at 128 kbps";
    QTest::newRow("no name, genre or bitrate")
        << QByteArray("ICY 200 OK\r\ncontent-type:audio/mpeg\r\nicy-metaint:64\r\n\r\n") << "/"
        << "Playing  () at 0 kbps";
}

void TestShoutCastStream::accepted()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, path);
    QFETCH(QString, playingLine);

    const IcyBody body = makeIcyBody(64, texts);
    const Played p = play({header, body.bytes}, path);
    QVERIFY(p.delivered);

    QCOMPARE(p.request.left(p.request.indexOf("\r\n")), "GET " + path.toLatin1() + " HTTP/1.1");
    QVERIFY(p.request.endsWith("TE: trailers\r\nicy-metadata:1\r\n\r\n"));
    // The test server listens on a port of its own, which Host names.
    QVERIFY2(QRegularExpression(QStringLiteral("\r\nHost: 127\\.0\\.0\\.1:[1-9][0-9]*\r\n"))
                 .match(QString::fromLatin1(p.request))
                 .hasMatch(),
             p.request.constData());

    const States start{ShoutCastStream::Resolving, ShoutCastStream::Connecting,
                       ShoutCastStream::Connected, ShoutCastStream::ReadingHeader,
                       ShoutCastStream::Playing,   ShoutCastStream::ReadingAudio};
    QCOMPARE(p.rec.states.mid(0, start.size()), start);
    // Every interval switches the state, also when nothing else changes.
    const States body_states = p.rec.states.mid(start.size());
    const int runs = int(texts.size());
    for (int i = 0; i < 2 * runs; ++i)
        QCOMPARE(body_states.value(i),
                 i % 2 ? ShoutCastStream::ReadingAudio : ShoutCastStream::ReadingMetadata);
    QCOMPARE(p.rec.states.last(), ShoutCastStream::Stopped);
    QVERIFY(!body_states.mid(2 * runs).contains(ShoutCastStream::ReadingAudio));

    QCOMPARE(p.rec.audio, body.audioAtClose());
    QCOMPARE(p.rec.lengths, QList<qint64>(runs + 1, 64));
    QCOMPARE(p.rec.titles, titles);
    QVERIFY(p.log.contains(playingLine));
    QVERIFY(p.log.contains("ShoutCastStream: Receiving header, " +
                           QString::number(header.size() - 2) + " bytes"));
}

void TestShoutCastStream::headerSplitAtEveryByte()
{
    const IcyBody body = makeIcyBody(64, texts);
    for (int cut = 1; cut < fullHeader.size(); ++cut) {
        const Played p = play({fullHeader.left(cut), fullHeader.mid(cut) + body.bytes});
        const QString where = QString("header cut at %1").arg(cut);
        QVERIFY2(p.delivered, qPrintable(where));
        QVERIFY2(p.log.contains("Playing Test FM (Rock) at 128 kbps"), qPrintable(where));
        QVERIFY2(p.rec.audio == body.audioAtClose(), qPrintable(where));
        QVERIFY2(p.rec.titles == titles, qPrintable(where));
    }

    QList<QByteArray> bytes;
    for (char c : fullHeader)
        bytes << QByteArray(1, c);
    bytes << body.bytes;
    const Played p = play(bytes);
    QVERIFY(p.delivered);
    QVERIFY(p.log.contains("Playing Test FM (Rock) at 128 kbps"));
    QCOMPARE(p.rec.audio, body.audioAtClose());
}

void TestShoutCastStream::bodySplitAtEveryByte()
{
    const IcyBody body = makeIcyBody(64, texts);
    for (int cut = 0; cut <= body.bytes.size(); ++cut) {
        const QList<int> cuts{int(fullHeader.size()) + cut};
        const Played p = play(cutAt(fullHeader + body.bytes, cuts));
        QVERIFY2(p.delivered, qPrintable(describe(cuts)));
        QVERIFY2(p.rec.audio == body.audioAtClose(), qPrintable(describe(cuts)));
        QVERIFY2(p.rec.titles == titles, qPrintable(describe(cuts)));
        for (qint64 len : p.rec.lengths)
            QVERIFY2(len == 64, qPrintable(describe(cuts)));
    }
    QRandomGenerator random(3);
    for (int round = 0; round < 30; ++round) {
        QList<int> cuts;
        for (int at = int(random.bounded(200)); at < fullHeader.size() + body.bytes.size();
             at += 1 + int(random.bounded(120)))
            cuts << at;
        const Played p = play(cutAt(fullHeader + body.bytes, cuts));
        QVERIFY2(p.delivered, qPrintable(describe(cuts)));
        QVERIFY2(p.rec.audio == body.audioAtClose(), qPrintable(describe(cuts)));
        QVERIFY2(p.rec.titles == titles, qPrintable(describe(cuts)));
    }
}

void TestShoutCastStream::bodyInOneByteReads()
{
    // A larger interval, so that runs and blocks of every size cross many reads.
    const QByteArray header = "ICY 200 OK\r\ncontent-type:audio/mpeg\r\nicy-metaint:4100\r\n\r\n";
    const IcyBody body = makeIcyBody(
        4100, {QByteArray("StreamTitle='Long';") + QByteArray(4050, ' '), "", "StreamTitle='B';"});
    QList<QByteArray> pieces{header};
    for (int i = 0; i < body.bytes.size(); i += 7)
        pieces << body.bytes.mid(i, 7);
    const Played p = play(pieces);
    QVERIFY(p.delivered);
    QCOMPARE(p.rec.audio, body.audioAtClose());
    QCOMPARE(p.rec.titles, (QStringList{"Long", "B"}));
}

void TestShoutCastStream::rejected_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<States>("afterHeader");
    QTest::addColumn<QString>("logLine");

    const States twice{ShoutCastStream::Stopped, ShoutCastStream::Stopped};
    const States playingThenTwice{ShoutCastStream::Playing, ShoutCastStream::Stopped,
                                  ShoutCastStream::Stopped};
    QTest::newRow("ICY 200 with audio/aacp")
        << QByteArray("ICY 200 OK\r\ncontent-type:audio/aacp\r\nicy-metaint:64\r\n\r\n")
        << playingThenTwice << "Playing  () at 0 kbps";
    QTest::newRow("content type compared in full")
        << QByteArray("ICY 200 OK\r\ncontent-type:audio/mpeg; x=1\r\nicy-metaint:64\r\n\r\n")
        << playingThenTwice << "";
    QTest::newRow("ICY 200 without content type")
        << QByteArray("ICY 200 OK\r\nicy-metaint:64\r\n\r\n") << playingThenTwice << "";
    QTest::newRow("HTTP/1.0 200 with audio/mpeg")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nicy-metaint:64\r\n\r\n")
        << twice << "";
    QTest::newRow("ICY 404") << QByteArray("ICY 404 Resource Not Found\r\n\r\n") << twice << "";
    QTest::newRow("ICY 401") << QByteArray("ICY 401 Service Unavailable\r\n\r\n") << twice << "";
    QTest::newRow("no status line") << QByteArray("content-type:audio/mpeg\r\n\r\n") << twice << "";
    QTest::newRow("blank line at once") << QByteArray("\r\n") << twice << "";
    QTest::newRow("status line without a space") << QByteArray("HTTP/1.1\r\n\r\n") << twice << "";
    QTest::newRow("binary junk")
        << QByteArray("\x00\xff\xfe\r\x01\x02\r\nICY\x00 200\r\n\xe9\xe9:\r\n\r\n", 25) << twice
        << "";
    QTest::newRow("redirect without a location")
        << QByteArray("HTTP/1.1 302 Found\r\n\r\n") << twice
        << "ShoutCastStream: Unusable redirect location \"\"";
    QTest::newRow("unusable redirect location")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: http://[::1\r\n\r\n") << twice
        << "ShoutCastStream: Unusable redirect location \"http://[::1\"";
    QTest::newRow("huge icy-metaint")
        << QByteArray("ICY 200 OK\r\ncontent-type:audio/mpeg\r\nicy-metaint:2000000000\r\n\r\n")
        << playingThenTwice << "ShoutCastStream: icy-metaint 2000000000 too large";
}

// A rejected response ends in Stopped; while the socket is still connected, Stopped is
// reported twice (the close reports the disconnection inside the first report).
void TestShoutCastStream::rejected()
{
    QFETCH(QByteArray, header);
    QFETCH(States, afterHeader);
    QFETCH(QString, logLine);

    LogCapture log;
    ScriptedServer server;
    ShoutCastStream stream;
    Recorder rec;
    rec.attach(&stream);
    stream.connectToUrl(server.url());
    QPointer<QTcpSocket> peer = server.waitForRequest();
    QVERIFY(peer);
    peer->write(header + QByteArray(300, 'a'));
    QVERIFY(waitUntil([&] { return rec.states.contains(ShoutCastStream::Stopped); }));
    // Our side closed; once the server has seen that, nothing more can reach the stream.
    QVERIFY(waitUntil([&] { return !peer || peer->state() == QAbstractSocket::UnconnectedState; }));
    QCOMPARE(rec.after(ShoutCastStream::ReadingHeader), afterHeader);
    QVERIFY(rec.audio.isEmpty());
    if (!logLine.isEmpty())
        QVERIFY2(log.lines.contains(logLine), qPrintable(log.lines.join('\n')));
}

void TestShoutCastStream::stationText_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QUrl>("artwork");

    QTest::newRow("latin-1 as ever")
        << QByteArray() << QByteArray("Caf\xe9 FM")
        << QByteArray("StreamTitle='Gr\xfc\xdf"
                      "e';")
        << QStringLiteral("Café FM") << QStringLiteral("Grüße") << QUrl();
    QTest::newRow("utf-8 by its bytes")
        << QByteArray() << QByteArray("Caf\xc3\xa9 FM")
        << QByteArray("StreamTitle='\xe6\x9d\xb1\xe4\xba\xac - Gr\xc3\xbc\xc3\x9f"
                      "e';")
        << QStringLiteral("Café FM") << QStringLiteral("東京 - Grüße") << QUrl();
    QTest::newRow("windows-1251 chosen")
        << QByteArray("windows-1251") << QByteArray("\xd0\xe0\xe4\xe8\xee")
        << QByteArray("StreamTitle='\xca\xe8\xed\xee - \xcf\xe5\xf1\xed\xff';")
        << QStringLiteral("Радио") << QStringLiteral("Кино - Песня") << QUrl();
    QTest::newRow("controls in the name and the title")
        << QByteArray() << QByteArray("\x01\x07\x1b[31mred\x7f\x08")
        << QByteArray("StreamTitle='\r\t\x1b[2J - ctl\x85';") << QStringLiteral(" [31mred ")
        << QStringLiteral(" [2J - ctl") << QUrl();
    QTest::newRow("NUL inside the title")
        << QByteArray() << QByteArray("Test FM") << QByteArray("StreamTitle='Band\0- Song';", 26)
        << QStringLiteral("Test FM") << QStringLiteral("Band - Song") << QUrl();
    QTest::newRow("announced artwork")
        << QByteArray() << QByteArray("Test FM")
        << QByteArray("StreamTitle='A - B';StreamUrl='http://127.0.0.1:9/a.png';")
        << QStringLiteral("Test FM") << QStringLiteral("A - B")
        << QUrl(QStringLiteral("http://127.0.0.1:9/a.png"));
}

void TestShoutCastStream::stationText()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, block);
    QFETCH(QString, station);
    QFETCH(QString, title);
    QFETCH(QUrl, artwork);

    ConnectedStream c;
    c.stream.setTitleEncoding(encoding);
    QList<QUrl> announced;
    QObject::connect(&c.stream, &ShoutCastStream::titleChanged, &c.rec,
                     [&] { announced << c.stream.announcedArtwork(); });
    QVERIFY(c.connect());
    const IcyBody body = makeIcyBody(64, {block});
    c.peer->write("ICY 200 OK\r\nicy-name:" + name +
                  "\r\ncontent-type:audio/mpeg\r\nicy-metaint:64\r\n\r\n" + body.bytes);
    QVERIFY(waitUntil([&] { return !c.rec.titles.isEmpty(); }));
    QCOMPARE(c.rec.titles, QStringList{title});
    QCOMPARE(announced, QList<QUrl>{artwork});
    QCOMPARE(c.stream.stationName(), station);
}

namespace
{
// The first page of an Ogg stream whose first packet starts with head, and some more bytes.
QByteArray oggStart(const QByteArray &head)
{
    QByteArray page("OggS\0\x02", 6);
    page += QByteArray(20, '\0');
    page += char(1);
    page += char(head.size());
    return page + head + QByteArray(400, '\x21');
}
} // namespace

void TestShoutCastStream::oggIsNamed_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("acceptAac");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("problem");

    const QByteArray opus = oggStart(QByteArray("OpusHead\x01\x02\x38\x01", 12));
    const QByteArray vorbis = oggStart(QByteArray("\x01vorbis\0\0\0\0\x02", 12));
    const QString sends = QStringLiteral("This station sends %1, which Tunecatch does not play.");
    QTest::newRow("vorbis as octet-stream, AAC on")
        << QByteArray("application/octet-stream") << true << vorbis << sends.arg("Ogg Vorbis");
    QTest::newRow("vorbis as octet-stream, AAC off")
        << QByteArray("application/octet-stream") << false << vorbis << sends.arg("Ogg Vorbis");
    QTest::newRow("opus without a type") << QByteArray() << true << opus << sends.arg("Ogg Opus");
    QTest::newRow("opus as audio/ogg")
        << QByteArray("audio/ogg") << false << opus << sends.arg("Ogg Opus");
    QTest::newRow("vorbis as audio/ogg")
        << QByteArray("audio/ogg") << true << vorbis << sends.arg("Ogg Vorbis");
    QTest::newRow("audio/opus whose body says nothing")
        << QByteArray("audio/opus") << false << QByteArray(600, '\x21') << sends.arg("Ogg Opus");
    QTest::newRow("MP3 as octet-stream, AAC off: refused unnamed")
        << QByteArray("application/octet-stream") << false << QByteArray(600, '\x21') << QString();
}

// Ogg is never played; the user is told which codec it is, from its first page, whatever
// content type it came with.
void TestShoutCastStream::oggIsNamed()
{
    QFETCH(QByteArray, contentType);
    QFETCH(bool, acceptAac);
    QFETCH(QByteArray, body);
    QFETCH(QString, problem);

    ConnectedStream c;
    c.stream.setAcceptAac(acceptAac);
    QVERIFY(c.connect());
    const QByteArray type =
        contentType.isEmpty() ? QByteArray() : "content-type:" + contentType + "\r\n";
    // Sent in two pieces: the start of an Ogg page alone does not decide.
    const QByteArray first = "ICY 200 OK\r\n" + type + "\r\n" + body.first(10);
    c.peer->write(first);
    c.peer->flush();
    // The socket counts the bytes just before the stream reads them: once all of the first
    // piece arrived, the stream has read it and decided what it could.
    QVERIFY(waitUntil([&] { return c.socket->received >= first.size(); }));
    if (body.startsWith("OggS"))
        QVERIFY(!c.rec.states.contains(ShoutCastStream::Stopped));
    c.peer->write(body.sliced(10));
    QVERIFY(waitUntil([&] { return c.rec.states.contains(ShoutCastStream::Stopped); }));
    QCOMPARE(c.rec.problems, problem.isEmpty() ? QStringList() : QStringList{problem});
    QVERIFY(c.rec.audio.isEmpty());
}

void TestShoutCastStream::encodingAppliesFromNextTitle()
{
    ConnectedStream c;
    QObject::connect(&c.stream, &ShoutCastStream::titleChanged, &c.rec,
                     [&] { c.stream.setTitleEncoding("windows-1251"); });
    QVERIFY(c.connect());
    const IcyBody body =
        makeIcyBody(64, {"StreamTitle='\xca\xe8\xed\xee';", "StreamTitle='\xcf\xe5\xf1\xed\xff';"});
    c.peer->write(fullHeader + body.bytes);
    QVERIFY(waitUntil([&] { return c.rec.titles.size() == 2; }));
    QCOMPARE(c.rec.titles, (QStringList{QStringLiteral("Êèíî"), QStringLiteral("Песня")}));
}

void TestShoutCastStream::withoutMetaInt_data()
{
    QTest::addColumn<QByteArray>("metaIntLine");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("zero") << QByteArray("icy-metaint:0\r\n");
    QTest::newRow("negative") << QByteArray("icy-metaint:-5\r\n");
    QTest::newRow("not a number") << QByteArray("icy-metaint:lots\r\n");
    QTest::newRow("upper case key") << QByteArray("Icy-MetaInt:64\r\n");
}

// Without an interval the body is audio alone: each read goes out as it is, with no titles,
// even if the bytes look like metadata.
void TestShoutCastStream::withoutMetaInt()
{
    QFETCH(QByteArray, metaIntLine);
    const QByteArray header = "ICY 200 OK\r\ncontent-type:audio/mpeg\r\n" + metaIntLine + "\r\n";
    const IcyBody body = makeIcyBody(64, texts);
    const QList<QByteArray> pieces{header + body.bytes.left(100), body.bytes.mid(100, 250),
                                   body.bytes.mid(350)};
    const Played p = play(pieces);
    QVERIFY(p.delivered);
    QCOMPARE(p.rec.audio, body.bytes);
    QCOMPARE(p.rec.lengths, (QList<qint64>{100, 250, body.bytes.size() - 350}));
    QVERIFY(p.rec.titles.isEmpty());
    QVERIFY(!p.rec.states.contains(ShoutCastStream::ReadingMetadata));
}

void TestShoutCastStream::blockSplitAcrossReads_data()
{
    QTest::addColumn<int>("metaInt");
    QTest::addColumn<int>("blockBytes"); // of the block that arrive with its length byte
    QTest::newRow("interval 1, length byte alone") << 1 << 0;
    QTest::newRow("interval 1, 100 bytes of the block") << 1 << 100;
    QTest::newRow("interval 16, 17 bytes of the block") << 16 << 17;
    QTest::newRow("interval 1000, half the block") << 1000 << 2040;
    QTest::newRow("interval 4000, 4000 bytes of the block") << 4000 << 4000;
    QTest::newRow("interval 4080, one byte short") << 4080 << 4079;
}

// A metadata block may be longer than the interval and end in a later read than the one that
// brought its length byte. The stream waits for the rest instead of stopping a good station.
void TestShoutCastStream::blockSplitAcrossReads()
{
    QFETCH(int, metaInt);
    QFETCH(int, blockBytes);
    const QByteArray header =
        "ICY 200 OK\r\ncontent-type:audio/mpeg\r\nicy-metaint:" + QByteArray::number(metaInt) +
        "\r\n\r\n";
    const QByteArray longText = QByteArray("StreamTitle='Long';") + QByteArray(4061, ' ');
    const IcyBody body = makeIcyBody(metaInt, {longText, "", "StreamTitle='Next';"});
    const int cut = int(header.size()) + metaInt + 1 + blockBytes;
    const Played p = play(cutAt(header + body.bytes, {cut}));
    QVERIFY(p.delivered);
    QCOMPARE(p.rec.audio, body.audioAtClose());
    QCOMPARE(p.rec.titles, (QStringList{"Long", "Next"}));
    // Only the server's close ends the stream.
    QCOMPARE(p.rec.states.mid(p.rec.states.size() - 2),
             (States{ShoutCastStream::ConnectFailed, ShoutCastStream::Stopped}));
}

void TestShoutCastStream::redirects_data()
{
    QTest::addColumn<QStringList>("locations"); // one per redirecting connection; %1 = port
    QTest::addColumn<QByteArray>("redirectBody");
    QTest::addColumn<QStringList>("paths"); // request path of each connection
    QTest::addColumn<bool>("plays");

    QTest::newRow("302 absolute") << QStringList{"http://127.0.0.1:%1/next"} << QByteArray()
                                  << QStringList{"/start", "/next"} << true;
    QTest::newRow("301 relative to the root")
        << QStringList{"/other"} << QByteArray() << QStringList{"/start", "/other"} << true;
    QTest::newRow("relative to the path") << QStringList{"b/c", "../d"} << QByteArray()
                                          << QStringList{"/start", "/b/c", "/d"} << true;
    QTest::newRow("scheme-relative")
        << QStringList{"//127.0.0.1:%1/x"} << QByteArray() << QStringList{"/start", "/x"} << true;
    QTest::newRow("three redirects") << QStringList{"/1", "/2", "/3"} << QByteArray()
                                     << QStringList{"/start", "/1", "/2", "/3"} << true;
    QTest::newRow("fourth redirect stops") << QStringList{"/1", "/2", "/3", "/4"} << QByteArray()
                                           << QStringList{"/start", "/1", "/2", "/3"} << false;
    // The body of a redirect must not be read as the start of the next response.
    QTest::newRow("redirect body without line end")
        << QStringList{"/next"} << QByteArray("Moved") << QStringList{"/start", "/next"} << true;
    QTest::newRow("redirect body with a blank line")
        << QStringList{"/next"} << QByteArray("<p>moved</p>\r\n\r\n<p>x</p>")
        << QStringList{"/start", "/next"} << true;
    QTest::newRow("location with an encoded line break is not followed")
        << QStringList{"/a%0D%0AX-Injected:%201"} << QByteArray() << QStringList{"/start"} << false;
    QTest::newRow("location path sent encoded") << QStringList{"/my%20station"} << QByteArray()
                                                << QStringList{"/start", "/my%20station"} << true;
}

// A followed redirect is invisible to listeners but for its Resolving: no Stopped between the
// connections (a listener would take the stream for dead), and the target ends in Playing.
void TestShoutCastStream::redirects()
{
    QFETCH(QStringList, locations);
    QFETCH(QByteArray, redirectBody);
    QFETCH(QStringList, paths);
    QFETCH(bool, plays);

    ScriptedServer server;
    const IcyBody body = makeIcyBody(64, texts);
    server.respond = [&](int index, const QByteArray &) {
        if (index < locations.size()) {
            const QString location =
                QString(locations[index])
                    .replace("%1", QString::number(server.server.serverPort()));
            return QByteArray(index % 2 ? "HTTP/1.0 301 Moved Permanently\r\n"
                                        : "HTTP/1.1 302 Found\r\n") +
                   "Location: " + location.toLatin1() + "\r\n\r\n" + redirectBody;
        }
        return fullHeader + body.bytes;
    };
    LogCapture log;
    ShoutCastStream stream;
    Recorder rec;
    rec.attach(&stream);
    stream.connectToUrl(server.url("/start"));

    if (plays) {
        QVERIFY(waitUntil([&] { return rec.audio.size() == body.audio.size(); }));
        QCOMPARE(rec.audio, body.audio);
        QCOMPARE(rec.titles, titles);
        QVERIFY(!rec.states.contains(ShoutCastStream::Stopped));
        QCOMPARE(stream.currentUrl(), server.url(paths.last()));
    } else {
        QVERIFY(waitUntil([&] {
            return rec.states.size() >= 2 && rec.states.last() == ShoutCastStream::Stopped &&
                   server.requests.size() == paths.size();
        }));
        QVERIFY(!rec.states.contains(ShoutCastStream::Playing));
    }
    QStringList requested;
    for (const QByteArray &request : std::as_const(server.requests))
        requested << QString::fromLatin1(request.split(' ').value(1));
    QCOMPARE(requested, paths);

    // One connection after the other: Resolving ... ReadingHeader, then the next Resolving.
    const States connection{ShoutCastStream::Resolving, ShoutCastStream::Connecting,
                            ShoutCastStream::Connected, ShoutCastStream::ReadingHeader};
    States expected;
    for (int i = 0; i < paths.size(); ++i)
        expected += connection;
    if (plays)
        expected << ShoutCastStream::Playing << ShoutCastStream::ReadingAudio;
    QCOMPARE(rec.states.mid(0, expected.size()), expected);
    if (!plays) {
        // Refused once the last header has been read; nothing comes after.
        QVERIFY(!rec.states.mid(expected.size()).contains(ShoutCastStream::Resolving));
        QCOMPARE(rec.states.value(expected.size()), ShoutCastStream::Stopped);
    }
}

// The window deletes a stream it no longer wants, also while a redirect is being followed and
// the new host name is being looked up; the stream then says nothing more.
void TestShoutCastStream::deleteDuringRedirect()
{
    ScriptedServer server;
    server.respond = [&](int, const QByteArray &) {
        return QByteArray("HTTP/1.1 302 Found\r\nLocation: http://localhost:") +
               QByteArray::number(server.server.serverPort()) + "/next\r\n\r\n";
    };
    QPointer<ShoutCastStream> stream = new ShoutCastStream;
    Recorder rec;
    rec.attach(stream);
    int resolving = 0;
    QObject::connect(stream, &ShoutCastStream::changedState, stream, [&](State s) {
        if (s == ShoutCastStream::Resolving && ++resolving == 2)
            stream->deleteLater();
    });
    stream->connectToUrl(server.url("/start"));
    QVERIFY(waitUntil([&] { return stream.isNull(); }));
    QCOMPARE(resolving, 2);
    QCOMPARE(rec.states.last(), ShoutCastStream::Resolving);
    QVERIFY(!rec.states.contains(ShoutCastStream::Stopped));
    QVERIFY(!rec.states.contains(ShoutCastStream::Playing));
}

void TestShoutCastStream::controlCharacterInPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("CR LF") << "/live%0D%0AX-Injected:%201";
    QTest::newRow("LF alone") << "/live%0A";
    QTest::newRow("NUL") << "/live%00.mp3";
    QTest::newRow("DEL") << "/%7F";
}

// An address whose decoded path holds a control character is refused before any connection:
// a server would decode it back into request lines of the address's choosing.
void TestShoutCastStream::controlCharacterInPath()
{
    QFETCH(QString, path);
    LogCapture log;
    ScriptedServer server;
    auto *socket = new CountingSocket;
    ShoutCastStream stream(socket);
    Recorder rec;
    rec.attach(&stream);
    stream.connectToUrl(server.url(path));
    QCOMPARE(rec.states, States{ShoutCastStream::Stopped});
    QCOMPARE(socket->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(
        log.lines.contains("ShoutCastStream: Address path holds a control character, not sent"));
}

void TestShoutCastStream::httpAnswers_data()
{
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("acceptHttp");
    QTest::addColumn<States>("afterHeader"); // the first states after ReadingHeader
    QTest::addColumn<QString>("hint");       // the option a problem() names; empty: no problem

    const States plays{ShoutCastStream::Playing, ShoutCastStream::ReadingAudio,
                       ShoutCastStream::ReadingMetadata};
    const States refused{ShoutCastStream::Stopped, ShoutCastStream::Stopped};
    const States wrongType{ShoutCastStream::Playing, ShoutCastStream::Stopped,
                           ShoutCastStream::Stopped};
    const QByteArray mpeg = "audio/mpeg";
    QTest::newRow("ICY, option off")
        << QByteArray("ICY 200 OK") << mpeg << false << plays << QString();
    QTest::newRow("ICY, option on")
        << QByteArray("ICY 200 OK") << mpeg << true << plays << QString();
    QTest::newRow("HTTP/1.0, option off")
        << QByteArray("HTTP/1.0 200 OK") << mpeg << false << refused
        << QStringLiteral("Play stations that answer as web servers (Icecast)");
    QTest::newRow("HTTP/1.1, option off")
        << QByteArray("HTTP/1.1 200 OK") << mpeg << false << refused
        << QStringLiteral("Play stations that answer as web servers (Icecast)");
    QTest::newRow("HTTP/1.0, option on")
        << QByteArray("HTTP/1.0 200 OK") << mpeg << true << plays << QString();
    QTest::newRow("HTTP/1.1, option on")
        << QByteArray("HTTP/1.1 200 OK") << mpeg << true << plays << QString();
    QTest::newRow("HTTP/1.1 aacp, option on: same content-type rule, AAC option named")
        << QByteArray("HTTP/1.1 200 OK") << QByteArray("audio/aacp") << true << wrongType
        << QStringLiteral("Play AAC and HLS stations");
    QTest::newRow("HTTP/1.1 aacp, option off")
        << QByteArray("HTTP/1.1 200 OK") << QByteArray("audio/aacp") << false << refused
        << QString();
    QTest::newRow("HTTP/1.1 404, option on")
        << QByteArray("HTTP/1.1 404 Not Found") << mpeg << true << refused << QString();
    QTest::newRow("HTTP/2, option on")
        << QByteArray("HTTP/2 200") << mpeg << true << refused << QString();
}

// With the option on, an HTTP/1.x 200 answer is judged exactly as ICY 200; with it off it is
// refused as before, and the user is told which option would play it.
void TestShoutCastStream::httpAnswers()
{
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, contentType);
    QFETCH(bool, acceptHttp);
    QFETCH(States, afterHeader);
    QFETCH(QString, hint);

    const QByteArray header = statusLine + "\r\nContent-Type: " + contentType +
                              "\r\nicy-name: Web FM\r\nicy-metaint:64\r\n\r\n";
    const IcyBody body = makeIcyBody(64, texts);
    const bool plays = afterHeader.contains(ShoutCastStream::ReadingAudio);
    // A refused answer ends the connection at its header: the body is sent along with it, for
    // there is nobody to pace it for.
    const Played p =
        play(plays ? QList<QByteArray>{header, body.bytes} : QList<QByteArray>{header + body.bytes},
             QStringLiteral("/"), acceptHttp);
    if (plays)
        QVERIFY(p.delivered);
    QCOMPARE(p.rec.after(ShoutCastStream::ReadingHeader).mid(0, afterHeader.size()), afterHeader);
    QCOMPARE(p.rec.audio, plays ? body.audioAtClose() : QByteArray());
    QCOMPARE(p.rec.titles, plays ? titles : QStringList());
    if (!hint.isEmpty()) {
        QCOMPARE(p.rec.problems.size(), 1);
        QVERIFY2(p.rec.problems[0].contains(hint), qPrintable(p.rec.problems[0]));
    } else {
        QVERIFY2(p.rec.problems.isEmpty(), qPrintable(p.rec.problems.join('\n')));
    }
}

namespace
{
// The payload in chunks of chunkSize bytes (the last one shorter), each size line with an
// extension every third chunk.
QByteArray chunked(const QByteArray &payload, int chunkSize)
{
    QByteArray out;
    for (int at = 0, i = 0; at < payload.size(); at += chunkSize, ++i) {
        const QByteArray chunk = payload.mid(at, chunkSize);
        out += QByteArray::number(chunk.size(), 16) + (i % 3 == 2 ? ";x=1" : "") + "\r\n" + chunk +
               "\r\n";
    }
    return out;
}

const QByteArray chunkedHeader = "HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\n"
                                 "Transfer-Encoding: chunked\r\nicy-metaint:64\r\n\r\n";
} // namespace

void TestShoutCastStream::chunkedBody_data()
{
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<int>("readSize");
    QTest::addColumn<QByteArray>("tail");      // sent after the chunked body
    QTest::addColumn<bool>("endsWithProblem"); // the tail stops the stream as damaged

    QTest::newRow("chunk of 1, reads of 5") << 1 << 5 << QByteArray() << false;
    QTest::newRow("chunks of 7, reads of 64") << 7 << 64 << QByteArray() << false;
    QTest::newRow("chunks of 65, reads of 1") << 65 << 1 << QByteArray() << false;
    QTest::newRow("one chunk, one read") << 100000 << 100000 << QByteArray() << false;
    QTest::newRow("bad size line after the body") << 30 << 50 << QByteArray("zz\r\n") << true;
    QTest::newRow("data longer than its chunk") << 30 << 50 << QByteArray("2\r\nabc\r\n") << true;
    QTest::newRow("last chunk ends the stream") << 30 << 50 << QByteArray("0\r\n\r\n") << false;
}

// A chunked answer is de-chunked before the interleave, wherever chunks and reads fall; a bad
// chunk line stops the stream with Stopped and says why.
void TestShoutCastStream::chunkedBody()
{
    QFETCH(int, chunkSize);
    QFETCH(int, readSize);
    QFETCH(QByteArray, tail);
    QFETCH(bool, endsWithProblem);

    const IcyBody body = makeIcyBody(64, texts);
    // One byte more lets the trailing run go out too.
    const QByteArray payload = body.bytes + QByteArray(1, '\0');
    const QByteArray sent = chunkedHeader + chunked(payload, chunkSize);
    QList<int> cuts;
    for (int at = int(chunkedHeader.size()); at < sent.size(); at += readSize)
        cuts << at;

    LogCapture log;
    ConnectedStream c;
    c.stream.setAcceptHttp(true);
    QVERIFY(c.connect());
    QVERIFY(sendPaced(c.peer, c.socket, cutAt(sent, cuts)));
    QCOMPARE(c.rec.audio, body.audio + body.bytes.right(64));
    QCOMPARE(c.rec.titles, titles);
    QVERIFY(c.rec.arrivals > 0);
    if (tail.isEmpty()) {
        QVERIFY(!c.rec.states.contains(ShoutCastStream::Stopped));
        QVERIFY(c.rec.problems.isEmpty());
        return;
    }
    c.peer->write(tail);
    QVERIFY(waitUntil([&] { return c.rec.states.contains(ShoutCastStream::Stopped); }));
    if (endsWithProblem) {
        QCOMPARE(c.rec.problems.size(), 1);
        QVERIFY2(c.rec.problems[0].contains("chunk"), qPrintable(c.rec.problems[0]));
        QVERIFY(log.contains("ShoutCastStream: Bad chunk line"));
    } else {
        QVERIFY(c.rec.problems.isEmpty());
        QVERIFY(log.lines.contains("ShoutCastStream: Chunked body ended"));
    }
}

void TestShoutCastStream::socketErrors_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<States>("states");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("refused") << "127.0.0.1"
                             << States{ShoutCastStream::Resolving, ShoutCastStream::Connecting,
                                       ShoutCastStream::ConnectFailed}
                             << "ShoutCastStream: Error Connection Refused";
    QTest::newRow("unknown host") << unresolvableHost()
                                  << States{ShoutCastStream::Resolving,
                                            ShoutCastStream::ResolveFailed}
                                  << "ShoutCastStream: Error Host Not Found";
}

void TestShoutCastStream::socketErrors()
{
    QFETCH(QString, host);
    QFETCH(States, states);
    QFETCH(QString, logLine);

    // A port that was just free and has nobody listening.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();

    LogCapture log;
    ShoutCastStream stream;
    Recorder rec;
    rec.attach(&stream);
    stream.connectToUrl(QUrl(QStringLiteral("http://%1:%2/").arg(host).arg(port)));
    QVERIFY(waitUntil([&] { return rec.states.size() >= states.size(); }, 30000));
    QCOMPARE(rec.states, states);
    QCOMPARE(log.lines, QStringList{logLine});
}

void TestShoutCastStream::remoteClose_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("reset");
    const IcyBody body = makeIcyBody(64, texts);
    QTest::newRow("closed during the header") << fullHeader.left(30) << false;
    QTest::newRow("closed during the body") << fullHeader + body.bytes.left(200) << false;
    QTest::newRow("reset during the header") << fullHeader.left(30) << true;
    QTest::newRow("reset during the body") << fullHeader + body.bytes.left(200) << true;
    QTest::newRow("closed before any byte") << QByteArray() << false;
}

// However the server drops the connection (FIN or RST), the stream ends in Stopped, and what
// had arrived before is still delivered.
void TestShoutCastStream::remoteClose()
{
    QFETCH(QByteArray, sent);
    QFETCH(bool, reset);
    const IcyBody body = makeIcyBody(64, texts);

    LogCapture log;
    ConnectedStream c;
    QVERIFY(c.connect());
    QVERIFY(sendPaced(c.peer, c.socket, {sent}));
    if (reset) {
        // A zero linger time makes the close send RST instead of FIN.
        const linger now{1, 0};
        QCOMPARE(
            ::setsockopt(int(c.peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now),
            0);
        c.peer->abort();
    } else {
        c.peer->disconnectFromHost();
    }
    QVERIFY(waitUntil([&] { return c.rec.states.contains(ShoutCastStream::Stopped); }));
    // The socket reports the error first, then its disconnection.
    QCOMPARE(c.rec.states.mid(c.rec.states.size() - 2),
             (States{ShoutCastStream::ConnectFailed, ShoutCastStream::Stopped}));
    QCOMPARE(log.lines.filter("Error"),
             QStringList{"ShoutCastStream: Error Remote Host Closed The Connection"});
    if (sent.size() > fullHeader.size()) {
        // Two whole intervals, then the audio of the one cut short: no audio byte that
        // arrived is lost.
        QCOMPARE(c.rec.lengths.size(), 3);
        QCOMPARE(c.rec.lengths.mid(0, 2), QList<qint64>(2, 64));
        QVERIFY(c.rec.lengths.at(2) > 0 && c.rec.lengths.at(2) < 64);
        QCOMPARE(c.rec.audio, (body.audio + body.tail).left(c.rec.audio.size()));
    }
}

void TestShoutCastStream::headerNeverEnds_data()
{
    QTest::addColumn<QByteArray>("sent");

    QByteArray lines = "ICY 200 OK\r\n";
    while (lines.size() < 70 * 1024)
        lines += "icy-x" + QByteArray::number(lines.size()) + ":1\r\n";
    QTest::newRow("endless header lines") << lines;
    QTest::newRow("one line without CR") << "ICY 200 OK\r\nicy-name:" + QByteArray(70 * 1024, 'n');
    QByteArray lfOnly = "ICY 200 OK\n";
    while (lfOnly.size() < 70 * 1024)
        lfOnly += "icy-br:128\n";
    QTest::newRow("lines ending in LF alone") << lfOnly;
    QTest::newRow("line longer than the window")
        << "ICY 200 OK\r\nicy-name:" + QByteArray(5000, 'n') +
               "\r\ncontent-type:audio/mpeg\r\nicy-metaint:64\r\n\r\n" + QByteArray(70 * 1024, 'a');
    QTest::newRow("CR without LF before the end")
        << "ICY 200 OK\r\n\rX" + QByteArray(70 * 1024, 'a');
}

// A header that does not end within 64 KiB stops the stream instead of filling memory.
void TestShoutCastStream::headerNeverEnds()
{
    QFETCH(QByteArray, sent);

    LogCapture log;
    ConnectedStream c;
    QVERIFY(c.connect());
    // Keeps sending, as a misbehaving server would, until the stream hangs up.
    const auto stopped = [&] { return c.rec.states.contains(ShoutCastStream::Stopped); };
    for (int i = 0; i < sent.size() && !stopped(); i += 8192) {
        const qint64 target = c.socket->received + qMin<qint64>(8192, sent.size() - i);
        c.peer->write(sent.mid(i, 8192));
        QVERIFY(waitUntil([&] { return stopped() || c.socket->received >= target; }));
    }
    QVERIFY(waitUntil([&] { return c.rec.states.contains(ShoutCastStream::Stopped); }));
    QVERIFY(!c.rec.states.contains(ShoutCastStream::Playing));
    QVERIFY2(log.lines.contains("ShoutCastStream: Header exceeds 65536 bytes"),
             qPrintable(log.lines.mid(log.lines.size() - 3).join('\n')));
}

// A long header that arrives together with much of the body is not mistaken for one that
// never ends: its end lies within reach.
void TestShoutCastStream::longHeaderWithBodyPlays()
{
    QByteArray header = "ICY 200 OK\r\ncontent-type:audio/mpeg\r\nicy-metaint:64\r\n";
    while (header.size() < 9000)
        header +=
            "icy-notice" + QByteArray::number(header.size()) + ":" + QByteArray(40, 'x') + "\r\n";
    header += "\r\n";
    QList<QByteArray> many(1500, QByteArray());
    const IcyBody body = makeIcyBody(64, many);
    QVERIFY(header.size() + body.bytes.size() > 64 * 1024);

    LogCapture log;
    ConnectedStream c;
    QVERIFY(c.connect());
    // Each read examines one window of the header, so a few more reads finish it.
    QVERIFY(sendPaced(
        c.peer, c.socket,
        {header + body.bytes, QByteArray(1, 'x'), QByteArray(1, 'y'), QByteArray(1, 'z')}));
    QVERIFY2(c.rec.states.contains(ShoutCastStream::ReadingAudio),
             qPrintable(log.lines.mid(log.lines.size() - 3).join('\n')));
    // The one byte after the trailing run lets that run go out as well.
    QCOMPARE(c.rec.audio, body.audio + body.bytes.right(64));
}

// A socket that takes the request in small pieces: the rest goes out as bytes are written.
void TestShoutCastStream::requestInPieces()
{
    ScriptedServer server;
    const IcyBody body = makeIcyBody(64, texts);
    server.respond = [&](int, const QByteArray &) { return fullHeader + body.bytes; };
    auto *socket = new CountingSocket;
    socket->maxWrite = 10;
    LogCapture log;
    ShoutCastStream stream(socket);
    Recorder rec;
    rec.attach(&stream);
    const QUrl url = server.url("/piecewise");
    stream.connectToUrl(url);
    QVERIFY(waitUntil([&] { return rec.audio.size() == body.audio.size(); }));
    QCOMPARE(server.requests.value(0), ShoutCastRequest(url).bytes);
    QCOMPARE(rec.states.mid(2, 3),
             (States{ShoutCastStream::Connected, ShoutCastStream::SendingRequest,
                     ShoutCastStream::ReadingHeader}));
    QCOMPARE(rec.audio, body.audio);
}

// Closing inside newFrame: the step still finishes with what is buffered; the frames keep
// pointing at the right bytes and nothing touches freed memory when the stream is then
// deleted later.
void TestShoutCastStream::receiverClosesInNewFrame()
{
    ScriptedServer server;
    const IcyBody body = makeIcyBody(64, texts);
    server.respond = [&](int, const QByteArray &) { return fullHeader + body.bytes; };
    QPointer<ShoutCastStream> stream = new ShoutCastStream;
    Recorder rec;
    rec.attach(stream);
    QObject::connect(stream, &ShoutCastStream::newFrame, stream, [&] {
        stream->close();
        stream->deleteLater();
    });
    stream->connectToUrl(server.url());
    QVERIFY(waitUntil([&] { return stream.isNull(); }));
    QVERIFY(!rec.lengths.isEmpty());
    QCOMPARE(rec.audio, body.audio.left(rec.audio.size()));
    QCOMPARE(rec.after(ShoutCastStream::ReadingAudio).mid(0, 2),
             (States{ShoutCastStream::Stopped, ShoutCastStream::ReadingMetadata}));
}

// A receiver that disconnects and closes inside newFrame hears nothing more from the stream.
void TestShoutCastStream::receiverStopsListening()
{
    ScriptedServer server;
    const IcyBody body = makeIcyBody(64, texts);
    server.respond = [&](int, const QByteArray &) { return fullHeader + body.bytes; };
    QPointer<ShoutCastStream> stream = new ShoutCastStream;
    QObject receiver;
    int frames = 0;
    QStringList heard;
    QObject::connect(stream, &ShoutCastStream::titleChanged, &receiver,
                     [&](const QString &t) { heard << t; });
    QObject::connect(stream, &ShoutCastStream::newFrame, &receiver, [&] {
        ++frames;
        stream->disconnect(&receiver);
        stream->close();
        stream->deleteLater();
    });
    Recorder rec;
    rec.attach(stream);
    stream->connectToUrl(server.url());
    QVERIFY(waitUntil([&] { return stream.isNull(); }));
    QCOMPARE(frames, 1);
    QVERIFY(heard.isEmpty());
}

void TestShoutCastStream::receiverActsInChangedState_data()
{
    QTest::addColumn<State>("at");
    QTest::addColumn<States>("next");  // what follows the state acted on
    QTest::addColumn<States>("never"); // what must not follow it

    // Nothing was written yet: the close reports the disconnection at once, and the request
    // that can no longer be written ends in Stopped too, not in SendingRequest.
    QTest::newRow("Connected") << ShoutCastStream::Connected
                               << States{ShoutCastStream::Stopped, ShoutCastStream::Stopped}
                               << States{ShoutCastStream::SendingRequest,
                                         ShoutCastStream::ReadingHeader};
    // The request is still being flushed, so the socket reports its disconnection later, if
    // the stream is still there to hear it.
    QTest::newRow("ReadingHeader")
        << ShoutCastStream::ReadingHeader << States{} << States{ShoutCastStream::Playing};
    // The step carries on with what is already buffered.
    QTest::newRow("Playing") << ShoutCastStream::Playing
                             << States{ShoutCastStream::Stopped, ShoutCastStream::ReadingAudio}
                             << States{};
    QTest::newRow("ReadingAudio") << ShoutCastStream::ReadingAudio
                                  << States{ShoutCastStream::Stopped}
                                  << States{ShoutCastStream::ReadingMetadata};
    QTest::newRow("ReadingMetadata")
        << ShoutCastStream::ReadingMetadata << States{ShoutCastStream::Stopped}
        << States{ShoutCastStream::ReadingAudio};
}

// The main window closes the stream and deletes it later from inside changedState.
void TestShoutCastStream::receiverActsInChangedState()
{
    QFETCH(State, at);
    QFETCH(States, next);
    QFETCH(States, never);

    ScriptedServer server;
    const IcyBody body = makeIcyBody(64, texts);
    server.respond = [&](int, const QByteArray &) { return fullHeader + body.bytes; };
    if (at == ShoutCastStream::Connected)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("device not open"));
    LogCapture log;
    QPointer<ShoutCastStream> stream = new ShoutCastStream;
    Recorder rec;
    rec.attach(stream);
    bool acted = false;
    QObject::connect(stream, &ShoutCastStream::changedState, stream, [&](State s) {
        if (s == at && !acted) {
            acted = true;
            stream->close();
            stream->deleteLater();
        }
    });
    stream->connectToUrl(server.url());
    QVERIFY(waitUntil([&] { return stream.isNull(); }));
    QVERIFY(acted);
    const States after = rec.after(at);
    QCOMPARE(after.mid(0, next.size()), next);
    for (State s : never)
        QVERIFY2(!after.contains(s), QMetaEnum::fromType<State>().valueToKey(s));
    if (at == ShoutCastStream::Connected)
        QVERIFY(log.lines.contains("ShoutCastStream: Error Sending Request"));
}

void TestShoutCastStream::closeStops()
{
    const IcyBody body = makeIcyBody(64, texts);
    ConnectedStream c;
    QVERIFY(c.connect());
    QVERIFY(sendPaced(c.peer, c.socket, {fullHeader + body.bytes.left(100)}));
    const int frames = int(c.rec.lengths.size());
    c.stream.close();
    QCOMPARE(c.rec.states.last(), ShoutCastStream::Stopped);
    QCOMPARE(c.rec.states.count(ShoutCastStream::Stopped), 1);
    c.peer->write(body.bytes.mid(100));
    QVERIFY(waitUntil([&] { return c.peer->state() == QAbstractSocket::UnconnectedState; }));
    QCOMPARE(c.rec.lengths.size(), frames);
    QCOMPARE(c.rec.states.last(), ShoutCastStream::Stopped);
}

// Deleting a connected stream outside its signals: it says nothing more (not even Stopped), and
// the socket goes away later, safely.
void TestShoutCastStream::deleteWhileConnected()
{
    ScriptedServer server;
    QPointer<QTcpSocket> socket = new CountingSocket;
    auto *stream = new ShoutCastStream(socket);
    Recorder rec;
    rec.attach(stream);
    stream->connectToUrl(server.url());
    QTcpSocket *peer = server.waitForRequest();
    QVERIFY(peer);
    peer->write(fullHeader);
    QVERIFY(waitUntil([&] { return rec.states.contains(ShoutCastStream::ReadingAudio); }));
    const States before = rec.states;
    delete stream;
    QCOMPARE(rec.states, before);
    QVERIFY(socket);
    peer->write(QByteArray(1000, 'a'));
    QVERIFY(waitUntil([&] { return socket.isNull(); }));
    QCOMPARE(rec.states, before);
}

namespace
{
// Audio whose every byte follows from its position, so that a receiver can check order and
// completeness of any amount without keeping a copy.
char patternByte(qint64 i)
{
    return char((i ^ (i >> 8) ^ (i >> 16) ^ (i >> 24)) & 0xff);
}

QByteArray patternIntervals(qint64 &audioMade, int metaInt, int intervals)
{
    QByteArray out;
    out.reserve(qsizetype(intervals) * (metaInt + 1));
    for (int k = 0; k < intervals; ++k) {
        for (int j = 0; j < metaInt; ++j)
            out += patternByte(audioMade++);
        out += '\0';
    }
    return out;
}
} // namespace

// A paused stream reads nothing: its socket's capped buffer fills, then the kernel's buffers,
// then TCP flow control stops the sender, which can no longer get its bytes out. Unpaused,
// every byte arrives, in order.
void TestShoutCastStream::pauseHoldsSenderBack()
{
    constexpr int metaInt = 8192;
    constexpr qint64 giveUpAt = qint64(96) << 20; // more than the kernel buffers could hold
    ConnectedStream c;
    QVERIFY(c.connect());
    qint64 checked = 0;
    qint64 wrong = 0;
    QObject::connect(&c.stream, &ShoutCastStream::newFrame, &c.rec,
                     [&](const char *data, qint64 len) {
                         for (qint64 i = 0; i < len; ++i)
                             wrong += data[i] != patternByte(checked + i);
                         checked += len;
                     });
    qint64 made = 0;
    c.peer->write("ICY 200 OK\r\ncontent-type:audio/mpeg\r\nicy-metaint:8192\r\n\r\n" +
                  patternIntervals(made, metaInt, 4));
    QVERIFY(waitUntil([&] { return checked >= 3 * metaInt; }));

    c.stream.setReadingPaused(true);
    QVERIFY(c.stream.isReadingPaused());
    const qint64 framesAtPause = c.rec.lengths.size();
    const int arrivalsAtPause = c.rec.arrivals;
    // The server keeps about 1 MiB queued until its writes stall for half a second.
    qint64 queued = 0;
    bool stalled = false;
    QDeadlineTimer deadline(60000);
    while (!stalled && queued < giveUpAt && !deadline.hasExpired()) {
        while (c.peer->bytesToWrite() < (1 << 20) && queued < giveUpAt) {
            const QByteArray more = patternIntervals(made, metaInt, 32);
            c.peer->write(more);
            queued += more.size();
        }
        QSignalSpy written(c.peer, &QTcpSocket::bytesWritten);
        stalled = !written.wait(500) && c.peer->bytesToWrite() > 0;
    }
    QVERIFY2(stalled, qPrintable(QString("sender wrote %1 bytes unhindered").arg(queued)));
    QVERIFY(c.socket->bytesAvailable() <= 65536);
    QCOMPARE(c.rec.lengths.size(), framesAtPause);
    QCOMPARE(c.rec.arrivals, arrivalsAtPause);

    c.stream.setReadingPaused(false);
    // One more interval and a byte let every run made so far go out.
    c.peer->write(patternIntervals(made, metaInt, 1) + "x");
    QVERIFY(waitUntil([&] { return checked >= made || wrong > 0; }, 60000));
    QCOMPARE(wrong, 0);
    QCOMPARE(checked, made);
    QVERIFY(c.rec.arrivals > arrivalsAtPause);
    QVERIFY(!c.rec.states.contains(ShoutCastStream::Stopped));
}

// A station that sends its last bytes and closes while reading is held back ends only after
// those bytes went out: a file recorded under back-pressure keeps its tail.
void TestShoutCastStream::closeWhilePausedKeepsTheTail()
{
    constexpr int metaInt = 8192;
    ConnectedStream c;
    QVERIFY(c.connect());
    qint64 made = 0;
    c.peer->write("ICY 200 OK\r\ncontent-type:audio/mpeg\r\nicy-metaint:8192\r\n\r\n" +
                  patternIntervals(made, metaInt, 2));
    QVERIFY(waitUntil([&] { return c.rec.audio.size() >= 2 * metaInt; }));
    c.stream.setReadingPaused(true);
    QSignalSpy closed(c.socket, &QTcpSocket::disconnected);
    c.peer->write(patternIntervals(made, metaInt, 3));
    c.peer->disconnectFromHost();
    // The close reaches the stream while the last intervals wait unread; what the stream does
    // about it later is posted, and has run once a call posted after it ran.
    QVERIFY(closed.wait(5000));
    bool after = false;
    QMetaObject::invokeMethod(
        &c.rec, [&] { after = true; }, Qt::QueuedConnection);
    QVERIFY(waitUntil([&] { return after; }));
    QVERIFY(c.socket->bytesAvailable() >= 3 * (metaInt + 1));
    QVERIFY(!c.rec.states.contains(ShoutCastStream::Stopped));
    QCOMPARE(c.rec.audio.size(), 2 * metaInt);

    c.stream.setReadingPaused(false);
    QVERIFY(waitUntil([&] { return c.rec.states.contains(ShoutCastStream::Stopped); }));
    QCOMPARE(c.rec.audio.size(), made);
    bool wrong = false;
    for (qint64 i = 0; i < made; ++i)
        wrong = wrong || c.rec.audio.at(i) != patternByte(i);
    QVERIFY(!wrong);
}

void TestShoutCastStream::pauseInsideNewFrame_data()
{
    QTest::addColumn<bool>("resumeInHandler");
    QTest::newRow("resumed later") << false;
    QTest::newRow("resumed in the same handler") << true;
}

// A receiver that pauses inside newFrame gets no further run or title until it resumes; what
// is buffered then, and what came meanwhile, goes out at resume, in order.
void TestShoutCastStream::pauseInsideNewFrame()
{
    QFETCH(bool, resumeInHandler);
    const IcyBody body = makeIcyBody(64, texts);
    const int split = int(body.bytes.size() / 2);
    ConnectedStream c;
    QVERIFY(c.connect());
    bool pausedOnce = false;
    QObject::connect(&c.stream, &ShoutCastStream::newFrame, &c.rec, [&] {
        if (pausedOnce)
            return;
        pausedOnce = true;
        c.stream.setReadingPaused(true);
        if (resumeInHandler)
            c.stream.setReadingPaused(false);
    });
    QVERIFY(sendPaced(c.peer, c.socket, {fullHeader + body.bytes.left(split)}));
    if (resumeInHandler) {
        QVERIFY(sendPaced(c.peer, c.socket, {body.bytes.mid(split)}));
        QCOMPARE(c.rec.audio, body.audio);
        QCOMPARE(c.rec.titles, titles);
        return;
    }
    QCOMPARE(c.rec.lengths.size(), 1);
    QVERIFY(c.rec.titles.isEmpty());
    const int arrivals = c.rec.arrivals;
    // The rest reaches the socket but not the receiver.
    c.peer->write(body.bytes.mid(split));
    QVERIFY(waitUntil([&] { return c.socket->bytesAvailable() == body.bytes.size() - split; }));
    QCOMPARE(c.rec.lengths.size(), 1);
    QCOMPARE(c.rec.arrivals, arrivals);

    c.stream.setReadingPaused(false);
    QCOMPARE(c.rec.audio, body.audio);
    QCOMPARE(c.rec.titles, titles);
    QCOMPARE(c.rec.arrivals, arrivals + 1);
}

void TestShoutCastStream::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    originalTls = QSslConfiguration::defaultConfiguration();
    // The stream's diagnostics are off by default; the tests read them.
    QLoggingCategory::setFilterRules(QStringLiteral("tunecatch.stream.debug=true"));
}

namespace
{
QStringList s_allMessages;
void collectAll(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    s_allMessages << QString::fromLatin1(context.category ? context.category : "") + u'|' + message;
}
} // namespace

// What a station sends in its header (here a name and a notice) is written nowhere unless the
// stream's debug category is turned on, and then only there.
void TestShoutCastStream::rawHeaderOnlyInDebugCategory()
{
    for (const bool debugOn : {false, true}) {
        QLoggingCategory::setFilterRules(debugOn ? QStringLiteral("tunecatch.stream.debug=true")
                                                 : QString());
        s_allMessages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectAll);
        {
            ConnectedStream c;
            if (c.connect()) {
                c.peer->write("ICY 200 OK\r\nicy-name:Secret FM\r\nicy-notice1:hidden\r\n"
                              "content-type:audio/mpeg\r\n\r\n" +
                              QByteArray(500, '\x21'));
                waitUntil([&] { return !c.rec.audio.isEmpty(); });
            }
        }
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QStringLiteral("tunecatch.stream.debug=true"));
        const QStringList leaked = s_allMessages.filter(QStringLiteral("hidden"));
        if (debugOn) {
            QVERIFY(!leaked.isEmpty());
            for (const QString &line : leaked)
                QVERIFY2(line.startsWith(QLatin1String("tunecatch.stream|")), qPrintable(line));
        } else {
            QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join('\n')));
            QVERIFY2(s_allMessages.filter(QStringLiteral("Secret FM")).isEmpty(),
                     qPrintable(s_allMessages.join('\n')));
        }
    }
}

void TestShoutCastStream::cleanup()
{
    QSslConfiguration::setDefaultConfiguration(originalTls);
}

namespace
{
// Two free loopback ports. Both probes listen at once, so the two differ: one probe after the
// other may be given the same port twice, and nginx then refuses a duplicate listen.
std::pair<quint16, quint16> twoFreePorts()
{
    QTcpServer first;
    QTcpServer second;
    first.listen(QHostAddress::LocalHost, 0);
    second.listen(QHostAddress::LocalHost, 0);
    return {first.serverPort(), second.serverPort()};
}

} // namespace

// Made on first use: a CA, a certificate for 127.0.0.1 signed by it, and nginx serving an
// ICY body over http and https, with redirects from each to the other.
TestShoutCastStream::TlsPeer *TestShoutCastStream::tlsPeer()
{
    if (tls)
        return tls.get();
    auto peer = std::make_unique<TlsPeer>();
    const QString d = peer->dir.path();
    QString error;
    if (!TestCerts::makeCa(d, "ca", &error) || !TestCerts::makeServerCertificate(d, "ca", &error)) {
        qWarning("openssl: %s", qPrintable(error));
        return nullptr;
    }
    const QList<QSslCertificate> ca = QSslCertificate::fromPath(d + "/ca.pem");
    if (ca.size() != 1)
        return nullptr;
    peer->ca = ca.first();
    peer->body = makeIcyBody(64, texts);
    peer->nginx.addFile("live.mp3", peer->body.bytes);
    std::tie(peer->tlsPort, peer->plainPort) = twoFreePorts();
    const QString directives =
        QStringLiteral(
            "    listen 127.0.0.1:%1 ssl;\n    listen 127.0.0.1:%2;\n"
            "    ssl_certificate %3/server.pem;\n    ssl_certificate_key %3/server.key;\n"
            "    location = /live.mp3 { types { } default_type audio/mpeg;\n"
            "        add_header icy-name \"TLS FM\"; add_header icy-metaint 64; }\n"
            "    location = /totls { return 302 https://127.0.0.1:%1/live.mp3; }\n"
            "    location = /toplain { return 302 http://127.0.0.1:%2/live.mp3; }\n")
            .arg(peer->tlsPort)
            .arg(peer->plainPort)
            .arg(d);
    if (!peer->nginx.start(directives)) {
        qWarning("nginx: %s", qPrintable(peer->nginx.errorText()));
        return nullptr;
    }
    tls = std::move(peer);
    return tls.get();
}

void TestShoutCastStream::https_data()
{
    QTest::addColumn<QString>("address"); // %1 TLS port, %2 plain port
    QTest::addColumn<bool>("trustCa");
    QTest::addColumn<QString>("playedFrom"); // empty: refused
    // The stream makes its own socket (plain until an https address comes) instead of being
    // given a TLS socket.
    QTest::addColumn<bool>("ownSocket");

    for (const bool own : {false, true}) {
        const QString by = own ? QStringLiteral(", own socket") : QString();
        QTest::addRow("trusted%s", qPrintable(by))
            << "https://127.0.0.1:%1/live.mp3" << true << "https://127.0.0.1:%1/live.mp3" << own;
        QTest::addRow("redirect from http to https%s", qPrintable(by))
            << "http://127.0.0.1:%2/totls" << true << "https://127.0.0.1:%1/live.mp3" << own;
        QTest::addRow("redirect from https to http%s", qPrintable(by))
            << "https://127.0.0.1:%1/toplain" << true << "http://127.0.0.1:%2/live.mp3" << own;
        QTest::addRow("unknown issuer%s", qPrintable(by))
            << "https://127.0.0.1:%1/live.mp3" << false << "" << own;
        QTest::addRow("redirect to an untrusted https%s", qPrintable(by))
            << "http://127.0.0.1:%2/totls" << false << "" << own;
    }
    QTest::newRow("name not in the certificate")
        << "https://localhost:%1/live.mp3" << true << "" << false;
}

// Stations over TLS play when their certificate checks out against the trusted CAs; any
// certificate error stops the stream and tells the user why. Nothing is ever ignored.
void TestShoutCastStream::https()
{
    QFETCH(QString, address);
    QFETCH(bool, trustCa);
    QFETCH(QString, playedFrom);
    QFETCH(bool, ownSocket);

    TlsPeer *peer = tlsPeer();
    QVERIFY(peer);
    QSslConfiguration config = originalTls;
    if (trustCa)
        config.setCaCertificates({peer->ca});
    QSslConfiguration::setDefaultConfiguration(config);
    const auto fill = [&](const QString &text) {
        return QString(text)
            .replace("%1", QString::number(peer->tlsPort))
            .replace("%2", QString::number(peer->plainPort));
    };

    LogCapture log;
    QList<QSslError> sslErrors;
    std::unique_ptr<ShoutCastStream> own;
    if (ownSocket) {
        own = std::make_unique<ShoutCastStream>();
    } else {
        auto *socket = new QSslSocket;
        connect(socket, &QSslSocket::sslErrors, this,
                [&](const QList<QSslError> &errors) { sslErrors += errors; });
        own = std::make_unique<ShoutCastStream>(socket);
    }
    ShoutCastStream &stream = *own;
    stream.setAcceptHttp(true);
    Recorder rec;
    rec.attach(&stream);
    stream.connectToUrl(QUrl(fill(address)));

    if (!playedFrom.isEmpty()) {
        QVERIFY2(waitUntil([&] {
                     return rec.audio.size() >= peer->body.audio.size() ||
                            rec.states.contains(ShoutCastStream::Stopped);
                 }),
                 qPrintable(log.lines.join('\n')));
        QCOMPARE(rec.audio, peer->body.audio);
        QCOMPARE(rec.titles, titles);
        QVERIFY(!rec.states.contains(ShoutCastStream::Stopped));
        QCOMPARE(stream.currentUrl(), QUrl(fill(playedFrom)));
        QVERIFY(log.lines.contains("Playing TLS FM () at 0 kbps"));
        QVERIFY(sslErrors.isEmpty());
        return;
    }
    QVERIFY(waitUntil([&] { return rec.states.contains(ShoutCastStream::Stopped); }));
    if (ownSocket) {
        // The certificate's fault is told all the same.
        QCOMPARE(rec.problems.size(), 1);
        QVERIFY2(rec.problems[0].contains("certificate"), qPrintable(rec.problems[0]));
        QVERIFY(rec.audio.isEmpty());
        return;
    }
    QVERIFY(!sslErrors.isEmpty());
    // The request never went out over the refused connection.
    QVERIFY(!rec.states.mid(rec.states.lastIndexOf(ShoutCastStream::Resolving))
                 .contains(ShoutCastStream::ReadingHeader));
    QVERIFY(rec.audio.isEmpty());
    QCOMPARE(rec.problems.size(), 1);
    QVERIFY2(rec.problems[0].contains(sslErrors.first().errorString()),
             qPrintable(rec.problems[0]));
    QCOMPARE(rec.states.last(), ShoutCastStream::Stopped);
}

namespace
{
// Records where the stream would connect, and connects nowhere.
class TargetSocket final : public QSslSocket
{
public:
    void connectToHost(const QString &host, quint16 port, OpenMode, NetworkLayerProtocol) override
    {
        targets << QStringLiteral("%1:%2").arg(host).arg(port);
    }
    QStringList targets;
};
} // namespace

void TestShoutCastStream::httpsDefaultPort_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("target");
    QTest::newRow("https without port") << "https://127.0.0.1/live"
                                        << "127.0.0.1:443";
    QTest::newRow("HTTPS in capitals") << "HTTPS://127.0.0.1/"
                                       << "127.0.0.1:443";
    QTest::newRow("https with a port") << "https://127.0.0.1:8443/"
                                       << "127.0.0.1:8443";
    QTest::newRow("http without port") << "http://127.0.0.1/live"
                                       << "127.0.0.1:80";
}

// An https address without a port goes to 443; seen through a socket that records the target
// without contacting it.
void TestShoutCastStream::httpsDefaultPort()
{
    QFETCH(QString, address);
    QFETCH(QString, target);
    auto *socket = new TargetSocket;
    ShoutCastStream stream(socket);
    stream.connectToUrl(QUrl(address));
    QCOMPARE(socket->targets, QStringList{target});

    // A socket that cannot speak TLS refuses https addresses without connecting.
    if (!address.startsWith("https", Qt::CaseInsensitive))
        return;
    auto *plain = new QTcpSocket;
    ShoutCastStream plainStream(plain);
    Recorder rec;
    rec.attach(&plainStream);
    plainStream.connectToUrl(QUrl(address));
    QCOMPARE(rec.states, States{ShoutCastStream::Stopped});
    QCOMPARE(plain->state(), QAbstractSocket::UnconnectedState);
}

QTEST_GUILESS_MAIN(TestShoutCastStream)
#include "tst_shoutcaststream.moc"
