#pragma once

// The station catalogue builder behind tunecatch-catalog: readers for the input formats,
// the radio-browser download, a synthetic generator for benchmarks, and the writer that
// puts a whole catalogue in place at once or not at all.

#include "catalogstation.h"     // IWYU pragma: export
#include "catalogwriter.h"      // IWYU pragma: export
#include "csvreader.h"          // IWYU pragma: export
#include "diagnostics.h"        // IWYU pragma: export
#include "jsonreader.h"         // IWYU pragma: export
#include "playlistreader.h"     // IWYU pragma: export
#include "radiobrowserrecord.h" // IWYU pragma: export
#include "synthetic.h"          // IWYU pragma: export
