/*
 * Plays page records through tsEnumMetaFile, checking which temporary files it erases and where it
 * puts pictures.
 */
#include "ui/preview/enum_meta_file.h"

#include "engine/support/temp_files.h"
#include "harness/page_records.h"
#include "harness/scratch.h"
#include "platform/graphics/device_context.h"
#include "platform/os/safe_file.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

TEST(EnumMetaFile, ErasesOnlyTemporaryFilesOfOurOwn)
{
    const ScratchDirectory scratch;
    const QString ours = TempFile("BMP");
    const QString wanted = TempFile("BMP");
    // Has the name of a real temporary file but lies in another folder, so a check of the name
    // alone would erase it.
    const QString foreign = scratch.Write(QFileInfo(ours).fileName());
    ASSERT_TRUE(ReplaceFile(ours, "x") && ReplaceFile(wanted, "x"));

    DeviceContext context;
    // Only the second record has both the right comment number and a file of ours. The third names
    // such a file under another number, so it must stay.
    for (PageRecord record : {CommentRecord{temporaryFileComment, foreign},
                              CommentRecord{temporaryFileComment, ours}, CommentRecord{1, wanted}})
        EXPECT_TRUE(tsEnumMetaFile(context, record));
    EXPECT_FALSE(QFile::exists(ours));
    EXPECT_TRUE(QFile::exists(wanted));
    EXPECT_TRUE(QFile::exists(foreign));
}

TEST(EnumMetaFile, PlaysEveryRecordAndStacksPictures)
{
    RecordedPage played;
    DeviceContext context(played);
    std::vector<PageRecord> records{ImageRecord{{}, {5, 700, 25, 800}}, TextOutRecord{"Text", {}},
                                    ImageRecord{{}, {9, 30, 29, 80}}};
    for (PageRecord& record : records)
        tsEnumMetaFile(context, record);

    EXPECT_EQ(TextsOf(played), QStringList{"Text"});
    const auto pictures = RecordsOf<ImageRecord>(played);
    const int top = pictures.at(0).box.top;
    // The second picture starts where the first, 800 - 700 = 100 high, ends. It keeps its own
    // height of 80 - 30 = 50 and its left and right edges.
    EXPECT_EQ(pictures.at(1).box, (Edges{9, top + 100, 29, top + 150}));
}

} // namespace
} // namespace tessaly::test
