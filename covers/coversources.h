#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

class QIODevice;

// The pure parts of the cover lookup: source names, default service addresses, request
// addresses and answer parsing per source, the cache key and the cover decoding. Every
// address read from an answer is checked to be a web address before it is returned.
namespace CoverSources
{

inline constexpr char ImageSearch[] = "imagesearch";
inline constexpr char ITunes[] = "itunes";
inline constexpr char Deezer[] = "deezer";
inline constexpr char MusicBrainz[] = "musicbrainz";

// The public services; each can be replaced in the settings (scheme, host, optional port
// and path prefix, no trailing slash).
inline constexpr char DefaultImageSearchUrl[] = "http://www.google.com";
inline constexpr char DefaultITunesUrl[] = "https://itunes.apple.com";
inline constexpr char DefaultDeezerUrl[] = "https://api.deezer.com";
inline constexpr char DefaultMusicBrainzUrl[] = "https://musicbrainz.org";
inline constexpr char DefaultCoverArtArchiveUrl[] = "https://coverartarchive.org";

// MusicBrainz asks every client to name itself and a contact.
QByteArray userAgent();

// The known source names of a comma-separated list, lower-cased, in their order, each once.
QStringList parseSources(const QString &list);

// Artist and song of a stream title, split at the first " - " with the song cut before " ("
// (as the image search does). Without " - " the artist is empty and the song is the whole
// title. Both are trimmed.
struct SongQuery {
    QString artist;
    QString song;
};
SongQuery splitTitle(const QString &title);

// Request addresses; empty when the base is not a web address or there is no song to search.
QUrl iTunesSearchUrl(const QString &base, const SongQuery &query);
QUrl deezerSearchUrl(const QString &base, const SongQuery &query);
QUrl musicBrainzSearchUrl(const QString &base, const SongQuery &query);
QUrl coverArtArchiveUrl(const QString &base, const QString &releaseId);

// Answer parsing; empty when the answer holds no usable address.
// iTunes: results[0].artworkUrl100, asked for at 600x600 instead of 100x100.
QUrl iTunesArtworkUrl(const QByteArray &json);
// Deezer: data[0].album.cover_xl.
QUrl deezerCoverUrl(const QByteArray &json);
// MusicBrainz: the release ids of the recordings found, in order, each once, at most max;
// only well-formed ids, since they become part of a request path.
QStringList musicBrainzReleaseIds(const QByteArray &json, int max);

// What an answer says about a title. Transient: the service could not answer just now, which
// says nothing about the title, so a lookup that ends without a cover asks again next time.
enum class Verdict { Empty, Results, Transient };

// A search answer of ITunes, Deezer or MusicBrainz that came with an http 2xx status: Results
// when it holds a usable address (iTunesArtworkUrl, deezerCoverUrl, musicBrainzReleaseIds),
// Empty when it holds none, Transient when it is no JSON object (a proxy's or a portal's page,
// a "Rate limit exceeded" text) or reports an error inside it (Deezer's "error" member).
Verdict judgeAnswer(const QString &source, const QByteArray &body);
// A request that failed: Transient when no answer came or the transfer broke off (status 0,
// or a 2xx whose body did not arrive), or the service was busy or broken (429, 5xx). Any other
// failure (404, a refused redirect, a body over the cap) is an answer: Empty.
Verdict judgeFailure(int httpStatus, bool tooLarge);

// An address a station announces beside its title: only web addresses are ever fetched.
bool isArtworkAddress(const QUrl &url);
// Whether an answer to an announced address is a picture: the address's path has the
// extension of one (.jpg .jpeg .png .gif .webp .bmp), or else the answer declares an image/*
// Content-Type.
bool isArtworkImage(const QUrl &url, const QByteArray &contentType);

// The cache file stem of a title: titles that differ only in case or spacing share it.
QString cacheKey(const QString &title);

// The size that fits within max keeping the aspect ratio, never larger than size. An empty
// or invalid max leaves the size as it is.
QSize fitWithin(const QSize &size, const QSize &max);
// Decodes an image, scaled with fitWithin (large JPEGs are decoded at the smaller size
// directly). A null image when the bytes are no image Qt can read.
QImage readCover(QIODevice *device, const QSize &max);
QImage decodeCover(const QByteArray &bytes, const QSize &max);

} // namespace CoverSources
