/*
 * Builds the options form and carries an Options value through it. fill() keeps a copy in shown
 * and sets the widgets; options() starts from that copy and writes the widgets' values over it;
 * accepted() emits the result. The widgets hold the edits in between, so fill() has to run before
 * each showing, or the edits of a cancelled round would appear again.
 */
#include "dialogs/optionsdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

OptionsDlg::OptionsDlg(QWidget *parent) : QDialog(parent)
{
    // More than a display: options() reads the folder back from this text, so it must hold the
    // bare path, not shortened or decorated.
    folderLabel = new QLabel(QStringLiteral("C:\\"));
    folderLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto *changeButton = new QPushButton(tr("Change"));
    connect(changeButton, &QPushButton::clicked, this, &OptionsDlg::setExistingDirectory);

    albumArtCheck = new QCheckBox(tr("Load album art"));

    skipSpin = new QSpinBox;
    // The spin box clamps what fill() gives it: a stored length of 3 shows as 5, and OK then hands
    // back 5.
    skipSpin->setMinimum(5);
    skipSpin->setMaximum(120);

    httpCheck = new QCheckBox(tr("Play stations that answer as web servers (Icecast)"));
    aacCheck = new QCheckBox(tr("Play AAC and HLS stations"));
    aacContainerCombo = new QComboBox;
    // The item data is the value of aacInMp4: fill() finds the entry by it and options() reads it
    // back, so neither depends on the entries' order.
    aacContainerCombo->addItem(tr(".aac files (ADTS)"), false);
    aacContainerCombo->addItem(tr(".m4a files (MP4)"), true);
    // Only AAC songs have a container to choose.
    connect(aacCheck, &QCheckBox::toggled, aacContainerCombo, &QComboBox::setEnabled);
    // A new checkbox is unchecked and toggled() comes only on a change, so the starting state is
    // set by hand.
    aacContainerCombo->setEnabled(false);
    reconnectCheck = new QCheckBox(tr("Reconnect when a station drops"));
    tagsCheck = new QCheckBox(tr("Write tags into saved songs"));
    framesCheck = new QCheckBox(tr("Cut songs at MP3 frame boundaries"));
    silenceSpin = new QSpinBox;
    silenceSpin->setRange(0, 10);
    // The silence is looked for only where the cut can move: at frame boundaries.
    connect(framesCheck, &QCheckBox::toggled, silenceSpin, &QSpinBox::setEnabled);
    silenceSpin->setEnabled(false);
    adjustCutsCheck = new QCheckBox(tr("Find each song's true start and end"));
    // A cut moved to the song's start is at a frame boundary too, and may look for silence.
    const auto enableSilence = [this] {
        silenceSpin->setEnabled(framesCheck->isChecked() || adjustCutsCheck->isChecked());
    };
    connect(adjustCutsCheck, &QCheckBox::toggled, this, enableSilence);
    // framesCheck now has two slots acting on silenceSpin, run in the order connected, so this one
    // decides: unchecking it while adjustCutsCheck is set disables the field and then enables it
    // again.
    connect(framesCheck, &QCheckBox::toggled, this, enableSilence);
    duplicatesCheck = new QCheckBox(tr("Don't keep a song already saved"));
    notifyCheck = new QCheckBox(tr("Show a desktop notification for each new title"));
    coverSourceCombo = new QComboBox;
    // The data strings are the names kept in coverSources and must match them; the texts are only
    // shown. The first entry is also what fill() falls back to.
    coverSourceCombo->addItem(tr("Image search"), QStringLiteral("imagesearch"));
    coverSourceCombo->addItem(QStringLiteral("iTunes"), QStringLiteral("itunes"));
    coverSourceCombo->addItem(QStringLiteral("Deezer"), QStringLiteral("deezer"));
    coverSourceCombo->addItem(QStringLiteral("MusicBrainz"), QStringLiteral("musicbrainz"));

    auto *folderBox = new QHBoxLayout;
    folderBox->addWidget(folderLabel, 1);
    folderBox->addWidget(changeButton);

    // Four groups, each a form: what plays, what is kept, covers, and the stations' servers.
    const auto group = [](const QString &title, QFormLayout **form) {
        // The form is installed on the box, so widgets added as rows become the box's children;
        // setLayout() below gives the boxes to the dialog, which then owns them.
        auto *box = new QGroupBox(title);
        *form = new QFormLayout(box);
        return box;
    };
    QFormLayout *playback = nullptr;
    QFormLayout *recording = nullptr;
    QFormLayout *coverForm = nullptr;
    QFormLayout *network = nullptr;
    QGroupBox *playbackBox = group(tr("Playback"), &playback);
    QGroupBox *recordingBox = group(tr("Recording"), &recording);
    QGroupBox *coversBox = group(tr("Covers"), &coverForm);
    QGroupBox *networkBox = group(tr("Network"), &network);

    playback->addRow(aacCheck);
    oggCheck = new QCheckBox(tr("Play Ogg Vorbis and Opus stations"));
    playback->addRow(oggCheck);
    playback->addRow(notifyCheck);
    trayCheck = new QCheckBox(tr("Keep running in the notification area when the window closes"));
    playback->addRow(trayCheck);

    recording->addRow(tr("Music Folder"), folderBox);
    recording->addRow(tr("Don't save songs less than (sec)"), skipSpin);
    recording->addRow(tr("Keep AAC songs as"), aacContainerCombo);
    recording->addRow(tagsCheck);
    recording->addRow(framesCheck);
    recording->addRow(tr("Look for the silence between songs within (sec)"), silenceSpin);
    recording->addRow(adjustCutsCheck);
    recording->addRow(duplicatesCheck);

    coverForm->addRow(albumArtCheck);
    coverForm->addRow(tr("First cover source"), coverSourceCombo);

    network->addRow(httpCheck);
    network->addRow(reconnectCheck);

    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDlg::accepted);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDlg::rejected);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    auto *mainBox = new QVBoxLayout;
    mainBox->addWidget(playbackBox);
    mainBox->addWidget(recordingBox);
    mainBox->addWidget(coversBox);
    mainBox->addWidget(networkBox);
    mainBox->addWidget(buttons);
    setLayout(mainBox);

    setWindowTitle(tr("Options"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The dialog keeps to its size hint and cannot be resized by hand; a longer folder path can
    // make it wider.
    mainBox->setSizeConstraint(QLayout::SetFixedSize);
}

void OptionsDlg::fill(const Options &options)
{
    shown = options;
    albumArtCheck->setChecked(options.loadAlbumArt);
    skipSpin->setValue(options.skipLength);
    folderLabel->setText(options.musicFolder);
    httpCheck->setChecked(options.playHttpStations);
    aacCheck->setChecked(options.playAac);
    oggCheck->setChecked(options.playOgg);
    aacContainerCombo->setCurrentIndex(aacContainerCombo->findData(options.aacInMp4));
    reconnectCheck->setChecked(options.reconnect);
    tagsCheck->setChecked(options.writeTags);
    framesCheck->setChecked(options.cutAtFrames);
    silenceSpin->setValue(options.silenceSearch);
    silenceSpin->setEnabled(options.cutAtFrames);
    adjustCutsCheck->setChecked(options.adjustCuts);
    // Set directly because toggled() stays silent when a checkbox already had the value. The last
    // call counts: frames off and adjusted cuts on leaves the field enabled.
    silenceSpin->setEnabled(options.cutAtFrames || options.adjustCuts);
    duplicatesCheck->setChecked(options.skipDuplicates);
    notifyCheck->setChecked(options.notify);
    trayCheck->setChecked(options.keepRunningInTray);
    // A first source without an entry gives -1, which becomes 0, the image search.
    const int first = coverSourceCombo->findData(options.coverSources.value(0));
    coverSourceCombo->setCurrentIndex(qMax(0, first));
}

Options OptionsDlg::options() const
{
    Options edited = shown;
    edited.loadAlbumArt = albumArtCheck->isChecked();
    edited.musicFolder = folderLabel->text();
    edited.skipLength = skipSpin->value();
    edited.playHttpStations = httpCheck->isChecked();
    edited.playAac = aacCheck->isChecked();
    edited.playOgg = oggCheck->isChecked();
    edited.aacInMp4 = aacContainerCombo->currentData().toBool();
    edited.reconnect = reconnectCheck->isChecked();
    edited.writeTags = tagsCheck->isChecked();
    edited.cutAtFrames = framesCheck->isChecked();
    // Read even while the field is disabled, so the number of seconds survives switching the cuts
    // off.
    edited.silenceSearch = silenceSpin->value();
    edited.adjustCuts = adjustCutsCheck->isChecked();
    edited.skipDuplicates = duplicatesCheck->isChecked();
    edited.notify = notifyCheck->isChecked();
    edited.keepRunningInTray = trayCheck->isChecked();
    // The chosen source goes first; the others keep their order behind it.
    const QString firstSource = coverSourceCombo->currentData().toString();
    QStringList sources = shown.coverSources;
    if (sources.isEmpty())
        sources << QStringLiteral("imagesearch");
    // From deezer, itunes, musicbrainz with itunes chosen, the list becomes itunes, deezer,
    // musicbrainz; removing the name first avoids a duplicate. An unchanged choice keeps the order
    // as it was.
    if (sources.first() != firstSource) {
        sources.removeAll(firstSource);
        sources.prepend(firstSource);
    }
    edited.coverSources = sources;
    return edited;
}

void OptionsDlg::accepted()
{
    // OK and Cancel both end in close(), so the dialog's result does not tell them apart; this
    // signal does.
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
    // Cancelling the chooser returns an empty string and keeps the folder. A new one stays in the
    // label until OK.
    if (!folder.isEmpty())
        folderLabel->setText(folder);
}
