/*
 * Runs an update in stages on a worker thread: check the bundled file, download, write. start()
 * copies the settings into a Job, run() turns it into an Outcome, and workerDone(), back on this
 * object's thread, deletes the worker and emits finished(). The threads share the atomic cancel
 * flag and the outcome, which is read only after the worker has ended. Failures inside run() reach
 * the caller through finished(), not through start().
 */
#include "directory/catalogupdate.h"

#include "catalog/catalogwriter.h"
#include "catalog/diagnostics.h"
#include "catalog/radiobrowserimport.h"
#include "directory/stationcatalog.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QTextStream>
#include <QThread>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcDirectory)

namespace
{

// Whether the file can be read as a catalogue with a station table; opened read-only on a
// connection of this thread's own.
bool isCatalog(const QString &path)
{
    // Connection names are shared by the whole process, and reusing one would replace the
    // connection that has it; the number keeps them apart.
    static std::atomic_uint serial{0};
    const QString name = QStringLiteral("tunecatch-catalog-update-%1").arg(serial++);
    bool ok = false;
    {
        // The block ends the handle's life before removeDatabase(), which must not run while a
        // QSqlDatabase of that name is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // open() alone proves little, as SQLite reads the content only when first asked for it;
        // looking up the table tells a catalogue from some other file.
        ok = db.open() && db.record(QStringLiteral("stations")).contains(QStringLiteral("id"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

CatalogUpdate::CatalogUpdate(QObject *parent)
    : QObject(parent), pageSize(RadioBrowserImport::DefaultPageSize), timeout(30000)
{
}

CatalogUpdate::~CatalogUpdate()
{
    // run() uses this object's members, so the thread must end before they go. finished() is not
    // emitted on this path.
    if (worker) {
        cancelled = true;
        worker->wait();
        delete worker;
    }
}

bool CatalogUpdate::start()
{
    if (worker)
        return false;
    // Clears a cancel() from an earlier run or from idle time, which would stop the new update at
    // its first check.
    cancelled = false;
    outcome = Outcome();
    const Job job{serverUrl, bundledPath, targetPath.isEmpty() ? userCatalogPath() : targetPath,
                  pageSize, timeout};
    worker = QThread::create([this, job] { outcome = run(job); });
    worker->setObjectName(QStringLiteral("catalog update"));
    connect(worker, &QThread::finished, this, &CatalogUpdate::workerDone);
    worker->start(QThread::LowPriority);
    return true;
}

void CatalogUpdate::cancel()
{
    cancelled = true;
}

void CatalogUpdate::workerDone()
{
    // The outcome was written by the worker before its thread finished; wait() makes sure
    // the thread is gone before it is deleted.
    worker->wait();
    delete worker;
    worker = nullptr;
    // Copied, with worker already cleared, because a slot on finished() may call start() again,
    // and that resets outcome.
    const Outcome done = outcome;
    emit finished(done.ok, done.message);
}

CatalogUpdate::Outcome CatalogUpdate::run(const Job &job)
{
    Outcome result;
    if (job.targetPath.isEmpty()) {
        result.message = QStringLiteral("the system names no folder for application data");
        return result;
    }
    const QFileInfo target(job.targetPath);
    if (!QDir().mkpath(target.absolutePath())) {
        result.message = QStringLiteral("cannot make the folder %1").arg(target.absolutePath());
        return result;
    }

    const QFileInfo bundled(job.bundledPath);
    const bool keepBundled = !job.bundledPath.isEmpty() && bundled.isFile() && bundled.size() > 0;
    // Checked before the download, which can take minutes, rather than after it.
    if (keepBundled && !isCatalog(bundled.absoluteFilePath())) {
        result.message =
            QStringLiteral("%1 is not a station catalogue").arg(bundled.absoluteFilePath());
        return result;
    }

    // The network access lives and dies on this thread; the program's own manager belongs
    // to the GUI thread.
    QNetworkAccessManager network;
    RadioBrowserImport importer(&network);
    importer.setPageSize(job.pageSize);
    importer.setTimeout(job.timeout);
    importer.setWarningHandler([](const QString &where, const QString &text) {
        qCDebug(lcDirectory).noquote() << "Station list update:" << where << text;
    });
    const RadioBrowserImport::Result download = importer.run(
        QUrl(job.serverUrl), 0, [this](int stations, int pages) { emit progress(stations, pages); },
        &cancelled);
    // The flag is read again because cancel() can come after the importer's last look at it, and
    // before the error so that cancelling is not reported as a failed download.
    if (download.cancelled || cancelled) {
        result.message = QStringLiteral("cancelled");
        return result;
    }
    if (!download.ok()) {
        result.message = download.error;
        return result;
    }

    QString log;
    QTextStream logStream(&log);
    Diagnostics diag(&logStream);
    diag.setQuiet(true);
    const qsizetype imported = download.stations.size();
    const bool written = writeCatalogFrom(target.absoluteFilePath(),
                                          keepBundled ? bundled.absoluteFilePath() : QString(),
                                          download.stations, &diag, &cancelled);
    logStream.flush();
    if (!log.isEmpty())
        qCDebug(lcDirectory).noquote() << "Station list update:" << log.trimmed();
    // A cancel too late to stop the writing changes nothing: the update counts as done.
    if (!written) {
        result.message = cancelled ? QStringLiteral("cancelled") : diag.lastError();
        return result;
    }
    result.ok = true;
    // For example "500 stations from 3 pages, 12 skipped as unusable"; stations kept from the
    // bundled catalogue are not in the first number.
    result.message = QStringLiteral("%1 stations from %2 pages, %3 skipped as unusable")
                         .arg(imported)
                         .arg(download.pages)
                         .arg(download.skipped);
    return result;
}
