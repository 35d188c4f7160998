/*
 * Decides from a stream server's response header whether to play, follow a redirect or refuse, and
 * then whether the first body bytes bear that out. judgeHeader tries its cases in a fixed order
 * and names in verdict.check the test the body still has to pass; judgeBodyStart runs that test on
 * the start of the body and may answer Undecided until more bytes are there. No state is kept
 * here: the redirect count comes in with the context and leaves in the verdict, and the body is
 * judged from its first byte at each call.
 */
#include "stream/headerverdict.h"

#include "media/adtsframe.h"

namespace
{

// Takes the verdict by value and changes three fields, so what was found before the refusal, such
// as the option hints or the AAC flag, still reaches the caller.
HeaderVerdict refused(HeaderVerdict verdict, HeaderVerdict::Reason reason,
                      const QString &debugLine = QString())
{
    verdict.action = HeaderVerdict::Action::Refuse;
    verdict.reason = reason;
    verdict.debugLine = debugLine;
    return verdict;
}

const QLatin1String mpeg("audio/mpeg");

bool isAacType(const QString &type)
{
    return type == QLatin1String("audio/aac") || type == QLatin1String("audio/aacp") ||
           type == QLatin1String("audio/x-aac");
}

// A type that says nothing of the codec (or none at all): the bytes tell.
bool isGenericType(const QString &type)
{
    return type.isEmpty() || type == QLatin1String("application/octet-stream") ||
           type == QLatin1String("binary/octet-stream");
}

// Three ADTS frames in a row whose headers agree; the bytes may start inside a frame.
bool hasAdtsFrames(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    constexpr int Frames = 3;
    for (qsizetype i = 0; i + AdtsFrame::headerSize <= size; ++i) {
        const std::optional<AdtsFrame::Header> first = AdtsFrame::parseHeader(data + i);
        // A sync pattern can turn up by chance inside payload. It costs one failed try, and the
        // search goes on at the next byte.
        if (!first)
            continue;
        qsizetype at = i + first->length;
        int found = 1;
        while (found < Frames && at + AdtsFrame::headerSize <= size) {
            const std::optional<AdtsFrame::Header> next = AdtsFrame::parseHeader(data + at);
            // Compared with the first header and not the previous one, so the three frames agree
            // with a single reference.
            if (!next || !AdtsFrame::sameStream(*first, *next))
                break;
            ++found;
            at += next->length;
        }
        if (found == Frames)
            return true;
    }
    return false;
}

// The name of a codec that is never played, for the user, as the content type tells it;
// empty for any other type.
QString neverPlayedCodec(const QString &type)
{
    // "audio/ogg; codecs=opus" splits into "audio/ogg" and " codecs=opus" and gives "Ogg Opus".
    // That test has to come first, since the one after it matches any Ogg type; plain "audio/ogg"
    // is named Vorbis until the body tells more.
    const QString bare = type.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    const QString parameters = type.section(QLatin1Char(';'), 1).toLower();
    if (bare == QLatin1String("audio/opus") ||
        ((bare == QLatin1String("audio/ogg") || bare == QLatin1String("application/ogg")) &&
         parameters.contains(QLatin1String("opus"))))
        return QStringLiteral("Ogg Opus");
    if (bare == QLatin1String("audio/ogg") || bare == QLatin1String("application/ogg") ||
        bare == QLatin1String("audio/vorbis"))
        return QStringLiteral("Ogg Vorbis");
    return QString();
}

} // namespace

