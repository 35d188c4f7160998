#pragma once

#include "covers/covercache.h"
#include "covers/coversources.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <QTimer>
#include <QUrl>
#include <functional>

#include <map>
#include <memory>

class QNetworkAccessManager;
class QSettings;
struct FetchResult;

struct CoverConfig {
    QStringList sources = {QLatin1String(CoverSources::ImageSearch)};
    QString imageSearchUrl = QLatin1String(CoverSources::DefaultImageSearchUrl);
    QString itunesUrl = QLatin1String(CoverSources::DefaultITunesUrl);
    QString deezerUrl = QLatin1String(CoverSources::DefaultDeezerUrl);
    QString musicBrainzUrl = QLatin1String(CoverSources::DefaultMusicBrainzUrl);
    QString coverArtArchiveUrl = QLatin1String(CoverSources::DefaultCoverArtArchiveUrl);
    QString cacheDir;                     // empty: no disk cache
    qint64 cacheBytes = 50 * 1024 * 1024; // 0 or less: no disk cache
    QSize maxSize = QSize(600, 600);      // covers are scaled down to fit; empty: kept as found
};

// The Services group's cover settings: CoverSources, ImageSearchUrl, ITunesUrl, DeezerUrl,
// MusicBrainzUrl, CoverArtArchiveUrl and CoverCacheMiB, with the public services and
// 50 MiB as defaults. The cache folder is "covers" in the application's cache location.
CoverConfig readCoverConfig(const QSettings &settings);

// Finds the album cover of a song title, and delivers it for the slide it was asked for: the
// picture the station announced beside the title when there is one, else the configured
// sources in their order until one yields a picture. Covers found are kept on disk, so a
// title heard again costs no request; a title every source answered without a cover is not
// asked for again in this run, while one that met a busy or unreachable service is.
// Requests go through a lent manager (ManualRedirectPolicy).
class CoverLookup : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CoverLookup)

public:
    explicit CoverLookup(QNetworkAccessManager *manager, QObject *parent = nullptr);
    ~CoverLookup() override;

    void setConfig(const CoverConfig &config);
    CoverConfig config() const { return settings; }
    // "Load album art": while off, lookUp does nothing.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }

public slots:
    // Starts a lookup for the slide; one earlier lookup of the same slide is dropped.
    // found() or notFound() follows later, never from inside this call. artwork: the address
    // the station announced with the title (StreamUrl); a web address is tried first, and
    // anything else is ignored.
    void lookUp(const QString &title, quint64 slideId, const QUrl &artwork = QUrl());
    // The slide is gone: its lookup stops and nothing is delivered for it.
    void forget(quint64 slideId);

signals:
    // savedPath: the scaled cover as a file in the cache folder; empty without a cache.
    // encoded: the picture to store in the song's tags, a JPEG or PNG file's bytes: those found
    // when they are JPEG or PNG at the size shown, else the cover as the cache keeps it.
    void found(quint64 slideId, const QImage &cover, const QString &savedPath,
               const QByteArray &encoded);
    // No picture from the announced address nor any source (or the title is a miss already
    // known in this run).
    void notFound(quint64 slideId);

private:
    struct Lookup;
    enum class Step { Artwork, SearchPage, Answer, Image };

    Lookup *lookupFor(quint64 slideId, quint64 serial) const;
    void start(quint64 slideId, quint64 serial);
    void startRequests(Lookup &lookup);
    void artworkFinished(Lookup &lookup, const FetchResult &result);
    void askSources(Lookup &lookup);
    void nextSource(Lookup &lookup);
    void nextRelease(Lookup &lookup);
    void request(Lookup &lookup, const QUrl &url, Step step);
    void fetchFinished(quint64 slideId, quint64 serial, const FetchResult &result);
    void pumpMusicBrainz();
    // Decodes and scales the picture, then keeps it in the cache, on the cover thread; the
    // lookup succeeds with it, or goes on with `otherwise` when it is no picture.
    void decodeOffThread(Lookup &lookup, const QByteArray &body,
                         std::function<void(Lookup &)> otherwise);
    void succeed(quint64 slideId, const QImage &cover, const QString &savedPath,
                 const QByteArray &encoded);
    void fail(Lookup &lookup);

    QNetworkAccessManager *manager;
    CoverConfig settings;
    CoverCache cache;
    bool enabled = true;
    std::map<quint64, std::unique_ptr<Lookup>> lookups;
    quint64 nextSerial = 1;
    QSet<QString> misses;
    // Announced addresses that answered with something other than a picture (a station's
    // home page, sent with every title): not fetched again in this run.
    QSet<QUrl> notArtwork;
    // MusicBrainz allows one request per second from a client: lookups queue for it.
    QList<std::pair<quint64, quint64>> musicBrainzQueue; // slide id, serial
    QTimer musicBrainzTimer;
    QElapsedTimer lastMusicBrainzRequest;
    // Decoding, scaling and saving pictures of up to 16 MiB would stall the window: one thread
    // of their own does it, one picture at a time.
    QThreadPool coverThread;
};
