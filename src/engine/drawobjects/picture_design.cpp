/*
 * Keeps a picture's box in proportion to its image while the design view resizes it, and handles
 * choosing, painting and describing that image. Each geometry override lets tsRectangle change the
 * box first and corrects the proportions afterwards. The corrections go through SetAbsWidth and
 * SetAbsHeight, which write the box directly and so do not re-enter the overrides. Refit picks the
 * leading side from what changed, while FollowBox goes through AutoSize, where the width leads.
 */
#include "engine/drawobjects/attribute_tree.h"
#include "engine/drawobjects/object_properties.h"
#include "engine/drawobjects/picture.h"
#include "engine/drawobjects/units.h"
#include "engine/expressions/expression_scope.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/screen.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/os/paths.h"
#include "platform/runtime/text_rules.h"

#include <QFile>

#include <cstdlib>

namespace tessaly {

namespace {

void ShowFileError(QWidget* owner, const QString& fileName, const QString& lead = {})
{
    ErrorMsg(owner, Text::FileErrorCaption,
             QString(lead + tsLangString(Text::CannotOpenFile) + PictureFileInMessage(fileName)));
}

} // namespace

void tsPicture::PaintBody(DeviceContext& context, const PaintOptions& options) const
{
    tsRectangle::PaintBody(context, options);
    // The frame is painted first because the image lies on top of its background. The image loses
    // the insets of both opposite sides from each extent, so it stays between the borders.
    DrawImage(context, {},
              {AbsWidth() - ImageInset(LeftThickness) - ImageInset(RightThickness),
               AbsHeight() - ImageInset(TopThickness) - ImageInset(BottomThickness)});
}

void tsPicture::_SetARHeight()
{
    // The cast makes the whole product floating point, so it neither overflows nor loses its
    // fraction before the rounding. An image of 400 by 300 in a box 200 wide gives 300 * 200 / 400
    // = 150.
    if (image_.IsValid())
        SetAbsHeight(RoundToUnits(static_cast<double>(ImageHeight()) * AbsWidth() / ImageWidth()));
}

void tsPicture::_SetARWidth()
{
    if (image_.IsValid())
        SetAbsWidth(RoundToUnits(static_cast<double>(ImageWidth()) * AbsHeight() / ImageHeight()));
}

bool tsPicture::AutoSize(std::optional<int>)
{
    if (lRetainAspectRatio && image_.IsValid()) {
        // Inches rather than pixels are compared, since the two resolutions may differ. 600 by 300
        // pixels at 300 and 150 per inch are 2 by 2 inches, so a box 200 wide becomes 200 high,
        // where _SetARHeight would give 100.
        const double inchesWide = static_cast<double>(ImageWidth()) / CalcHPixelsPerInch();
        const double inchesHigh = static_cast<double>(ImageHeight()) / CalcVPixelsPerInch();
        SetAbsHeight(RoundToUnits(inchesHigh * AbsWidth() / inchesWide));
    }
    // The answer is true even when there is no image or the ratio is free and the box was left
    // alone.
    return true;
}

void tsPicture::Refit(const BoundingBox& before)
{
    if (!KeepsAspect())
        return;
    // The side that changed more leads and the other is recomputed. From 100 by 50 to 140 by 60
    // the width moved by 40 against 10, so the height follows 140. On a tie, an unchanged box
    // included, the width follows the height.
    if (std::abs(AbsWidth() - before.AbsWidth()) > std::abs(AbsHeight() - before.AbsHeight()))
        _SetARHeight();
    else
        _SetARWidth();
}

void tsPicture::SetBoundingBox(const BoundingBox& box)
{
    // The old box must be copied before the base class overwrites it, or Refit would see no
    // difference and let the height lead.
    const BoundingBox before = oBoundingBox;
    tsRectangle::SetBoundingBox(box);
    Refit(before);
}

void tsPicture::SetEndPoint(QPoint point)
{
    const BoundingBox before = oBoundingBox;
    tsRectangle::SetEndPoint(point);
    Refit(before);
}

void tsPicture::_SetPosition(const PositionSettings& settings)
{
    const BoundingBox before = oBoundingBox;
    tsRectangle::_SetPosition(settings);
    Refit(before);
}

void tsPicture::SetSize(QSize size)
{
    tsRectangle::SetSize(size);
    // AutoSize derives the height from the width, so for a file's image that keeps its ratio the
    // requested height is replaced.
    FollowBox();
}

void tsPicture::SetAbsRight(int right)
{
    tsRectangle::SetAbsRight(right);
    FollowBox();
}

void tsPicture::SetAbsTop(int top)
{
    tsRectangle::SetAbsTop(top);
    FollowBox();
}

void tsPicture::_SetBorder(const BorderSettings& settings)
{
    tsRectangle::_SetBorder(settings);
    FollowBox();
}

/// An expression's image is fitted into the box whenever it prints, so only a file's image reshapes the box.
void tsPicture::FollowBox()
{
    if (!lExpression)
        AutoSize();
}

void tsPicture::_SetPictureSpec(const PictureSettings& settings)
{
    if (settings.source) {
        // The text and its compiled block are replaced together so that they keep describing the
        // same source; without a new source both stay.
        cSource = settings.source->text;
        bSourceExp = settings.source->block;
    }
    Apply(lExpression, settings.isExpression);
    Apply(lExpIsFile, settings.expressionIsFile);
    Apply(lEmbedPicture, settings.embed);
    Apply(lRetainAspectRatio, settings.retainAspectRatio);

    if (IsBlankText(cSource) && !HoldsEmbeddedSource())
        image_.Destroy();
    LoadImage();
    // Here the height is kept and the width follows, the reverse of AutoSize.
    if (KeepsAspect())
        _SetARWidth();
}

bool tsPicture::SetPictureFile(QWidget* owner, const QString& fileName)
{
    // Loading goes into a local image, so a file that fails leaves the current picture and its
    // settings untouched.
    tsImage loaded;
    if (!loaded.LoadFromFile(fileName)) {
        ShowFileError(owner, fileName);
        return false;
    }
    image_ = loaded;
    loadedFrom_ = cSource = fileName;
    bSourceExp = {};
    lExpression = lExpIsFile = false;
    AutoSize();
    return true;
}

void tsPicture::BindExpressions(ExpressionScope* section)
{
    tsRectangle::BindExpressions(section);
    // The block is dropped when there is no section, and also when the source is a plain file
    // name, which must not be compiled.
    bSourceExp = section && lExpression ? section->ExpBlk(cSource) : Block();
}

std::vector<ObjectProperty> tsPicture::Properties() const
{
    using enum ObjectProperty;
    return {PrintWhen, Border, Shadow, PictureSpec};
}

ObjectAttributeTree tsPicture::Attributes() const
{
    ObjectAttributeTree tree = tsRectangle::Attributes();
    // Embedding is listed for a file source alone; for an expression the label tells whether it
    // yields a file name or an image.
    if (lExpression)
        tree.push_back(
            Attribute(lExpIsFile ? Text::PictureFileExpression : Text::PictureImageExpression, cSource));
    else
        Append(tree, {Attribute(Text::PictureFile, cSource), Attribute(Text::EmbedPicture, lEmbedPicture)});
    tree.push_back(Attribute(Text::RetainsAspectRatio, lRetainAspectRatio));
    return tree;
}

bool OpenImageValid(QWidget* owner, const QString& fileName)
{
    QFile file(ResolvePath(fileName));
    if (OpenToRead(file) != Opening::Opened) {
        ShowFileError(owner, fileName);
        return false;
    }
    // "BM" is the signature that opens a Windows bitmap file. A file shorter than two bytes fails
    // here as well, and nothing beyond the signature is checked.
    if (file.read(2) != "BM") {
        ShowFileError(owner, fileName, tsLangString(Text::InvalidFileCaption) + "  ");
        return false;
    }
    return true;
}

} // namespace tessaly
