#include "dialogs/updatedlg.h"

#include "directory/catalogupdate.h"

#include <QMessageBox>

UpdateDlg::UpdateDlg(QWidget *parent) : QProgressDialog(parent), worker(new CatalogUpdate(this))
{
    setWindowTitle(tr("Update station list"));
    setCancelButtonText(tr("Cancel"));
    // The number of pages is not known in advance: a busy bar rather than a percentage.
    setRange(0, 0);
    setMinimumDuration(0);
    setAutoClose(false);
    setAutoReset(false);
    setWindowModality(Qt::WindowModal);
    // QProgressDialog shows itself after a delay once constructed; nothing runs yet.
    reset();
    hide();

    connect(this, &QProgressDialog::canceled, this, [this] {
        userCancelled = true;
        worker->cancel();
    });
    // Queued on this thread: progress comes from the worker thread.
    connect(worker, &CatalogUpdate::progress, this, &UpdateDlg::showProgress);
    connect(worker, &CatalogUpdate::finished, this, &UpdateDlg::updateFinished);
}

bool UpdateDlg::start(const QString &serverUrl, const QString &bundledPath)
{
    if (worker->isRunning()) {
        show();
        return false;
    }
    userCancelled = false;
    worker->setServerUrl(serverUrl);
    worker->setBundledCatalog(bundledPath);
    setLabelText(tr("Updating the station list: %1 stations, %2 pages").arg(0).arg(0));
    setValue(0);
    show();
    return worker->start();
}

void UpdateDlg::showProgress(int stations, int pages)
{
    setLabelText(tr("Updating the station list: %1 stations, %2 pages").arg(stations).arg(pages));
}

void UpdateDlg::updateFinished(bool ok, const QString &message)
{
    reset();
    hide();
    if (ok) {
        emit catalogUpdated();
        return;
    }
    if (userCancelled)
        return;
    // Not exec(): the window keeps running while the message waits for its OK.
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tunecatch"),
                                tr("The station list could not be updated: %1").arg(message),
                                QMessageBox::Ok, parentWidget());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("updateFailedBox"));
    box->open();
}
