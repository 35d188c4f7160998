/*
 * Reads and writes the program's settings, with a short-lived QSettings object for each call, so
 * no state is kept between calls. Those objects take the organisation and application names set on
 * QCoreApplication, which therefore have to be set before the first call. Reading the options and
 * the cover services is left to OptionsStore and readCoverConfig, while saving is done here, so
 * the key names on both sides have to agree.
 */
#include "app/settings.h"

#include "covers/coverlookup.h"
#include "engine/optionsstore.h"
#include "net/servicebase.h"

#include <QSettings>

namespace
{
// Used only when the key is absent; an address stored as empty still goes to serviceBase as empty.
const char defaultDirectoryUrl[] = "http://yp.shoutcast.com";
const char defaultRadioBrowserUrl[] = "https://de1.api.radio-browser.info";
} // namespace

namespace Settings
{

QString defaultMusicFolder()
{
    return OptionsStore::defaultMusicFolder();
}

Options loadOptions()
{
    QSettings settings;
    Options options = OptionsStore::read(settings);
    // The cover sources live in the group "Services", so they are filled in separately from the
    // rest.
    options.coverSources = readCoverConfig(settings).sources;
    return options;
}

// Not a member of Options, which is why saveOptions takes it as a parameter of its own.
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
    // Stored as the name of the container, not as a bool: true becomes "m4a", false "aac".
    settings.setValue(QStringLiteral("AacContainer"),
                      options.aacInMp4 ? QStringLiteral("m4a") : QStringLiteral("aac"));
    settings.setValue(QStringLiteral("Reconnect"), options.reconnect);
    settings.setValue(QStringLiteral("WriteTags"), options.writeTags);
    settings.setValue(QStringLiteral("CutAtFrames"), options.cutAtFrames);
    settings.setValue(QStringLiteral("SilenceSearch"), options.silenceSearch);
    settings.setValue(QStringLiteral("SkipDuplicates"), options.skipDuplicates);
    settings.setValue(QStringLiteral("Notify"), options.notify);
    settings.setValue(QStringLiteral("KeepRunningInTray"), options.keepRunningInTray);
    // The group must be closed first: inside it, the key below would become
    // "Options/Services/CoverSources". An order equal to the one in force is not written, so
    // defaults stay unset until the user changes them.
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
    // readCoverConfig and reconnectDelayMs are given the store with no group open, as in
    // loadOptions.
    settings.endGroup();
    services.covers = readCoverConfig(settings);
    services.reconnectDelayMs = OptionsStore::reconnectDelayMs(settings);
    return services;
}

int loadVolume()
{
    bool ok = false;
    const int volume = QSettings().value(QStringLiteral("Options/Volume"), 100).toInt(&ok);
    // Text that is no number gives 100, while a number out of range is clamped: 250 becomes 100
    // and -5 becomes 0.
    return ok ? qBound(0, volume, 100) : 100;
}

void saveVolume(int percent)
{
    QSettings().setValue(QStringLiteral("Options/Volume"), qBound(0, percent, 100));
}

int loadBufferMinutes()
{
    bool ok = false;
    const int minutes = QSettings().value(QStringLiteral("Options/BufferMinutes"), 10).toInt(&ok);
    // A stored 0 is a valid choice and stays 0; only an unreadable value falls back to 10. 90
    // becomes 60.
    return ok ? qBound(0, minutes, 60) : 10;
}

QByteArray loadWindowGeometry()
{
    return QSettings().value(QStringLiteral("Window/Geometry")).toByteArray();
}

void saveWindowGeometry(const QByteArray &geometry)
{
    QSettings().setValue(QStringLiteral("Window/Geometry"), geometry);
}

bool loadRecordingsPanel()
{
    return QSettings().value(QStringLiteral("Window/RecordingsPanel"), false).toBool();
}

void saveRecordingsPanel(bool shown)
{
    QSettings().setValue(QStringLiteral("Window/RecordingsPanel"), shown);
}

} // namespace Settings
