#pragma once

#include "catalog/catalogstation.h"

class Diagnostics;

// Reads stations in the catalogue's text form (data/README.md). Appends what it accepted to
// *stations and returns false when the file had an error (already reported); a caller then
// writes nothing.
bool readCsv(const QString &path, QList<CatalogStation> *stations, Diagnostics *diag);
