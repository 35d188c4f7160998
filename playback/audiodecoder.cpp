/*
 * Maps each codec to the decoder class that handles it, leaving the isValid() check to the caller.
 */
#include "playback/audiodecoder.h"

#include "playback/avdecoder.h"
#include "playback/mpg123decoder.h"
#include "playback/oggdecoder.h"

std::unique_ptr<AudioDecoder> makeDecoder(Codec codec)
{
    switch (codec) {
    case Codec::Mp3:
        return std::make_unique<Mpg123Decoder>();
    case Codec::Aac:
        return std::make_unique<AvDecoder>();
    case Codec::Ogg:
        return std::make_unique<OggDecoder>();
    }
    return nullptr;
}

std::unique_ptr<FrameDecoder> makeMp3FrameDecoder()
{
    // DecodeInfoFrame makes an info frame count, keeping numbers in step with the frames fed.
    return std::make_unique<Mpg123Decoder>(Mpg123Decoder::DecodeInfoFrame);
}
