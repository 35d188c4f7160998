#include "app/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(tunecatch);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tunecatch"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brightfen"));

    QTranslator translator;
    (void)translator.load(QStringLiteral("tunecatch_") + QLocale::system().name(),
                          QStringLiteral(":/translations"));
    QCoreApplication::installTranslator(&translator);

    auto *window = new MainWindow;

    QFile styleSheet(QStringLiteral(":/style.css"));
    if (styleSheet.open(QIODevice::ReadOnly | QIODevice::Text))
        window->setStyleSheet(QString::fromLatin1(styleSheet.readAll()));

    window->show();
    return app.exec();
}
