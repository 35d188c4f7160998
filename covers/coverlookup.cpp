/*
 * Runs one lookup per slide as a chain of steps on the object's own thread: disk cache, announced
 * picture, then the configured sources in turn. Each fetch result comes back to fetchFinished,
 * which picks the next request by the lookup's step and source, and picture bytes go to the cover
 * thread for decoding and saving. Callbacks hold a slide id and a serial rather than a pointer,
 * and look the lookup up again, so results of a dropped lookup go nowhere. A lookup ends by
 * leaving the map, after which found or notFound is emitted.
 */
#include "covers/coverlookup.h"

#include "covers/coversearch.h"
#include "net/webfetch.h"
#include "recording/pictureheader.h"

#include <QFile>
#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcCovers, "tunecatch.covers")

namespace
{
constexpr qint64 PageBytes = 2 * 1024 * 1024;
constexpr qint64 AnswerBytes = 2 * 1024 * 1024;
constexpr qint64 ImageBytes = 16 * 1024 * 1024;
constexpr int TimeoutMs = 30000;
constexpr int MusicBrainzSpacingMs = 1000;
// Cover Art Archive lookups per MusicBrainz answer: enough for the usual album, single and
// compilation, few enough that an unknown song does not cost dozens of requests.
constexpr int MaxReleases = 5;

// A cover decoded for the strip, and the bytes its song's tags store.
struct FoundCover {
    QImage image;
    QByteArray encoded;
};

// Whether the bytes found can go into the tags as they are: a JPEG or PNG that was shown
// at its own size (one scaled down is stored as shown).
bool keptAsFound(const QByteArray &bytes, const QImage &shown)
{
    const PictureHeader header = PictureHeader::read(bytes);
    return header.isValid() && QSize(header.width, header.height) == shown.size();
}

// Decodes a picture (scaled to fit max) with the bytes to store it by.
FoundCover decodeFound(const QByteArray &bytes, const QSize &max)
{
    FoundCover cover;
    cover.image = CoverSources::decodeCover(bytes, max);
    if (!cover.image.isNull())
        cover.encoded = keptAsFound(bytes, cover.image) ? bytes : CoverCache::encode(cover.image);
    return cover;
}
} // namespace

// The state of one running lookup, owned by the lookups map. The serial tells it from an earlier
// lookup of the same slide, whose callbacks may still be on their way.
struct CoverLookup::Lookup {
    quint64 slideId = 0;
    quint64 serial = 0;
    QString title;
    QString key;
    QUrl artwork;
    CoverSources::SongQuery query;
    // Starts before the first source because nextSource advances the index before it reads the
    // list.
    int sourceIndex = -1;
    QString source;
    Step step = Step::Answer;
    QStringList releases;
    // Index of the next release to try, not of the one being fetched: nextRelease advances it as
    // it takes an id.
    int releaseIndex = 0;
    // The request in flight; null while the lookup waits in the MusicBrainz queue or for the cover
    // thread.
    WebFetch *fetch = nullptr;
    // A source that could not answer just now says nothing about the title: no miss is kept.
    bool transient = false;
};

CoverConfig readCoverConfig(const QSettings &settings)
{
    CoverConfig config;
    // An unquoted "a, b" in the file reads back as a list.
    const QVariant sources = settings.value(QStringLiteral("Services/CoverSources"));
    const QStringList parsed = CoverSources::parseSources(sources.typeId() == QMetaType::QStringList
                                                              ? sources.toStringList().join(u',')
                                                              : sources.toString());
    // A list that yields no known name leaves the default sources in place, so it does not switch
    // the search off.
    if (!parsed.isEmpty())
        config.sources = parsed;
    const auto url = [&settings](const char *key, const QString &fallback) {
        // A blank or missing address counts as not set and keeps the default.
        const QString value = settings.value(QLatin1String(key)).toString().trimmed();
        return value.isEmpty() ? fallback : value;
    };
    config.imageSearchUrl = url("Services/ImageSearchUrl", config.imageSearchUrl);
    config.itunesUrl = url("Services/ITunesUrl", config.itunesUrl);
    config.deezerUrl = url("Services/DeezerUrl", config.deezerUrl);
    config.musicBrainzUrl = url("Services/MusicBrainzUrl", config.musicBrainzUrl);
    config.coverArtArchiveUrl = url("Services/CoverArtArchiveUrl", config.coverArtArchiveUrl);
    bool ok = false;
    const qint64 mib = settings.value(QStringLiteral("Services/CoverCacheMiB")).toLongLong(&ok);
    // Text that is no number keeps the default size, while a negative number becomes 0 and so
    // switches the disk cache off.
    if (ok)
        config.cacheBytes = qMax<qint64>(0, mib) * 1024 * 1024;
    const QString cacheRoot = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cacheRoot.isEmpty())
        config.cacheDir = cacheRoot + QStringLiteral("/covers");
    return config;
}

