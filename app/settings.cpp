#include "app/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace
{
const char defaultDirectoryUrl[] = "http://yp.shoutcast.com";

QString withoutTrailingSlashes(QString url)
{
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}
} // namespace

namespace Settings
{

QString defaultMusicFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + QDir::separator() +
           QStringLiteral("Tunecatch") + QDir::separator();
}

Options loadOptions()
{
    Options options;
    options.musicFolder = defaultMusicFolder();
    QSettings settings;
    settings.beginGroup(QStringLiteral("Options"));
    if (settings.contains(QStringLiteral("Directory")))
        options.musicFolder = settings.value(QStringLiteral("Directory")).toString();
    if (settings.contains(QStringLiteral("SkipLength")))
        options.skipLength = settings.value(QStringLiteral("SkipLength")).toInt();
    settings.endGroup();
    return options;
}

bool loadAutoRecord()
{
    return QSettings().value(QStringLiteral("Options/AutoRecord"), false).toBool();
}

void saveOptions(const Options &options, bool autoRecord)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Options"));
    settings.setValue(QStringLiteral("AutoRecord"), autoRecord);
    settings.setValue(QStringLiteral("Directory"), options.musicFolder);
    settings.setValue(QStringLiteral("SkipLength"), options.skipLength);
    settings.endGroup();
}

Services loadServices()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Services"));
    Services services;
    services.directoryUrl = withoutTrailingSlashes(
        settings.value(QStringLiteral("DirectoryUrl"), QString::fromLatin1(defaultDirectoryUrl))
            .toString());
    settings.endGroup();
    return services;
}

} // namespace Settings
