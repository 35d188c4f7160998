// tunecatch-record: records internet radio stations into song files without a window.

#include "engine/recordingoptions.h"
#include "record/recordcommand.h"
#include "record/stopsignals.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QSettings>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(tunecatch);
    // Diagnostics stay off unless asked for (QT_LOGGING_RULES overrides this): the output is
    // the songs kept and the problems met.
    QLoggingCategory::setFilterRules(QStringLiteral("tunecatch.*.debug=false"));
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tunecatch"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brightfen"));

    QTranslator translator;
    (void)translator.load(QStringLiteral("tunecatch_") + QLocale::system().name(),
                          QStringLiteral(":/translations"));
    QCoreApplication::installTranslator(&translator);

    QTextStream out(stdout);
    QTextStream err(stderr);

    // The user's Tunecatch settings give every default the command line does not change, read
    // the way the window reads them for its background recordings.
    QSettings settings;
    const StationRecording::Options defaults = RecordingOptions::fromSettings(settings);

    const RecordCommandLine commandLine =
        RecordCommandLine::parse(QCoreApplication::arguments(), defaults);
    switch (commandLine.action) {
    case RecordCommandLine::Action::Help:
    case RecordCommandLine::Action::Version:
        out << commandLine.message << Qt::endl;
        return 0;
    case RecordCommandLine::Action::UsageError:
        err << "tunecatch-record: " << commandLine.message << Qt::endl;
        return 1;
    case RecordCommandLine::Action::Record:
        break;
    }

    StopSignals stopSignals;
    RecordCommand command(commandLine, &out, &err, ::isatty(STDOUT_FILENO) == 1);
    QObject::connect(&stopSignals, &StopSignals::stopRequested, &command, &RecordCommand::stop);
    QObject::connect(
        &command, &RecordCommand::finished, &app, [](int code) { QCoreApplication::exit(code); },
        Qt::QueuedConnection);
    QTimer::singleShot(0, &command, &RecordCommand::start);
    return app.exec();
}
