/*
 * Checks the byte layout of the Windows DEVMODE and DEVNAMES structures, and the table of paper
 * sizes. Blocks are read into members and written back, then compared byte by byte. Damaged input
 * is covered too: a short settings block is filled up, while a names block with bad offsets is
 * refused.
 */
#include "platform/spooler/dev_mode.h"

#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

/// Settings as another system's driver leaves them: landscape A4, two copies, and bytes of its own
/// throughout.
QByteArray ForeignBlock()
{
    // The public part takes 156 bytes and the driver's own data 20. The filler shows up any byte
    // that is lost or cleared on the way.
    QByteArray block(156 + 20, '\xAB');
    block.replace(0, 9, QByteArray("Laser \xE9 \0", 9));
    // Numbers are little-endian: 9c00 is 156 and 1400 is 20, the two sizes above.
    block.replace(36, 4, QByteArray::fromHex("9c00 1400"));
    // The field bits are 0x103, that is 1 for orientation, 2 for paper size and 0x100 for copies.
    // Orientation 2 and paper 9 follow.
    block.replace(40, 8, QByteArray::fromHex("03010000 0200 0900"));
    block.replace(54, 2, QByteArray::fromHex("0200"));
    block.replace(70, 3, QByteArray("A4\0", 3));
    return block;
}

TEST(DevMode, ReadsItsMembersAndKeepsAllOtherBytes)
{
    DevMode settings = DevMode::FromBlock(ForeignBlock());
    EXPECT_EQ(settings.dmDeviceName, "Laser é ");
    EXPECT_EQ(settings.dmFields, FieldOrientation | FieldPaperSize | FieldCopies);
    EXPECT_EQ(settings.dmOrientation, OrientationLandscape);
    EXPECT_EQ(settings.dmPaperSize, PaperA4);
    EXPECT_EQ(settings.dmCopies, 2);
    EXPECT_EQ(settings.dmFormName, "A4");
    EXPECT_EQ(settings.ToBlock(), ForeignBlock());

    // A value that needs both bytes shows their order: 0x103 is written as 03 01.
    settings.dmCopies = 0x103;
    EXPECT_EQ(settings.ToBlock(), ForeignBlock().replace(54, 2, "\x03\x01"));
}

TEST(DevMode, AShortBlockIsReadAsFarAsItGoesAndWrittenWhole)
{
    for (int size = 0; size < 102; ++size) {
        const QByteArray written = DevMode::FromBlock(ForeignBlock().left(size)).ToBlock();
        ASSERT_EQ(written.size(), 156);
        // The paper size lies in bytes 46 and 47, so it takes 48 bytes to read it; below that
        // Letter stands in.
        EXPECT_EQ(DevMode::FromBlock(written).dmPaperSize, size >= 48 ? PaperA4 : PaperLetter) << size;
    }
}

TEST(DevNames, LieWhereTheirOffsetsSay)
{
    const QByteArray block = DevNames{"HP", "spool", "LPT1:"}.ToBlock();
    // The offsets are 11 for the driver, 8 for the name and 17 for the port. The name follows the
    // 8-byte header directly, and a last zero rounds the block up to 24 bytes.
    EXPECT_EQ(block, QByteArray::fromHex("0b00 0800 1100 0000") + QByteArray("HP\0spool\0LPT1:\0\0", 16));

    const auto names = DevNames::FromBlock(block);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->name + "|" + names->driver + "|" + names->port, "HP|spool|LPT1:");
}

TEST(DevNames, AreUnusableWhenTheyLeadOutOfTheBlock)
{
    // In turn: nothing, half a header, a port without its closing zero, a name far outside, and a
    // port that points into the header.
    const QByteArray good = DevNames{"HP", "spool", "LPT1:"}.ToBlock();
    for (const QByteArray& block :
         {QByteArray(), good.left(5), good.chopped(2), QByteArray(good).replace(2, 2, "\xff\xff"),
          QByteArray(good).replace(4, 1, "\x02")})
        EXPECT_FALSE(DevNames::FromBlock(block)) << block.toHex().constData();
}

TEST(Paper, SizesComeFromTheTableOrAreLetter)
{
    EXPECT_EQ(GetPaperSize(PaperA4, true), 8.268);
    EXPECT_EQ(GetPaperSize(PaperA4, false), 11.693);
    EXPECT_EQ(GetPaperSize(PaperA4, true, true), 210);
    EXPECT_EQ(GetPaperSize(35, true), 6.929);
    for (const int unknown : {-1, 0, 25, 48, 69, 256})
        EXPECT_EQ(GetPaperSize(unknown, false), 11) << unknown;
}

} // namespace
} // namespace tessaly::test
