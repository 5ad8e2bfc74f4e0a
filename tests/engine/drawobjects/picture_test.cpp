/*
 * Tests how a picture gets its image, from a report, a linked file or an expression, and how it
 * stores, fits and prints it. The fixture offers a red bitmap of 40 by 10, so kept proportions are
 * 4 to 1, and a picture box of 200 by 100 at (10, 20) that has no image until Embed is called.
 * Records are built by hand for the older forms and by Written for round trips, and Read checks
 * where the reader stops. Images that cannot be had lead to a refusal, an exception or a message
 * to the user, and the tests tell these apart.
 */
#include "engine/drawobjects/picture.h"

#include "engine/drawobjects/object_fixtures.h"
#include "engine/support/language.h"
#include "engine/support/record_writer.h"
#include "engine/support/texts/drawobjects.h"
#include "harness/page_records.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "platform/os/windows1252.h"

#include <QBuffer>
#include <QFile>

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace tessaly::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

QByteArray Size10(qsizetype size)
{
    return QByteArray::number(size).rightJustified(10);
}

QSize ImageSizeOf(const tsPicture& picture)
{
    return {picture.ImageWidth(), picture.ImageHeight()};
}

// The order of the members matters: the file is written from the bitmap into the folder, so both
// must exist first. The section stands before the picture because a compiled block holds the
// section's address.
class Pictures : public testing::Test {
protected:
    void Embed()
    {
        // The ASSERT leaves just this helper when loading fails, and the calling test goes on.
        ASSERT_TRUE(picture.SetPictureFile(nullptr, file));
        picture.lEmbedPicture = true;
    }

    std::vector<ImageRecord> Printed()
    {
        // A fresh page makes the result the images of this one print, without those of earlier
        // ones.
        sheet.NewPage();
        picture.Print(sheet.Output());
        return RecordsOf<ImageRecord>(sheet.page);
    }

    ScratchDirectory folder;
    const QByteArray bitmap = ImageFile(PlainImage(40, 10));
    const QString file = folder.Write("logo.bmp", bitmap);
    OneValueScope section;
    Sheet sheet;
    tsPicture picture{{10, 20}, {200, 100}};
};

TEST_F(Pictures, ReadEveryEmbeddedForm)
{
    // The last chunk is short, and stands for zeros that were not stored.
    QByteArray data = QByteArray(729, '#') + ImageFile(PlainImage(40, 10, Qt::black));
    // Each chunk stands for 700 bytes, whatever its stored length. The second holds 29 filler
    // bytes and the first 171 of the bitmap, which take in its header; the remaining pixels are
    // black, thus zeros, and need not be stored.
    const QByteArray first = data.first(700);
    const QByteArray second = data.mid(700, 200);
    const QByteArray chunks = Size10(3) + Size10(700) + Size10(0) + Size10(700) + first + Size10(200) +
                              second + Size10(1) + QByteArray(1, '\0');

    for (const QByteArray& stored : {
             // Version 0 counts two bytes more than the bitmap has, and they must be skipped with
             // it. Versions 1 and 2 give the exact length, 3 and 5 use chunks, and 4 has no length
             // in front, so the end must come from the bitmap itself.
             StoredRecord("00", {"a.bmp", "  4", "Y"}) + Size10(bitmap.size() + 2) + bitmap + "..",
             StoredRecord("01", {"a.bmp", "  4", "Y", "N"}) + Size10(bitmap.size()) + bitmap,
             StoredRecord("02", {"a.bmp", "  4", "Y", "N", "N"}) + Size10(bitmap.size()) + bitmap,
             StoredRecord("03", {"a.bmp", "  4", "Y", "N", "N", Size10(0)}) + chunks,
             StoredRecord("04", {"a.bmp", "  4", "Y", "N", "N", Size10(0)}) + bitmap,
             StoredRecord("05", {"a.bmp", "  4", "Y", "N", "N", Size10(0)}) + chunks,
         }) {
        tsPicture read;
        EXPECT_TRUE(Read(read, CommonRecord() + stored));
        EXPECT_EQ(ImageSizeOf(read), QSize(40, 10)) << "version " << stored[1];
        // The box keeps its width of 200 and takes its height from the image, 200 * 10 / 40 = 50.
        EXPECT_EQ(read.Size(), QSize(200, 50));
    }
}

