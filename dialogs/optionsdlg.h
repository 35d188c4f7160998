#pragma once

#include <QDialog>

class MainWindow;
class QCheckBox;
class QLabel;
class QSpinBox;

// Edits the music folder, the minimum song length and the album-art switch. Created once by
// the main window; OK writes the values straight into it.
class OptionsDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(OptionsDlg)

public:
    explicit OptionsDlg(MainWindow *parent);

    // Puts the window's current values into the fields before the dialog is shown.
    void fill(bool loadAlbumArt, int skipLength, const QString &musicFolder);

private slots:
    void accepted();
    void rejected();
    void setExistingDirectory();

private:
    friend class TestMainWindow;

    QLabel *folderLabel = nullptr;
    QCheckBox *albumArtCheck = nullptr;
    QSpinBox *skipSpin = nullptr;
};