CoverLookup::CoverLookup(QNetworkAccessManager *lentManager, QObject *parent)
    : QObject(parent), manager(lentManager)
{
    musicBrainzTimer.setSingleShot(true);
    musicBrainzTimer.setTimerType(Qt::PreciseTimer);
    connect(&musicBrainzTimer, &QTimer::timeout, this, &CoverLookup::pumpMusicBrainz);
    cache.setLocation(settings.cacheDir, settings.cacheBytes);
    coverThread.setMaxThreadCount(1);
}

CoverLookup::~CoverLookup()
{
    // The fetches are children of this object, so they are only aborted here and deleted later by
    // QObject. Jobs on the cover thread work on copies, and the thread pool's destructor waits for
    // them.
    for (auto &entry : lookups) {
        if (entry.second->fetch)
            entry.second->fetch->abort();
    }
}

void CoverLookup::setConfig(const CoverConfig &config)
{
    // Lookups under way read the settings at each step, so a change reaches them from their next
    // step on. A picture already handed to the cover thread keeps the size limit and cache it was
    // given.
    settings = config;
    cache.setLocation(config.cacheDir, config.cacheBytes);
    // Other sources or services may know what the old ones did not.
    misses.clear();
}

void CoverLookup::setEnabled(bool on)
{
    // Lookups already running are not stopped by switching off; only new ones are refused.
    enabled = on;
}

void CoverLookup::lookUp(const QString &title, quint64 slideId, const QUrl &artwork)
{
    if (!enabled)
        return;
    // The earlier lookup has to go first so that its fetch is aborted; replacing the map entry
    // alone would leave the fetch running.
    forget(slideId);
    auto lookup = std::make_unique<Lookup>();
    lookup->slideId = slideId;
    // A fresh number for each lookup. If a slide is asked for twice in a row, the first queued
    // start carries the old serial, finds no match and does nothing.
    lookup->serial = nextSerial++;
    lookup->title = title;
    lookup->key = CoverSources::cacheKey(title);
    lookup->query = CoverSources::splitTitle(title);
    // Other schemes (file:, ftp:, data:, a bare path) are never opened.
    if (CoverSources::isArtworkAddress(artwork) && !notArtwork.contains(artwork))
        lookup->artwork = artwork;
    const quint64 serial = lookup->serial;
    lookups[slideId] = std::move(lookup);
    // Everything, even a cache hit, starts from the event loop: the caller gets its answer
    // after lookUp has returned, and a forget right after lookUp costs no request.
    QMetaObject::invokeMethod(
        this, [this, slideId, serial] { start(slideId, serial); }, Qt::QueuedConnection);
}

void CoverLookup::start(quint64 slideId, quint64 serial)
{
    Lookup *lookup = lookupFor(slideId, serial);
    if (!lookup)
        return;
    // The cache knows titles only, so a hit is used even when the station announced a picture. The
    // search also marks the file as just used.
    if (const QString path = cache.find(lookup->key); !path.isEmpty()) {
        const QSize maxSize = settings.maxSize;
        auto *watcher = new QFutureWatcher<FoundCover>(this);
        // Connected before the future is set, so that a job that ends quickly is still noticed.
        connect(watcher, &QFutureWatcherBase::finished, this, [=] {
            watcher->deleteLater();
            const FoundCover cover = watcher->result();
            Lookup *waiting = lookupFor(slideId, serial);
            if (!waiting)
                return;
            if (!cover.image.isNull()) {
                succeed(slideId, cover.image, path, cover.encoded);
                return;
            }
            // The cached file could not be read or decoded. It is removed so that it does not get
            // in the way again, and the lookup goes on as if there had been no hit.
            cache.remove(waiting->key);
            startRequests(*waiting);
        });
        watcher->setFuture(QtConcurrent::run(&coverThread, [path, maxSize] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? decodeFound(file.readAll(), maxSize)
                                                  : FoundCover();
        }));
        return;
    }
    startRequests(*lookup);
}

void CoverLookup::startRequests(Lookup &lookup)
{
    // The announced picture goes first, even for a title the sources do not know: a miss
    // says what the sources answered, not what the station shows.
    if (!lookup.artwork.isEmpty()) {
        request(lookup, lookup.artwork, Step::Artwork);
        return;
    }
    askSources(lookup);
}

