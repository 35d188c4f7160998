// FFmpeg's libraries loaded when they are first called, not when the program starts.
//
// libavformat and libavcodec bring about ninety further libraries with them (every codec,
// protocol and container FFmpeg was built with), whose relocations and start-up code cost the
// program more than half its file-backed memory, although they are needed only once an AAC or
// HLS station plays or an MP4 song is written. Linked into an executable (not into a library:
// the executables link with --as-needed, and FFmpeg is then needed by none of them), the
// functions below stand in for FFmpeg's own: the first call of any of them opens the library
// that holds it with dlopen and every call goes on to the real function.
//
// Where FFmpeg cannot be loaded, a call does nothing and returns FFmpeg's "not implemented"
// error or a null pointer, so an AAC or HLS station fails to open, with the same error paths
// as for a stream FFmpeg refuses, instead of the program failing to start.
//
// Only the functions the program calls stand here; a new call that is not added here makes
// the executable load FFmpeg at start again, which the test of the programs'
// libraries (tst_ffmpegondemand) reports.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>

namespace
{

enum Library { AvUtil, SwResample, AvCodec, AvFormat, LibraryCount };

// The file names the build was made against: the major version is the ABI.
const char *const libraryFiles[LibraryCount] = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
};

void *openLibrary(Library library)
{
    void *handle = dlopen(libraryFiles[library], RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        std::fprintf(stderr, "tunecatch: cannot load %s: %s\n", libraryFiles[library], dlerror());
    return handle;
}

void *handleOf(Library library)
{
    // Each opened once, by whichever thread first needs it; a library that could not be
    // opened is not tried again.
    static void *handles[LibraryCount] = {};
    static std::once_flag opened[LibraryCount];
    std::call_once(opened[library], [library] { handles[library] = openLibrary(library); });
    return handles[library];
}

void *symbolOf(Library library, const char *name)
{
    void *handle = handleOf(library);
    if (!handle)
        return nullptr;
    void *symbol = dlsym(handle, name);
    if (!symbol)
        std::fprintf(stderr, "tunecatch: %s has no %s\n", libraryFiles[library], name);
    return symbol;
}

template <typename Function> Function resolve(Library library, const char *name)
{
    return reinterpret_cast<Function>(symbolOf(library, name));
}

} // namespace

