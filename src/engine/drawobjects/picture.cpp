/*
 * Loads the image of a picture object and prints it inside its frame. A fixed source is a file
 * name, resolved through LinkedFile; an expression is compiled in InitExpressions and evaluated
 * again at each Draw. The member loadedFrom_ ties the two together: it records what the present
 * image was made from, which lets repeated values skip decoding and tells whether an embedded copy
 * still belongs to the source. Code that replaces the image must therefore set or reset it as
 * well.
 */
#include "engine/drawobjects/picture.h"

#include "engine/drawobjects/print_context.h"
#include "engine/drawobjects/units.h"
#include "engine/expressions/evaluation.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/graphics/device_context.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>
#include <utility>

namespace tessaly {

tsPicture::tsPicture(QPoint origin, QSize size) : tsRectangle(origin, size)
{
    SetThickness(0);
}

DrawObjectType tsPicture::ObjType() const
{
    return DrawObjectType::Picture;
}

std::unique_ptr<tsRectangle> tsPicture::Clone() const
{
    return std::make_unique<tsPicture>(*this);
}

tsRectangle::StateCodes tsPicture::States() const
{
    return {Text::ReadingPicture, Text::CompilingPicture};
}

bool tsPicture::InitExpressions(ExpressionScope& section)
{
    tsRectangle::InitExpressions(section);
    if (lExpression && !IsBlankText(cSource)) {
        bSourceExp = CompileOrComplain(section, cSource, Text::BadPictureExpression);
        if (bSourceExp)
            LoadImage();
    }
    return true;
}

void tsPicture::PrintInit()
{
    tsRectangle::PrintInit();
    // The files that the expression names may have changed since the last run.
    if (lExpression)
        loadedFrom_.reset();
}

void tsPicture::LoadImage()
{
    if (IsBlankText(cSource))
        return;
    if (lExpression) {
        loadedFrom_.reset();
        LoadFromExpression();
        return;
    }

    // The copy must be taken first, because LoadImageFromFile overwrites loadedFrom_ and a failed
    // load clears the image. It costs little, as copies share their pixels.
    const std::optional<tsImage> embedded = HoldsEmbeddedSource() ? std::optional(image_) : std::nullopt;
    if (!LoadImageFromFile(LinkedFile()) && embedded)
        image_ = *embedded;
}

bool tsPicture::HoldsEmbeddedSource() const
{
    // After a reset loadedFrom_ equals no name, so an image from a code block or an open BMP file
    // does not count as the embedded copy.
    return lEmbedPicture && !lExpression && (loadedFrom_ == cSource || loadedFrom_ == LinkedFile());
}

QString tsPicture::LinkedFile() const
{
    // The found path holds only while cSource is still the name it was found for; once another
    // name is set, that name is used directly.
    return linked_ && linked_->first == cSource ? linked_->second : cSource;
}

void tsPicture::LoadFromExpression()
{
    const Value value = ExecuteCodeBlock(bSourceExp);
    const QString text = value.IsText() ? value.AsText() : QString();

    // Rows that repeat a picture share one image, which is decoded once and stored once in a PDF.
    if (text == loadedFrom_)
        return;
    // A file name may carry padding, but in image data blanks are bytes that count, so only the
    // name is trimmed.
    if (lExpIsFile)
        image_.LoadFromFile(text.trimmed());
    else
        image_.LoadFromDynaString(text);
    // Recorded even when the load failed, so that rows repeating a bad value do not try it again.
    loadedFrom_ = text;
}

bool tsPicture::LoadImageFromFile(const QString& fileName)
{
    loadedFrom_ = fileName;
    return image_.LoadFromFile(fileName);
}

bool tsPicture::LoadImageFromCodeBlock(const Block& block)
{
    loadedFrom_.reset();
    return image_.LoadFromCodeBlock(block);
}

bool tsPicture::LoadBMPFromOpenFile(QIODevice& file)
{
    loadedFrom_.reset();
    return image_.LoadFromOpenFile(file);
}

QSize tsPicture::PrintedSize() const
{
    const QSize box(AbsWidth(), AbsHeight());
    if (!lExpression || !lRetainAspectRatio || !image_.IsValid())
        return box;
    // An image smaller than the box both ways keeps its own size. In a box of 300 by 200, one of
    // 100 by 50 stays so, one of 400 by 400 becomes 200 by 200, and one of 600 by 200 becomes 300
    // by 100.
    if (ImageWidth() < box.width() && ImageHeight() < box.height())
        return {ImageWidth(), ImageHeight()};

    const double ratio = static_cast<double>(ImageWidth()) / ImageHeight();
    if (box.width() > box.height() * ratio)
        return {RoundToUnits(box.height() * ratio), box.height()};
    return {box.width(), RoundToUnits(box.width() / ratio)};
}

int tsPicture::ImageInset(int thickness)
{
    return std::max(thickness / 2, 1);
}

void tsPicture::DrawImage(DeviceContext& context, QPoint offset, QSize size) const
{
    if (!size.isEmpty())
        image_.Draw(context, offset.x() + WinLeft() + ImageInset(LeftThickness),
                    offset.y() + WinTop() + ImageInset(TopThickness), size.width(), size.height());
}

QString tsPicture::UnreadableFile() const
{
    if (image_.IsValid())
        return {};
    if (!lExpression)
        return cSource.trimmed();
    // An expression that yields image bytes has no file to name, so its failure gives no warning.
    return lExpIsFile && loadedFrom_ ? loadedFrom_->trimmed() : QString();
}

void tsPicture::Draw(const PrintContext& context)
{
    // This must precede UnreadableFile, which judges the image and the value loaded for the
    // present row.
    if (lExpression && !IsBlankText(cSource))
        LoadFromExpression();
    if (const QString file = UnreadableFile(); !file.isEmpty()) {
        const TextId outer = SetTessalyState(Text::PrintingPicture);
        // A linked file was looked for in the data and the report's folders; the message keeps its stored
        // name.
        context.device.WarnOnce(tsLangString(Text::PictureFileUnreadable) +
                                PictureFileInMessage(file, lExpression ? file : LinkedFile()));
        SetTessalyState(outer);
    }
    PrintFrame(context, oBoundingBox);

    // The image starts at least one unit in, which must not push it over a thin border on the far side.
    const auto between = [](int wanted, int box, int nearBorder, int farBorder) {
        // With a box and wanted extent of 100, no near border and a far border of 1, the halves
        // round to 0 and leave 100; the image starts at 1, so the limit cuts it to 99. Without a
        // far border it stays 100.
        const int extent = wanted - nearBorder / 2 - farBorder / 2;
        return farBorder > 0 ? std::min(extent, box - ImageInset(nearBorder) - farBorder / 2) : extent;
    };
    const QSize wanted = PrintedSize();
    const QSize size(between(wanted.width(), AbsWidth(), LeftThickness, RightThickness),
                     between(wanted.height(), AbsHeight(), TopThickness, BottomThickness));

    DeviceContext& page = context.device.DeviceContext();
    page.ClearClip();
    DrawImage(page, {context.xOffset, context.yOffset}, size);
}

} // namespace tessaly
