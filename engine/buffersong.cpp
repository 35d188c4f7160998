#include "engine/buffersong.h"

#include "recording/songrecorder.h"

std::optional<BufferedSong> takeBufferedSong(const RollingBuffer &buffer, qint64 titleOffset,
                                             double contextSeconds)
{
    for (const RollingBuffer::Song &s : buffer.songs()) {
        if (s.title.offset != titleOffset)
            continue;
        if (!s.whole)
            return std::nullopt;
        BufferedSong out;
        out.title = s.title.title;
        out.announced = s.title.announced;
        out.ended = s.ended;
        const double start = buffer.secondsAt(s.title.offset);
        const double end = s.ended ? buffer.secondsAt(s.end) : buffer.endSeconds();
        const std::optional<RollingBuffer::Point> from = buffer.pointAt(start - contextSeconds);
        const qint64 leadStart = from ? qMin(from->offset, s.title.offset) : s.title.offset;
        out.lead = buffer.readRange(leadStart, s.title.offset);
        out.leadSeconds = start - buffer.secondsAt(leadStart);
        out.song = buffer.readRange(s.title.offset, s.end);
        out.songSeconds = end - start;
        if (s.ended) {
            const std::optional<RollingBuffer::Point> to = buffer.pointAt(end + contextSeconds);
            const qint64 tailEnd = to ? qMax(to->offset, s.end) : s.end;
            out.tail = buffer.readRange(s.end, tailEnd);
            out.tailSeconds = buffer.secondsAt(tailEnd) - end;
            if (const std::optional<RollingBuffer::Title> next = buffer.titleAt(s.end))
                out.nextTitle = next->title;
        }
        return out;
    }
    return std::nullopt;
}

void recordBufferedSong(SongRecorder &recorder, const BufferedSong &song)
{
    // The audio before it goes where the audio before a first title goes, and is not kept.
    recorder.begin();
    recorder.write(song.lead.constData(), song.lead.size());
    recorder.addSeconds(song.leadSeconds);
    const quint64 saved = recorder.startSong(song.title, song.announced);
    if (!song.cover.isEmpty())
        recorder.setCover(saved, song.cover);
    recorder.saveSong(saved);
    recorder.write(song.song.constData(), song.song.size());
    recorder.addSeconds(song.songSeconds);
    if (song.ended) {
        recorder.startSong(song.nextTitle, song.announced);
        recorder.write(song.tail.constData(), song.tail.size());
        recorder.addSeconds(song.tailSeconds);
    }
    // The next song, cut short here, was not asked for: only the saved one stays.
    recorder.finish(false);
}
