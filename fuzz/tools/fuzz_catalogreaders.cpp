// Feeds arbitrary files to the catalogue tool's readers: the first byte picks CSV, PLS, M3U
// or radio-browser JSON, the rest is the file.
#include "catalog/catalogbuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > (1 << 20))
        return 0;
    static QTemporaryDir dir;
    static const char *const suffixes[] = {".csv", ".pls", ".m3u", ".json"};
    const int kind = data[0] % 4;
    const QString path = dir.path() + QStringLiteral("/input") + QLatin1String(suffixes[kind]);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    QString messages;
    QTextStream out(&messages);
    Diagnostics diag(&out);
    diag.setQuiet(true);
    QList<CatalogStation> stations;
    bool ok = false;
    switch (kind) {
    case 0:
        ok = readCsv(path, &stations, &diag);
        break;
    case 1:
    case 2: {
        PlaylistOptions options;
        options.genres = QStringList{QStringLiteral("Misc")};
        options.perEntry = (size % 2) != 0;
        ok = readPlaylist(path, options, &stations, &diag);
        break;
    }
    default:
        ok = readRadioBrowserJson(path, &stations, &diag);
        break;
    }
    // A reader that reports success reported no error, and everything it accepted is
    // something the player can connect to.
    if (ok && diag.errorCount() > 0)
        std::abort();
    for (const CatalogStation &station : stations) {
        for (const QString &url : station.urls) {
            if (!isStreamAddress(url))
                std::abort();
        }
    }
    return 0;
}
