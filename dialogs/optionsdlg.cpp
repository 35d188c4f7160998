#include "dialogs/optionsdlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

OptionsDlg::OptionsDlg(QWidget *parent) : QDialog(parent)
{
    folderLabel = new QLabel(QStringLiteral("C:\\"));
    folderLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto *changeButton = new QPushButton(tr("Change"));
    connect(changeButton, &QPushButton::clicked, this, &OptionsDlg::setExistingDirectory);

    albumArtCheck = new QCheckBox(tr("Load album art"));

    skipSpin = new QSpinBox;
    skipSpin->setMinimum(5);
    skipSpin->setMaximum(120);

    auto *folderBox = new QHBoxLayout;
    folderBox->addWidget(folderLabel);
    folderBox->addWidget(changeButton);

    auto *form = new QFormLayout;
    form->addRow(tr("Music Folder"), folderBox);
    form->addRow(new QLabel, albumArtCheck);
    form->addRow(tr("Don't save songs less than (sec)"), skipSpin);

    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDlg::accepted);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDlg::rejected);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    auto *mainBox = new QVBoxLayout;
    mainBox->addLayout(form);
    mainBox->addWidget(buttons);
    setLayout(mainBox);

    setWindowTitle(tr("Options"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    mainBox->setSizeConstraint(QLayout::SetFixedSize);
}

void OptionsDlg::fill(const Options &options)
{
    shown = options;
    albumArtCheck->setChecked(options.loadAlbumArt);
    skipSpin->setValue(options.skipLength);
    folderLabel->setText(options.musicFolder);
}

Options OptionsDlg::options() const
{
    Options edited = shown;
    edited.loadAlbumArt = albumArtCheck->isChecked();
    edited.musicFolder = folderLabel->text();
    edited.skipLength = skipSpin->value();
    return edited;
}

void OptionsDlg::accepted()
{
    emit optionsAccepted(options());
    close();
}

void OptionsDlg::rejected()
{
    close();
}

void OptionsDlg::setExistingDirectory()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Music Folder"), folderLabel->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!folder.isEmpty())
        folderLabel->setText(folder);
}
