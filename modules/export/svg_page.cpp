/*
 * Turns the records of one page into SVG markup. `SvgPage` works out the paper's rectangle, and
 * `PageWriter` visits the records in order: selections change `state_`, and ink is written with
 * the state of that moment. Shapes travel through a `QPainter` onto `SvgShapes`, while text and
 * pictures are appended directly; both end in the same buffer, so what is drawn later lies on top.
 * Groups for text and clips stay open across records, the text group inside the clip group.
 */
#include "svg_page.h"

#include "markup.h"
#include "platform/graphics/record_painter.h"
#include "platform/graphics/recorded_page.h"
#include "platform/graphics/symbol_characters.h"
#include "platform/graphics/typeface.h"
#include "svg_shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tessaly {
namespace {

using namespace markup;

/// The paper in the page's own coordinates.
QRectF PaperOf(const PageGeometry& geometry)
{
    // The origin lies inside the margins, so the paper starts at negative coordinates. With 300
    // units per inch, margins of 0.25 and paper of 8.5 by 11 inches, the result starts at -75, -75
    // and measures 2550 by 3300.
    return QTransform::fromScale(geometry.unitsPerInchX, geometry.unitsPerInchY)
        .mapRect(QRectF(-geometry.marginInches, geometry.paperInches));
}

QByteArray Numbers(std::initializer_list<double> values)
{
    QByteArrayList numbers;
    for (const double value : values)
        numbers << Number(value);
    return numbers.join(' ');
}

/// Reports rarely say which family a face is of, so the names of the common faces with serifs tell.
bool HasSerifs(const QString& face)
{
    static const QStringList serifFaces{"Times",   "Roman",   "Georgia", "Garamond", "Palatino",
                                        "Antiqua", "Bookman", "Century", "Cambria",  "Baskerville"};
    // A name with both words, such as one ending in `Sans Serif`, has none. This test comes first
    // because such a name would otherwise pass for a serif face.
    if (face.contains(u"Serif", Qt::CaseInsensitive))
        return !face.contains(u"Sans", Qt::CaseInsensitive);
    return std::ranges::any_of(serifFaces, [&](const QString& name) { return face.contains(name); });
}

/// The faces that the text was measured in come first, since those are the ones that fit.
QByteArray Families(const Font& font)
{
    // Duplicates are dropped after quoting, and order is kept. The generic family closes the list
    // without quotes, since CSS would take a quoted one for the name of a real face. Fixed pitch
    // outranks serifs in that choice.
    const Typeface& measured = Typeface::Of(font);
    const QStringList faces{measured.AsQFont().family(), measured.Raw().familyName(), font.faceName};
    QByteArrayList families;
    for (const QString& face : faces) {
        if (!face.isEmpty() && !families.contains(CssString(face)))
            families << CssString(face);
    }
    const bool serif = font.family == FontFamily::Roman || std::ranges::any_of(faces, HasSerifs);
    families << (measured.IsFixedPitch() ? "monospace" : serif ? "serif" : "sans-serif");
    return families.join(',');
}

QByteArray TextStyle(const Font& font, Color color)
{
    // The CSS `font` shorthand wants style and weight before the size and the families last, as in
    // `font:bold 12px 'Arial',sans-serif`.
    QByteArray style = "font:";
    style += font.italic ? "italic " : "";
    style += font.bold ? "bold " : "";
    style += Number(font.EmSize()) + "px " + Families(font);
    if (font.underline || font.strikeOut) {
        style += ";text-decoration:";
        style += font.underline ? " underline" : "";
        style += font.strikeOut ? " line-through" : "";
    }
    return Attribute("style", style) + Attribute("fill", color.ToQColor());
}

/// A browser cannot be counted on to have a symbol font.
QString InUnicode(QString text, const Font& font)
{
    for (QChar& character : text) {
        if (IsSymbolCharacter(character))
            character = SymbolMeaning(font.faceName, character);
    }
    return text;
}

class PageWriter {
public:
    PageWriter(const QRectF& paper, const PictureIds& pictureId, int& nextId)
        : pictureId_(pictureId),
          nextId_(nextId),
          shapes_(out_, paper.size().toSize(), nextId),
          painter_(&shapes_)
    {
        // Hatches are drawn only as far as the window reaches.
        painter_.setWindow(paper.toAlignedRect());
        // A viewport equal to the window makes the mapping an identity, so coordinates reach
        // `shapes_` in page units.
        painter_.setViewport(paper.toAlignedRect());
    }

