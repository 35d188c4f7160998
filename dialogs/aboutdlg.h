#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Product name, version, web page and support address. Its texts read the same in every
// language.
class AboutDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AboutDlg)

public:
    explicit AboutDlg(QWidget *parent = nullptr);

private slots:
    void okClicked();

private:
    friend class TestMainWindow;

    QLabel *titleLabel = nullptr;
    QLabel *webLabel = nullptr;
    QLabel *emailLabel = nullptr;
    QLabel *iconLabel = nullptr;
    QPushButton *okButton = nullptr;
};
