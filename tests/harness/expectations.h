#pragma once

#include <QString>

namespace tessaly::test {

/// Holds a PDF against the ".expected" file of a sample such as "order-list", as samples/README.md describes.
void ExpectPrintOfSample(const QString& pdfFile, const QString& sample);

} // namespace tessaly::test
