#pragma once

#include <QString>

class QPainter;
class QRect;

namespace tessaly {

class tsBand;

/// The caption strip below a band. The canvas paints it and hands it its clicks.
class tsBandControl {
public:
    explicit tsBandControl(const tsBand& band) : oBand(band) {}

    /// The band's height in the report's unit, a tab, and its caption.
    QString Caption() const;

    void PaintBackground(QPainter& painter, const QRect& strip) const;

private:
    const tsBand& oBand;
};

} // namespace tessaly
