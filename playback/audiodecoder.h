#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <memory>

// The compressed formats stations send.
enum class Codec { Mp3, Aac, Ogg };

// What a decoder hands out: signed 16-bit samples, channels interleaved, at this rate.
struct AudioFormat {
    int sampleRate = 0;
    int channels = 0;

    bool isValid() const { return sampleRate > 0 && channels > 0; }
    int bytesPerFrame() const { return channels * int(sizeof(qint16)); }
    bool operator==(const AudioFormat &other) const
    {
        return sampleRate == other.sampleRate && channels == other.channels;
    }
    bool operator!=(const AudioFormat &other) const { return !(*this == other); }
};

// Bytes in, PCM and its format out. Input is fed in runs of any size, as it arrives; decode()
// is then called until it asks for more. A decoder keeps input it has not decoded yet, so a
// caller may stop decoding (its queue is full) and go on later without feeding again.
class AudioDecoder
{
    Q_DISABLE_COPY(AudioDecoder)

public:
    enum Status {
        // Every byte fed so far is decoded (or held as the start of a frame): feed more.
        NeedMore,
        // pcm holds decoded audio in format().
        Output,
        // The stream's format is new or has changed: format() tells the new one. The audio
        // that follows comes with the next calls.
        NewFormat,
        // The input at this point could not be decoded. The decoder skips it: the next call
        // (or the next run fed) goes on after it. An invalid decoder reports only this.
        Error,
    };

    AudioDecoder() = default;
    virtual ~AudioDecoder() = default;

    // False when the library could not give a decoder; every decode() then reports Error.
    virtual bool isValid() const = 0;
    // Adds bytes of the stream; they are copied.
    virtual void feed(QByteArrayView bytes) = 0;
    // Replaces *pcm with at most maxBytes of audio (whole sample frames) when it returns
    // Output; with anything else *pcm is empty.
    virtual Status decode(QByteArray *pcm, qint64 maxBytes) = 0;
    // The format of the audio handed out last; invalid before the first NewFormat.
    virtual AudioFormat format() const = 0;
    // Forgets the stream and any input held: the next bytes start a new one, whose first
    // audio is preceded by NewFormat.
    virtual void reset() = 0;
};

// A decoder for the codec; check isValid().
std::unique_ptr<AudioDecoder> makeDecoder(Codec codec);

// A decoder that tells which frame each piece of audio is from, for a caller that measures the
// frames it cut the stream into: every frame fed is audio (an MPEG info frame too, which a
// player skips), numbered from 0 in the order fed.
class FrameDecoder : public AudioDecoder
{
public:
    // Decodes the next whole frame: on Output, *number is its index in the stream (from 0)
    // and *pcm views its audio, valid until the next call.
    virtual Status decodeFrame(qint64 *number, QByteArrayView *pcm) = 0;
};

// MPEG audio (layers I to III) frame by frame; check isValid().
std::unique_ptr<FrameDecoder> makeMp3FrameDecoder();
