#pragma once

#include "engine/graphs/chart_object.h"

#include <QString>

namespace tessaly {

/// The settings of a graph as a whole. A new one has flat, filled bars.
class GraphProperties : public ChartObject {
public:
    QString Title() const { return Get<QString>(GraphTitle); }
    void SetTitle(const QString& text) { Set(GraphTitle, text); }
    /// Behind pies, which have no walls. White lets the object's own background through.
    Color ColorBack() const { return Get<Color>(GraphColorBack); }
    void SetColorBack(Color color) { Set(GraphColorBack, color); }
    bool DisplayValues() const { return Get<bool>(GraphDisplayValues); }
    void SetDisplayValues(bool on) { Set(GraphDisplayValues, on); }
    bool EffectFilled() const { return Get<bool>(GraphEffectFilled); }
    void SetEffectFilled(bool on) { Set(GraphEffectFilled, on); }
    /// Turns the arrangement over.
    bool SkipperRotate() const { return Get<bool>(GraphSkipperRotate); }
    void SetSkipperRotate(bool on) { Set(GraphSkipperRotate, on); }
    /// Whether the columns are the categories and the rows the series.
    bool IsCrossed() const { return tessaly::IsCrossed(Type(), SkipperRotate()); }

    bool Effect3d() const { return Get<bool>(GraphEffect3d); }
    /// Also sets the angle, the depth and the three walls' own effect.
    void SetEffect3d(bool on);

    /// The plot's height in percent of its width, unless it is automatic and fills the box.
    int RatioYToX() const { return Get<int>(GraphRatioYToX); }
    void SetRatioYToX(int value) { Set(GraphRatioYToX, value); }
    bool RatioAutoYToX() const { return Get<bool>(GraphRatioAutoYToX); }
    void SetRatioAutoYToX(bool on) { Set(GraphRatioAutoYToX, on); }
    /// The direction of the depth, in degrees from the X axis.
    int AngleZToX() const { return Get<int>(GraphAngleZToX); }
    void SetAngleZToX(int value) { Set(GraphAngleZToX, value); }
    /// The depth in percent of a category's width.
    int RatioZToX() const { return Get<int>(GraphRatioZToX); }
    void SetRatioZToX(int value) { Set(GraphRatioZToX, value); }

    // The back wall. A wall's own 3-D effect gives it thickness.

    Color SideXYColorFill() const { return Get<Color>(GraphSideXYColorFill); }
    void SetSideXYColorFill(Color color) { Set(GraphSideXYColorFill, color); }
    bool SideXYEffect3d() const { return Get<bool>(GraphSideXYEffect3d); }
    void SetSideXYEffect3d(bool on) { Set(GraphSideXYEffect3d, on); }
    bool SideXYGrid() const { return Get<bool>(GraphSideXYGrid); }
    void SetSideXYGrid(bool on) { Set(GraphSideXYGrid, on); }
    bool SideXYTransparent() const { return Get<bool>(GraphSideXYTransparent); }
    void SetSideXYTransparent(bool on) { Set(GraphSideXYTransparent, on); }

    // The left wall

    Color SideZYColorFill() const { return Get<Color>(GraphSideZYColorFill); }
    void SetSideZYColorFill(Color color) { Set(GraphSideZYColorFill, color); }
    bool SideZYEffect3d() const { return Get<bool>(GraphSideZYEffect3d); }
    void SetSideZYEffect3d(bool on) { Set(GraphSideZYEffect3d, on); }
    bool SideZYGrid() const { return Get<bool>(GraphSideZYGrid); }
    void SetSideZYGrid(bool on) { Set(GraphSideZYGrid, on); }
    bool SideZYTransparent() const { return Get<bool>(GraphSideZYTransparent); }
    void SetSideZYTransparent(bool on) { Set(GraphSideZYTransparent, on); }

    // The floor

    Color SideZXColorFill() const { return Get<Color>(GraphSideZXColorFill); }
    void SetSideZXColorFill(Color color) { Set(GraphSideZXColorFill, color); }
    bool SideZXEffect3d() const { return Get<bool>(GraphSideZXEffect3d); }
    void SetSideZXEffect3d(bool on) { Set(GraphSideZXEffect3d, on); }
    bool SideZXGrid() const { return Get<bool>(GraphSideZXGrid); }
    void SetSideZXGrid(bool on) { Set(GraphSideZXGrid, on); }
    bool SideZXTransparent() const { return Get<bool>(GraphSideZXTransparent); }
    void SetSideZXTransparent(bool on) { Set(GraphSideZXTransparent, on); }

    GraphType Type() const { return GraphType{Get<int>(GraphKind)}; }
    void SetType(GraphType type) { Set(GraphKind, static_cast<int>(type)); }

    void TypeBar() { SetType(GraphType::Bar); }
    void TypeBarStock() { SetType(GraphType::BarStock); }
    void TypeLine() { SetType(GraphType::Line); }
    void TypeStacked() { SetType(GraphType::Stacked); }
    void TypeStackedPercent() { SetType(GraphType::StackedPercent); }
    void TypePie() { SetType(GraphType::Pie); }
    void TypeBarHorizontal() { SetType(GraphType::BarHorizontal); }
    void TypeBarStockHorizontal() { SetType(GraphType::BarStockHorizontal); }
    void TypeResetAll() { SetType(GraphType::ResetAll); }

    bool IsTypeBar() const { return Type() == GraphType::Bar; }
    bool IsTypeBarStock() const { return Type() == GraphType::BarStock; }
    bool IsTypeLine() const { return Type() == GraphType::Line; }
    bool IsTypeStacked() const { return Type() == GraphType::Stacked; }
    bool IsTypeStackedPercent() const { return Type() == GraphType::StackedPercent; }
    bool IsTypePie() const { return Type() == GraphType::Pie; }
    bool IsTypeBarHorizontal() const { return Type() == GraphType::BarHorizontal; }
    bool IsTypeBarStockHorizontal() const { return Type() == GraphType::BarStockHorizontal; }

protected:
    GraphProperties() = default;
    ~GraphProperties() = default;
};

} // namespace tessaly
