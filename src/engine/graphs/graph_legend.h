/*
 * Gives typed access to the legend of a chart. Getters read the chart object and setters write to
 * it at once, so the class declares no fields of its own that could fall out of step. The
 * placement helpers all go through `Position` and `SetPosition`, which convert between the
 * enumeration and the component's integer.
 */
#pragma once

#include "engine/graphs/chart_object.h"

namespace tessaly {

/// The key to a graph's series. Its entries are set in the fonts of the columns or rows that they name.
class tsGraphLegend : public ChartObject, public ChartOwner {
public:
    explicit tsGraphLegend(ChartHandle graph);
    ~tsGraphLegend() override;

    bool Visible() const { return Get<bool>(LegendVisible); }
    void SetVisible(bool on) { Set(LegendVisible, on); }
    Color ColorOutLine() const { return Get<Color>(LegendColorOutLine); }
    void SetColorOutLine(Color color) { Set(LegendColorOutLine, color); }
    Color ColorBack() const { return Get<Color>(LegendColorBack); }
    void SetColorBack(Color color) { Set(LegendColorBack, color); }

    // The cast does not check the number: one that matches no enumerator makes all five `IsOn`
    // tests false.
    LegendPosition Position() const { return LegendPosition{Get<int>(LegendPlace)}; }
    void SetPosition(LegendPosition position) { Set(LegendPlace, static_cast<int>(position)); }

    void OnLeft() { SetPosition(LegendPosition::Left); }
    void OnTop() { SetPosition(LegendPosition::Top); }
    void OnRight() { SetPosition(LegendPosition::Right); }
    void OnBottom() { SetPosition(LegendPosition::Bottom); }
    void OnBest() { SetPosition(LegendPosition::Best); }

    bool IsOnLeft() const { return Position() == LegendPosition::Left; }
    bool IsOnTop() const { return Position() == LegendPosition::Top; }
    bool IsOnRight() const { return Position() == LegendPosition::Right; }
    bool IsOnBottom() const { return Position() == LegendPosition::Bottom; }
    bool IsOnBest() const { return Position() == LegendPosition::Best; }
};

} // namespace tessaly