HeaderVerdict judgeHeader(const ShoutCastHeader &header, const JudgeContext &context)
{
    HeaderVerdict verdict;
    verdict.redirects = context.redirects;
    const int status = header.statusCode();

    // Has to stand before the cases below: with acceptHttp off, a playlist sent over HTTP would
    // otherwise end as a refused web-server answer. No metadata interval is read for a playlist.
    if (status == 200 && (header.isIcy() || header.isHttp()) &&
        isHlsPlaylistType(header.contentType())) {
        // A playlist is not played here, whatever the HTTP option says: it is fetched again
        // by the HLS reader, which speaks plain HTTP.
        if (!context.acceptAac) {
            verdict.pointToHlsOption = true;
            return refused(verdict, HeaderVerdict::Reason::WrongContentType,
                           QStringLiteral("ShoutCastStream: HLS playlist refused, AAC and HLS "
                                          "stations are off"));
        }
        verdict.action = HeaderVerdict::Action::Accept;
        verdict.reason = HeaderVerdict::Reason::None;
        verdict.check = HeaderVerdict::BodyCheck::Playlist;
        verdict.chunked = header.isChunked();
        return verdict;
    }

    if (status == 200 && (header.isIcy() || (context.acceptHttp && header.isHttp()))) {
        verdict.playing = true;
        const QString type = header.contentType();
        verdict.aac = isAacType(type);
        const QString oggCodec = neverPlayedCodec(type);
        // The order matters for a generic type: with acceptAac on it is checked for ADTS frames,
        // with it off for an Ogg page. audio/mpeg, and AAC types while AAC is accepted, pass this
        // chain without setting a check.
        if (context.acceptAac && isGenericType(type)) {
            // Ogg sent as octet-stream is told by its first page as well (see checkBody).
            verdict.check = HeaderVerdict::BodyCheck::Adts;
        } else if (!oggCodec.isEmpty() || isGenericType(type)) {
            // The body's first page tells which codec it is (Opus is sent as audio/ogg too,
            // and Ogg as octet-stream).
            verdict.check = HeaderVerdict::BodyCheck::Ogg;
            // Empty for a generic type, whose codec is not known before the body arrives.
            verdict.refusedCodec = oggCodec;
        } else if (type != mpeg && !(verdict.aac && context.acceptAac)) {
            // An AAC type gets this far only with acceptAac off, so the hint is set exactly when
            // that option is what stands in the way.
            verdict.pointToAacOption = verdict.aac;
            return refused(verdict, HeaderVerdict::Reason::WrongContentType);
        }
        // An interval above the limit is refused, while a missing or negative one is turned into 0
        // and accepted.
        qint64 metaInt = header.metaInt();
        if (metaInt > HeaderVerdict::MaxMetaInt)
            return refused(
                verdict, HeaderVerdict::Reason::MetaIntTooLarge,
                QStringLiteral("ShoutCastStream: icy-metaint %1 too large").arg(metaInt));
        if (metaInt <= 0) {
            // Without an interval every byte would be taken as a metadata length; the body is
            // audio alone then.
            verdict.debugLine =
                QStringLiteral("ShoutCastStream: No icy-metaint, playing without metadata");
            metaInt = 0;
        }
        // No transfer-encoding field at all is fine. One that isChunked() does not recognise is
        // refused, because its framing would otherwise be taken for audio.
        const QString coding = header.fields.value(QStringLiteral("transfer-encoding"));
        if (!coding.isEmpty() && !header.isChunked())
            return refused(
                verdict, HeaderVerdict::Reason::UnsupportedCoding,
                QStringLiteral("ShoutCastStream: Unsupported transfer coding %1").arg(coding));
        verdict.action = HeaderVerdict::Action::Accept;
        verdict.reason = HeaderVerdict::Reason::None;
        verdict.metaInt = metaInt;
        verdict.chunked = header.isChunked();
        return verdict;
    }

    // ICY answers with status 200 have returned above, so this is an HTTP answer while acceptHttp
    // is off.
    if (status == 200 && header.isHttp()) {
        // Only where the option would make the station play is it worth pointing to.
        verdict.pointToHttpOption = header.contentType() == mpeg;
        return refused(verdict, HeaderVerdict::Reason::WebServerAnswer,
                       QStringLiteral("ShoutCastStream: %1 answer refused, web-server answers "
                                      "are off")
                           .arg(header.fields.value(QStringLiteral("protocol"))));
    }

    if (status == 302 || status == 301) {
        // Counted before the comparison: when context.redirects already equals MaxRedirects, the
        // sum exceeds it and the answer falls through to NotPlayable.
        ++verdict.redirects;
        if (verdict.redirects <= HeaderVerdict::MaxRedirects) {
            const QString location = header.fields.value(QStringLiteral("location"));
            // A relative location such as "/live" keeps the scheme, host and port of the current
            // address. An empty one is kept away from resolved(), which would return the current
            // address and have it asked again.
            const QUrl target = location.isEmpty() ? QUrl() : context.url.resolved(QUrl(location));
            if (!target.isValid() || target.host().isEmpty())
                return refused(verdict, HeaderVerdict::Reason::UnusableRedirect,
                               QStringLiteral("ShoutCastStream: Unusable redirect location \"%1\"")
                                   .arg(location));
            verdict.action = HeaderVerdict::Action::Redirect;
            verdict.reason = HeaderVerdict::Reason::None;
            verdict.target = target;
            return verdict;
        }
    }
    // Takes the rest: other status codes, too many redirects, and a 200 that is neither ICY nor
    // HTTP.
    return refused(verdict, HeaderVerdict::Reason::NotPlayable);
}