TEST_F(Pictures, DamagedEmbeddedImagesAreDroppedOrRefused)
{
    const auto head = [](const char* version) {
        return CommonRecord() + StoredRecord(version, {"a.bmp", "  2", "Y", "N", "N", Size10(0)});
    };
    // With no bitmap after the record, the bytes of the next object stand in its place. They must
    // be refused and left unread.
    EXPECT_FALSE(Read(picture, head("04")));
    EXPECT_FALSE(Read(picture, head("02") + Size10(4) + "junk"));
    // No chunks at all means no image, and the picture stays usable.
    EXPECT_TRUE(Read(picture, head("03") + Size10(0) + Size10(0) + Size10(0)));
    // Sizes beyond reason, a negative count and a bitmap that breaks off raise an error, since no
    // end of the image can be relied on. The chunk count and the chunk size are each tried alone.
    EXPECT_THROW(Read(picture, head("03") + Size10(1) + Size10(2'000'000'000) + Size10(0) + Size10(0)),
                 Error);
    EXPECT_THROW(Read(picture, head("03") + Size10(2'000'000'000) + Size10(0) + Size10(0)), Error);
    EXPECT_THROW(Read(picture, head("03") + Size10(-1) + Size10(0) + Size10(0)), Error);
    EXPECT_THROW(Read(picture, head("04") + bitmap.first(20)), Error);
}

/// The most memory that the process took above what it had before it ran the step, in megabytes.
template <class Step>
long PeakGrowth(Step step)
{
    // The kernel gives the peak in kilobytes, so a line with 204800 kB yields 200.
    const auto peak = [] {
        for (const QByteArray& line : ReadFile("/proc/self/status").split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').front().toLong() / 1024;
        }
        return 0L;
    };
    // From here on the peak is what the process holds now.
    QFile reset("/proc/self/clear_refs");
    // Writing 5 here resets the peak resident size on Linux. Where that is not possible the result
    // is -1, which the caller counts as a failure.
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        return -1;
    // QFile buffers the write, so closing is what makes sure the reset has reached the kernel
    // before the first measurement.
    reset.close();
    const long before = peak();
    step();
    return peak() - before;
}

TEST_F(Pictures, TheLargestEmbeddedImageIsHeldOnce)
{
    // The one chunk is empty, so that the report is small and the image all zeros of the largest size.
    const QByteArray stored = CommonRecord() +
                              StoredRecord("03", {"a.bmp", "  2", "Y", "N", "N", Size10(0)}) + Size10(1) +
                              Size10((256 << 20) - 1) + Size10(0) + Size10(0);
    const auto growth = [&] {
        tsPicture read;
        const long megabytes = PeakGrowth([&] { Read(read, stored); });
        // One copy of the image takes 256 MB and two would take 512, so a limit of 384 tells them
        // apart while leaving room for smaller needs.
        std::exit(megabytes >= 0 && megabytes < 384 ? 0 : 1);
    };
    // The step runs in a child process, which ends with the exit code from growth and takes its
    // memory with it.
    EXPECT_EXIT(growth(), testing::ExitedWithCode(0), "");
}

TEST_F(Pictures, EmbeddedImageIsWrittenPlainAndReadBack)
{
    Embed();
    const QByteArray stored = Written(picture, true);
    // Scrambling covers the records but not the image, whose bytes follow as they are.
    EXPECT_TRUE(stored.endsWith(picture.Image().ToBmp()));
    // With the file gone, the image read below can come from nowhere but the stored bytes.
    QFile::remove(file);

    tsPicture read;
    ASSERT_TRUE(Read(read, stored, {.scrambled = true}));
    EXPECT_EQ(read.Image().Handle().pixelColor(3, 3), Qt::red);
    EXPECT_EQ(Written(read), Written(picture));
}

TEST_F(Pictures, WithoutAnImageNothingIsEmbedded)
{
    picture.cSource = "gone.bmp";
    picture.lEmbedPicture = picture.lRetainAspectRatio = true;
    // The embed flag is written as N although the picture asks for embedding. A Y would make the
    // reader look for a bitmap that does not follow.
    EXPECT_EQ(Written(picture),
              CommonRecord() + StoredRecord("04", {"gone.bmp", "  4", "N", "N", "N", Size10(0)}));
}

TEST_F(Pictures, AFailedImageWriteIsRaised)
{
    struct SmallDisk : QBuffer {
        qint64 writeData(const char* data, qint64 length) override
        {
            // The records take far less than 1000 bytes, while 400 pixels of 3 bytes take 1200.
            // The failure therefore strikes while the image is being written.
            return size() + length > 1000 ? -1 : QBuffer::writeData(data, length);
        }
    } disk;
    disk.open(QIODevice::WriteOnly);
    RecordWriter writer(disk);

    Embed();
    EXPECT_THROW(picture.ExportCfg(writer), WriteFailure);
}

TEST_F(Pictures, LinkedFilesAreLookedForInTheDataFolderFirst)
{
    const QString inData = folder.Write("data/Logo.jpeg", bitmap);
    const QString besideReport = folder.Write("reports/Logo.jpeg", bitmap);
    const QString inPlace = folder.Write("art/Logo.jpeg", bitmap);
    const QString moved = R"(C:\Old\Logo.jpeg)";

    // The data folder wins even if the stored path exists, then the stored path is tried, then the
    // report folder. Folders of a Windows path are dropped and letter case is ignored, so
    // C:\OLD\LOGO.JPEG finds data/Logo.jpeg. A file found nowhere is given as if it lay beside the
    // report.
    for (const auto& [stored, dataFolder, found] : {
             std::tuple{inPlace, folder.Path("data"), inData},
             {inPlace, folder.Path("none"), inPlace},
             {QString(R"(C:\OLD\LOGO.JPEG)"), folder.Path("data/"), inData},
             {moved, QString(), besideReport},
             {QString("lost.png"), folder.Path("data"), folder.Path("reports/lost.png")},
         }) {
        picture.cSource = stored;
        tsPicture read;
        EXPECT_TRUE(
            Read(read, Written(picture), {.dataFolder = dataFolder, .reportFolder = folder.Path("reports")}));
        EXPECT_EQ(read.LinkedFile(), found);
        EXPECT_EQ(read.cSource, stored) << "what is saved again";
        EXPECT_EQ(read.Image().IsValid(), QFile::exists(found));
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(Pictures, ImageLiesInsideTheBorders)
{
    EXPECT_THAT(Printed(), IsEmpty());
    Embed();
    EXPECT_EQ(Printed().at(0).box, (Edges{11, 21, 211, 121}));
    picture.SetThickness(4);
    // Half of the thickness is taken off at each side: 10 + 2 = 12 and 210 - 2 = 208.
    EXPECT_EQ(Printed().at(0).box, (Edges{12, 22, 208, 118}));
    picture.SetThickness(1);
    EXPECT_EQ(Printed().at(0).box, (Edges{11, 21, 210, 120})) << "the far borders are at 210 and 120";
}

TEST_F(Pictures, AnExpressionGivesEachRowItsOwnFittedImage)
{
    Read(picture, CommonRecord() + StoredRecord("02", {"Row.Value", "  4", "N", "N", "Y"}));
    picture.InitExpressions(section);
    // An image that fits the box of 200 by 100 keeps its size. A larger one shrinks in proportion:
    // 400 by 100 is halved, and 100 by 400 is quartered to 25 by 100.
    for (const auto& [image, drawn] :
         {std::pair{QSize(100, 50), QSize(100, 50)}, {{400, 100}, {200, 50}}, {{100, 400}, {25, 100}}}) {
        const QString name = QStringLiteral("%1x%2.png").arg(image.width()).arg(image.height());
        // Trailing blanks, as a padded database field would have them, must not keep the file from
        // being found.
        section.value =
            folder.Write(name, ImageFile(PlainImage(image.width(), image.height()), "PNG")) + "   ";
        EXPECT_EQ(Printed().at(0).box, (Edges{11, 21, 11 + drawn.width(), 21 + drawn.height()}));
    }
    // Equal cache keys show that both prints used the same image and did not decode the file
    // twice.
    EXPECT_EQ(Printed().at(0).image.cacheKey(), Printed().at(0).image.cacheKey());

    for (const Value& useless : {Value("missing.png"), Value(7), Value()}) {
        section.value = useless;
        EXPECT_THAT(Printed(), IsEmpty());
    }

    // The value is now the image itself, its bytes carried as Windows-1252 characters. The drawn
    // image may vary from row to row, but the object's box stays 200 by 100.
    picture.lExpIsFile = false;
    section.value = FromWindows1252(bitmap);
    EXPECT_EQ(Printed().at(0).image.size(), QSize(40, 10));
    EXPECT_EQ(picture.Size(), QSize(200, 100));
}

TEST_F(Pictures, AFileThatIsMissingOrUnreadableIsToldOnceInARun)
{
    const QString gone = folder.Path("gone.bmp");
    const QString damaged = folder.Write("damaged.bmp", "BM and no more");
    // What the user is told after the state of the run.
    const auto told = [](const QStringList& names) {
        EXPECT_EQ(Prompted().errors.size(), names.size());
        // The smaller of the two counts keeps the loop within both lists when the check above has
        // failed.
        for (qsizetype at = 0; at < std::min(Prompted().errors.size(), names.size()); ++at)
            EXPECT_TRUE(
                Prompted().errors[at].endsWith("\r" + tsLangString(Text::PictureFileUnreadable) + names[at]))
                << Prompted().errors[at];
        Prompted().errors.clear();
    };
    Read(picture, CommonRecord() + StoredRecord("02", {gone.toUtf8(), "  2", "N", "N", "N"}));
    for (int run = 0; run < 2; ++run) {
        // A device of its own is a run of its own.
        Sheet device;
        // Neither PrintInit nor a new page starts a new run, so two pages on each of two devices
        // give two messages, not four.
        for (int page = 0; page < 2; ++page) {
            picture.PrintInit();
            device.NewPage();
            picture.Print(device.Output());
        }
    }
    told(QStringList{picture.cSource, picture.cSource});

    tsPicture named{{10, 20}, {200, 100}};
    Read(named, CommonRecord() + StoredRecord("02", {"Row.Value", "  4", "N", "N", "Y"}));
    named.InitExpressions(section);
    named.PrintInit();
    // The third value names the first file again once its blank is trimmed, the fourth can be
    // read, and the last names no file. That leaves two messages. NewPage empties the cache each
    // time, so that cannot be where the names already told are kept.
    for (const Value& value : {Value(gone), Value(damaged), Value(gone + " "), Value(file), Value("  ")}) {
        section.value = value;
        sheet.NewPage();
        named.Print(sheet.Output());
    }
    told(QStringList{gone, damaged});
}

TEST_F(Pictures, APipeOrADeviceIsRefusedWithoutWaiting)
{
    const QString pipe = folder.Path("pipe.bmp");
    // Opening a pipe for reading normally waits for a writer, and there is none here, while
    // /dev/zero never ends. A loader that did not look at the kind of file first would hang this
    // test.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), S_IRUSR | S_IWUSR), 0);
    for (const QString& path : {pipe, QString("/dev/zero"), folder.Path()}) {
        tsImage image;
        EXPECT_FALSE(image.LoadFromFile(path)) << path;
    }
    tsPicture named{{10, 20}, {200, 100}};
    Read(named, CommonRecord() + StoredRecord("02", {"Row.Value", "  4", "N", "N", "Y"}));
    named.InitExpressions(section);
    named.PrintInit();
    for (const auto& [path, kind] :
         {std::pair{pipe, "a pipe"}, {QString("/dev/zero"), "a device"}, {folder.Path(), "a folder"}}) {
        section.value = Value(path);
        named.Print(sheet.Output());
        ASSERT_EQ(Prompted().errors.size(), 1) << path.toStdString();
        EXPECT_THAT(Prompted().errors.front().toStdString(),
                    HasSubstr((path + ", which is " + kind + ", not a file that can be read").toStdString()));
        Prompted().errors.clear();
    }

    // A linked file is told for what stands where it was looked for.
    ASSERT_TRUE(QDir().mkpath(folder.Path("data")));
    // The source is in capitals and the pipe in small letters, so the search has to match them
    // without regard to case. The message then shows the name as it was stored.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.Path("data/logo.bmp")).constData(), S_IRUSR | S_IWUSR), 0);
    picture.cSource = "LOGO.BMP";
    tsPicture linked;
    ASSERT_TRUE(Read(linked, Written(picture), {.dataFolder = folder.Path("data")}));
    linked.PrintInit();
    linked.Print(sheet.Output());
    ASSERT_EQ(Prompted().errors.size(), 1);
    EXPECT_THAT(Prompted().errors.front().toStdString(),
                HasSubstr("LOGO.BMP, which is a pipe, not a file that can be read"));
}

TEST_F(Pictures, TheBoxFollowsTheExtentThatChangedMore)
{
    Embed();
    picture.lRetainAspectRatio = true;
    picture.SetWidth(120);
    EXPECT_EQ(picture.Size(), QSize(120, 30));
    // The width grows by 40 and the height by 1, so the width leads: 160 / 4 = 40.
    picture.SetBoundingBox({0, 0, 160, 31});
    EXPECT_EQ(picture.Size(), QSize(160, 40));
    // Both extents grow by 10, but that is a quarter of the height and a sixteenth of the width.
    // The height leads, and the width becomes 50 * 4 = 200.
    picture._SetPosition({.width = 170, .height = 50});
    EXPECT_EQ(picture.Size(), QSize(200, 50));
    // End points are inclusive, so (199, 9) asks for 200 by 10. Just the height differs from
    // before, and the width follows it to 40.
    picture.SetEndPoint({199, 9});
    EXPECT_EQ(picture.Size(), QSize(40, 10));

    // With an expression the image differs from row to row, so the box is free to take any shape.
    picture.lExpression = true;
    picture.SetBoundingBox({0, 0, 77, 77});
    EXPECT_EQ(picture.Size(), QSize(77, 77));
    // Nudging and arranging reach the other setters.
    tsRectangle plain{{0, 0}, {77, 77}};
    for (tsRectangle* box : {static_cast<tsRectangle*>(&picture), &plain}) {
        box->SetSize({90, 60});
        box->SetAbsRight(100);
        box->SetAbsTop(5);
        box->_SetBorder({.rounded = true});
    }
    // Both started at 77 by 77 and went through the same calls, so the picture must end up sized
    // like the plain rectangle.
    EXPECT_EQ(picture.Size(), plain.Size());
}

TEST_F(Pictures, AFileThatCannotBeLoadedChangesNothing)
{
    Embed();
    const QByteArray before = Written(picture);
    const QString junk = folder.Write("junk.bmp", "junk");

    EXPECT_FALSE(picture.SetPictureFile(nullptr, junk));
    // A failed load must leave the earlier image, source and box alone, which the written bytes
    // show in one comparison.
    EXPECT_EQ(Written(picture), before);

    EXPECT_TRUE(OpenImageValid(nullptr, file));
    EXPECT_FALSE(OpenImageValid(nullptr, junk));
    EXPECT_EQ(Prompted().Shown(), (QStringList{"Cannot open the file " + junk,
                                               "Wrong Kind of File  Cannot open the file " + junk}));
}

TEST_F(Pictures, AnEmbeddedImageOutlivesItsFileUntilTheSourceChanges)
{
    Embed();
    tsPicture read;
    Read(read, Written(picture));
    QFile::remove(file);

    // Naming the source that is already set must not throw away the embedded image, because the
    // file can no longer be loaded. The width follows the height of 100, giving 400.
    read._SetPictureSpec({.source = SourceText{file}, .retainAspectRatio = true});
    read.LoadImage();
    EXPECT_EQ(ImageSizeOf(read), QSize(40, 10));
    EXPECT_EQ(read.Size(), QSize(400, 100));

    for (const char* other : {"other.bmp", ""}) {
        // Each case starts from a copy that still holds the embedded image.
        tsPicture changed(read);
        changed._SetPictureSpec({.source = SourceText{other}});
        EXPECT_FALSE(changed.Image().IsValid());
    }
}

TEST_F(Pictures, ANewSourceNeverKeepsTheOldBlock)
{
    section.value = file;
    picture._SetPictureSpec({SourceText{"Row.Value", section.ExpBlk("Row.Value")}, true, true});
    EXPECT_TRUE(picture.Image().IsValid());

    // The section's value still names a good file, so a block kept from the old source would go on
    // printing that image under the new text.
    picture._SetPictureSpec({SourceText{"?bad"}});
    EXPECT_THAT(Printed(), IsEmpty());

    // Setting the source did not report the bad text; the message comes when the expressions are
    // compiled.
    picture.InitExpressions(section);
    ASSERT_EQ(Prompted().errors.size(), 1);
    EXPECT_TRUE(Prompted().errors[0].contains("picture is not valid: ?bad"));
}

} // namespace
} // namespace tessaly::test
