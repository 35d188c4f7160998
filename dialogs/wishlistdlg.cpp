/*
 * Edits the wishlist as lines of text: a row shows an entry as Wishlist::line() writes it, and
 * typed or imported text passes Wishlist::parse() before the store sees it. Add and Save share
 * addEntry(), while import sends a whole file through the same parser and export writes the stored
 * entries back as text. Once the store has changed, the list is filled again and wishlistChanged()
 * is emitted. Failures are told in the label under the line, not in a box. The store must be valid
 * when the constructor runs, because it lists the entries at once.
 */
#include "dialogs/wishlistdlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace
{
// A wishlist is a short text: a file far larger than any is not read.
constexpr qint64 largestFile = 16 * 1024 * 1024;
} // namespace

WishlistDlg::WishlistDlg(WishlistStore *wishlistStore, QWidget *parent)
    : QDialog(parent), store(wishlistStore)
{
    setWindowTitle(tr("Wishlist"));
    auto *layout = new QVBoxLayout(this);
    auto *hint = new QLabel(tr("Songs kept from the stations you watch: \"Artist - Title\", "
                               "\"Artist\" for every song by the artist, \"* - Title\" for the "
                               "title by anyone. \"!word\" rules a title out, \"+again\" keeps "
                               "a song kept before."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    entries = new QListWidget(this);
    layout->addWidget(entries);

    auto *row = new QHBoxLayout;
    entry = new QLineEdit(this);
    entry->setPlaceholderText(tr("Artist - Title !live"));
    addButton = new QPushButton(tr("&Add"), this);
    saveButton = new QPushButton(tr("&Save"), this);
    removeButton = new QPushButton(tr("&Remove"), this);
    row->addWidget(entry, 1);
    row->addWidget(addButton);
    row->addWidget(saveButton);
    row->addWidget(removeButton);
    layout->addLayout(row);
    messageLabel = new QLabel(this);
    messageLabel->setWordWrap(true);
    layout->addWidget(messageLabel);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *importButton = buttons->addButton(tr("&Import..."), QDialogButtonBox::ActionRole);
    QPushButton *exportButton = buttons->addButton(tr("&Export..."), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(importButton, &QPushButton::clicked, this, &WishlistDlg::importChosen);
    connect(exportButton, &QPushButton::clicked, this, &WishlistDlg::exportChosen);
    connect(addButton, &QPushButton::clicked, this, [this] { addEntry(entry->text()); });
    connect(entry, &QLineEdit::returnPressed, this, [this] { addEntry(entry->text()); });
    connect(saveButton, &QPushButton::clicked, this, [this] { addEntry(entry->text(), true); });
    connect(removeButton, &QPushButton::clicked, this, &WishlistDlg::removeCurrent);
    // Copies the chosen row into the line, so that Save starts from its present text. Without a
    // current row the signal brings -1: both buttons go off, item() returns null and what was
    // typed stays.
    connect(entries, &QListWidget::currentRowChanged, this, [this](int current) {
        saveButton->setEnabled(current >= 0);
        removeButton->setEnabled(current >= 0);
        if (QListWidgetItem *item = entries->item(current))
            entry->setText(item->text());
    });
    resize(520, 420);
    reload();
}

void WishlistDlg::reload()
{
    entries->clear();
    for (const WishEntry &wish : store->entries()) {
        auto *item = new QListWidgetItem(Wishlist::line(wish), entries);
        // Save and Remove pass this id to the store to name the entry.
        item->setData(Qt::UserRole, wish.id);
    }
    // A list just filled has no chosen row. The signal handler alone is not enough here: the first
    // listing changes no current row, so the buttons would start enabled.
    saveButton->setEnabled(false);
    removeButton->setEnabled(false);
}

QString WishlistDlg::message() const
{
    return messageLabel->text();
}

void WishlistDlg::showMessage(const QString &text)
{
    messageLabel->setText(text);
}

bool WishlistDlg::addEntry(const QString &text, bool edit)
{
    const Wishlist::Parsed parsed = Wishlist::parse(text.toUtf8());
    if (!parsed.errors.isEmpty()) {
        showMessage(parsed.errors.first().message);
        return false;
    }
    // The parser takes whole files, so the text may also yield no entry or several; neither is
    // stored.
    if (parsed.entries.size() != 1) {
        showMessage(tr("Type one entry, such as \"Artist - Title\"."));
        return false;
    }
    WishEntry wish = parsed.entries.first();
    const QListWidgetItem *chosen = entries->currentItem();
    bool stored = false;
    // Save gives the parsed entry the chosen row's id, so that update() changes that entry. Add
    // makes a new one even when the text came from a chosen row, and Save without a chosen row
    // adds too.
    if (edit && chosen) {
        wish.id = chosen->data(Qt::UserRole).toLongLong();
        stored = store->update(wish);
    } else {
        stored = store->add(wish) > 0;
    }
    if (!stored) {
        showMessage(tr("The wishlist could not be written: %1").arg(store->path()));
        return false;
    }
    // Reached only once the entry is stored: after a failure the typed text stays in the line to
    // be corrected.
    showMessage(QString());
    entry->clear();
    reload();
    emit wishlistChanged();
    return true;
}

void WishlistDlg::removeCurrent()
{
    const QListWidgetItem *chosen = entries->currentItem();
    if (!chosen)
        return;
    // On failure the list is left as it is, since the entry was not removed.
    if (!store->remove(chosen->data(Qt::UserRole).toLongLong())) {
        showMessage(tr("The wishlist could not be written: %1").arg(store->path()));
        return;
    }
    reload();
    emit wishlistChanged();
}

bool WishlistDlg::importFrom(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(tr("Cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (file.size() > largestFile) {
        showMessage(tr("%1 is larger than 16 MiB: it is no wishlist.").arg(path));
        return false;
    }
    // Capped as well as checked, so a file that grows after the size check still brings at most 16
    // * 1024 * 1024 = 16777216 bytes into memory.
    const Wishlist::Parsed parsed = Wishlist::parse(file.read(largestFile));
    int added = 0;
    // Entries are stored one by one, and bad lines do not hold back the good ones. Only those the
    // store gave an id above 0 are counted.
    for (const WishEntry &wish : parsed.entries)
        added += store->add(wish) > 0 ? 1 : 0;
    QStringList lines{tr("%n entries imported.", nullptr, added)};
    for (const Wishlist::LineError &error : parsed.errors)
        lines << tr("Line %1: %2").arg(error.line).arg(error.message);
    showMessage(lines.join(u'\n'));
    reload();
    // The label and the list are brought up to date in any case, but listeners hear of it only
    // when an entry was added.
    if (added > 0)
        emit wishlistChanged();
    return added > 0;
}

bool WishlistDlg::exportTo(const QString &path)
{
    // QSaveFile writes to a temporary file that takes the target's place at commit(), so a failed
    // export leaves an existing file as it was.
    QSaveFile file(path);
    // The steps run in this order and stop at the first that fails. Writing 0 bytes is no failure,
    // so only a negative result counts.
    if (!file.open(QIODevice::WriteOnly) || file.write(Wishlist::toText(store->entries())) < 0 ||
        !file.commit()) {
        showMessage(tr("Cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    showMessage(tr("Wishlist written to %1").arg(path));
    return true;
}

void WishlistDlg::importChosen()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Import wishlist"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        tr("Text files (*.txt);;All files (*)"));
    // The path is empty when the user cancelled; nothing is read and the last message stays.
    if (!path.isEmpty())
        importFrom(path);
}

void WishlistDlg::exportChosen()
{
    // Offers wishlist.txt in the documents folder as the name to save under.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export wishlist"),
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("wishlist.txt")),
        tr("Text files (*.txt);;All files (*)"));
    if (!path.isEmpty())
        exportTo(path);
}
