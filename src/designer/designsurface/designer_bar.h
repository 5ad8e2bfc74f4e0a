#pragma once

#include "ui/controls/pop_up_menu.h"

#include <QColor>
#include <QWidget>

#include <vector>

namespace tessaly {

class DesignerContext;
class ReportDocument;

/// A mark on the scale of the ruler or the band bar.
struct ScaleTick {
    int offset; ///< In pixels from the scale's zero.
    int length;
    int wholeUnits; ///< -1 for a tick between two whole units.
};

/// The ticks at every quarter unit, from zero to below `extent`.
std::vector<ScaleTick> ScaleTicks(int pixelsPerUnit, int extent);

/// What the three bars around the canvas share. They keep nothing of the report, and read it when they paint.
class DesignerBar : public QWidget {
public:
    static constexpr int thickness = 20;
    static constexpr QColor faceColor{192, 192, 192};
    static constexpr QColor shadeColor{128, 128, 128};

protected:
    DesignerBar(DesignerContext& window, QWidget* parent);

    DesignerContext& Window() const { return window_; }
    ReportDocument& Report() const;

    /// The popup entries that switch between centimetres and inches.
    std::vector<PopUpItem> UnitItems() const;

    /// Shows an error that a handler raises.
    bool event(QEvent* event) override;

private:
    DesignerContext& window_;
};

} // namespace tessaly
