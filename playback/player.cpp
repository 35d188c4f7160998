#include "playback/player.h"

#include "playback/shoutcastiodevice.h"

#include <QAudioSink>
#include <QLoggingCategory>
#include <QMediaDevices>

#include <mpg123.h>

Q_LOGGING_CATEGORY(lcPlayback, "tunecatch.playback")

// The decoder in feed mode and the buffer it decodes into. Both live on the heap for as long
// as the player: a megabyte of PCM does not belong inside a QObject.
struct Mpg123Decoder
{
    Q_DISABLE_COPY(Mpg123Decoder)

    static constexpr size_t bufferSize = 1048576;

    Mpg123Decoder()
    {
        mpg123_init();
        int error = 0;
        handle = mpg123_new(nullptr, &error);
        if (handle)
            mpg123_open_feed(handle);
    }
    ~Mpg123Decoder()
    {
        if (handle) {
            mpg123_close(handle);
            mpg123_delete(handle);
        }
        mpg123_exit();
    }

    mpg123_handle *handle = nullptr;
    std::unique_ptr<unsigned char[]> pcm{new unsigned char[bufferSize]};
};

Player::Player(QObject *parent)
    : QObject(parent), decoder(std::make_unique<Mpg123Decoder>()),
      device(QMediaDevices::defaultAudioOutput())
{
}

Player::~Player()
{
    if (stream) {
        // Its last states would reach a player that is half gone.
        disconnect(stream, nullptr, this, nullptr);
        stream->close();
        delete stream;
        stream = nullptr;
    }
    stopAudio();
}

void Player::setAudioDevice(const QAudioDevice &newDevice)
{
    device = newDevice;
}

qint64 Player::queuedBytes() const
{
    return pcmDevice ? pcmDevice->bytesAvailable() : 0;
}

void Player::startStream(const QString &url)
{
    stream = new ShoutCastStream;
    connect(stream, &ShoutCastStream::titleChanged, this, &Player::titleChanged);
    connect(stream, &ShoutCastStream::changedState, this, &Player::streamState);
    connect(stream, &ShoutCastStream::newFrame, this, &Player::streamRun);
    stream->connectToUrl(QUrl(url));
    emit activeChanged(true);
}

void Player::stopStream()
{
    if (!stream)
        return;
    disconnect(stream, &ShoutCastStream::newFrame, this, &Player::streamRun);
    disconnect(stream, &ShoutCastStream::titleChanged, this, &Player::titleChanged);
    emit activeChanged(false);
    audioFormat = QAudioFormat();
    ShoutCastStream *stopping = stream;
    // A connected stream reports its end while it closes; one that was still resolving or
    // connecting says nothing more, and its last state would stay shown.
    bool ended = false;
    const auto watch = connect(stopping, &ShoutCastStream::changedState, this,
                               [&ended](ShoutCastStream::State state) {
                                   ended = state == ShoutCastStream::Stopped ||
                                           state == ShoutCastStream::ConnectFailed ||
                                           state == ShoutCastStream::ResolveFailed;
                               });
    stopping->close();
    disconnect(watch);
    if (!ended) {
        disconnect(stopping, nullptr, this, nullptr);
        emit stateChanged(ShoutCastStream::Stopped);
    }
    // A stream closed before it has connected reports nothing more, so its deletion cannot
    // wait for a final state. A second deleteLater from that state is harmless.
    stopping->deleteLater();
    stream = nullptr;
    stopAudio();
}

void Player::streamState(ShoutCastStream::State state)
{
    emit stateChanged(state);
    switch (state) {
    case ShoutCastStream::ResolveFailed:
    case ShoutCastStream::ConnectFailed:
    case ShoutCastStream::Stopped:
        if (QObject *ending = sender()) {
            ending->deleteLater();
            if (ending == stream)
                stream = nullptr;
        }
        break;
    default:
        break;
    }
}

void Player::streamRun(const char *data, qint64 len)
{
    if (sender() != stream)
        qCDebug(lcPlayback) << "Fuck!";

    // The recorder takes every run first, whatever the decoder makes of it.
    emit audioRun(data, len);

    mpg123_handle *handle = decoder->handle;
    unsigned char *pcm = decoder->pcm.get();
    size_t done = 0;
    int result = mpg123_decode(handle, reinterpret_cast<const unsigned char *>(data), size_t(len),
                               pcm, Mpg123Decoder::bufferSize, &done);
    // A new station's first bytes can make the decoder report more than one format in a row
    // (a false frame header first, then the real one): follow it to the last report, or the
    // output would play at the wrong rate.
    int encoding = 0;
    for (int reports = 0; result == MPG123_NEW_FORMAT && reports < 16; ++reports) {
        mpg123_getformat(handle, &sampleRate, &channels, &encoding);
        result = mpg123_decode(handle, nullptr, 0, pcm, Mpg123Decoder::bufferSize, &done);
    }

    // Until the decoder has reported a format there is nothing to open an output for.
    if (sampleRate <= 0 || channels <= 0)
        return;
    if (!openOutputFor(sampleRate, channels))
        return;
    if (done == 0)
        return;
    emit decoded(double(done) / double(channels * 2 * sampleRate));
    pcmDevice->write(reinterpret_cast<const char *>(pcm), qint64(done));
}

// Opens (or reopens) the output for the decoded format. False when the output refused it;
// the player then asked for a fresh address or gave up.
bool Player::openOutputFor(long rate, int channelCount)
{
    if (audioOutput && audioFormat.sampleRate() == rate && audioFormat.channelCount() == channelCount)
        return true;
    audioFormat.setChannelCount(channelCount);
    audioFormat.setSampleRate(int(rate));
    audioFormat.setSampleFormat(QAudioFormat::Int16);
    if (device.isFormatSupported(audioFormat)) {
        startAudio();
        return true;
    }
    qCWarning(lcPlayback) << "raw audio format not supported by backend, cannot play audio.";
    if (++formatRefusals >= maxFormatRefusals) {
        // The device will not take this station's sound: stop instead of asking the directory
        // and the station again and again.
        stopStream();
        emit gaveUp();
        return false;
    }
    emit retuneRequested();
    return false;
}

void Player::startAudio()
{
    stopAudio();
    audioOutput = new QAudioSink(device, audioFormat, this);
    pcmDevice = new ShoutCastIODevice(this);
    audioOutput->start(pcmDevice);
    formatRefusals = 0;
}

void Player::stopAudio()
{
    // The sink is stopped before its device goes: stopping disconnects it from the device,
    // which must still exist then.
    if (audioOutput) {
        audioOutput->reset();
        audioOutput->stop();
        delete audioOutput;
        audioOutput = nullptr;
    }
    if (pcmDevice) {
        pcmDevice->close();
        delete pcmDevice;
        pcmDevice = nullptr;
    }
}
