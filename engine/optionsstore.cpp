#include "engine/optionsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace OptionsStore
{

// Ends in a separator, unlike a folder read from the settings, which is taken as stored.
QString defaultMusicFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + QDir::separator() +
           QStringLiteral("Tunecatch") + QDir::separator();
}

Options read(QSettings &settings)
{
    Options options;
    options.musicFolder = defaultMusicFolder();
    settings.beginGroup(QStringLiteral("Options"));
    if (settings.contains(QStringLiteral("Directory")))
        options.musicFolder = settings.value(QStringLiteral("Directory")).toString();
    if (settings.contains(QStringLiteral("SkipLength")))
        options.skipLength = settings.value(QStringLiteral("SkipLength")).toInt();
    options.playHttpStations =
        settings.value(QStringLiteral("PlayHttpStations"), options.playHttpStations).toBool();
    options.playAac = settings.value(QStringLiteral("PlayAac"), options.playAac).toBool();
    options.playOgg = settings.value(QStringLiteral("PlayOgg"), options.playOgg).toBool();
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
    options.adjustCuts = settings.value(QStringLiteral("AdjustCuts"), options.adjustCuts).toBool();
    options.skipDuplicates =
        settings.value(QStringLiteral("SkipDuplicates"), options.skipDuplicates).toBool();
    options.notify = settings.value(QStringLiteral("Notify"), options.notify).toBool();
    options.keepRunningInTray =
        settings.value(QStringLiteral("KeepRunningInTray"), options.keepRunningInTray).toBool();
    settings.endGroup();
    return options;
}

// The key carries its group, so call this with no group open on settings; inside one, QSettings
// would put that group in front and the 1000 would be returned.
int reconnectDelayMs(QSettings &settings)
{
    return settings.value(QStringLiteral("Options/ReconnectDelayMs"), 1000).toInt();
}

} // namespace OptionsStore
