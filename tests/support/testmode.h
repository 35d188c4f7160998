#pragma once

#include <QStandardPaths>

// Included by every test program that has no set-up of its own for it: when the program
// loads, before any test runs, Qt's standard locations (settings, data, cache) point into a
// test-only folder, so that a test started by hand or from an IDE never reads or writes the
// user's own files.
namespace TestMode
{
inline const bool enabled = [] {
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();
} // namespace TestMode