void CoverLookup::askSources(Lookup &lookup)
{
    // The id is copied because erasing destroys the lookup it is read from. Erasing comes before
    // the signal, so a slot may start a new lookup for the same slide without losing it here.
    if (misses.contains(lookup.key)) {
        const quint64 slideId = lookup.slideId;
        lookups.erase(slideId);
        emit notFound(slideId);
        return;
    }
    nextSource(lookup);
}

void CoverLookup::artworkFinished(Lookup &lookup, const FetchResult &result)
{
    // A failed announced picture neither marks the lookup transient nor bars the address: it says
    // nothing about what the sources know, and the address may work next time.
    if (!result.ok) {
        qCDebug(lcCovers) << "Cover request failed:" << result.finalUrl.toDisplayString()
                          << result.error;
        askSources(lookup);
        return;
    }
    // Either address may show that this is a picture. If ".../cover.jpg" redirects to an address
    // without an extension and the server sends no useful type, the requested address still
    // settles it.
    if (!CoverSources::isArtworkImage(result.requestUrl, result.contentType) &&
        !CoverSources::isArtworkImage(result.finalUrl, result.contentType)) {
        qCDebug(lcCovers) << "Announced cover is no picture:" << result.finalUrl.toDisplayString()
                          << result.contentType;
        // Kept under the requested address, not the final one, since that is what lookUp compares
        // with.
        notArtwork.insert(result.requestUrl);
        askSources(lookup);
        return;
    }
    decodeOffThread(lookup, result.body, [this](Lookup &l) { askSources(l); });
}

void CoverLookup::forget(quint64 slideId)
{
    const auto it = lookups.find(slideId);
    if (it == lookups.end())
        return;
    // There is no fetch while the lookup is queued or decoding; those callbacks find the entry
    // gone and stop.
    if (WebFetch *fetch = it->second->fetch) {
        fetch->abort();
        fetch->deleteLater();
    }
    lookups.erase(it);
    // A queued MusicBrainz request of this slide is skipped by pumpMusicBrainz.
}

CoverLookup::Lookup *CoverLookup::lookupFor(quint64 slideId, quint64 serial) const
{
    // Matching the slide id alone is not enough, as the slide may have a newer lookup by now.
    const auto it = lookups.find(slideId);
    if (it == lookups.end() || it->second->serial != serial)
        return nullptr;
    return it->second.get();
}

// Moves on to the next source that can form a request for this title. A source without an address
// for it is passed over at once, such as the image search for a title with no " - ". When the list
// is used up, fail destroys the lookup, so callers must not touch the reference after this
// returns.
void CoverLookup::nextSource(Lookup &lookup)
{
    while (++lookup.sourceIndex < settings.sources.size()) {
        lookup.source = settings.sources.at(lookup.sourceIndex);
        lookup.releases.clear();
        lookup.releaseIndex = 0;
        QUrl url;
        if (lookup.source == QLatin1String(CoverSources::ImageSearch)) {
            url = CoverSearch::searchUrl(settings.imageSearchUrl, lookup.title);
            if (!url.isEmpty()) {
                request(lookup, url, Step::SearchPage);
                return;
            }
        } else if (lookup.source == QLatin1String(CoverSources::ITunes)) {
            url = CoverSources::iTunesSearchUrl(settings.itunesUrl, lookup.query);
        } else if (lookup.source == QLatin1String(CoverSources::Deezer)) {
            url = CoverSources::deezerSearchUrl(settings.deezerUrl, lookup.query);
        } else if (lookup.source == QLatin1String(CoverSources::MusicBrainz)) {
            // Checked before queueing so that a title without a usable address takes no turn. The
            // address is built again when the turn comes, because the queue holds only the slide
            // id and serial.
            if (!CoverSources::musicBrainzSearchUrl(settings.musicBrainzUrl, lookup.query)
                     .isEmpty()) {
                musicBrainzQueue.append({lookup.slideId, lookup.serial});
                pumpMusicBrainz();
                return;
            }
        }
        if (!url.isEmpty()) {
            request(lookup, url, Step::Answer);
            return;
        }
    }
    fail(lookup);
}

