#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

// "Open address...": a stream address, a playlist address or a playlist file (typed, pasted
// or chosen with Browse...), and whether to keep it among the favourites. Input that cannot
// be played is explained in the dialog, which stays open; what can be played is handed on
// by addressChosen.
class OpenAddressDlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(OpenAddressDlg)

public:
    explicit OpenAddressDlg(QWidget *parent = nullptr);

    // Empties the field and the message and shows the dialog.
    void start();
    QLineEdit *addressField() const { return address; }
    QCheckBox *favouriteBox() const { return favourite; }
    QString errorText() const;

    void accept() override;

signals:
    void addressChosen(const QString &address, bool addToFavourites);

private:
    void browse();

    QLineEdit *address = nullptr;
    QCheckBox *favourite = nullptr;
    QLabel *message = nullptr;
};
