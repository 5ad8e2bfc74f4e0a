#pragma once

#include "engine/drawobjects/rectangle.h"

namespace tessaly {

/// The ellipse inside its box. It is outlined with the left side's pen even when that has no thickness.
class tsEllipse : public tsRectangle {
public:
    using tsRectangle::tsRectangle;

    DrawObjectType ObjType() const override;
    std::unique_ptr<tsRectangle> Clone() const override;

protected:
    StateCodes States() const override;
    void Draw(const PrintContext& context) override;
    void PaintBody(DeviceContext& context, const PaintOptions& options) const override;
};

} // namespace tessaly
