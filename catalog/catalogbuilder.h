#pragma once

// The station catalogue builder behind tunecatch-catalog: readers for the input formats,
// the radio-browser download, a synthetic generator for benchmarks, and the writer that
// puts a whole catalogue in place at once or not at all.

#include "catalog/catalogstation.h"     // IWYU pragma: export
#include "catalog/catalogwriter.h"      // IWYU pragma: export
#include "catalog/csvreader.h"          // IWYU pragma: export
#include "catalog/diagnostics.h"        // IWYU pragma: export
#include "catalog/jsonreader.h"         // IWYU pragma: export
#include "catalog/playlistreader.h"     // IWYU pragma: export
#include "catalog/radiobrowserrecord.h" // IWYU pragma: export
#include "catalog/synthetic.h"          // IWYU pragma: export
