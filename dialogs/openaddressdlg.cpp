/*
 * Lets the user type or browse for an address and hands it on unless OpenAddress::classify() finds
 * it invalid. Typing and browsing both fill the one text field, and accept() judges whatever it
 * holds at that moment. The message label doubles as the error state: it is shown on a refusal and
 * hidden by typing, by start() or by the next accepted input.
 */
#include "dialogs/openaddressdlg.h"

#include "directory/openaddress.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OpenAddressDlg::OpenAddressDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Open address"));
    auto *layout = new QVBoxLayout(this);
    auto *label =
        new QLabel(tr("Stream address, playlist address (.pls, .m3u) or playlist file:"), this);
    layout->addWidget(label);
    auto *row = new QHBoxLayout;
    address = new QLineEdit(this);
    address->setPlaceholderText(QStringLiteral("https://"));
    address->setMinimumWidth(420);
    label->setBuddy(address);
    row->addWidget(address, 1);
    auto *browseButton = new QPushButton(tr("Browse..."), this);
    row->addWidget(browseButton);
    layout->addLayout(row);
    favourite = new QCheckBox(tr("Add to favourites"), this);
    layout->addWidget(favourite);
    message = new QLabel(this);
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("color: #b00020"));
    message->hide();
    layout->addWidget(message);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only the caption changes; the button keeps its accept role and still leads to accept().
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Play"));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &OpenAddressDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OpenAddressDlg::reject);
    connect(browseButton, &QPushButton::clicked, this, &OpenAddressDlg::browse);
    connect(address, &QLineEdit::textEdited, message, &QLabel::hide);
}

void OpenAddressDlg::start()
{
    address->clear();
    favourite->setChecked(false);
    message->clear();
    message->hide();
    show();
    raise();
    activateWindow();
    address->setFocus();
}

QString OpenAddressDlg::errorText() const
{
    // isHidden() looks at the label's own flag, so an error is returned even while the dialog
    // itself is not on screen.
    return message->isVisible() || !message->isHidden() ? message->text() : QString();
}

void OpenAddressDlg::accept()
{
    const OpenAddress chosen = OpenAddress::classify(address->text());
    if (chosen.kind == OpenAddress::Invalid) {
        message->setText(chosen.error);
        message->show();
        address->setFocus();
        return;
    }
    message->hide();
    QDialog::accept();
    // Emitted after the base accept() has hidden the dialog, so a listener may open windows of its
    // own. It gets the trimmed text, not the result of classify().
    emit addressChosen(address->text().trimmed(), favourite->isChecked());
}

void OpenAddressDlg::browse()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open playlist"), QString(),
                                                      tr("Playlists (*.pls *.m3u *.m3u8)"));
    // A cancelled file dialog returns an empty path, and what was typed stays.
    if (!path.isEmpty())
        address->setText(path);
}
