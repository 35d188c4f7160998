#pragma once

#include <QProgressDialog>

class CatalogUpdate;

// "Update station list...": shows how far the download has come, cancels it on Cancel (or
// Escape), explains a failure, and tells the window when the user's catalogue was replaced.
// Created once by the main window; start() runs one update at a time.
class UpdateDlg final : public QProgressDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpdateDlg)

public:
    explicit UpdateDlg(QWidget *parent = nullptr);

    // Starts downloading from serverUrl (radio-browser's API server); the user's catalogue
    // keeps the stations of the catalogue at bundledPath. False, with the dialog shown, when
    // an update is still running.
    bool start(const QString &serverUrl, const QString &bundledPath);
    CatalogUpdate *update() const { return worker; }

signals:
    // The user's catalogue (userCatalogPath()) was written; reopen it.
    void catalogUpdated();

private:
    void showProgress(int stations, int pages);
    void updateFinished(bool ok, const QString &message);

    CatalogUpdate *worker = nullptr;
    bool userCancelled = false;
};
