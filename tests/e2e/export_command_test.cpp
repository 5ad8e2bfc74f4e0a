/*
 * Runs the host as a separate process with command line arguments and judges it by its exit code,
 * its error output and the files it leaves. Wrong usage has to end with 2, and a command that is
 * understood but cannot be carried out with 1. The export tests each work in scratch directories
 * of their own, so that what was there before and what is there afterwards can be compared
 * exactly.
 */
#include "harness/host.h"
#include "harness/scratch.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <tuple>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

QStringList ExportOrders(const QString& type, const QString& output)
{
    return {"export", SampleReport("order-list"), "--data", SampleData(), "--type", type, "--output", output};
}

TEST(ExportCommand, RefusesWrongUsage)
{
    // In turn the report, the type and the output are left out, and the last line names a type
    // that is refused.
    for (const char* words : {"export --type pdf --output b", "export a --output b", "export a --type html",
                              "export a --type rtf --output b"})
        EXPECT_EQ(RunHost(QString(words).split(' ')).exitCode, 2) << words;
}

TEST(ExportCommand, LeavesTheOldFileWhenTheNewOneOutgrowsItsRoom)
{
    for (const char* type : {"pdf", "html"}) {
        const ScratchDirectory output;
        // The limit of 8192 bytes per file is passed as a callback, because setrlimit binds the
        // process that calls it. Going past it raises SIGXFSZ, which by default ends a process, so
        // exit code 1 with a message also shows that the host outlives the signal.
        HostProcess host(ExportOrders(type, output.Write("out", "earlier")), [] {
            const rlimit little{8192, 8192};
            setrlimit(RLIMIT_FSIZE, &little);
        });
        const HostResult result = host.Finish();
        EXPECT_EQ(result.exitCode, 1) << type;
        EXPECT_THAT(result.errors.toStdString(), HasSubstr("File too large")) << type;
        // No half-written second file may remain beside the old one.
        EXPECT_THAT(output.Entries(), ElementsAre("out"));
        EXPECT_EQ(output.Read("out"), "earlier");
    }
}

TEST(ExportCommand, WritesExactlyTheFileThatIsNamed)
{
    const ScratchDirectory output;
    // The names differ only in case, so the test needs a file system that tells them apart.
    output.Write("out.html", "earlier");
    EXPECT_EQ(RunHost(ExportOrders("html", output.Path("OUT.html"))).exitCode, 0);
    EXPECT_EQ(output.Read("out.html"), "earlier");
}

TEST(ExportCommand, WarnsOfAFileNameThatSaysAnotherType)
{
    const ScratchDirectory output;
    // Only the first row spells out tuple; the other rows take their type from it.
    for (const auto& [type, name, warning] : {std::tuple{"html", "out.pdf", "gets an HTML page"},
                                              {"pdf", "out.html", "gets a PDF document"},
                                              {"html", "out.htm", ""},
                                              {"html", "out.HTML", ""},
                                              {"pdf", "out.pdf", ""}}) {
        const HostResult result = RunHost(ExportOrders(type, output.Path(name)));
        EXPECT_EQ(result.exitCode, 0) << name;
        if (*warning)
            EXPECT_THAT(result.errors.toStdString(),
                        HasSubstr(output.Path(name).toStdString() + " " + warning));
        else
            EXPECT_EQ(result.errors, "") << name;
        // The type decides the content, not the name: html written to out.pdf must not start like
        // a PDF.
        EXPECT_EQ(output.Read(name).startsWith("%PDF-"), QString(type) == "pdf") << name;
    }
}

TEST(PreviewCommand, SaysWhenThereIsNoDisplay)
{
    const HostResult result = RunHost({"preview", SampleReport("order-list")});
    // The arguments are in order, hence 1 and not 2.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors.toStdString(), HasSubstr("needs a display"));
}

} // namespace
} // namespace tessaly::test
