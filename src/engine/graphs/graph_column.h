#pragma once

#include "engine/graphs/chart_object.h"
#include "engine/graphs/graph_expression.h"
#include "engine/graphs/graph_font.h"

#include <QString>

#include <array>
#include <vector>

namespace tessaly {

class RecordReader;
class RecordWriter;
class tsGraph;

/// What a column is made from: `{"Sales", {{text, block}}}`. Values beyond the fourth are ignored.
struct ColInfo {
    QString title;
    std::vector<GraphExpression> values = {};
};

/// One to four values for each row of a graph. A stock bar shows them as one range; every other kind draws
/// each by itself, in the fill colour of its number. Values are numbered from 1.
class tsGraphColumn : public ChartObject, public ChartOwner {
public:
    /// Takes over a column of the component, or makes a new last one, which gets the next free colour.
    tsGraphColumn(const tsGraph& graph, const ColInfo& info, ChartHandle existing = ChartHandle::None);
    ~tsGraphColumn() override;

    tsGraphFont oTitleFont;

    // Expressions

    void SetColInfo(const ColInfo& info);
    /// Any number but 1, 2 and 3 means the fourth.
    const QString& GetValueExp(int number) const;
    /// Leaves the depth as it is. False when there is no such value.
    bool SetGetValue(const GraphExpression& expression, int number);
    /// Sets the first value without a text and makes its number the depth. False when all four are set.
    bool SetNextGetValue(const GraphExpression& expression);

    /// An expression that does not compile is reported, and then gives 0.
    void InitExpressions(ExpressionScope& section);
    void ExecuteExpressions();

    // Rows

    void Fetch();
    void Zap();
    /// The values of the graph's current row, each at its own place. A date counts in days; a gap, any other
    /// type and a row that is not there give 0.
    void SetQuadValue(QuadValue& values) const;

    void ImportCfg(RecordReader& file);
    void ExportCfg(RecordWriter& file) const;

    // Properties

    QString Title() const { return Get<QString>(ColumnTitle); }
    void SetTitle(const QString& text) { Set(ColumnTitle, text); }
    /// How many of the values are drawn.
    int Depth() const { return Get<int>(ColumnDepth); }
    void SetDepth(int value) { Set(ColumnDepth, value); }
    /// Counted from 1.
    void SetPosInGraph(int position) { Set(ColumnPosInGraph, position - 1); }

    // Until they are set, all other colours are shades of the first fill colour. They hold in the straight
    // arrangement; the crossed one colours by row.

    /// Of lines and outlines.
    tessaly::Color Color() const { return Get<tessaly::Color>(ColumnColor); }
    void SetColor(tessaly::Color color) { Set(ColumnColor, color); }
    tessaly::Color ColorFill() const { return Get<tessaly::Color>(ColumnColorFill1); }
    void SetColorFill(tessaly::Color color) { Set(ColumnColorFill1, color); }
    tessaly::Color ColorFill1() const { return Get<tessaly::Color>(ColumnColorFill1); }
    void SetColorFill1(tessaly::Color color) { Set(ColumnColorFill1, color); }
    tessaly::Color ColorFill2() const { return Get<tessaly::Color>(ColumnColorFill2); }
    void SetColorFill2(tessaly::Color color) { Set(ColumnColorFill2, color); }
    tessaly::Color ColorFill3() const { return Get<tessaly::Color>(ColumnColorFill3); }
    void SetColorFill3(tessaly::Color color) { Set(ColumnColorFill3, color); }
    tessaly::Color ColorFill4() const { return Get<tessaly::Color>(ColumnColorFill4); }
    void SetColorFill4(tessaly::Color color) { Set(ColumnColorFill4, color); }
    /// Of the sides in 3-D, unless `AutoShadow` darkens the fill colour for them.
    tessaly::Color ColorFillShadow() const { return Get<tessaly::Color>(ColumnColorFillShadow); }
    void SetColorFillShadow(tessaly::Color color) { Set(ColumnColorFillShadow, color); }
    bool AutoShadow() const { return Get<bool>(ColumnAutoShadow); }
    void SetAutoShadow(bool on) { Set(ColumnAutoShadow, on); }