// Sends queued requests at least MusicBrainzSpacingMs apart; called when one is queued and when
// the timer runs out. If the last request went out 300 ms ago, the timer is set to the remaining
// 700 ms and the queue waits. After a request is sent, the next round of the loop usually sets the
// timer for those still queued.
void CoverLookup::pumpMusicBrainz()
{
    while (!musicBrainzQueue.isEmpty() && !musicBrainzTimer.isActive()) {
        if (lastMusicBrainzRequest.isValid()) {
            const qint64 since = lastMusicBrainzRequest.elapsed();
            if (since < MusicBrainzSpacingMs) {
                musicBrainzTimer.start(int(MusicBrainzSpacingMs - since));
                return;
            }
        }
        const auto [slideId, serial] = musicBrainzQueue.takeFirst();
        Lookup *lookup = lookupFor(slideId, serial);
        // Skipping happens before the clock is restarted, so a forgotten lookup does not delay the
        // one behind it.
        if (!lookup)
            continue; // forgotten while it waited
        lastMusicBrainzRequest.start();
        request(*lookup, CoverSources::musicBrainzSearchUrl(settings.musicBrainzUrl, lookup->query),
                Step::Answer);
    }
}

void CoverLookup::nextRelease(Lookup &lookup)
{
    // The index moves on with each id taken, so coming back after a failed or undecodable image
    // tries the following release. Once the ids are used up the next source gets its turn, and the
    // reference may then be dead, as with nextSource.
    while (lookup.releaseIndex < lookup.releases.size()) {
        const QUrl url = CoverSources::coverArtArchiveUrl(
            settings.coverArtArchiveUrl, lookup.releases.at(lookup.releaseIndex++));
        if (!url.isEmpty()) {
            request(lookup, url, Step::Image);
            return;
        }
    }
    nextSource(lookup);
}

void CoverLookup::request(Lookup &lookup, const QUrl &url, Step step)
{
    FetchLimits limits;
    limits.timeoutMs = TimeoutMs;
    limits.maxBytes = step == Step::Image || step == Step::Artwork ? ImageBytes
                      : step == Step::SearchPage                   ? PageBytes
                                                                   : AnswerBytes;
    // Recorded with the request because fetchFinished decides by it how to read the result.
    lookup.step = step;
    auto *fetch = new WebFetch(manager, url, limits, this);
    // The image search page is asked for as the program always has (Qt's own agent); the
    // open music databases ask clients to name themselves.
    if (lookup.source == QLatin1String(CoverSources::MusicBrainz))
        fetch->setRawHeader("User-Agent", CoverSources::userAgent());
    // The handler keeps the ids and not the reference, since the lookup may be destroyed before
    // the fetch finishes.
    const quint64 slideId = lookup.slideId;
    const quint64 serial = lookup.serial;
    connect(fetch, &WebFetch::finished, this,
            [this, slideId, serial, fetch](const FetchResult &result) {
                fetch->deleteLater();
                Lookup *owner = lookupFor(slideId, serial);
                // Only the fetch the lookup is now waiting for may move it on; a late result of
                // another one is dropped.
                if (!owner || owner->fetch != fetch)
                    return;
                // Cleared before the result is handled, because handling may start the next
                // request, which stores its own fetch here, or may destroy the lookup.
                owner->fetch = nullptr;
                fetchFinished(slideId, serial, result);
            });
    // Stored before start, so that the handler recognises the fetch however soon it finishes.
    lookup.fetch = fetch;
    qCDebug(lcCovers) << "Cover request"
                      << (step == Step::Artwork ? QStringLiteral("announced") : lookup.source)
                      << url.toDisplayString();
    fetch->start();
}

