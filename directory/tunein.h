#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class WebFetch;
struct FetchResult;

// Asks the station directory service for a station's current address (its tune-in
// playlist). One request is pending at most: a new tune-in, or cancel(), makes the pending
// one stale, and a stale answer is never reported.
class TuneIn final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TuneIn)

public:
    // Largest playlist read; anything longer is not a tune-in playlist.
    static constexpr qint64 maxPlaylistBytes = 64 * 1024;

    explicit TuneIn(QNetworkAccessManager *manager, QObject *parent = nullptr);
    ~TuneIn() override;

    // The service's base address: scheme, host, optional port, no trailing slash.
    void setDirectoryUrl(const QString &url);
    // The request address for a station identifier.
    QUrl requestUrl(const QString &id) const;
    bool isPending() const { return pending != nullptr; }

public slots:
    void tuneIn(const QString &id);
    void cancel();

signals:
    void addressFound(const QString &address);
    // The service answered, but with no address for the station (or did not answer).
    void unavailable();
    void pendingChanged(bool pending);

private:
    void answered(const FetchResult &result);

    QNetworkAccessManager *manager;
    QString directoryUrl;
    WebFetch *pending = nullptr;
};
