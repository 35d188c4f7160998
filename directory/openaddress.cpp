/*
 * Tells what a piece of text given by the user leads to and, when that is a playlist, reads the
 * playlist to its first station. OpenAddress::classify works on the text alone, with one set of
 * rules for the window and another for the command line, and gives a kind with its url or
 * localPath, or Invalid with a reason. PlaylistRead takes such a result: start() reads the local
 * file at once or begins a web fetch, and both ways report a PlaylistOutcome through done().
 */
#include "directory/openaddress.h"

#include "net/webfetch.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// The suffix is what follows the last dot of the file name, in lower case, so List.PLS counts.
// withM3u8 lets the caller treat .m3u8 as a playlist or keep it apart.
bool isPlaylistName(const QString &path, bool withM3u8)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("pls") || suffix == QLatin1String("m3u") ||
           (withM3u8 && suffix == QLatin1String("m3u8"));
}

bool isWeb(const QUrl &url)
{
    return url.isValid() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// The suffix of an address's path (of the whole text when it is no address with a scheme).
QString suffixOf(const QString &text)
{
    // An address is judged by its path, so a query does not hide the suffix: a path a.pls followed
    // by ?x=1 still gives pls.
    const QUrl url(text);
    const QString path = url.isValid() && !url.scheme().isEmpty() ? url.path() : text;
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = path.lastIndexOf(u'/');
    // A dot before the last slash belongs to a folder: /my.lists/radio has no suffix. Without a
    // slash, slash is -1 and a dot anywhere counts.
    if (dot < 0 || dot < slash)
        return QString();
    return path.mid(dot + 1).toLower();
}

// kind keeps its default, Invalid, so callers can tell a refusal by the kind and need not look at
// error.
OpenAddress refused(const QString &reason)
{
    OpenAddress result;
    result.error = reason;
    return result;
}

OpenAddress leadsTo(OpenAddress::Kind kind, const QUrl &url)
{
    OpenAddress result;
    result.kind = kind;
    result.url = url;
    return result;
}

OpenAddress localPlaylist(const QString &path)
{
    OpenAddress result;
    result.kind = OpenAddress::LocalPlaylist;
    result.localPath = path;
    return result;
}

// The command line's rules: told by the suffix first, and any text that is no web address
// is a path.
OpenAddress fromCommandLine(const QString &text)
{
    const QString suffix = suffixOf(text);
    const QUrl url(text);
    const bool playlist = suffix == QLatin1String("pls") || suffix == QLatin1String("m3u");
    if (suffix == QLatin1String("m3u8") || playlist) {
        // Text that is neither a web address nor a file: address becomes a path here, so a bare
        // radio.m3u is a local file and stays relative to the working folder.
        const QUrl at = isWeb(url) || url.isLocalFile() ? url : QUrl::fromLocalFile(text);
        if (!at.isLocalFile())
            return leadsTo(playlist ? OpenAddress::RemotePlaylist : OpenAddress::Hls, at);
        // The HLS reader opens web addresses only, for the playlist and all it names.
        if (!playlist)
            return refused(QCoreApplication::translate(
                "RecordCommand", "An HLS playlist (.m3u8) is recorded from its http or https "
                                 "address, not from a file."));
        return localPlaylist(at.toLocalFile());
    }
    // No playlist suffix from here on, so a web address is a stream whatever its path ends in.
    if (isWeb(url))
        return leadsTo(OpenAddress::Stream, url);
    return refused(QCoreApplication::translate(
        "RecordCommand", "Not a stream address (http or https) or a .pls or .m3u playlist."));
}
// The outcome of a playlist's bytes: its first station, or none.
PlaylistOutcome fromBody(const QByteArray &body, const QString &source)
{
    PlaylistOutcome outcome;
    outcome.source = source;
    const QList<PlaylistEntry> entries = parsePlaylist(body);
    outcome.status = entries.isEmpty() ? PlaylistOutcome::NoStream : PlaylistOutcome::Read;
    // value(0) gives a default entry for an empty list, where at(0) would be out of range, so
    // first is empty with NoStream.
    outcome.first = entries.value(0);
    return outcome;
}
} // namespace

