#include "playback/mpg123decoder.h"

#include <mpg123.h>

#include <mutex>

namespace
{

void initLibrary()
{
    // Needed once per process by libmpg123 before API 46; later versions do nothing here.
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

} // namespace

Mpg123Decoder::Mpg123Decoder(InfoFrame infoFrame)
{
    initLibrary();
    handle = mpg123_new(nullptr, nullptr);
    if (!handle)
        return;
    long flags = MPG123_QUIET;
    if (infoFrame == DecodeInfoFrame)
        flags |= MPG123_IGNORE_INFOFRAME;
    mpg123_param(handle, MPG123_ADD_FLAGS, flags, 0);
    // Signed 16-bit at whatever rate and channel count the stream has.
    mpg123_format_none(handle);
    const long *rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(handle) != MPG123_OK) {
        mpg123_delete(handle);
        handle = nullptr;
    }
}

Mpg123Decoder::~Mpg123Decoder()
{
    if (handle)
        mpg123_delete(handle);
}

void Mpg123Decoder::feed(QByteArrayView bytes)
{
    if (handle && !bytes.isEmpty())
        mpg123_feed(handle, reinterpret_cast<const unsigned char *>(bytes.data()),
                    size_t(bytes.size()));
}

AudioDecoder::Status Mpg123Decoder::newFormat()
{
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK)
        return Error;
    current.sampleRate = int(rate);
    current.channels = channels;
    return NewFormat;
}

AudioDecoder::Status Mpg123Decoder::decode(QByteArray *pcm, qint64 maxBytes)
{
    // Resizing keeps the caller's buffer: one allocation for all calls.
    pcm->resize(0);
    if (!handle)
        return Error;
    if (current.isValid())
        maxBytes -= maxBytes % current.bytesPerFrame();
    if (maxBytes <= 0)
        return NeedMore;
    pcm->resize(qsizetype(maxBytes));
    size_t done = 0;
    const int result =
        mpg123_decode(handle, nullptr, 0, reinterpret_cast<unsigned char *>(pcm->data()),
                      size_t(maxBytes), &done);
    pcm->resize(qsizetype(done));
    if (result == MPG123_NEW_FORMAT) {
        pcm->resize(0);
        return newFormat();
    }
    // Audio made before the input ran out is handed out first; the next call asks for more.
    if (done > 0 && (result == MPG123_OK || result == MPG123_NEED_MORE))
        return Output;
    pcm->resize(0);
    if (result == MPG123_OK || result == MPG123_NEED_MORE || result == MPG123_DONE)
        return NeedMore;
    return Error;
}

AudioDecoder::Status Mpg123Decoder::decodeFrame(qint64 *number, QByteArrayView *pcm)
{
    *pcm = {};
    if (!handle)
        return Error;
    off_t index = 0;
    unsigned char *audio = nullptr;
    size_t bytes = 0;
    const int result = mpg123_decode_frame(handle, &index, &audio, &bytes);
    if (result == MPG123_NEW_FORMAT)
        return newFormat();
    if (result == MPG123_OK) {
        *number = qint64(index);
        *pcm = QByteArrayView(reinterpret_cast<const char *>(audio), qsizetype(bytes));
        return Output;
    }
    if (result == MPG123_NEED_MORE || result == MPG123_DONE)
        return NeedMore;
    return Error;
}

qint64 Mpg123Decoder::framePosition() const
{
    return handle ? qint64(mpg123_framepos(handle)) : -1;
}

void Mpg123Decoder::reset()
{
    current = {};
    // Reopening drops the input held and the stream's state, as for a new file.
    if (handle && mpg123_open_feed(handle) != MPG123_OK) {
        mpg123_delete(handle);
        handle = nullptr;
    }
}
