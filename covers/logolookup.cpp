/*
 * Finds station logos by address, from a folder of scaled pictures or over the network. A look-up
 * first tries the cache file; a missing or unreadable one leads to a download. Reading, decoding
 * and storing run on a pool of one thread, and the results come back through future watchers to
 * this object's thread. Both ways end in the same method, which takes the address off the pending
 * set, remembers a failure and emits the answer.
 */
#include "covers/logolookup.h"

#include "covers/coversources.h"
#include "net/webfetch.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFutureWatcher>
#include <QStandardPaths>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace
{
struct Decoded {
    QImage logo;
    QString path;
};
} // namespace

// With a single worker thread the tasks run one after another, so a read and a write made there
// never overlap.
LogoLookup::LogoLookup(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent), network(manager)
{
    worker.setMaxThreadCount(1);
    const QString root = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Without a cache location the folder stays empty; otherwise the logos would go to "/logos" at
    // the root.
    setCacheFolder(root.isEmpty() ? QString() : root + QLatin1String("/logos"));
}

LogoLookup::~LogoLookup()
{
    // The worker's results would reach an object that is gone.
    worker.waitForDone();
}

void LogoLookup::setCacheFolder(const QString &folder)
{
    folderPath = folder;
    cache.setLocation(folder, folder.isEmpty() ? 0 : cacheBytes);
}

bool LogoLookup::isLogoAddress(const QString &address)
{
    // Strict mode repairs nothing: a stray percent sign makes the address invalid.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The key is 40 hex digits, so slashes and other characters of the address stay out of it.
QString LogoLookup::keyFor(const QString &address)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString LogoLookup::cachedFile(const QString &address) const
{
    return cache.find(keyFor(address));
}

void LogoLookup::lookUp(const QString &address)
{
    if (pending.contains(address))
        return;
    // Entered before the ways part; the queued answer or decoded() takes it out again.
    pending.insert(address);
    if (!isLogoAddress(address) || misses.contains(address)) {
        // Said later, as for any other answer.
        QMetaObject::invokeMethod(
            this,
            [this, address] {
                pending.remove(address);
                emit notFound(address);
            },
            Qt::QueuedConnection);
        return;
    }
    const QString path = cachedFile(address);
    if (path.isEmpty()) {
        fetch(address);
        return;
    }
    auto *watcher = new QFutureWatcher<QImage>(this);
    // Connected before setFuture(), so that a task that ends at once is not missed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, address, path] {
        watcher->deleteLater();
        const QImage logo = watcher->result();
        if (logo.isNull()) {
            // A damaged file is fetched again.
            cache.remove(keyFor(address));
            // The address is still pending, so look-ups made meanwhile share this download.
            fetch(address);
            return;
        }
        decoded(address, logo, path);
    });
    watcher->setFuture(QtConcurrent::run(&worker, [path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly)
                   ? CoverSources::readCover(&file, QSize(logoSize, logoSize))
                   : QImage();
    }));
}

void LogoLookup::fetch(const QString &address)
{
    FetchLimits limits;
    limits.maxBytes = maxBytes;
    limits.timeoutMs = 15000;
    limits.maxRedirects = 5;
    auto *request = new WebFetch(network, QUrl(address), limits, this);
    connect(request, &WebFetch::finished, this, [this, request, address](const FetchResult &r) {
        request->deleteLater();
        // A timeout counts as a miss like any other failure.
        if (!r.ok || r.body.isEmpty()) {
            decoded(address, QImage(), QString());
            return;
        }
        auto *watcher = new QFutureWatcher<Decoded>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, address] {
            watcher->deleteLater();
            const Decoded result = watcher->result();
            decoded(address, result.logo, result.path);
        });
        // The cache is a folder; its files are written by the worker alone.
        watcher->setFuture(QtConcurrent::run(
            &worker, [body = r.body, store = cache, key = keyFor(address)]() mutable {
                // The task holds its own copies of the body, the cache and the key, so it outlasts
                // the request.
                Decoded result;
                result.logo = CoverSources::decodeCover(body, QSize(logoSize, logoSize));
                if (!result.logo.isNull())
                    result.path = store.store(key, result.logo);
                return result;
            }));
    });
    request->start();
}

void LogoLookup::decoded(const QString &address, const QImage &logo, const QString &path)
{
    // Taken out before the signals, so a slot may look up the same address again.
    pending.remove(address);
    if (logo.isNull()) {
        misses.insert(address);
        emit notFound(address);
        return;
    }
    emit found(address, logo, path);
}
