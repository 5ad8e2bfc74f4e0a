#include "harness/expectations.h"
#include "harness/host.h"
#include "harness/scratch.h"
#include "harness/sql_databases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tessaly::test {

class Samples : public testing::TestWithParam<const char*> {};

TEST_P(Samples, PrintAsExpected)
{
    const SqliteDatabase database("TessalySamples");
    if (QString(GetParam()).startsWith("sql"))
        database.Execute(
            QString::fromUtf8(ReadFile(SampleData() + "/trading.sql")).split(";\n", Qt::SkipEmptyParts));

    const ScratchDirectory scratch;
    const QString pdf = scratch.Path("sample.pdf");
    const HostResult result =
        RunHost({"print", SampleReport(GetParam()), "--data", SampleData(), "--output", pdf});
    EXPECT_EQ(result.errors, "");
    ASSERT_EQ(result.exitCode, 0);
    ExpectPrintOfSample(pdf, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, Samples,
                         testing::Values("credit-limits", "large-orders", "mailing-labels", "order-cards",
                                         "order-list", "payment-status", "product-leaflets", "product-notes",
                                         "quarterly-sales", "sales-by-region", "small-accounts", "sql-orders",
                                         "statements", "stock-valuation"),
                         [](const auto& sample) {
                             std::string name = sample.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace tessaly::test
