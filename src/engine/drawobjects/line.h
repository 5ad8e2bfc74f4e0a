#pragma once

#include "engine/drawobjects/rectangle.h"

namespace tessaly {

/// A stroke of the left side's pen from `Origin` to `EndPoint`. The signs of the extent are its direction.
class tsLine : public tsRectangle {
public:
    using tsRectangle::tsRectangle;

    DrawObjectType ObjType() const override;
    std::unique_ptr<tsRectangle> Clone() const override;

    void PrintInit() override;

    std::vector<ObjectProperty> Properties() const override;
    std::vector<ObjectAttribute> Attributes() const override;

    void _SetBorder(const BorderSettings&) override {}
    void _SetPosition(const PositionSettings& settings) override;
    void _SetLineStyle(const LineSettings& settings) override;

    int ArrowStyle = 0; ///< Neither stored nor drawn.

protected:
    StateCodes States() const override;
    void Draw(const PrintContext& context) override;
    void PaintBody(DeviceContext& context, const PaintOptions& options) const override;
    std::vector<Handle> Handles() const override;
    std::vector<QPoint> PaintedHandles() const override;
};

} // namespace tessaly
