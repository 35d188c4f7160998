#pragma once

#include "catalogstation.h"

class Diagnostics;

// Writes the catalogue to path through a temporary file in the same folder that is renamed
// into place only when everything has been written. With merge, the stations are added to
// the catalogue already at path, with new ids after its largest one.
bool writeCatalog(const QString &path, QList<CatalogStation> stations, bool merge,
                  Diagnostics *diag);
