#pragma once

#include "engine/drawobjects/object_codes.h"
#include "engine/drawobjects/object_settings.h"
#include "engine/support/bounding_box.h"
#include "engine/support/text_id.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/pen.h"
#include "platform/os/guarded.h"
#include "platform/runtime/value.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tessaly {

class DeviceContext;
class ExpressionScope;
class RecordWriter;
class tsDataSource;
enum class ObjectProperty;
struct Edges;
struct FontSettings;
struct ObjectAttribute;
struct PrintContext;
struct ReadContext;

/// How an object is painted on the design canvas or in a dialog's sample.
struct PaintOptions {
    bool shadow = true;
    /// Grey lines along the sides without a border. Unless told, only texts and fields show them.
    std::optional<bool> guides = {};
    /// At 200, text is painted half as large in the same box.
    int zoom = 100;
};

/// A box with borders, background and shadow, and the base of everything that is placed in a band.
///
/// Coordinates are those of the section's layout, with y growing downwards. The box's extent may be
/// negative, and the edges bear the names of `BoundingBox`: `AbsBottom` is the upper edge as drawn.
/// An object holds no reference to its band, section or report.
class tsRectangle : public Guarded {
public:
    /// The drawing mode that simply paints over what is there.
    static constexpr int PlainCopy = 13;

    explicit tsRectangle(QPoint origin = {}, QSize size = {0, 0});
    virtual ~tsRectangle();
    tsRectangle& operator=(const tsRectangle&) = delete;

    virtual DrawObjectType ObjType() const;

    /// An independent copy, selected like this one and sharing its compiled expressions.
    virtual std::unique_ptr<tsRectangle> Clone() const;

    // Records

    /// Reads any version of the object's records. False when the object is of no use and is to be dropped.
    virtual bool ImportCfg(const ReadContext& context);
    /// Writes the newest version, without the type code. Raises the write failure.
    virtual void ExportCfg(RecordWriter& file) const;

    // Printing

    /// Compiles the object's expressions and shows an error for each that fails.
    /// False when the print-when condition fails, which then no longer holds the object back.
    virtual bool InitExpressions(ExpressionScope& section);
    /// Evaluates each expression once and drops the value.
    virtual void ExecuteExpressions();
    /// The data source of the object's own, whose rows it reads apart from its section's; null for none.
    virtual tsDataSource* OwnDataSource() const { return nullptr; }

    virtual void PrintInit();
    /// Whether the object takes part in this output of its band.
    virtual bool Ok2Print();
    /// Draws or measures the object and answers the last row it covers, in its own coordinates; the row
    /// is negated when more is to follow on the next page. On a reprint, what has finished answers 0.
    virtual int Print(const PrintContext& context);
    virtual void PrintEnd();

    // Geometry

    int AbsLeft() const { return oBoundingBox.AbsLeft(); }
    int AbsRight() const { return oBoundingBox.AbsRight(); }
    int AbsBottom() const { return oBoundingBox.AbsBottom(); }
    int AbsTop() const { return oBoundingBox.AbsTop(); }
    int AbsWidth() const { return oBoundingBox.AbsWidth(); }
    int AbsHeight() const { return oBoundingBox.AbsHeight(); }
    int WinLeft() const { return oBoundingBox.WinLeft(); }
    int WinRight() const { return oBoundingBox.WinRight(); }
    int WinTop() const { return oBoundingBox.WinTop(); }
    int WinBottom() const { return oBoundingBox.WinBottom(); }
    QPoint Origin() const { return oBoundingBox.Origin(); }
    QSize Size() const { return oBoundingBox.Size(); }
    QPoint EndPoint() const { return oBoundingBox.EndPoint(); }

    /// These move the box. All but the first anchor a box of negative extent at its window edge.
    void SetOrigin(QPoint origin);
    void SetLeft(int left);
    void SetTop(int top);
    void SetRight(int right);
    void SetBottom(int bottom);

