// Where the benchmark programs get their regatta files: generated into a
// temporary folder, or named on the command line. A failure ends the
// program with a message naming it.
#pragma once

#include "bench/generate_regatta.h"

#include <QString>
#include <QTemporaryDir>

namespace trg::bench {

// Writes the regatta of `shape` as `name` in `folder` and returns its path;
// exit status 1 when it cannot be written.
QString generatedRegattaOrExit(const QTemporaryDir& folder, const QString& name, const RegattaShape& shape,
                               const char* program);

// The one regatta file left on the command line after the benchmark
// options, else the generated 1000-entry regatta in `folder`; exit status 2
// for a bad command line or a missing file.
QString regattaArgumentOrExit(int argc, char** argv, const QTemporaryDir& folder, const char* program);

}  // namespace trg::bench
