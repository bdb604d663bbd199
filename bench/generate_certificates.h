// A file of ORC certificates for the certificate benchmarks: lines of 1,444
// columns as the 2019 files are cut, certificate n with a nation in turn, a
// sail number, a file ID of its own, a date in 2024 and every series filled.
#pragma once

#include <QByteArray>
#include <QString>

namespace trg::bench {

QByteArray certificateLine(int n);
// Writes certificates 1..count after a header line; false when the file
// cannot be written.
bool writeCertificateFile(const QString& path, int count);

}  // namespace trg::bench
