/*
 * Runs the host on each sample report and checks its output in two ways: the printed PDF against
 * what is expected of the sample, and the HTML export against the PDF export of the same report.
 * The fixture holds the database and the scratch folder that receives the files, so a test names
 * only a command and a file.
 */
#include "harness/expectations.h"
#include "harness/host.h"
#include "harness/html.h"
#include "harness/pdf.h"
#include "harness/scratch.h"
#include "harness/sql_databases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tessaly::test {

class Samples : public testing::TestWithParam<const char*> {
protected:
    Samples()
    {
        // The script runs before the test body, so the tables are there when the host starts.
        if (QString(GetParam()).startsWith("sql"))
            database.ExecuteScript(SampleData() + "/trading.sql");
    }

    /// Runs the host's command on the sample, and answers the file that it was to write.
    QString Run(const QStringList& command, const QString& file) const
    {
        const HostResult result =
            RunHost(command + QStringList{SampleReport(GetParam()), "--data", SampleData(), "--output",
                                          scratch.Path(file)});
        EXPECT_EQ(result.errors, "");
        EXPECT_EQ(result.exitCode, 0);
        // The expectations above do not stop the test, so the path is answered even after a failed
        // run.
        return scratch.Path(file);
    }

    const SqliteDatabase database{"TessalySamples"};
    const ScratchDirectory scratch;
};

TEST_P(Samples, PrintAsExpected)
{
    ExpectPrintOfSample(Run({"print"}, "sample.pdf"), GetParam());
}

TEST_P(Samples, ExportAsTheyPrint)
{
    const QString pdfFile = Run({"export", "--type", "pdf"}, "sample.pdf");
    ExpectPrintOfSample(pdfFile, GetParam());

    const Pdf pdf(pdfFile);
    const QStringList printed = pdf.PageTexts();
    const QByteArray html = ReadFile(Run({"export", "--type", "html"}, "sample.html"));
    const QList<QStringList> pages = HtmlPageTexts(html);
    // The loop indexes both lists by the same page number, so unequal counts must end the test
    // here.
    ASSERT_EQ(pages.size(), printed.size());
    for (int page = 0; page < pages.size(); ++page)
        EXPECT_EQ(Letters(pages[page].join("")), Letters(printed[page])) << "page " << page + 1;
    EXPECT_EQ(html.count("<use "), pdf.ImageCount());
}

INSTANTIATE_TEST_SUITE_P(, Samples, testing::ValuesIn(SampleNames()), SampleTestName);

} // namespace tessaly::test
