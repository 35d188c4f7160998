#include "app/settings.h"

#include "covers/coverlookup.h"
#include "net/servicebase.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace
{
const char defaultDirectoryUrl[] = "http://yp.shoutcast.com";
const char defaultRadioBrowserUrl[] = "https://de1.api.radio-browser.info";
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
    options.playHttpStations =
        settings.value(QStringLiteral("PlayHttpStations"), options.playHttpStations).toBool();
    options.playAac = settings.value(QStringLiteral("PlayAac"), options.playAac).toBool();
    // "aac" (the default) or "m4a"; anything else is taken as the default.
    options.aacInMp4 =
        settings.value(QStringLiteral("AacContainer")).toString().trimmed().toLower() ==
        QLatin1String("m4a");
    options.reconnect = settings.value(QStringLiteral("Reconnect"), options.reconnect).toBool();
    options.writeTags = settings.value(QStringLiteral("WriteTags"), options.writeTags).toBool();
    options.cutAtFrames =
        settings.value(QStringLiteral("CutAtFrames"), options.cutAtFrames).toBool();
    options.silenceSearch = qBound(
        0, settings.value(QStringLiteral("SilenceSearch"), options.silenceSearch).toInt(), 10);
    options.skipDuplicates =
        settings.value(QStringLiteral("SkipDuplicates"), options.skipDuplicates).toBool();
    options.notify = settings.value(QStringLiteral("Notify"), options.notify).toBool();
    options.keepRunningInTray =
        settings.value(QStringLiteral("KeepRunningInTray"), options.keepRunningInTray).toBool();
    settings.endGroup();
    options.coverSources = readCoverConfig(settings).sources;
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
    settings.setValue(QStringLiteral("PlayHttpStations"), options.playHttpStations);
    settings.setValue(QStringLiteral("PlayAac"), options.playAac);
    settings.setValue(QStringLiteral("AacContainer"),
                      options.aacInMp4 ? QStringLiteral("m4a") : QStringLiteral("aac"));
    settings.setValue(QStringLiteral("Reconnect"), options.reconnect);
    settings.setValue(QStringLiteral("WriteTags"), options.writeTags);
    settings.setValue(QStringLiteral("CutAtFrames"), options.cutAtFrames);
    settings.setValue(QStringLiteral("SilenceSearch"), options.silenceSearch);
    settings.setValue(QStringLiteral("SkipDuplicates"), options.skipDuplicates);
    settings.setValue(QStringLiteral("Notify"), options.notify);
    settings.setValue(QStringLiteral("KeepRunningInTray"), options.keepRunningInTray);
    settings.endGroup();
    // The one Services key the program writes: the order the user gave the cover sources.
    if (!options.coverSources.isEmpty() &&
        options.coverSources != readCoverConfig(settings).sources)
        settings.setValue(QStringLiteral("Services/CoverSources"), options.coverSources.join(u','));
}

Services loadServices()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Services"));
    Services services;
    services.directoryUrl = serviceBase(
        settings.value(QStringLiteral("DirectoryUrl"), QString::fromLatin1(defaultDirectoryUrl))
            .toString());
    services.radioBrowserUrl = serviceBase(
        settings
            .value(QStringLiteral("RadioBrowserUrl"), QString::fromLatin1(defaultRadioBrowserUrl))
            .toString());
    settings.endGroup();
    services.covers = readCoverConfig(settings);
    services.reconnectDelayMs =
        settings.value(QStringLiteral("Options/ReconnectDelayMs"), services.reconnectDelayMs)
            .toInt();
    return services;
}

int loadVolume()
{
    bool ok = false;
    const int volume = QSettings().value(QStringLiteral("Options/Volume"), 100).toInt(&ok);
    return ok ? qBound(0, volume, 100) : 100;
}

void saveVolume(int percent)
{
    QSettings().setValue(QStringLiteral("Options/Volume"), qBound(0, percent, 100));
}

QByteArray loadWindowGeometry()
{
    return QSettings().value(QStringLiteral("Window/Geometry")).toByteArray();
}

void saveWindowGeometry(const QByteArray &geometry)
{
    QSettings().setValue(QStringLiteral("Window/Geometry"), geometry);
}

} // namespace Settings