    /// These resize it; a picture may then adjust itself to keep its proportions.
    virtual void SetBoundingBox(const BoundingBox& box);
    virtual void SetSize(QSize size);
    virtual void SetEndPoint(QPoint point);
    virtual void SetAbsRight(int right);
    virtual void SetAbsTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);

    /// These keep the sign of the extent.
    void SetAbsWidth(int width);
    void SetAbsHeight(int height);

    /// Keeps the origin and makes `point` the far corner pixel.
    void Resize2Point(QPoint point);

    // Hit tests and selection

    /// All that the object paints: borders, shadow and, while it is selected, handles.
    BoundingBox FullBoundingBox() const;
    /// The area that reacts to the mouse, whatever the object's shape.
    BoundingBox HitTestBoundingBox() const;
    bool HitTest(QPoint point) const;
    bool IntersectsHitTestArea(const BoundingBox& rubberBand) const;

    /// The handle under the point; none unless the object is selected.
    StretchHandle HitStretchPoint(QPoint point) const;
    /// The corner that stays put while the object is stretched by `handle`.
    std::optional<QPoint> OriginCorner(StretchHandle handle) const;

    /// Sets `Selected` and answers `area`, which on deselecting takes in what must be repainted.
    std::optional<BoundingBox> Select(bool select, std::optional<BoundingBox> area = {});

    // Design view

    bool RequiresPainting(const Edges& update) const;
    /// Paints the object, whatever its condition, with its handles. The context's state is left as it was.
    void Paint(DeviceContext& context, const PaintOptions& options = {}) const;
    void PaintSelected(DeviceContext& context) const;

    /// Without an action: whether the object can go through the clipboard at all.
    virtual bool CanPerformEditAction(std::optional<EditActionCode> action = {}) const;

    /// The entries of the context menu, in their order, and whether one shows a check mark.
    virtual std::vector<ObjectProperty> Properties() const;
    virtual bool CheckState(ObjectProperty property) const;
    /// The `ObjectAttributeTree` that the object inspector shows.
    virtual std::vector<ObjectAttribute> Attributes() const;

    // Appliers. An object ignores what does not concern its kind.

    void _SetBackground(const BackgroundSettings& settings);
    void _SetShadow(const ShadowSettings& settings);
    virtual void _SetBorder(const BorderSettings& settings);
    /// The box ends at least one pixel wide and high. A line keeps its slant.
    virtual void _SetPosition(const PositionSettings& settings);
    virtual void _SetLineStyle(const LineSettings&) {}
    virtual void _SetTextAlign(std::optional<TextAlignment>) {}
    /// The print-when condition, changed or not, is compiled in `section`.
    virtual void _SetFieldSpecs(const FieldSettings&, ExpressionScope& /*section*/) {}
    virtual void _SetPictureSpec(const PictureSettings&) {}
    virtual void SetFont(const FontSettings&) {}
    virtual void SetFontRotation(int /*degrees*/) {}
    void SetRasterOperation(int operation) { RasterOperation = operation; }

    /// Fits the box to the content; false for an object that has none. A text wraps rather than pass the
    /// right edge of the print area.
    virtual bool AutoSize(std::optional<int> printAreaWidth = {});

    /// Compiles the expressions for another section, silently. Without a section the blocks are dropped,
    /// as they must be in a clone that may outlive its report.
    virtual void BindExpressions(ExpressionScope* section);

    // State

    BoundingBox oBoundingBox;
    bool Selected = false;
    int RasterOperation = PlainCopy; ///< Stored, but every mode is drawn as a plain copy.

    bool Rounded = false;
    int EllipseWidth = 22; ///< The diameters of the ellipse that rounds the corners.
    int EllipseHeight = 22;

    /// A side whose thickness is not positive has no border. Rounded boxes, ellipses and lines are drawn
    /// with the left side's pen.
    int LeftThickness = 1;
    PenStyle LeftStyle = PenStyle::Solid;
    Color LeftColor;
    int TopThickness = 1;
    PenStyle TopStyle = PenStyle::Solid;
    Color TopColor;
    int RightThickness = 1;
    PenStyle RightStyle = PenStyle::Solid;
    Color RightColor;
    int BottomThickness = 1;
    PenStyle BottomStyle = PenStyle::Solid;
    Color BottomColor;

    BrushStyle BackStyle = BrushStyle::Hollow;
    Color BackColor = Colors::White;

    int ShadowX = 2;
    int ShadowY = 2;
    BrushStyle ShadowBackStyle = BrushStyle::Hollow;
    Color ShadowBackColor;

    QString PrintWhenExp; ///< Empty means always.
    Block PrintWhenBlk;

    Pen LeftPen() const { return {LeftStyle, LeftThickness, LeftColor}; }
    Pen TopPen() const { return {TopStyle, TopThickness, TopColor}; }
    Pen RightPen() const { return {RightStyle, RightThickness, RightColor}; }
    Pen BottomPen() const { return {BottomStyle, BottomThickness, BottomColor}; }
    Brush BackBrush() const { return {BackStyle, BackColor}; }
    Brush ShadowBrush() const { return {ShadowBackStyle, ShadowBackColor}; }

    bool HasBorder() const;
    bool HasBackground() const { return BackStyle != BrushStyle::Hollow; }
    bool HasShadow() const { return ShadowBackStyle != BrushStyle::Hollow; }
    void SetThickness(int allSides);
    /// Fills the object with white unless it has a background.
    void MakeOpaque();

protected:
    /// The state codes that name the kind of object in an error dialog.
    struct StateCodes {
        TextId reading;
        TextId compiling;
    };

    struct Handle {
        StretchHandle code;
        QPoint point;
    };

    tsRectangle(const tsRectangle&);

    virtual StateCodes States() const;

    /// Compiles `text`; when that fails, shows `complaint` followed by the text.
    static Block CompileOrComplain(ExpressionScope& section, const QString& text, TextId complaint);

    /// What `Print` does when the object is really drawn: here, the frame around its own box.
    virtual void Draw(const PrintContext& context);
    /// Prints shadow, background and borders around `box`.
    void PrintFrame(const PrintContext& context, const BoundingBox& box) const;

    /// What `Paint` does before the handles: here, shadow, background and borders.
    virtual void PaintBody(DeviceContext& context, const PaintOptions& options) const;

    /// The handles that react to the mouse, of which the first wins, and the places where one is painted.
    virtual std::vector<Handle> Handles() const;
    virtual std::vector<QPoint> PaintedHandles() const;

    ObjectAttribute PositionAttribute() const;
};

/// The area that the objects paint, in their own coordinates; empty without any.
BoundingBox FigureRepaintArea(std::span<tsRectangle* const> objects);

} // namespace tessaly