// FORWARD(library, return type, name, (parameters), (arguments), value when not loaded)
#define FORWARD(LIB, RET, NAME, PARAMS, ARGS, FAILED)                                              \
    extern "C" RET NAME PARAMS                                                                     \
    {                                                                                              \
        using Function = RET(*) PARAMS;                                                            \
        static const Function real = resolve<Function>(LIB, #NAME);                                \
        if (!real)                                                                                 \
            return FAILED;                                                                         \
        return real ARGS;                                                                          \
    }
#define FORWARD_VOID(LIB, NAME, PARAMS, ARGS)                                                      \
    extern "C" void NAME PARAMS                                                                    \
    {                                                                                              \
        using Function = void(*) PARAMS;                                                           \
        static const Function real = resolve<Function>(LIB, #NAME);                                \
        if (real)                                                                                  \
            real ARGS;                                                                             \
    }
#define NOT_LOADED AVERROR(ENOSYS)

// libavutil
FORWARD_VOID(AvUtil, av_channel_layout_default, (AVChannelLayout * layout, int channels),
             (layout, channels))
FORWARD_VOID(AvUtil, av_channel_layout_uninit, (AVChannelLayout * layout), (layout))
FORWARD(AvUtil, const char *, av_default_item_name, (void *context), (context), "FFmpeg")
FORWARD_VOID(AvUtil, av_dict_free, (AVDictionary * *dictionary), (dictionary))
FORWARD(AvUtil, AVDictionaryEntry *, av_dict_get,
        (const AVDictionary *dictionary, const char *key, const AVDictionaryEntry *previous,
         int flags),
        (dictionary, key, previous, flags), nullptr)
FORWARD(AvUtil, int, av_dict_set,
        (AVDictionary * *dictionary, const char *key, const char *value, int flags),
        (dictionary, key, value, flags), NOT_LOADED)
FORWARD(AvUtil, AVFrame *, av_frame_alloc, (void), (), nullptr)
FORWARD_VOID(AvUtil, av_frame_free, (AVFrame * *frame), (frame))
FORWARD_VOID(AvUtil, av_frame_unref, (AVFrame * frame), (frame))
FORWARD_VOID(AvUtil, av_free, (void *pointer), (pointer))
FORWARD_VOID(AvUtil, av_freep, (void *pointer), (pointer))
FORWARD(AvUtil, int, av_log_format_line2,
        (void *context, int level, const char *format, va_list arguments, char *line, int lineSize,
         int *printPrefix),
        (context, level, format, arguments, line, lineSize, printPrefix), NOT_LOADED)
FORWARD_VOID(AvUtil, av_log_set_callback, (void (*callback)(void *, int, const char *, va_list)),
             (callback))
FORWARD_VOID(AvUtil, av_log_set_level, (int level), (level))
FORWARD(AvUtil, void *, av_malloc, (size_t size), (size), nullptr)
FORWARD(AvUtil, void *, av_mallocz, (size_t size), (size), nullptr)
FORWARD(AvUtil, int, av_opt_get, (void *object, const char *name, int flags, uint8_t **value),
        (object, name, flags, value), NOT_LOADED)
FORWARD(AvUtil, char *, av_strdup, (const char *text), (text), nullptr)
FORWARD(AvUtil, int, av_strerror, (int error, char *buffer, size_t size), (error, buffer, size),
        (std::snprintf(buffer, size, "FFmpeg is not loaded"), -1))

// libswresample
FORWARD(SwResample, int, swr_alloc_set_opts2,
        (SwrContext * *context, AVChannelLayout *outLayout, AVSampleFormat outFormat, int outRate,
         AVChannelLayout *inLayout, AVSampleFormat inFormat, int inRate, int logOffset,
         void *logContext),
        (context, outLayout, outFormat, outRate, inLayout, inFormat, inRate, logOffset, logContext),
        NOT_LOADED)
FORWARD(SwResample, int, swr_convert,
        (SwrContext * context, uint8_t **out, int outCount, const uint8_t **in, int inCount),
        (context, out, outCount, in, inCount), NOT_LOADED)
FORWARD_VOID(SwResample, swr_free, (SwrContext * *context), (context))
FORWARD(SwResample, int, swr_get_out_samples, (SwrContext * context, int inSamples),
        (context, inSamples), NOT_LOADED)
FORWARD(SwResample, int, swr_init, (SwrContext * context), (context), NOT_LOADED)

// libavcodec
FORWARD(AvCodec, int, av_bsf_alloc, (const AVBitStreamFilter *filter, AVBSFContext **context),
        (filter, context), NOT_LOADED)
FORWARD_VOID(AvCodec, av_bsf_free, (AVBSFContext * *context), (context))
FORWARD(AvCodec, const AVBitStreamFilter *, av_bsf_get_by_name, (const char *name), (name), nullptr)
FORWARD(AvCodec, int, av_bsf_init, (AVBSFContext * context), (context), NOT_LOADED)
FORWARD(AvCodec, int, av_bsf_receive_packet, (AVBSFContext * context, AVPacket *packet),
        (context, packet), NOT_LOADED)
FORWARD(AvCodec, int, av_bsf_send_packet, (AVBSFContext * context, AVPacket *packet),
        (context, packet), NOT_LOADED)
FORWARD(AvCodec, int, av_new_packet, (AVPacket * packet, int size), (packet, size), NOT_LOADED)
FORWARD(AvCodec, AVPacket *, av_packet_alloc, (void), (), nullptr)
FORWARD_VOID(AvCodec, av_packet_free, (AVPacket * *packet), (packet))
FORWARD(AvCodec, uint8_t *, av_packet_get_side_data,
        (const AVPacket *packet, AVPacketSideDataType type, size_t *size), (packet, type, size),
        nullptr)
FORWARD_VOID(AvCodec, av_packet_rescale_ts, (AVPacket * packet, AVRational from, AVRational to),
             (packet, from, to))
FORWARD_VOID(AvCodec, av_packet_unref, (AVPacket * packet), (packet))
FORWARD_VOID(AvCodec, av_parser_close, (AVCodecParserContext * parser), (parser))
FORWARD(AvCodec, AVCodecParserContext *, av_parser_init, (int codec), (codec), nullptr)
FORWARD(AvCodec, int, av_parser_parse2,
        (AVCodecParserContext * parser, AVCodecContext *context, uint8_t **out, int *outSize,
         const uint8_t *in, int inSize, int64_t pts, int64_t dts, int64_t position),
        (parser, context, out, outSize, in, inSize, pts, dts, position), NOT_LOADED)
FORWARD(AvCodec, AVCodecContext *, avcodec_alloc_context3, (const AVCodec *codec), (codec), nullptr)
FORWARD(AvCodec, const AVCodec *, avcodec_find_decoder, (AVCodecID codec), (codec), nullptr)
FORWARD_VOID(AvCodec, avcodec_free_context, (AVCodecContext * *context), (context))
FORWARD(AvCodec, int, avcodec_open2,
        (AVCodecContext * context, const AVCodec *codec, AVDictionary **options),
        (context, codec, options), NOT_LOADED)
FORWARD(AvCodec, int, avcodec_parameters_copy,
        (AVCodecParameters * to, const AVCodecParameters *from), (to, from), NOT_LOADED)
FORWARD(AvCodec, int, avcodec_receive_frame, (AVCodecContext * context, AVFrame *frame),
        (context, frame), NOT_LOADED)
FORWARD(AvCodec, int, avcodec_send_packet, (AVCodecContext * context, const AVPacket *packet),
        (context, packet), NOT_LOADED)

// libavformat
FORWARD(AvFormat, int, av_find_best_stream,
        (AVFormatContext * context, AVMediaType type, int wanted, int related,
         const AVCodec **decoder, int flags),
        (context, type, wanted, related, decoder, flags), NOT_LOADED)
FORWARD(AvFormat, const AVInputFormat *, av_find_input_format, (const char *name), (name), nullptr)
FORWARD(AvFormat, int, av_interleaved_write_frame, (AVFormatContext * context, AVPacket *packet),
        (context, packet), NOT_LOADED)
FORWARD(AvFormat, int, av_read_frame, (AVFormatContext * context, AVPacket *packet),
        (context, packet), NOT_LOADED)
FORWARD(AvFormat, int, av_write_trailer, (AVFormatContext * context), (context), NOT_LOADED)
FORWARD(AvFormat, AVFormatContext *, avformat_alloc_context, (void), (), nullptr)
FORWARD(AvFormat, int, avformat_alloc_output_context2,
        (AVFormatContext * *context, const AVOutputFormat *format, const char *formatName,
         const char *fileName),
        (context, format, formatName, fileName), NOT_LOADED)
FORWARD_VOID(AvFormat, avformat_close_input, (AVFormatContext * *context), (context))
FORWARD(AvFormat, int, avformat_find_stream_info,
        (AVFormatContext * context, AVDictionary **options), (context, options), NOT_LOADED)
FORWARD_VOID(AvFormat, avformat_free_context, (AVFormatContext * context), (context))
FORWARD(AvFormat, AVStream *, avformat_new_stream,
        (AVFormatContext * context, const AVCodec *codec), (context, codec), nullptr)
FORWARD(AvFormat, int, avformat_open_input,
        (AVFormatContext * *context, const char *url, const AVInputFormat *format,
         AVDictionary **options),
        (context, url, format, options), NOT_LOADED)
FORWARD(AvFormat, int, avformat_write_header, (AVFormatContext * context, AVDictionary **options),
        (context, options), NOT_LOADED)
FORWARD(AvFormat, AVIOContext *, avio_alloc_context,
        (unsigned char *buffer, int size, int writing, void *opaque,
         int (*read)(void *, uint8_t *, int), int (*write)(void *, uint8_t *, int),
         int64_t (*seek)(void *, int64_t, int)),
        (buffer, size, writing, opaque, read, write, seek), nullptr)
FORWARD(AvFormat, int, avio_closep, (AVIOContext * *context), (context), NOT_LOADED)
FORWARD_VOID(AvFormat, avio_context_free, (AVIOContext * *context), (context))
FORWARD(AvFormat, int, avio_open, (AVIOContext * *context, const char *url, int flags),
        (context, url, flags), NOT_LOADED)
FORWARD(AvFormat, int, avio_read, (AVIOContext * context, unsigned char *buffer, int size),
        (context, buffer, size), NOT_LOADED)
FORWARD(AvFormat, int, avio_read_partial, (AVIOContext * context, unsigned char *buffer, int size),
        (context, buffer, size), NOT_LOADED)
