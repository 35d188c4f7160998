#pragma once

#include "playback/audiodecoder.h"

struct mpg123_handle_struct;

// MPEG audio (layers I to III) through libmpg123 in feed mode.
class Mpg123Decoder final : public FrameDecoder
{
    Q_DISABLE_COPY(Mpg123Decoder)

public:
    enum InfoFrame {
        // A Xing/LAME frame at the start describes the stream and gives no audio (gapless
        // trimming follows it).
        ReadInfoFrame,
        // Every frame is audio, so the decoder's frame numbers count every frame fed.
        DecodeInfoFrame,
    };

    explicit Mpg123Decoder(InfoFrame infoFrame = ReadInfoFrame);
    ~Mpg123Decoder() override;

    bool isValid() const override { return handle != nullptr; }
    void feed(QByteArrayView bytes) override;
    Status decode(QByteArray *pcm, qint64 maxBytes) override;
    AudioFormat format() const override { return current; }
    void reset() override;

    Status decodeFrame(qint64 *number, QByteArrayView *pcm) override;
    // Input offset of the frame decoded last.
    qint64 framePosition() const;

private:
    Status newFormat();

    mpg123_handle_struct *handle = nullptr;
    AudioFormat current;
};