bool isHlsPlaylistType(const QString &type)
{
    // Parameters and case are dropped first, so "Application/X-MpegURL; charset=utf-8" matches.
    const QString bare = type.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return bare == QLatin1String("application/vnd.apple.mpegurl") ||
           bare == QLatin1String("application/x-mpegurl") || bare == QLatin1String("audio/mpegurl");
}

// start must begin at the body's first byte, and complete means that no more bytes will come.
BodyVerdict judgeBodyStart(HeaderVerdict::BodyCheck check, QByteArrayView start, bool complete)
{
    start = start.first(qMin(start.size(), BodyCheckBytes));
    // Once BodyCheckBytes are there, waiting ends as if the body were complete, so a caller that
    // keeps adding bytes gets a final answer.
    const bool last = complete || start.size() >= BodyCheckBytes;
    switch (check) {
    case HeaderVerdict::BodyCheck::None:
        return BodyVerdict::Yes;
    case HeaderVerdict::BodyCheck::Adts:
        if (hasAdtsFrames(start))
            return BodyVerdict::Yes;
        return last ? BodyVerdict::No : BodyVerdict::Undecided;
    // Yes means that some Ogg codec was found, "Ogg FLAC" and plain "Ogg" included; isPlayableOgg
    // is the separate test for whether it can be played.
    case HeaderVerdict::BodyCheck::Ogg: {
        const std::optional<QString> codec = oggCodecAtStart(start, last);
        if (!codec)
            return BodyVerdict::Undecided;
        return codec->isEmpty() ? BodyVerdict::No : BodyVerdict::Yes;
    }
    case HeaderVerdict::BodyCheck::Playlist: {
        const QByteArrayView bom("\xEF\xBB\xBF");
        const QByteArrayView tag("#EXTM3U");
        // A start of one or two bytes may be a byte order mark cut short, and an empty start also
        // counts as its beginning, so both wait for more unless the body has ended.
        if (start.startsWith(bom))
            start = start.sliced(bom.size());
        else if (bom.startsWith(start) && !complete)
            return BodyVerdict::Undecided;
        while (!start.isEmpty() && QChar::isSpace(uchar(start.front())))
            start = start.sliced(1);
        if (start.startsWith(tag))
            return BodyVerdict::Yes;
        // "#EXT" may still become the tag and waits, while "#EXTI" already differs from it and is
        // a No.
        if (tag.startsWith(start) && !last)
            return BodyVerdict::Undecided;
        return BodyVerdict::No;
    }
    }
    return BodyVerdict::No;
}

// Compares with the exact names that oggCodecAtStart returns, so a change of wording there has to
// be made here too.
bool isPlayableOgg(const QString &oggCodecName)
{
    return oggCodecName == QLatin1String("Ogg Vorbis") || oggCodecName == QLatin1String("Ogg Opus");
}

// Has three kinds of result: nullopt asks for more bytes, an empty string means not Ogg, and a
// name means Ogg. A page cut short by the end of the data is still Ogg, but of unknown codec.
std::optional<QString> oggCodecAtStart(QByteArrayView start, bool complete)
{
    const QByteArrayView capture("OggS");
    if (!start.startsWith(capture)) {
        if (capture.startsWith(start) && !complete)
            return std::nullopt;
        return QString();
    }
    // The page header is 27 bytes and its segment table; the codec's first header packet
    // follows it.
    constexpr qsizetype PageHeader = 27;
    constexpr qsizetype Magic = 8;
    if (start.size() < PageHeader)
        return complete ? std::optional<QString>(QStringLiteral("Ogg")) : std::nullopt;
    // Byte 26 holds the number of segment table entries, one byte each. With one entry the packet
    // starts at 28 and 36 bytes are needed; with 255 it starts at 282 and 290 are needed. Without
    // uchar, counts above 127 could turn negative.
    const qsizetype packet = PageHeader + uchar(start[26]);
    if (start.size() < packet + Magic)
        return complete ? std::optional<QString>(QStringLiteral("Ogg")) : std::nullopt;
    const QByteArrayView head = start.sliced(packet, Magic);
    // "OpusHead" fills the eight bytes exactly; the Vorbis and FLAC marks are shorter and are
    // compared as prefixes.
    if (head == QByteArrayView("OpusHead"))
        return QStringLiteral("Ogg Opus");
    if (head.startsWith(QByteArrayView("\x01vorbis")))
        return QStringLiteral("Ogg Vorbis");
    // The literal is split because the F of FLAC would otherwise be read as part of the hex
    // escape.
    if (head.startsWith(QByteArrayView("\x7f"
                                       "FLAC")))
        return QStringLiteral("Ogg FLAC");
    return QStringLiteral("Ogg");
}
