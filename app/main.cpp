#include "app/logging.h"
#include "app/mainwindow.h"
#include "app/translations.h"
#include "directory/stationdirectory.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>

#include <cstdlib>
#include <memory>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(tunecatch);
    // Diagnostics (every station's response header among them) stay off unless asked for:
    // QT_LOGGING_RULES overrides this.
    QLoggingCategory::setFilterRules(QStringLiteral("tunecatch.*.debug=false"));
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tunecatch"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brightfen"));

    installTranslations(QLocale::system());

    // The catalogue is checked before anything else is made: a start without one must leave
    // the music folder (no song file) and the working folder (no empty catalogue) as they
    // were.
    auto directory = std::make_unique<StationDirectory>();
    if (!directory->open()) {
        qCDebug(lcApp) << directory->errorText();
        // The one fatal error: reported on standard error, exit status 1.
        qCritical("Failed to connect.");
        return EXIT_FAILURE;
    }

    auto *window = new MainWindow(directory.release());

    QFile styleSheet(QStringLiteral(":/style.css"));
    if (styleSheet.open(QIODevice::ReadOnly | QIODevice::Text))
        window->setStyleSheet(QString::fromLatin1(styleSheet.readAll()));

    window->show();
    return app.exec();
}