    QByteArray Write(const std::vector<PageRecord>& records)
    {
        for (const PageRecord& record : records)
            std::visit([this](const auto& step) { Take(step); }, record);
        // An empty clip at the end closes the text group and the clip group that may still be
        // open.
        Take(ClipRecord{});
        return out_;
    }

private:
    template <typename Record>
    void Take(const Record& record)
    {
        // Ink is drawn before it is applied, so it sees the state that the earlier records left. A
        // new font or text color ends the text group, whose attributes hold the old ones.
        if constexpr (InkRecord<Record>)
            Draw(record);
        else if constexpr (std::same_as<Record, Font> || std::same_as<Record, TextColorRecord>)
            EndTextGroup();
        state_.Apply(record);
    }

    /// A clip becomes a group around all that it applies to, text included, so it is kept out of the state.
    void Take(const ClipRecord& record)
    {
        EndTextGroup();
        // The exchange tells whether a clip group was open and notes whether one will be. Going
        // from one clip to another thus closes the first group before the second opens.
        if (std::exchange(clipped_, record.clip.has_value()))
            out_ += "</g>\n";
        if (const auto& clip = record.clip) {
            QPainterPath outline;
            outline.addRect(clip->left, clip->top, clip->Width(), clip->Height());
            const QByteArray use = DefineClip(out_, outline, nextId_);
            out_ += "<g" + use + ">\n";
        }
    }

    template <typename Shape>
    void Draw(const Shape& shape)
    {
        // The shape may land inside an open text group. It does not take on the text color,
        // because `SvgShapes` gives each path a fill of its own.
        RecordPainter(painter_, RecordPainter::Surface::Paper).Paint(shape, state_);
    }

    void Draw(const ImageRecord& picture)
    {
        // A null picture cannot be saved as PNG, so asking `HtmlDocument` for its id would end the
        // export with an error.
        if (picture.image.isNull())
            return;
        const QRectF box(picture.box.left, picture.box.top, picture.box.Width(), picture.box.Height());
        // Stretches the unit square over the box: one at 100, 50 that measures 200 by 80 gives
        // `200 0 0 80 100 50`.
        const QByteArray matrix = Numbers({box.width(), 0, 0, box.height(), box.x(), box.y()});
        out_ += "<use href=\"#" + pictureId_(picture.image) + "\" transform=\"matrix(" + matrix + ")\"/>\n";
    }

    void Draw(const TextOutRecord& text)
    {
        const Font& font = state_.font;
        const QRectF cell = text.Cell(font);
        if (state_.background.mode == BackgroundMode::Opaque) {
            QPainterPath outline;
            outline.addRect(cell);
            // The cell is relative to the text's origin, so it is turned first and moved
            // afterwards; the other way round it would swing about the page's origin.
            painter_.fillPath(font.Rotation().map(outline).translated(text.origin),
                              state_.background.color.ToQColor());
        }

        // Texts in a row that share font and color share one group: three of them give one `g`
        // with three `text` elements.
        if (!std::exchange(inTextGroup_, true))
            out_ += "<g" + TextStyle(font, state_.textColor) + ">\n";
        // With its length given, the text keeps its place even where the browser has only a similar font.
        const auto [x, y] = text.origin;
        out_ += "<text" + Attribute("x", x) + Attribute("y", y) + Attribute("textLength", cell.width());
        if (text.spaceExtra != 0)
            out_ += Attribute("word-spacing", text.spaceExtra);
        // Escapement counts tenths of a degree counterclockwise, while SVG turns clockwise: 900
        // becomes -90, about the text's origin.
        if (font.escapement != 0)
            out_ += " transform=\"rotate(" + Numbers({font.escapement / -10.0, x, y}) + ")\"";
        out_ += '>' + Escaped(InUnicode(text.text, font)) + "</text>\n";
    }

    void EndTextGroup()
    {
        if (std::exchange(inTextGroup_, false))
            out_ += "</g>\n";
    }

    const PictureIds& pictureId_;
    int& nextId_;
    // The order of these members matters: `shapes_` appends to `out_`, and `painter_` paints on
    // `shapes_`, so each is built after, and destroyed before, what it uses.
    QByteArray out_;
    SvgShapes shapes_;
    QPainter painter_;
    DrawingState state_;
    bool clipped_ = false;
    bool inTextGroup_ = false;
};

} // namespace

QByteArray SvgPage(const RecordedPage& page, const PictureIds& pictureId, int& nextId)
{
    const QRectF paper = PaperOf(page.geometry);
    return "<svg" + Attribute("viewBox", Numbers({paper.x(), paper.y(), paper.width(), paper.height()})) +
           " preserveAspectRatio=\"none\">\n" + PageWriter(paper, pictureId, nextId).Write(page.records) +
           "</svg>";
}

} // namespace tessaly
