#pragma once

#include "dialogs/options.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// Edits the music folder, the minimum song length, the album-art switch and the options of
// playing, recording (with the file kind of AAC songs), covers and notifications. Created
// once by the main window, which fills it with its options before showing it; OK hands the
// edited options back through optionsAccepted.
class OptionsDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(OptionsDlg)

public:
    explicit OptionsDlg(QWidget *parent = nullptr);

    // Puts the current options into the fields before the dialog is shown.
    void fill(const Options &options);
    // The options as the fields show them.
    Options options() const;

signals:
    void optionsAccepted(const Options &options);

private slots:
    void accepted();
    void rejected();
    void setExistingDirectory();

private:
    friend class TestMainWindow;

    QLabel *folderLabel = nullptr;
    QCheckBox *albumArtCheck = nullptr;
    QSpinBox *skipSpin = nullptr;
    QCheckBox *httpCheck = nullptr;
    QCheckBox *aacCheck = nullptr;
    QCheckBox *oggCheck = nullptr;
    QComboBox *aacContainerCombo = nullptr;
    QCheckBox *reconnectCheck = nullptr;
    QCheckBox *tagsCheck = nullptr;
    QCheckBox *framesCheck = nullptr;
    QSpinBox *silenceSpin = nullptr;
    QCheckBox *adjustCutsCheck = nullptr;
    QCheckBox *duplicatesCheck = nullptr;
    QCheckBox *notifyCheck = nullptr;
    QCheckBox *trayCheck = nullptr;
    QComboBox *coverSourceCombo = nullptr;
    // Fields of the options that the dialog does not show pass through unchanged.
    Options shown;
};
