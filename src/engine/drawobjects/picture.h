#pragma once

#include "engine/drawobjects/image.h"
#include "engine/drawobjects/rectangle.h"

#include <optional>
#include <utility>

class QWidget;

namespace tessaly {

class RecordReader;

/// An image in a frame. It comes from a file, which may be embedded in the report, or from an expression
/// that yields, each time the picture prints, a file name or the bytes of an image.
class tsPicture : public tsRectangle {
public:
    explicit tsPicture(QPoint origin = {}, QSize size = {0, 0});

    DrawObjectType ObjType() const override;
    std::unique_ptr<tsRectangle> Clone() const override;

    /// A linked file is looked for in the data folder, then where it was, then beside the report.
    /// False when an embedded image is damaged.
    bool ImportCfg(const ReadContext& context) override;
    void ExportCfg(RecordWriter& file) const override;

    bool InitExpressions(ExpressionScope& section) override;
    void PrintInit() override;

    /// Loads the image from its source. When that fails none is left, unless the image is the embedded
    /// copy of that very file.
    void LoadImage();
    bool LoadImageFromFile(const QString& fileName);
    bool LoadImageFromCodeBlock(const Block& block);
    bool LoadBMPFromOpenFile(QIODevice& file);

    /// Makes this a picture of that file. When it cannot be loaded, tells the user and changes nothing.
    bool SetPictureFile(QWidget* owner, const QString& fileName);

    const tsImage& Image() const { return image_; }
    int ImageWidth() const { return image_.Width(); }
    int ImageHeight() const { return image_.Height(); }
    qint64 ImageSize() const { return qint64{ImageWidth()} * ImageHeight(); }

    /// Programs may still ask these of a picture. An image has one depth and one way of being painted, and
    /// comes and goes with its source, so they have nothing to tell or to do.
    int ImageBits() const { return 0; }
    int PaintMode() const { return 0; }
    void SetPaintMode(int) {}
    bool ImageImport() { return true; }
    bool ImageExport() const { return false; }
    void ImageDestroy() {}

    /// Whether the box follows the image's proportions. An expression's images are fitted into it instead.
    bool KeepsAspect() const { return lRetainAspectRatio && !lExpression; }
    /// Fit the height to the width, or the width to the height.
    void _SetARHeight();
    void _SetARWidth();
    /// With `lRetainAspectRatio`, makes the height follow the width.
    bool AutoSize(std::optional<int> printAreaWidth = {}) override;

    void SetBoundingBox(const BoundingBox& box) override;
    void SetSize(QSize size) override;
    void SetEndPoint(QPoint point) override;
    void SetAbsRight(int right) override;
    void SetAbsTop(int top) override;

    std::vector<ObjectProperty> Properties() const override;
    std::vector<ObjectAttribute> Attributes() const override;

    void _SetBorder(const BorderSettings& settings) override;
    void _SetPosition(const PositionSettings& settings) override;
    void _SetPictureSpec(const PictureSettings& settings) override;
    void BindExpressions(ExpressionScope* section) override;

    QString cSource; ///< The file name as stored, or with `lExpression` the expression.
    /// Where the file that `cSource` names was found when the report was read: in the data folder, where it
    /// was stored, or beside the report. The report keeps the name as it was stored.
    QString LinkedFile() const;
    Block bSourceExp;
    bool lExpression = false;
    bool lExpIsFile = false;
    bool lEmbedPicture = false;
    bool lRetainAspectRatio = false;

protected:
    StateCodes States() const override;
    void Draw(const PrintContext& context) override;
    void PaintBody(DeviceContext& context, const PaintOptions& options) const override;

private:
    /// How far inside the box the image starts on a side with such a border.
    static int ImageInset(int thickness);

    bool ReadEmbeddedImage(RecordReader& file, int version);
    void LoadFromExpression();
    bool HoldsEmbeddedSource() const;
    /// The file that the picture is to show and could not read; empty when there is none.
    QString UnreadableFile() const;
    QSize PrintedSize() const;
    void DrawImage(DeviceContext& context, QPoint offset, QSize size) const;
    /// Lets the extent that changed less follow the other.
    void Refit(const BoundingBox& before);
    void FollowBox();

    tsImage image_;
    /// The file that the image is a copy of, or the expression's value that it was made from.
    std::optional<QString> loadedFrom_;
    /// The stored name and the file that it was found as.
    std::optional<std::pair<QString, QString>> linked_;
};

/// Whether the file is a BMP file; if not, tells the user.
bool OpenImageValid(QWidget* owner, const QString& fileName);

} // namespace tessaly
