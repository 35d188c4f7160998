#pragma once

#include "catalog/catalogstation.h"

#include <atomic>

class Diagnostics;

// Writes the catalogue to path through a temporary file in the same folder that is renamed
// into place only when everything has been written. With merge, the stations are added to
// the catalogue already at path, with new ids after its largest one.
bool writeCatalog(const QString &path, QList<CatalogStation> stations, bool merge,
                  Diagnostics *diag);

// The same, but the stations are added to a copy of the catalogue at base (which is left as
// it is), or make a new catalogue when base is empty. When *cancel is set before the new
// file is renamed into place, nothing at path changes and the result is false.
bool writeCatalogFrom(const QString &path, const QString &base, QList<CatalogStation> stations,
                      Diagnostics *diag, const std::atomic_bool *cancel = nullptr);