OpenAddress OpenAddress::classify(const QString &typed, From from)
{
    // The command line branches off before the trimming, so white space around its text stays part
    // of the path.
    if (from == From::CommandLine)
        return fromCommandLine(typed);
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return refused(tr("Enter a stream address, a playlist address or a playlist file."));
    QString localPath;
    if (text.startsWith(u'/') || text.startsWith(QLatin1String("~/"))) {
        // Only the tilde is replaced: ~/a.pls becomes the home folder followed by /a.pls.
        localPath = text.startsWith(u'~') ? QDir::homePath() + text.mid(1) : text;
    } else {
        // StrictMode makes malformed text invalid instead of repairing it, so such text ends in
        // the last branch below.
        const QUrl url(text, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && scheme == QLatin1String("file")) {
            localPath = url.toLocalFile();
        } else if (url.isValid() &&
                   (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
            if (url.host().isEmpty())
                return refused(tr("The address %1 names no server.").arg(text));
            // Asked without .m3u8 first, so that the second call can only be true for .m3u8:
            // /live.m3u8 becomes Hls, /live.mp3 a Stream.
            if (isPlaylistName(url.path(), false))
                return leadsTo(RemotePlaylist, url);
            return leadsTo(isPlaylistName(url.path(), true) ? Hls : Stream, url);
        } else if (url.isValid() && !scheme.isEmpty() && scheme.size() > 1) {
            // A scheme of one letter does not come here, so text like c:/a.pls gets the message
            // below and is not called an unsupported address.
            return refused(tr("Only http and https addresses can be played: %1").arg(text));
        } else {
            return refused(
                tr("%1 is neither a web address (http://...) nor a playlist file.").arg(text));
        }
    }
    // A file: address without a path leaves localPath empty; it has no suffix and is refused here
    // too.
    if (!isPlaylistName(localPath, true))
        return refused(
            tr("Only .pls and .m3u playlists can be opened from a file: %1").arg(localPath));
    return localPlaylist(localPath);
}

// The address is copied, but the manager is only pointed to and must still exist when start()
// fetches a web playlist.
PlaylistRead::PlaylistRead(const OpenAddress &playlist, QNetworkAccessManager *manager,
                           QObject *parent)
    : QObject(parent), address(playlist), network(manager)
{
}

// fetch is a QPointer and turns null once the fetch is deleted, so this ends a fetch still held
// and otherwise does nothing.
PlaylistRead::~PlaylistRead()
{
    delete fetch;
}

// Connect to done() first, because a local file is answered inside this call. Only LocalPlaylist
// is tested for; an address of another kind is fetched from its url.
void PlaylistRead::start()
{
    if (address.kind == OpenAddress::LocalPlaylist) {
        QByteArray body;
        QString error;
        if (!PlaylistFile::read(address.localPath, &body, &error)) {
            PlaylistOutcome outcome;
            outcome.source = address.localPath;
            // read() returns only a text, so the too-large case is recognised by comparing
            // messages; both sides must keep using tooLargeMessage().
            outcome.status = error == PlaylistFile::tooLargeMessage() ? PlaylistOutcome::TooLarge
                                                                      : PlaylistOutcome::Unreadable;
            outcome.error = error;
            emit done(outcome);
            return;
        }
        emit done(fromBody(body, address.localPath));
        return;
    }
    FetchLimits limits;
    limits.maxBytes = maxPlaylistBytes;
    fetch = new WebFetch(network, address.url, limits, this);
    // Connected before fetch->start() so that an early result is not missed; with this as context,
    // the callback is dropped when the PlaylistRead is destroyed.
    connect(fetch, &WebFetch::finished, this, [this](const FetchResult &result) {
        // The fetch is still emitting finished() at this point, so it may only be deleted later,
        // from the event loop.
        fetch->deleteLater();
        const QString source = result.requestUrl.toString();
        if (!result.ok) {
            PlaylistOutcome outcome;
            outcome.source = source;
            outcome.status =
                result.tooLarge ? PlaylistOutcome::TooLarge : PlaylistOutcome::NotFetched;
            outcome.error = result.tooLarge ? PlaylistFile::tooLargeMessage() : result.error;
            emit done(outcome);
            return;
        }
        emit done(fromBody(result.body, source));
    });
    fetch->start();
}

void PlaylistRead::abort()
{
    // fetch is null before start(), for a local file and after the fetch was deleted; there is
    // nothing to stop then.
    if (fetch)
        fetch->abort();
}
