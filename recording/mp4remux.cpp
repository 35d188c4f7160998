/*
 * Repackages AAC from ADTS into MP4 with FFmpeg's libraries, without decoding it. adtsToMp4()
 * reads packets from the source and sends them through a bitstream filter, and drain() writes
 * whatever the filter hands back. The output is opened by openOutput() when the first filtered
 * packet arrives. The unique_ptr deleters release the contexts and packets on each return, and
 * once reading has begun, failures go through abandon(), which also removes the target.
 */
#include "recording/mp4remux.h"

#include <QFile>

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

namespace Mp4Remux
{

namespace
{

QString avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

struct InputCloser {
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
// avformat_free_context does not close the file behind pb, so that comes first. pb is null if the
// file was never opened or has been closed already, and avio_closep sets it to null.
struct OutputCloser {
    void operator()(AVFormatContext *context) const
    {
        if (context->pb)
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
struct FilterFree {
    void operator()(AVBSFContext *context) const { av_bsf_free(&context); }
};
struct PacketFree {
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
using Packet = std::unique_ptr<AVPacket, PacketFree>;

// Returns false so that a caller can report and leave in one statement.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool adtsToMp4(const QString &source, const QString &target, QString *error)
{
    // Has to come before anything that can reach abandon(), which would delete a file already at
    // target.
    if (QFile::exists(target))
        return fail(error, QStringLiteral("%1 exists already").arg(target));
    const QByteArray sourcePath = QFile::encodeName(source);
    const QByteArray targetPath = QFile::encodeName(target);

    AVFormatContext *rawInput = nullptr;
    // Naming the demuxer avoids guessing the format from the content.
    const AVInputFormat *adts = av_find_input_format("aac");
    int status = avformat_open_input(&rawInput, sourcePath.constData(), adts, nullptr);
    if (status < 0)
        return fail(error, avError(status));
    std::unique_ptr<AVFormatContext, InputCloser> input(rawInput);
    status = avformat_find_stream_info(input.get(), nullptr);
    if (status < 0)
        return fail(error, avError(status));
    const int streamIndex =
        av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (streamIndex < 0 || input->streams[streamIndex]->codecpar->codec_id != AV_CODEC_ID_AAC)
        return fail(error, QStringLiteral("no AAC audio"));
    AVStream *in = input->streams[streamIndex];

    // ADTS carries the audio configuration in every frame header; MP4 wants it once, as the
    // stream's extradata, and the frames without their headers.
    const AVBitStreamFilter *toAsc = av_bsf_get_by_name("aac_adtstoasc");
    AVBSFContext *rawFilter = nullptr;
    if (!toAsc || av_bsf_alloc(toAsc, &rawFilter) < 0)
        return fail(error, QStringLiteral("no aac_adtstoasc filter"));
    std::unique_ptr<AVBSFContext, FilterFree> filter(rawFilter);
    // The input parameters and time base must be set before av_bsf_init, which fills in par_out
    // and time_base_out, both used below.
    avcodec_parameters_copy(filter->par_in, in->codecpar);
    filter->time_base_in = in->time_base;
    status = av_bsf_init(filter.get());
    if (status < 0)
        return fail(error, avError(status));

    // Packets stream from the filter to the file: the output's header needs the audio
    // configuration, which the filter gives with the first packet, so only that one waits.
    Packet packet(av_packet_alloc());
    Packet out(av_packet_alloc());
    if (!packet || !out)
        return fail(error, avError(AVERROR(ENOMEM)));
    std::unique_ptr<AVFormatContext, OutputCloser> output;
    AVStream *outStream = nullptr;
    bool any = false;

    auto openOutput = [&](const AVPacket *first) -> QString {
        QByteArray config;
        size_t size = 0;
        // The configuration is looked for first in the packet's side data and then in the filter's
        // output parameters.
        const uint8_t *side = av_packet_get_side_data(first, AV_PKT_DATA_NEW_EXTRADATA, &size);
        if (side && size > 0)
            config = QByteArray(reinterpret_cast<const char *>(side), qsizetype(size));
        else if (filter->par_out->extradata_size > 0)
            config = QByteArray(reinterpret_cast<const char *>(filter->par_out->extradata),
                                filter->par_out->extradata_size);
        if (config.isEmpty())
            return QStringLiteral("no AAC audio configuration");
        AVFormatContext *rawOutput = nullptr;
        // The format is given by name, so the suffix of target does not decide it.
        int code =
            avformat_alloc_output_context2(&rawOutput, nullptr, "ipod", targetPath.constData());
        if (code < 0 || !rawOutput)
            return avError(code);
        output.reset(rawOutput);
        outStream = avformat_new_stream(output.get(), nullptr);
        if (!outStream)
            return avError(AVERROR(ENOMEM));
        avcodec_parameters_copy(outStream->codecpar, filter->par_out);
        // A zero tag lets the muxer choose one that fits its container.
        outStream->codecpar->codec_tag = 0;
        // The copied extradata is freed before its pointer is replaced. The new block must come
        // from FFmpeg's allocator, since the library frees it, and needs zeroed padding behind the
        // data.
        av_freep(&outStream->codecpar->extradata);
        outStream->codecpar->extradata = static_cast<uint8_t *>(
            av_mallocz(size_t(config.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!outStream->codecpar->extradata)
            return avError(AVERROR(ENOMEM));
        memcpy(outStream->codecpar->extradata, config.constData(), size_t(config.size()));
        outStream->codecpar->extradata_size = int(config.size());
        // Only a request: avformat_write_header may choose another time base, so drain() reads
        // outStream->time_base afterwards.
        outStream->time_base = filter->time_base_out;
        if ((code = avio_open(&output->pb, targetPath.constData(), AVIO_FLAG_WRITE)) < 0)
            return avError(code);
        if ((code = avformat_write_header(output.get(), nullptr)) < 0)
            return avError(code);
        return QString();
    };
    // Takes what the filter has ready and writes it; an error text or empty.
    auto drain = [&]() -> QString {
        for (;;) {
            const int received = av_bsf_receive_packet(filter.get(), out.get());
            // Neither is a failure: the filter wants another packet, or it has been emptied after
            // the end was signalled.
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return QString();
            if (received < 0)
                return avError(received);
            if (!output) {
                const QString why = openOutput(out.get());
                if (!why.isEmpty()) {
                    av_packet_unref(out.get());
                    return why;
                }
            }
            // The output has a single stream, whatever index the audio had in the source.
            out->stream_index = 0;
            av_packet_rescale_ts(out.get(), filter->time_base_out, outStream->time_base);
            out->pos = -1;
            const int written = av_interleaved_write_frame(output.get(), out.get());
            av_packet_unref(out.get());
            if (written < 0)
                return avError(written);
            any = true;
        }
    };
    auto abandon = [&](const QString &why) {
        // The file is closed before it is removed, as Windows does not delete open files.
        output.reset();
        QFile::remove(target);
        return fail(error, why);
    };
    for (;;) {
        status = av_read_frame(input.get(), packet.get());
        if (status == AVERROR_EOF)
            break;
        if (status < 0)
            return abandon(avError(status));
        if (packet->stream_index != streamIndex) {
            av_packet_unref(packet.get());
            continue;
        }
        status = av_bsf_send_packet(filter.get(), packet.get());
        // On success the filter has taken over the packet's contents, on failure they are still
        // here; unreferencing covers both before the packet is reused.
        av_packet_unref(packet.get());
        if (status < 0)
            return abandon(avError(status));
        const QString why = drain();
        if (!why.isEmpty())
            return abandon(why);
    }
    // A null packet signals the end, so that drain() gets what the filter still holds.
    av_bsf_send_packet(filter.get(), nullptr);
    if (const QString why = drain(); !why.isEmpty())
        return abandon(why);
    // Must precede the trailer: if no packet came out of the filter, output is still null.
    if (!any)
        return abandon(QStringLiteral("no AAC audio"));
    status = av_write_trailer(output.get());
    if (status < 0)
        return abandon(avError(status));
    // Closing writes out buffered data, so a late write error shows up here. It also leaves pb
    // null, and OutputCloser does not close it again.
    if (avio_closep(&output->pb) < 0)
        return abandon(QStringLiteral("cannot write %1").arg(target));
    return true;
}

} // namespace Mp4Remux
