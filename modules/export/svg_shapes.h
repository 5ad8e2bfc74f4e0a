#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QSize>

namespace tessaly {

/// A paint device that appends the paths painted on it to `out` as SVG elements. Going through it, the shapes
/// of a page follow the very rules that they do on paper. It takes no text and no pictures, and no
/// transformation.
class SvgShapes : public QPaintDevice, QPaintEngine {
public:
    /// `nextId` numbers the elements that others refer to, throughout the file.
    SvgShapes(QByteArray& out, QSize size, int& nextId);

    QPaintEngine* paintEngine() const override;

private:
    int metric(PaintDeviceMetric metric) const override;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    using QPaintEngine::drawLines;
    void drawLines(const QLineF* lines, int count) override;
    void drawPath(const QPainterPath& path) override;

    void Write(const QPainterPath& path, const QBrush& brush);

    QByteArray& out_;
    QSize size_;
    int& nextId_;
};

/// Appends a clip path of that outline, and answers the attribute by which an element uses it.
QByteArray DefineClip(QByteArray& out, const QPainterPath& outline, int& nextId);

} // namespace tessaly
