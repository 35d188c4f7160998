/*
 * Builds a small dialog with the icon beside three text labels and an OK button below that closes
 * it.
 */
#include "dialogs/aboutdlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const char webPage[] = "https://tunecatch.brightfen.org/";
const char supportMail[] = "support@brightfen.org";
} // namespace

AboutDlg::AboutDlg(QWidget *parent) : QDialog(parent)
{
    titleLabel = new QLabel(
        QStringLiteral("<b>Tunecatch 1.1</b> <br>Internet radio player and song recorder"));
    // One arg() call fills both places of %1, the link target and the visible text.
    webLabel = new QLabel(QStringLiteral("web:&nbsp;&nbsp;&nbsp;&nbsp;<a href='%1'>%1</a>")
                              .arg(QLatin1String(webPage)));
    emailLabel = new QLabel(QStringLiteral("email:&nbsp;&nbsp;<a href='mailto:%1'>%1</a>")
                                .arg(QLatin1String(supportMail)));
    // Without this a click would only make the labels emit linkActivated() instead of opening the
    // browser or mail program.
    webLabel->setOpenExternalLinks(true);
    emailLabel->setOpenExternalLinks(true);

    iconLabel = new QLabel;
    iconLabel->setPixmap(QPixmap(QStringLiteral(":/img/app-icon.png")));

    okButton = new QPushButton(QStringLiteral("OK"));
    connect(okButton, &QPushButton::clicked, this, &AboutDlg::okClicked);

    auto *textBox = new QVBoxLayout;
    textBox->addWidget(titleLabel);
    textBox->addWidget(webLabel);
    textBox->addWidget(emailLabel);
    textBox->addSpacing(50);

    auto *iconBox = new QVBoxLayout;
    iconBox->addWidget(iconLabel);

    auto *topBox = new QHBoxLayout;
    topBox->addLayout(iconBox);
    topBox->addLayout(textBox);

    auto *buttonBox = new QHBoxLayout;
    buttonBox->addStretch();
    buttonBox->addWidget(okButton);

    auto *mainBox = new QVBoxLayout;
    mainBox->addLayout(topBox);
    mainBox->addLayout(buttonBox);
    // The widgets were made without a parent; setLayout() makes the dialog their parent, which
    // then deletes them.
    setLayout(mainBox);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Holds the dialog at its size hint, so it cannot be resized.
    mainBox->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDlg::okClicked()
{
    close();
}
