#pragma once

#include "catalog/catalogstation.h"

#include <QUrl>

#include <atomic>
#include <functional>

class QNetworkAccessManager;

// The public radio-browser API server the tool asks when given no other.
inline constexpr char RadioBrowserDefaultServer[] = "https://de1.api.radio-browser.info";

// Downloads radio-browser's stations that its own check does not mark broken, page by page,
// most voted first, and makes catalogue stations of those Tunecatch plays (MP3, AAC, AAC+
// and HLS, see isPlayableFormat; the rest are counted and left out) with radiobrowserrecord.h.
//
// run() blocks in a local event loop; it may run on any thread that owns the network access
// manager given. Records that cannot be stations are skipped, counted and reported through
// the warning handler, by their place and name; a page that does not arrive whole, or is no station
// list, ends the run with an error naming the page, and no stations.
class RadioBrowserImport final
{
public:
    static constexpr int DefaultPageSize = 500;
    static constexpr int MaxPageSize = 10000;
    // No real page comes near this; a server that sends more is not the directory.
    static constexpr qint64 MaxPageBytes = 64 << 20;
    static constexpr int MaxPages = 10000;

    struct Result {
        QList<CatalogStation> stations;
        int pages = 0;        // pages received whole
        int skipped = 0;      // records refused (each reported through the warning handler)
        int otherFormats = 0; // stations of a format Tunecatch does not play
        QString error;        // empty on success
        bool cancelled = false;
        bool ok() const { return error.isEmpty(); }
    };

    explicit RadioBrowserImport(QNetworkAccessManager *network);
    Q_DISABLE_COPY(RadioBrowserImport)

    void setPageSize(int stations) { m_pageSize = stations; }
    // How long one page may take to arrive with no progress.
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    void setWarningHandler(std::function<void(const QString &where, const QString &text)> warn)
    {
        m_warn = std::move(warn);
    }

    // limit 0: every station. progress is called after each page with the stations kept so
    // far and the pages received; *cancel is polled while a page is on its way.
    Result run(const QUrl &base, int limit,
               const std::function<void(int stations, int pages)> &progress = {},
               const std::atomic_bool *cancel = nullptr);

    // The search request for one page.
    static QUrl searchUrl(const QUrl &base, int pageSize, int offset);
    static QByteArray userAgent();

private:
    bool fetch(const QUrl &url, QByteArray *body, QString *error, bool *cancelled,
               const std::atomic_bool *cancel);

    QNetworkAccessManager *m_network;
    int m_pageSize = DefaultPageSize;
    int m_timeout = 30000;
    std::function<void(const QString &, const QString &)> m_warn;
};
