/*
 * Loads pictures from files, bytes, open devices and code blocks, and checks how they are
 * recognised, stored, drawn and refused. Small pictures encoded in memory serve as input, and
 * scratch folders, buffers or recorded pages take the output. One object is often loaded several
 * times in a row, so a failed load must also clear what an earlier one left behind.
 */
#include "engine/drawobjects/image.h"

#include "engine/drawobjects/dibmp.h"
#include "harness/page_records.h"
#include "harness/scratch.h"
#include "platform/graphics/device_context.h"
#include "platform/os/windows1252.h"
#include "platform/runtime/error.h"
#include "platform/runtime/value.h"

#include <QBuffer>
#include <QtEndian>
#include <gmock/gmock.h>

namespace tessaly {
namespace {

/// Five by three pixels, blue but for a transparent first one.
QByteArray Encoded(const char* format)
{
    // The transparent pixel shows what happens to alpha, and the odd width of 5 makes BMP rows
    // need padding.
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    image.setPixelColor(0, 0, Qt::transparent);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

TEST(Image, RecognisesFormatsByContent)
{
    const test::ScratchDirectory folder;
    // Qt reads GIF but has no writer for it, so this sample is given as finished bytes.
    const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
    tsImage image;
    for (const QByteArray& bytes : {Encoded("BMP"), Encoded("PNG"), Encoded("JPEG"), Encoded("TIFF"), gif}) {
        // Each format is stored under the same .bmp name, so the content has to decide.
        EXPECT_TRUE(image.LoadFromFile(folder.Write("misnamed.bmp", bytes))) << image.LastErrorMessage();
        EXPECT_EQ(image.Width(), bytes == gif ? 1 : 5);
        EXPECT_EQ(image.Colors(), 0);
    }

    EXPECT_FALSE(image.LoadFromBytes(Encoded("PNG").left(30)));
    // The loop left a good picture in the object, so this shows that a failed load discards it.
    EXPECT_FALSE(image.IsValid());
    EXPECT_FALSE(image.LoadFromFile(folder.Path("missing.png")));
    EXPECT_EQ(image.LastError(), tsImage::ErrorCode::Unreadable);
}

TEST(Image, IsEmbeddedAsOneFlatBmpFile)
{
    tsImage image;
    ASSERT_TRUE(image.LoadFromBytes(Encoded("PNG")));
    QBuffer file;
    file.open(QIODevice::ReadWrite);
    ASSERT_TRUE(image.Write2OpenFile(file));
    // A row of 5 pixels takes 15 bytes and is padded to 16; three rows after 54 bytes of headers
    // make 102.
    EXPECT_EQ(file.size(), 54 + 3 * 16);
    EXPECT_EQ(qFromLittleEndian<quint32>(file.data().constData() + 2), file.size());
    // Writing goes on from where the image ended, as in a larger file that embeds it.
    file.write("and the records that follow");

    file.seek(0);
    tsImage loaded;
    ASSERT_TRUE(loaded.LoadFromOpenFile(file));
    EXPECT_EQ(loaded.Handle(), image.Handle());
    // BMP output carries no transparency here: the transparent pixel has become white.
    EXPECT_EQ(loaded.Handle().pixelColor(0, 0), Qt::white);
    // The load before stopped right behind the image, so this one meets the text. It fails without
    // moving the position, which is why all of the text can still be read.
    EXPECT_FALSE(loaded.LoadFromOpenFile(file));
    EXPECT_EQ(file.readAll(), "and the records that follow");

    // The size field at offset 2 now claims far more bytes than the buffer holds, and the load is
    // refused.
    file.buffer().replace(2, 4, "\xff\xff\xff\xff");
    file.seek(0);
    EXPECT_FALSE(loaded.LoadFromOpenFile(file));
    EXPECT_FALSE(loaded.Write2OpenFile(file));
}

TEST(Image, SavesByExtensionAndTellsFailure)
{
    const test::ScratchDirectory folder;
    tsImage image;
    image.LoadFromBytes(Encoded("PNG"));
    // The extension is matched without regard to case; one that names no picture format, such as
    // .tmp, gives BMP.
    EXPECT_TRUE(image.Write2File(folder.Path("a.PNG")) && folder.Read("a.PNG").startsWith("\x89PNG"));
    EXPECT_TRUE(image.Write2File(folder.Path("a.tmp")) && folder.Read("a.tmp") == image.ToBmp());
    EXPECT_FALSE(image.Write2File(folder.Path("missing/a.bmp")));
}

TEST(Image, ComesFromABlockThatMayFail)
{
    const Block failing = []() -> Value { throw Error("no picture"); };
    tsImage image;
    // The block returns the encoded file as a string with one character for each byte.
    EXPECT_TRUE(image.LoadFromCodeBlock([] { return Value(FromWindows1252(Encoded("PNG"))); }));
    // An error thrown, an empty block and a value that is no picture all end as false with no
    // picture kept. DIBMP, checked below, lets the error through to its caller instead.
    for (const Block& block : {failing, Block(), Block([] { return Value(7); })})
        EXPECT_FALSE(image.LoadFromCodeBlock(block) || image.IsValid());
    EXPECT_THROW(DIBMP().LoadDIBFromCodeBlock(failing), Error);
}

TEST(Image, DrawsTheWholeOrAPart)
{
    DIBMP bitmap;
    bitmap.LoadDIBFromDynaString(FromWindows1252(Encoded("PNG")));
    RecordedPage page;
    // The numbers are top, left, height and width, then the first row and column to show: 10, 20,
    // 30, 40 gives a box from 20, 10 to 60, 40. Starting at row 1 and column 2 leaves 3 by 2
    // pixels of 5 by 3. The last call starts at row 3, past the picture, and records nothing.
    DeviceContext context(page);
    bitmap.DrawDIB(context)
        .DrawDIB(context, 10, 20, 30, 40, 1, 2, true)
        .DrawDIB(context, 0, 0, 9, 9, 3, 9, true);

    const auto images = test::RecordsOf<ImageRecord>(page);
    ASSERT_EQ(images.size(), 2U);
    EXPECT_EQ(images[0].box, (Edges{0, 0, 5, 3}));
    EXPECT_EQ(images[1].box, (Edges{20, 10, 60, 40}));
    EXPECT_EQ(images[1].image.size(), QSize(3, 2));
}

TEST(Image, CountsTheColoursOfAHeader)
{
    const QByteArray info = QByteArray::fromHex("28000000 01000000 01000000 0100 0800") + QByteArray(16, 0);
    // A colour count given in the header is used as it is; when it is zero, the 8 bits per pixel
    // decide, for 2 to the power of 8 = 256 colours.
    EXPECT_EQ(DIBColors(info + QByteArray::fromHex("14000000 00000000")), 20U);
    EXPECT_EQ(DIBColors(info + QByteArray(8, 0)), 256U);
    EXPECT_EQ(DIBColors(QByteArray::fromHex("0c000000 0100 0100 0100 0400") + QByteArray(30, 1)), 16U);
    EXPECT_EQ(DIBColors({}), 0U);
}

} // namespace
} // namespace tessaly
