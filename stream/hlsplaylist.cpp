/*
 * Reads playlist text line by line and rewrites live media playlists so that their numbering never
 * appears to go back. HlsSequenceKeeper::pass takes the numbers from HlsPlaylist::parse, then
 * walks the lines a second time to build the new text. Its state describes the previous version in
 * renumbered terms, so a keeper serves one playlist and must be given the versions in order.
 */
#include "stream/hlsplaylist.h"

namespace
{

// The lines are views into body, which must outlive them. Trimming also removes the \r of CRLF
// line ends, and a last line without a newline still counts.
QList<QByteArrayView> linesOf(QByteArrayView body)
{
    QList<QByteArrayView> lines;
    while (!body.isEmpty()) {
        const qsizetype end = body.indexOf('\n');
        const QByteArrayView line = end < 0 ? body : body.first(end);
        lines << line.trimmed();
        body = end < 0 ? QByteArrayView() : body.sliced(end + 1);
    }
    return lines;
}

// The value of an attribute (KEY="value" or KEY=value) in a tag's attribute list.
QByteArray attribute(QByteArrayView list, QByteArrayView key)
{
    qsizetype at = 0;
    while (at < list.size()) {
        const qsizetype eq = list.indexOf('=', at);
        if (eq < 0)
            return {};
        const QByteArrayView name = list.sliced(at, eq - at).trimmed();
        qsizetype end = eq + 1;
        QByteArrayView value;
        // A quoted value may hold commas, so it runs to its closing quote: in
        // TYPE=AUDIO,URI="a,b.m3u8" the URI is a,b.m3u8. Without a closing quote the search gives
        // up.
        if (end < list.size() && list[end] == '"') {
            const qsizetype close = list.indexOf('"', end + 1);
            if (close < 0)
                return {};
            value = list.sliced(end + 1, close - end - 1);
            end = close + 1;
        } else {
            const qsizetype comma = list.indexOf(',', end);
            value = list.sliced(end, (comma < 0 ? list.size() : comma) - end);
            end = comma < 0 ? list.size() : comma;
        }
        if (name == key)
            return value.toByteArray();
        at = end + 1;
    }
    return {};
}

// Tags that belong to the segment after them, left out with it.
bool isSegmentTag(QByteArrayView line)
{
    // Tags such as EXT-X-KEY and EXT-X-MAP are absent because they apply to the following segments
    // too; the segments that stay still need them.
    for (const char *tag : {"#EXTINF:", "#EXT-X-DISCONTINUITY",
                            "#EXT-X-PROGRAM-DATE-TIME:", "#EXT-X-GAP", "#EXT-X-BITRATE:"}) {
        if (line.startsWith(tag))
            return true;
    }
    return false;
}

bool isUriLine(QByteArrayView line)
{
    return !line.isEmpty() && line.front() != '#';
}

} // namespace

HlsPlaylist HlsPlaylist::parse(QByteArrayView body)
{
    HlsPlaylist p;
    bool variantNext = false;
    for (const QByteArrayView line : linesOf(body)) {
        if (line.startsWith("#EXT-X-STREAM-INF")) {
            p.isMaster = true;
            variantNext = true;
        } else if (line.startsWith("#EXT-X-MEDIA:")) {
            // 13 is the length of the tag with its colon. An EXT-X-MEDIA tag without a URI names
            // no playlist and does not by itself make the list a master.
            const QByteArray uri = attribute(line.sliced(13), "URI");
            if (!uri.isEmpty()) {
                p.isMaster = true;
                p.variants << uri;
            }
        } else if (line.startsWith("#EXT-X-MEDIA-SEQUENCE:")) {
            bool ok = false;
            const qint64 n = line.sliced(22).trimmed().toLongLong(&ok);
            // Far beyond any real station's count, and small enough that renumbering one
            // version after another never overflows.
            if (ok && n >= 0 && n <= (qint64(1) << 48))
                p.mediaSequence = n;
        } else if (line.startsWith("#EXT-X-TARGETDURATION:")) {
            bool ok = false;
            const int n = line.sliced(22).trimmed().toInt(&ok);
            p.targetDurationS = ok && n >= 0 ? n : -1;
        } else if (line.startsWith("#EXT-X-ENDLIST")) {
            p.endList = true;
        } else if (line.startsWith("#EXT-X-BYTERANGE")) {
            p.hasByteRanges = true;
        } else if (isUriLine(line)) {
            // The flag lasts over blank lines and other tags until the next URI line, which uses
            // it up.
            if (variantNext)
                p.variants << line.toByteArray();
            else
                p.segments << line.toByteArray();
            variantNext = false;
        }
    }
    if (p.isMaster) {
        // URI lines of a master playlist are playlists, wherever they stand.
        p.variants += p.segments;
        p.segments.clear();
    }
    return p;
}

QByteArray HlsSequenceKeeper::pass(const QByteArray &body)
{
    const HlsPlaylist list = HlsPlaylist::parse(body);
    if (list.isMaster || list.segments.isEmpty())
        return body;
    const qint64 count = list.segments.size();
    qint64 start = list.mediaSequence + offset;
    qint64 drop = 0;
    if (seen) {
        // If the last version held 100 to 104 and the new one starts at 0, offset becomes 105 and
        // the list is numbered from 105; its next version, starting at 1, then gets 106.
        if (start < lastStart) {
            offset = lastEnd + 1 - list.mediaSequence;
            start = lastEnd + 1;
        } else if (start > lastEnd + 1 && !list.hasByteRanges) {
            // A list of 8 segments that jumps to 120 drops 5 and goes out as 125 to 127. One with
            // three or fewer keeps them all.
            drop = qMax<qint64>(0, count - LiveEdgeSegments);
        }
    }
    seen = true;
    // The start before dropping is kept: with 125 stored instead of 120, a next version starting
    // at 121 would look like a step back.
    lastStart = start;
    lastEnd = start + count - 1;
    // Once an offset is set, later versions need rewriting even when they follow on normally.
    if (offset == 0 && drop == 0)
        return body;

    QByteArray out;
    out.reserve(body.size() + 32);
    const QByteArray sequence = "#EXT-X-MEDIA-SEQUENCE:" + QByteArray::number(start + drop);
    // Where the list has no media sequence, it goes after the header line.
    bool written = false;
    const bool hasSequence = body.contains("#EXT-X-MEDIA-SEQUENCE:");
    qint64 segment = 0;
    for (const QByteArrayView line : linesOf(body)) {
        if (line.startsWith("#EXT-X-MEDIA-SEQUENCE:")) {
            // Only the first sequence line is replaced; repeated ones are left out.
            if (!written)
                out += sequence + '\n';
            written = true;
            continue;
        }
        // segment counts the URI lines passed, so the tags ahead of a dropped URI go with it,
        // while other tags stay in the list.
        if (segment < drop && (isSegmentTag(line) || isUriLine(line))) {
            if (isUriLine(line))
                ++segment;
            continue;
        }
        if (isUriLine(line))
            ++segment;
        out += line;
        out += '\n';
        if (!written && !hasSequence && line.startsWith("#EXTM3U")) {
            out += sequence + '\n';
            written = true;
        }
    }
    return out;
}