    // In percent of the room that a bar or ribbon has, across and in depth. `OffsetX` pulls a slice out.

    int WidthX() const { return Get<int>(ColumnWidthX); }
    void SetWidthX(int value) { Set(ColumnWidthX, value); }
    int OffsetX() const { return Get<int>(ColumnOffsetX); }
    void SetOffsetX(int value) { Set(ColumnOffsetX, value); }
    int WidthZ() const { return Get<int>(ColumnWidthZ); }
    void SetWidthZ(int value) { Set(ColumnWidthZ, value); }
    int OffsetZ() const { return Get<int>(ColumnOffsetZ); }
    void SetOffsetZ(int value) { Set(ColumnOffsetZ, value); }
    void SetPenWidth(int width) { Set(ColumnPenWidth, width); }

    GraphSymbol Symbol() const { return GraphSymbol{Get<int>(ColumnSymbol)}; }
    void SetSymbol(GraphSymbol symbol) { Set(ColumnSymbol, static_cast<int>(symbol)); }

    void SymbolSquareFilled() { SetSymbol(GraphSymbol::SquareFilled); }
    void SymbolSquare() { SetSymbol(GraphSymbol::Square); }
    void SymbolCircleFilled() { SetSymbol(GraphSymbol::CircleFilled); }
    void SymbolCircle() { SetSymbol(GraphSymbol::Circle); }
    void SymbolTriangleBottomFilled() { SetSymbol(GraphSymbol::TriangleBottomFilled); }
    void SymbolTriangleBottom() { SetSymbol(GraphSymbol::TriangleBottom); }
    void SymbolTriangleTopFilled() { SetSymbol(GraphSymbol::TriangleTopFilled); }
    void SymbolTriangleTop() { SetSymbol(GraphSymbol::TriangleTop); }
    void SymbolDiamondFilled() { SetSymbol(GraphSymbol::DiamondFilled); }
    void SymbolDiamond() { SetSymbol(GraphSymbol::Diamond); }
    void SymbolCross1() { SetSymbol(GraphSymbol::Cross1); }
    void SymbolCross2() { SetSymbol(GraphSymbol::Cross2); }
    void SymbolStar() { SetSymbol(GraphSymbol::Star); }

    bool IsSymbolSquareFilled() const { return Symbol() == GraphSymbol::SquareFilled; }
    bool IsSymbolSquare() const { return Symbol() == GraphSymbol::Square; }
    bool IsSymbolCircleFilled() const { return Symbol() == GraphSymbol::CircleFilled; }
    bool IsSymbolCircle() const { return Symbol() == GraphSymbol::Circle; }
    bool IsSymbolTriangleBottom() const { return Symbol() == GraphSymbol::TriangleBottom; }
    bool IsSymbolTriangleTopFilled() const { return Symbol() == GraphSymbol::TriangleTopFilled; }
    bool IsSymbolTriangleTop() const { return Symbol() == GraphSymbol::TriangleTop; }
    bool IsSymbolDiamondFilled() const { return Symbol() == GraphSymbol::DiamondFilled; }
    bool IsSymbolDiamond() const { return Symbol() == GraphSymbol::Diamond; }
    bool IsSymbolCross1() const { return Symbol() == GraphSymbol::Cross1; }
    bool IsSymbolCross2() const { return Symbol() == GraphSymbol::Cross2; }
    bool IsSymbolStar() const { return Symbol() == GraphSymbol::Star; }

private:
    void TakeDepthFromTexts();

    const tsGraph& oGraph;
    std::array<GraphExpression, maxColumnDepth> expressions_;
    std::vector<QuadValue> aData;
};

} // namespace tessaly
