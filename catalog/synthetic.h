#pragma once

#include "catalog/catalogstation.h"

// count stations with three distinct genres each, about one in ten not MP3, popularity
// drawn from a generator seeded with seed, so the same arguments give the same catalogue.
// For benchmarks: every address is under .invalid.
QList<CatalogStation> syntheticStations(int count, quint32 seed);
