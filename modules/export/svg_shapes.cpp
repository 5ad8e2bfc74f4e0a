/*
 * Writes painted lines and paths as SVG `path` elements. One object serves as both paint device
 * and paint engine: `metric` answers Qt's questions about size and resolution, and Qt then hands
 * the shapes to `drawLines` and `drawPath`. Both end in `Write`, which asks the active painter for
 * its pen and clip instead of tracking state changes.
 */
#include "svg_shapes.h"

#include "markup.h"

#include <QPainter>
#include <QPainterPath>

#include <span>

namespace tessaly {
namespace {

using namespace markup;

QByteArray PathData(const QPainterPath& path)
{
    QByteArray data;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        // A curve is stored as three elements, of which the last two are mere points and get a
        // blank: `C1 2 3 4 5 6`. A line from 0, 0 to 10, 5 gives `M0 0L10 5`.
        data += element.isMoveTo() ? 'M' : element.isLineTo() ? 'L' : element.isCurveTo() ? 'C' : ' ';
        data += Number(element.x) + ' ' + Number(element.y);
    }
    // Only a path that is said to be closed gets a corner where it starts.
    if (path.elementCount() > 2 && path.currentPosition() == QPointF(path.elementAt(0)))
        data += 'Z';
    return Attribute("d", data);
}

QByteArray Stroke(const QPen& pen)
{
    // Without a `stroke` attribute SVG draws no outline.
    if (pen.style() == Qt::NoPen)
        return {};
    QByteArray stroke = Attribute("stroke", pen.color()) + Attribute("stroke-width", pen.widthF());
    if (pen.joinStyle() == Qt::RoundJoin)
        stroke += Attribute("stroke-linejoin", QByteArray("round"));
    if (pen.style() != Qt::SolidLine) {
        QByteArrayList dashes;
        // Qt measures dashes in pen widths and SVG in user units, so a pattern of 4 and 2 with a
        // pen of width 3 becomes `12 6`.
        for (const double dash : pen.dashPattern())
            dashes << Number(dash * pen.widthF());
        stroke += Attribute("stroke-dasharray", dashes.join(' '));
    }
    return stroke;
}

} // namespace

QByteArray DefineClip(QByteArray& out, const QPainterPath& outline, int& nextId)
{
    const QByteArray id = 'c' + QByteArray::number(nextId++);
    out += "<clipPath" + Attribute("id", id) + "><path" + PathData(outline) + "/></clipPath>\n";
    return Attribute("clip-path", QByteArray("url(#" + id + ')'));
}

SvgShapes::SvgShapes(QByteArray& out, QSize size, int& nextId)
    : QPaintEngine(AllFeatures), out_(out), size_(size), nextId_(nextId)
{
}

QPaintEngine* SvgShapes::paintEngine() const
{
    // Qt asks for the engine through a const function but paints with it, and here the device is
    // its own engine.
    return const_cast<SvgShapes*>(this);
}

int SvgShapes::metric(PaintDeviceMetric metric) const
{
    constexpr int dotsPerInch = 96;
    switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    case PdmDpiX:
    case PdmDpiY: return dotsPerInch;
    case PdmDevicePixelRatio: return 1;
    default: return QPaintDevice::metric(metric);
    }
}

void SvgShapes::drawLines(const QLineF* lines, int count)
{
    QPainterPath path;
    for (const QLineF& line : std::span(lines, count)) {
        path.moveTo(line.p1());
        path.lineTo(line.p2());
    }
    // SVG fills a path with black unless told otherwise, so lines ask for no brush.
    Write(path, Qt::NoBrush);
}

void SvgShapes::drawPath(const QPainterPath& path)
{
    Write(path, painter()->brush());
}

void SvgShapes::Write(const QPainterPath& path, const QBrush& brush)
{
    // `DefineClip` appends an element of its own to `out_`, so it has to run before the path's
    // element is begun.
    const QByteArray clip = painter()->hasClipping() ? DefineClip(out_, painter()->clipPath(), nextId_) : "";
    const QByteArray fill = brush.style() == Qt::NoBrush ? Attribute("fill", QByteArray("none"))
                                                         : Attribute("fill", brush.color());
    out_ += "<path" + PathData(path) + fill + Stroke(painter()->pen()) + clip + "/>\n";
}

} // namespace tessaly
