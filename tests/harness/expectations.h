#pragma once

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly::test {

/// Holds a PDF against the ".expected" file of a sample such as "order-list", as samples/README.md describes.
void ExpectPrintOfSample(const QString& pdfFile, const QString& sample);

/// Whether two saved files are the same; if not, where they part, with a little of each from there on.
testing::AssertionResult SameBytes(const QByteArray& saved, const QByteArray& before);

/// The names of every sample report, for tests that take each in turn.
const std::vector<const char*>& SampleNames();

/// The name of a test of one sample: "order-list" gives "order_list".
std::string SampleTestName(const testing::TestParamInfo<const char*>& sample);

} // namespace tessaly::test
