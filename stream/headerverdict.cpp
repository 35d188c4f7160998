#include "stream/headerverdict.h"

namespace
{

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

// The name of a codec that is never played, for the user; empty for any other type.
QString neverPlayedCodec(const QString &type)
{
    if (type == QLatin1String("audio/ogg") || type == QLatin1String("application/ogg") ||
        type == QLatin1String("audio/vorbis"))
        return QStringLiteral("Ogg Vorbis");
    if (type == QLatin1String("audio/opus") || type == QLatin1String("audio/ogg; codecs=opus"))
        return QStringLiteral("Opus");
    return QString();
}

} // namespace

HeaderVerdict judgeHeader(const ShoutCastHeader &header, const JudgeContext &context)
{
    HeaderVerdict verdict;
    verdict.redirects = context.redirects;
    const int status = header.statusCode();

    if (status == 200 && (header.isIcy() || (context.acceptHttp && header.isHttp()))) {
        verdict.playing = true;
        const QString type = header.contentType();
        verdict.aac = isAacType(type);
        if (type != mpeg && !(verdict.aac && context.acceptAac)) {
            verdict.pointToAacOption = verdict.aac;
            verdict.refusedCodec = neverPlayedCodec(type);
            return refused(verdict, HeaderVerdict::Reason::WrongContentType);
        }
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

    if (status == 200 && header.isHttp()) {
        // Only where the option would make the station play is it worth pointing to.
        verdict.pointToHttpOption = header.contentType() == mpeg;
        return refused(verdict, HeaderVerdict::Reason::WebServerAnswer,
                       QStringLiteral("ShoutCastStream: %1 answer refused, web-server answers "
                                      "are off")
                           .arg(header.fields.value(QStringLiteral("protocol"))));
    }

    if (status == 302 || status == 301) {
        ++verdict.redirects;
        if (verdict.redirects <= HeaderVerdict::MaxRedirects) {
            const QString location = header.fields.value(QStringLiteral("location"));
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
    return refused(verdict, HeaderVerdict::Reason::NotPlayable);
}
