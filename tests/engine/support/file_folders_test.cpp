/*
 * Checks how a proposed path is built from a name, the folder last chosen for that kind of file
 * and a default folder. The chosen folder is remembered between calls, so the checks before
 * NoteChosenFile must stay before it.
 */
#include "engine/support/file_folders.h"

#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

TEST(FileFolders, ABareNameStartsInTheLastFolderOfItsKindOrElseAtHome)
{
    EXPECT_EQ(ProposedPath(FileKind::Export, "out.pdf", "/reports/"), "/reports/out.pdf");
    EXPECT_EQ(ProposedPath(FileKind::Export, {}, "/reports"), "/reports/");
    EXPECT_EQ(ProposedPath(FileKind::Export, "PRINT.PRN", {}), "PRINT.PRN");
    EXPECT_EQ(ProposedPath(FileKind::Export, "/given/out.pdf", "/reports/"), "/given/out.pdf");

    NoteChosenFile(FileKind::Export, "/chosen/x.html");
    // An empty choice leaves the remembered /chosen/ in place.
    NoteChosenFile(FileKind::Export, {});
    EXPECT_EQ(ProposedPath(FileKind::Export, "out.pdf", "/reports/"), "/chosen/out.pdf");
    EXPECT_EQ(ProposedPath(FileKind::Picture, {}, "/reports/"), "/reports/") << "each kind has its own";
    EXPECT_EQ(ProposedPath(FileKind::Export, "sub/out.pdf", "/reports/"), "sub/out.pdf");
}

} // namespace
} // namespace tessaly::test
