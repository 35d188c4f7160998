#pragma once

#include "directory/wishliststore.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Edit > "Wishlist...": the songs wished for, one entry a row in the text form
// ("Artist - Title", "Artist", "* - Title", with "!word" exclusions and "+again"); Add, Save
// (the chosen row, edited), Remove, Import... and Export... of a text file.
class WishlistDlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(WishlistDlg)

public:
    explicit WishlistDlg(WishlistStore *wishlistStore, QWidget *parent = nullptr);

    // Lists the stored entries again.
    void reload();
    // The entry typed, added (or, with a row chosen and edit set, put in its place). False,
    // with the reason shown, when it cannot be read or kept.
    bool addEntry(const QString &text, bool edit = false);
    void removeCurrent();
    // Adds the entries of a text file; the lines that cannot be read are named by number.
    // False when the file cannot be read or holds no entry.
    bool importFrom(const QString &path);
    bool exportTo(const QString &path);

    QListWidget *list() const { return entries; }
    QLineEdit *editor() const { return entry; }
    QString message() const;

signals:
    void wishlistChanged();

private:
    void importChosen();
    void exportChosen();
    void showMessage(const QString &text);

    WishlistStore *store;
    QListWidget *entries = nullptr;
    QLineEdit *entry = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *removeButton = nullptr;
    QLabel *messageLabel = nullptr;
};
