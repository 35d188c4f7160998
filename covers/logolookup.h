#pragma once

#include "covers/covercache.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

class QNetworkAccessManager;

// Station logos: fetched once from the address the catalogue keeps (WebFetch, at most
// maxBytes), decoded and scaled to fit logoSize off the window's thread, and kept scaled in
// a folder of their own (a CoverCache), so that a logo seen before costs no request, also
// after a restart. Only http and https addresses are fetched; an address that failed is not
// asked again in this run.
class LogoLookup final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(LogoLookup)

public:
    static constexpr qint64 maxBytes = 1024 * 1024;
    static constexpr int logoSize = 64;
    static constexpr qint64 cacheBytes = 8 * 1024 * 1024;

    explicit LogoLookup(QNetworkAccessManager *manager, QObject *parent = nullptr);
    ~LogoLookup() override;

    // Where logos are kept; by default "logos" in the cache folder. Empty: nowhere (each
    // run fetches them again).
    void setCacheFolder(const QString &folder);
    QString cacheFolder() const { return folderPath; }

    // Looks for the logo at address: found() or notFound() follows once, later, unless a
    // look-up of the same address is on its way already (its answer serves both).
    void lookUp(const QString &address);
    // The logo's file in the cache; empty when it is not there.
    QString cachedFile(const QString &address) const;
    // Whether an address is one a logo is fetched from (http or https with a host).
    static bool isLogoAddress(const QString &address);

signals:
    // savedPath: the scaled logo in the cache folder; empty without a cache.
    void found(const QString &address, const QImage &logo, const QString &savedPath);
    void notFound(const QString &address);

private:
    static QString keyFor(const QString &address);
    void fetch(const QString &address);
    void decoded(const QString &address, const QImage &logo, const QString &path);

    QNetworkAccessManager *network;
    QString folderPath;
    CoverCache cache;
    QSet<QString> pending;
    QSet<QString> misses;
    // Decoding, scaling and the cache's files: one worker, never the window's thread.
    QThreadPool worker;
};
