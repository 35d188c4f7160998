#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class QThread;

// "Update station list...": downloads radio-browser's station list on a thread of its own,
// with its own network access, and writes the user's catalogue: the bundled catalogue's
// stations plus the download. The new catalogue replaces the old one in one rename, so a
// failed or cancelled update leaves the old user catalogue as it was.
class CatalogUpdate final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CatalogUpdate)

public:
    explicit CatalogUpdate(QObject *parent = nullptr);
    // Cancels a running update and waits for its thread.
    ~CatalogUpdate() override;

    // radio-browser's API server: scheme, host, optional port.
    void setServerUrl(const QString &url) { serverUrl = url; }
    // The catalogue whose stations the user's catalogue keeps. A missing or empty file (the
    // SQLite driver makes one when it opens a path that does not exist) counts as none.
    void setBundledCatalog(const QString &path) { bundledPath = path; }
    // Where the user's catalogue goes; userCatalogPath() unless set. Its folder is made.
    void setTargetPath(const QString &path) { targetPath = path; }
    // Stations asked for per page, and how long a page may stall; see RadioBrowserImport.
    void setPageSize(int stations) { pageSize = stations; }
    void setTimeout(int milliseconds) { timeout = milliseconds; }

    bool isRunning() const { return worker != nullptr; }

public slots:
    // Starts the update with the settings made so far; false when one is running already.
    bool start();
    // The update stops at its next check and reports finished(false, ...).
    void cancel();

signals:
    // After each page: the stations kept so far and the pages received. Emitted on the
    // worker thread, so a receiver living on the GUI thread gets it queued.
    void progress(int stations, int pages);
    // Emitted on this object's thread once the worker is gone. message says what was done
    // or, for a failure, why (untranslated, for the user to pass on).
    void finished(bool ok, const QString &message);

private:
    struct Job {
        QString serverUrl;
        QString bundledPath;
        QString targetPath;
        int pageSize = 0;
        int timeout = 0;
    };
    struct Outcome {
        bool ok = false;
        QString message;
    };

    // Runs on the worker thread.
    Outcome run(const Job &job);
    void workerDone();

    QString serverUrl;
    QString bundledPath;
    QString targetPath;
    int pageSize;
    int timeout;
    QThread *worker = nullptr;
    Outcome outcome;
    std::atomic_bool cancelled{false};
};
