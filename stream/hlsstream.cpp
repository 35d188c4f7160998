/*
 * Runs one station at a time as a channel and demuxer pair and turns the channel's items into
 * signals on the stream's own thread. connectToUrl checks the address, then builds the channel
 * before the demuxer that fills it. The channel's callback queues a call to deliver, which takes
 * items until none is left, reading is paused or the channel is gone. Each way of ending goes
 * through stopWorker, and a null channel is what tells the rest of the code that nothing is
 * running.
 */
#include "stream/hlsstream.h"

#include "stream/headerverdict.h"
#include "stream/hlsdemuxer.h"

#include <QLoggingCategory>
#include <QMetaObject>

Q_DECLARE_LOGGING_CATEGORY(lcHls)

namespace
{

constexpr const char *SystemCaFile = "/etc/ssl/certs/ca-certificates.crt";

} // namespace

HlsStream::HlsStream()
{
    static const int registered = [] {
        qRegisterMetaType<StationStream::State>("StationStream::State");
        return 0;
    }();
    Q_UNUSED(registered)
    const QByteArray fromEnvironment = qgetenv("TUNECATCH_CA_FILE");
    // A variable that is set but empty counts as unset.
    caFile = fromEnvironment.isEmpty() ? QString::fromLatin1(SystemCaFile)
                                       : QString::fromLocal8Bit(fromEnvironment);
}

HlsStream::~HlsStream()
{
    stopWorker();
}

void HlsStream::setState(StationStream::State s)
{
    if (state == s)
        return;
    state = s;
    emit changedState(s);
}

void HlsStream::connectToUrl(const QUrl &address)
{
    stopWorker();
    url = address;
    lastTitle.clear();
    // Set directly, without a signal, so that the setState below always reports Connecting, even
    // when the last attempt was still in that state.
    state = StationStream::NotConnected;
    setState(StationStream::Connecting);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCDebug(lcHls, "HlsStream: Address is not http or https, not opened");
        emit problem(tr("Only http and https addresses can be played as HLS: %1")
                         .arg(address.toDisplayString()));
        setState(StationStream::ConnectFailed);
        setState(StationStream::Stopped);
        return;
    }
    if (!acceptAac) {
        qCDebug(lcHls, "HlsStream: AAC and HLS stations are off, not opened");
        emit problem(hlsRefusedMessage());
        setState(StationStream::Stopped);
        return;
    }
    // Queued, so deliver runs from this object's event loop whichever thread the callback is
    // called on. A call still pending after stopWorker finds no channel and does nothing, or
    // serves the next station's channel.
    channel = std::make_shared<HlsChannel>(
        [this] { QMetaObject::invokeMethod(this, &HlsStream::deliver, Qt::QueuedConnection); });
    // Before the demuxer exists, so that even the first title is read with this encoding.
    channel->setTitleEncoding(titleEncoding);
    HlsDemuxer::Options options;
    options.address = address.toEncoded();
    options.caFile = caFile.toLocal8Bit();
    options.stallMs = stallTimeoutMs;
    options.minReloadMs = minReloadMs;
    options.stormReloads = stormReloads;
    // Reading starts in this constructor, so the channel and options must be complete by now. The
    // options are copies of the settings, which is why later setter calls wait for the next
    // connectToUrl.
    demuxer = std::make_unique<HlsDemuxer>(options, channel);
}

// Never waits for the demuxer: it may be blocked where nothing reaches it (a name lookup).
void HlsStream::stopWorker()
{
    if (channel)
        channel->close();
    HlsDemuxer::retire(std::move(demuxer));
    channel.reset();
}

void HlsStream::close()
{
    // Noted before stopWorker resets the channel, which would make it always false.
    const bool running = channel != nullptr;
    stopWorker();
    if (running || (state != StationStream::Stopped && state != StationStream::NotConnected))
        setState(StationStream::Stopped);
}

void HlsStream::setReadingPaused(bool paused)
{
    if (readingPaused == paused)
        return;
    readingPaused = paused;
    // Runs at once, not queued: the waiting frames and titles go out before this call returns.
    if (!paused)
        deliver();
}

void HlsStream::deliver()
{
    // A receiver may unpause from inside a signal and so come back here. The outer loop tests
    // readingPaused and channel again after each item, so it carries on by itself and the items
    // stay in order.
    if (delivering)
        return;
    delivering = true;
    while (!readingPaused && channel) {
        // Held locally so the channel outlives a close() made by a receiver, and so that a change
        // of station can be noticed below.
        const std::shared_ptr<HlsChannel> s = channel;
        std::optional<HlsItem> next = s->take();
        if (!next)
            break;
        HlsItem &item = *next;
        switch (item.kind) {
        case HlsItem::Opened:
            setState(StationStream::Playing);
            break;
        case HlsItem::Audio:
            emit dataArrived();
            setState(StationStream::ReadingAudio);
            // A receiver of the two signals above may have closed the stream or connected
            // elsewhere; this frame then belongs to the old station and is dropped. The pointer is
            // into item, so it is good only while the signal is being handled.
            if (channel == s)
                emit newFrame(item.bytes.constData(), item.bytes.size());
            break;
        case HlsItem::Title:
            // A title repeated by each segment is reported once; connectToUrl clears lastTitle, so
            // a new station's first title goes out even if it is the same.
            if (item.text != lastTitle) {
                lastTitle = item.text;
                emit titleChanged(item.text);
            }
            break;
        case HlsItem::OpenFailed:
        case HlsItem::Dropped:
            qCDebug(lcHls).noquote() << QStringLiteral("HlsStream:") << item.text;
            // The item was moved out of the queue into next, so its text remains usable once the
            // channel is released.
            stopWorker();
            emit problem(item.text);
            if (item.kind == HlsItem::OpenFailed)
                setState(StationStream::ConnectFailed);
            setState(StationStream::Stopped);
            break;
        case HlsItem::Ended:
            stopWorker();
            setState(StationStream::Stopped);
            break;
        }
    }
    // Paused: unpausing delivers; a later packet must post again meanwhile too.
    if (readingPaused && channel)
        channel->rearm();
    delivering = false;
}

bool HlsStream::isPlaylistAddress(const QUrl &address)
{
    // Only the path counts: "/live.M3U8?id=1" matches, "/play?file=a.m3u8" does not.
    return address.path().endsWith(QLatin1String(".m3u8"), Qt::CaseInsensitive);
}

bool HlsStream::isPlaylistAnswer(QByteArrayView contentType, QByteArrayView bodyStart)
{
    return isHlsPlaylistType(QString::fromLatin1(contentType)) &&
           judgeBodyStart(HeaderVerdict::BodyCheck::Playlist, bodyStart, true) == BodyVerdict::Yes;
}

void HlsStream::setTitleEncoding(const QByteArray &encoding)
{
    // Kept as well as passed on, because each connectToUrl makes a new channel that needs it.
    titleEncoding = encoding;
    if (channel)
        channel->setTitleEncoding(encoding);
}
