#include "playback/pcmfeeder.h"

#include "playback/audiooutput.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlayback)

namespace
{

qint64 bytesFor(const QAudioFormat &format, int ms)
{
    return qint64(format.sampleRate()) * format.bytesPerFrame() * ms / 1000;
}

} // namespace

PcmFeeder::PcmFeeder(QObject *parent) : QObject(parent), decoder(makeDecoder(Codec::Mp3)) {}

PcmFeeder::~PcmFeeder()
{
    stopAudio();
}

void PcmFeeder::setVolume(float linear)
{
    gain = qBound(0.0f, linear, 1.0f);
    if (audioOutput)
        audioOutput->setVolume(gain);
}

void PcmFeeder::setCodec(Codec codec)
{
    decoder = makeDecoder(codec);
    sampleRate = 0;
    channels = 0;
    decodePending = false;
}

qint64 PcmFeeder::queuedBytes() const
{
    if (paused)
        return carry.size();
    return audioOutput ? audioOutput->bytesBuffered() + carry.size() : 0;
}

qint64 PcmFeeder::queueLimit() const
{
    return audioOutput ? bytesFor(audioFormat, AudioOutput::bufferMilliseconds) : 0;
}

void PcmFeeder::feed(QByteArrayView run)
{
    decoder->feed(run);
    decodeMore();
}

void PcmFeeder::stop()
{
    paused = false;
    recent.setCapacity(0);
    audioFormat = QAudioFormat();
    // Input the decoder holds belongs to the station that stopped.
    decoder->reset();
    decodePending = false;
    stopAudio();
}

// Decodes until the decoder wants more input or the output is full. In the second case the
// source stays held and the rest is decoded when the output asks for more.
void PcmFeeder::decodeMore()
{
    if (paused)
        return;
    if (!writeCarry()) {
        decodePending = true;
        audioOutput->waitForRoom();
        emit holdChanged(true);
        return;
    }
    bool full = false;
    int reports = 0;
    // What the output takes now, asked once: everything decoded for it goes in one write,
    // which wakes the sound system's client thread once.
    qint64 room = audioOutput ? audioOutput->bytesFree() : 0;
    batch.clear();
    for (;;) {
        const qint64 cap = audioOutput ? room - batch.size() : decodeBufferSize;
        if (cap <= 0) {
            full = true;
            break;
        }
        const AudioDecoder::Status status =
            decoder->decode(&decodedPcm, qMin(cap, decodeBufferSize));
        if (status == AudioDecoder::NewFormat) {
            sampleRate = decoder->format().sampleRate;
            channels = decoder->format().channels;
            if (++reports < maxFormatReportsInARow)
                continue;
        }
        reports = 0;
        // Until the decoder has reported a format there is nothing to open an output for.
        if (sampleRate > 0 && channels > 0) {
            const AudioOutput *before = audioOutput.get();
            if (!openOutputFor(sampleRate, channels)) {
                // The owner heard of it and may have stopped everything already.
                emit formatRefused();
                return;
            }
            if (audioOutput.get() != before) {
                // A new output for a new format: what was decoded for the old one goes with it.
                batch.clear();
                room = audioOutput->bytesFree();
            }
            if (status == AudioDecoder::Output) {
                emit decoded(double(decodedPcm.size()) / double(channels * 2 * sampleRate));
                batch.append(decodedPcm);
            }
        }
        if (status != AudioDecoder::Output)
            break;
    }
    if (audioOutput && !batch.isEmpty()) {
        const qint64 n = audioOutput->write(batch.constData(), batch.size());
        handedOut(batch.constData(), n);
        if (n < batch.size()) {
            // Kept for the next request: no decoded byte is lost.
            carry = batch.mid(n);
            full = true;
        }
    }
    batch.clear();
    decodePending = full;
    if (full && audioOutput)
        audioOutput->waitForRoom();
    // Letting go may hand out the next runs at once, and with them feed again.
    emit holdChanged(full);
}

// Writes what the output did not take last time; true when nothing is left over.
bool PcmFeeder::writeCarry()
{
    if (carry.isEmpty() || !audioOutput)
        return true;
    const qint64 n = audioOutput->write(carry.constData(), carry.size());
    handedOut(carry.constData(), n);
    carry.remove(0, n);
    return carry.isEmpty();
}

// Opens (or reopens) the output for the decoded format. False when the output refused it.
bool PcmFeeder::openOutputFor(long rate, int channelCount)
{
    if (audioOutput && audioFormat.sampleRate() == rate &&
        audioFormat.channelCount() == channelCount)
        return true;
    audioFormat.setChannelCount(channelCount);
    audioFormat.setSampleRate(int(rate));
    audioFormat.setSampleFormat(QAudioFormat::Int16);
    if (outputPlays(outputDevice, audioFormat)) {
        if (startAudio())
            return true;
        // The sound system would not open it (gone, or refusing the stream): handled like
        // a refused format, so that the station never waits for an output that is not there.
    } else {
        qCWarning(lcPlayback) << "raw audio format not supported by backend, cannot play audio.";
    }
    return false;
}

void PcmFeeder::handedOut(const char *data, qint64 n)
{
    if (n <= 0)
        return;
    if (pcmTap)
        pcmTap(QByteArrayView(data, n), 0);
    if (!keepUnheard)
        return;
    recent.setCapacity(qsizetype(2 * queueLimit()));
    recent.append(QByteArrayView(data, qsizetype(n)));
}

void PcmFeeder::setKeepUnheard(bool keep)
{
    keepUnheard = keep;
    if (!keep)
        recent.setCapacity(0);
}

qint64 PcmFeeder::pause()
{
    if (paused)
        return 0;
    qint64 unheard = 0;
    if (audioOutput && keepUnheard) {
        // What the output still buffers was handed out last: it goes back before the carry.
        unheard = qMin<qint64>(audioOutput->bytesBuffered(), recent.size());
        carry.prepend(recent.last(qsizetype(unheard)));
    }
    recent.clear();
    if (pcmTap && unheard > 0)
        pcmTap(QByteArrayView(), unheard);
    // The carry outlives the output, which is silenced at once.
    QByteArray keep;
    keep.swap(carry);
    stopAudio();
    carry.swap(keep);
    paused = true;
    decodePending = false;
    return unheard;
}

void PcmFeeder::resume()
{
    if (!paused)
        return;
    paused = false;
    if (sampleRate > 0 && channels > 0) {
        QByteArray keep;
        keep.swap(carry);
        if (!openOutputFor(sampleRate, channels)) {
            emit formatRefused();
            return;
        }
        carry.swap(keep);
    }
    decodeMore();
}

bool PcmFeeder::startAudio()
{
    stopAudio();
    audioOutput = makeAudioOutput(outputDevice);
    audioOutput->setVolume(gain);
    if (!audioOutput->start(audioFormat)) {
        qCWarning(lcPlayback) << "the audio output could not be opened, cannot play audio.";
        audioOutput.reset();
        audioFormat = QAudioFormat();
        return false;
    }
    qCDebug(lcPlayback) << "Player: audio output" << audioOutput->driverName();
    connect(audioOutput.get(), &AudioOutput::wantsData, this, [this] {
        if (decodePending)
            decodeMore();
    });
    emit outputOpened();
    return true;
}

void PcmFeeder::stopAudio()
{
    carry.clear();
    // Deleting the output silences it at once, whatever it still holds.
    audioOutput.reset();
}

// Compiled here rather than with the library's other meta-objects, so that a program that
// links the library without using this class does not pull it in with them.
#include "moc_pcmfeeder.cpp"
