/*
 * Makes up stations from one seeded random generator. All draws share that generator, so their
 * order is part of the result: adding, removing or moving a draw changes the stations that follow
 * for the same seed.
 */
#include "catalog/synthetic.h"

#include "catalog/genrenames.h"

#include <random>

QList<CatalogStation> syntheticStations(int count, quint32 seed)
{
    const QStringList names = uniqueGenreNames();
    std::mt19937 random(seed);
    // Both ends of the range are included, hence size - 1; the name list must not be empty.
    std::uniform_int_distribution<int> pickGenre(0, int(names.size()) - 1);
    std::uniform_int_distribution<qint64> pickPopularity(0, 1000000);
    std::uniform_int_distribution<int> pickFormat(0, 9);

    QList<CatalogStation> stations;
    stations.reserve(count);
    for (int i = 1; i <= count; ++i) {
        CatalogStation station;
        station.name = QStringLiteral("Synthetic station %1").arg(i);
        station.format =
            pickFormat(random) == 0 ? QStringLiteral("audio/aac") : QStringLiteral("audio/mpeg");
        station.popularity = pickPopularity(random);
        // Draws again on a repeat, so the loop ends only if there are at least three different
        // genre names.
        while (station.genres.size() < 3) {
            const QString &genre = names.at(pickGenre(random));
            if (!station.genres.contains(genre))
                station.genres.append(genre);
        }
        // .invalid never resolves, so a synthetic catalogue can never reach a real host.
        station.urls.append(QStringLiteral("http://station%1.synthetic.invalid/").arg(i));
        station.origin = QStringLiteral("synthetic station %1").arg(i);
        stations.append(std::move(station));
    }
    return stations;
}
