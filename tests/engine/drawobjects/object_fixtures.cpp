/*
 * Gives the draw object tests their common ground: a page to print on, an expression scope with
 * one changeable value, and stored records as bytes. Written and Read are the two halves of a
 * round trip, while StoredRecord and CommonRecord supply expected bytes to hold against both. A
 * Sheet keeps one device for its whole life, so its pages belong to one run even though NewPage
 * empties the cache.
 */
#include "engine/drawobjects/object_fixtures.h"

#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "harness/expressions.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

namespace tessaly {

// GoogleTest finds this through the namespace of its argument, so it has to stand beside
// BoundingBox and not in the test namespace.
void PrintTo(const BoundingBox& box, std::ostream* out)
{
    *out << box.Width() << " x " << box.Height() << " at " << box.Left() << ", " << box.Bottom();
}

void PrintTo(const Edges& edges, std::ostream* out)
{
    *out << edges.left << ", " << edges.top << " to " << edges.right << ", " << edges.bottom;
}

namespace test {

Block OneValueScope::ExpBlk(const QString& text)
{
    if (text.trimmed().isEmpty() || text.startsWith(u'?'))
        return {};
    if (text != "Row.Value")
        return [text] { return Evaluate(text); };
    // Reads the value at each call, so a test can change it without compiling the expression
    // again. The block holds the scope's address and must not outlive it.
    return [this] {
        ++evaluations;
        return value;
    };
}

Block FailingBlock()
{
    return []() -> Value { throw Error("no such row"); };
}

Sheet::Sheet()
{
    device_.SetLogPixelsPerInchX(page.geometry.unitsPerInchX);
    device_.SetLogPixelsPerInchY(page.geometry.unitsPerInchY);
    device_.SetDeviceContext(&context_);
}

PrintContext Sheet::Output(int pageLimit)
{
    return {.device = device_, .cache = cache_, .pageLimit = pageLimit};
}

PrintContext Sheet::Reprint(int pageLimit)
{
    return {.device = device_, .cache = cache_, .pageLimit = pageLimit, .reprint = true};
}

PrintContext Sheet::Measuring()
{
    return {.device = device_, .cache = cache_, .draw = false};
}

void Sheet::NewPage()
{
    context_.Restart();
    // With the cache emptied, the next print has to select its pens and brushes again, and they
    // show up in the new page's records.
    cache_ = {};
}

QImage Painted(const tsRectangle& object, const PaintOptions& options)
{
    QImage image = PlainImage(300, 200, Qt::yellow);
    {
        QPainter painter(&image);
        DeviceContext context(painter);
        object.Paint(context, options);
    }
    return image;
}

QImage PlainImage(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QByteArray ImageFile(const QImage& image, const char* format)
{
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, format));
    return buffer.data();
}

QByteArray StoredRecord(const char* version, const QByteArrayList& fields)
{
    // The separator also closes the last field: "a" and "b" make a payload of 4 bytes, and the
    // length before it is padded to "    4".
    const QByteArray payload = fields.join('\1') + '\1';
    return version + QByteArray::number(payload.size()).rightJustified(5) + payload;
}

QByteArray CommonRecord()
{
    const QByteArrayList side{"  0", "  0", "  0", "  0", "  0"};
    return StoredRecord("01", QByteArrayList{"   10", "   20", "  200", "  100"} + side + side + side + side +
                                  QByteArrayList{" 13", "", "  0", "  0", "  0", "   -2", "    2", "    2",
                                                 "   -2", "255", "255", "255", "N", "   22", "   22"});
}

QByteArray Written(const tsRectangle& object, bool scrambled)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    RecordWriter file(buffer);
    file.SetScrambling(scrambled);
    object.ExportCfg(file);
    return buffer.data();
}

bool Read(tsRectangle& object, const QByteArray& stored, const ReadOptions& options)
{
    // Bytes behind the record let the check below notice a read that goes too far as well as one
    // that stops short. The check also runs when the record is refused, but not after an
    // exception.
    const QByteArray following = "the records of the next object";
    QBuffer buffer;
    buffer.setData(stored + following);
    buffer.open(QIODevice::ReadOnly);
    RecordReader file(buffer);
    file.SetScrambling(options.scrambled);

    const bool usable = object.ImportCfg({file, options.scale, options.scale, options.verticalOffset,
                                          options.dataFolder, options.reportFolder});
    EXPECT_EQ(file.BytesLeft(), following.size());
    return usable;
}

} // namespace test
} // namespace tessaly
