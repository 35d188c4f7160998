#include "recording/songlength.h"

#include <QFile>

#include <cmath>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

int songFileSeconds(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    AVFormatContext *context = nullptr;
    // A damaged file is no news for the terminal: its length is simply unknown.
    av_log_set_level(AV_LOG_QUIET);
    if (avformat_open_input(&context, name.constData(), nullptr, nullptr) < 0)
        return 0;
    int seconds = 0;
    if (avformat_find_stream_info(context, nullptr) >= 0 && context->duration > 0)
        seconds = int(std::lround(double(context->duration) / AV_TIME_BASE));
    avformat_close_input(&context);
    return seconds;
}