void CoverLookup::fetchFinished(quint64 slideId, quint64 serial, const FetchResult &result)
{
    Lookup *found = lookupFor(slideId, serial);
    if (!found)
        return;
    Lookup &lookup = *found;
    if (lookup.step == Step::Artwork) {
        artworkFinished(lookup, result);
        return;
    }
    // A picture of one release is only one of several tries within MusicBrainz, so its failure
    // leads to the next release. Elsewhere a failed picture ends the source.
    const bool releaseImage =
        lookup.source == QLatin1String(CoverSources::MusicBrainz) && lookup.step == Step::Image;
    // Once set, the transient mark stays for the rest of the lookup: if one source was busy and
    // the others had nothing, fail still records no miss.
    if (!result.ok) {
        // A 404 from the Cover Art Archive means "no front image for this release"; a busy
        // archive says nothing.
        if (CoverSources::judgeFailure(result.httpStatus, result.tooLarge) ==
            CoverSources::Verdict::Transient)
            lookup.transient = true;
        qCDebug(lcCovers) << "Cover request failed:" << result.finalUrl.toDisplayString()
                          << result.error;
        releaseImage ? nextRelease(lookup) : nextSource(lookup);
        return;
    }
    switch (lookup.step) {
    case Step::SearchPage: {
        // An empty address means the page named no usable image; this counts as an answer, so the
        // lookup is not marked transient.
        const QUrl image = CoverSearch::imageUrlFromPage(result.body);
        if (image.isEmpty())
            nextSource(lookup);
        else
            request(lookup, image, Step::Image);
        return;
    }
    case Step::Answer: {
        // Judged before an address is taken, so that a service that could not answer is told apart
        // from one that has no cover.
        const CoverSources::Verdict verdict = CoverSources::judgeAnswer(lookup.source, result.body);
        if (verdict != CoverSources::Verdict::Results) {
            if (verdict == CoverSources::Verdict::Transient) {
                lookup.transient = true;
                qCDebug(lcCovers) << "Cover service could not answer:" << lookup.source;
            }
            nextSource(lookup);
            return;
        }
        QUrl image;
        if (lookup.source == QLatin1String(CoverSources::ITunes)) {
            image = CoverSources::iTunesArtworkUrl(result.body);
        } else if (lookup.source == QLatin1String(CoverSources::Deezer)) {
            image = CoverSources::deezerCoverUrl(result.body);
        } else if (lookup.source == QLatin1String(CoverSources::MusicBrainz)) {
            // The answer holds only release ids; each picture is then asked for from the Cover Art
            // Archive, one release after the other.
            lookup.releases = CoverSources::musicBrainzReleaseIds(result.body, MaxReleases);
            lookup.releaseIndex = 0;
            nextRelease(lookup);
            return;
        }
        if (image.isEmpty())
            nextSource(lookup);
        else
            request(lookup, image, Step::Image);
        return;
    }
    case Step::Artwork:
        return; // handled above
    case Step::Image: {
        // Bytes that do not decode are treated like a missing picture and do not mark the lookup
        // transient, so the title can still become a miss.
        decodeOffThread(lookup, result.body, [this, releaseImage](Lookup &l) {
            releaseImage ? nextRelease(l) : nextSource(l);
        });
        return;
    }
    }
}

void CoverLookup::decodeOffThread(Lookup &lookup, const QByteArray &body,
                                  std::function<void(Lookup &)> otherwise)
{
    struct Decoded {
        FoundCover cover;
        QString path;
    };
    const quint64 slideId = lookup.slideId;
    const quint64 serial = lookup.serial;
    auto *watcher = new QFutureWatcher<Decoded>(this);
    // The handler holds its own copy of the continuation, so it can still be called long after
    // this method has returned.
    connect(watcher, &QFutureWatcherBase::finished, this, [=] {
        watcher->deleteLater();
        const Decoded decoded = watcher->result();
        Lookup *waiting = lookupFor(slideId, serial);
        if (!waiting)
            return;
        if (decoded.cover.image.isNull())
            otherwise(*waiting);
        else
            succeed(slideId, decoded.cover.image, decoded.path, decoded.cover.encoded);
    });
    // The cache is a folder; saving into it from this thread is safe beside the lookups.
    watcher->setFuture(QtConcurrent::run(&coverThread, [body, maxSize = settings.maxSize,
                                                        store = cache, key = lookup.key]() mutable {
        // The job uses only its own copies of the bytes, size limit, cache and key, so it shares
        // no members with the lookups on the other thread.
        Decoded decoded;
        decoded.cover.image = CoverSources::decodeCover(body, maxSize);
        if (decoded.cover.image.isNull())
            return decoded;
        const QByteArray jpeg = CoverCache::encode(decoded.cover.image);
        decoded.cover.encoded = keptAsFound(body, decoded.cover.image) ? body : jpeg;
        // This happens even if the slide was forgotten meanwhile, so a later lookup of the title
        // can use the file. A failed save only leaves the path empty; the cover is still
        // delivered.
        decoded.path = store.store(key, jpeg);
        return decoded;
    }));
}

void CoverLookup::succeed(quint64 slideId, const QImage &cover, const QString &savedPath,
                          const QByteArray &encoded)
{
    // Erased before the signal so that a slot may ask for the same slide again. The picture, path
    // and bytes come from the caller's result and not from the lookup, so they outlive it.
    lookups.erase(slideId);
    emit found(slideId, cover, savedPath, encoded);
}

void CoverLookup::fail(Lookup &lookup)
{
    // The id and key must be read before the erase, which destroys the lookup behind the
    // reference.
    const quint64 slideId = lookup.slideId;
    if (!lookup.transient)
        misses.insert(lookup.key);
    lookups.erase(slideId);
    emit notFound(slideId);
}
