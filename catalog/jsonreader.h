#pragma once

#include "catalog/catalogstation.h"

class Diagnostics;

// Reads a radio-browser.info station list saved to a file (radiobrowserrecord.h). Appends
// what it accepted to *stations and returns false when the file had an error (already
// reported, naming the record).
bool readRadioBrowserJson(const QString &path, QList<CatalogStation> *stations, Diagnostics *diag);
