#pragma once

#include "engine/drawobjects/rectangle.h"
#include "engine/graphs/graph_axis_x.h"
#include "engine/graphs/graph_axis_y.h"
#include "engine/graphs/graph_column.h"
#include "engine/graphs/graph_font.h"
#include "engine/graphs/graph_legend.h"
#include "engine/graphs/graph_properties.h"

#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

class tsBaseSection;

/// A rectangle in which the charting component draws the rows that the graph has collected: one for each
/// record of its own data section or, without one, that of the record its band is printed for.
/// Between runs it holds one row, for the designer to show. Its clone is a plain rectangle.
class tsGraph : public tsRectangle, public GraphProperties, public ChartOwner {
public:
    /// Loads the charting component if need be. Without it the graph is only an empty frame.
    explicit tsGraph(QPoint origin = {}, QSize size = {0, 0});
    ~tsGraph() override;

    // None of these is ever null, but reading the graph's record replaces them.

    std::unique_ptr<tsGraphAxisX> oAxisX;
    std::unique_ptr<tsGraphAxisY> oAxisYLeft;
    std::unique_ptr<tsGraphAxisY> oAxisYRight;
    std::unique_ptr<tsGraphLegend> oLegend;
    std::unique_ptr<tsGraphFont> oTitleFont;

    bool lInDesign = false; ///< The wizard is at work, and the component's errors are not shown.

    DrawObjectType ObjType() const override { return DrawObjectType::Graph; }

    // Columns. Positions count from 1, and a wrong one raises an error.

    const std::vector<std::unique_ptr<tsGraphColumn>>& Columns() const { return aCols; }
    tsGraphColumn& AddColumn(const ColInfo& info);
    tsGraphColumn& InsertColumn(const ColInfo& info, int position);
    void DeleteColumn(int position);
    /// The X axis's labels take the first column's title font, and all columns the labels' font.
    void SwapXAxisAndColFonts();

    // Data and expressions

    /// The graph's own data section; null when it takes its row from the section that holds it.
    tsBaseSection* Section() const { return oSection.get(); }
    tsDataSource* OwnDataSource() const override;
    /// Destroys the present one and takes another, whose tables are open, or none. `InitExpressions` must
    /// follow.
    void SetSection(std::unique_ptr<tsBaseSection> section);

    /// Compiles the print-when condition in `section`, which holds the graph, and the rest in the own section
    /// if there is one, which is connected the first time and prepared quickly. Then collects one row.
    bool InitExpressions(ExpressionScope& section) override;
    /// Compiles the columns and the label in exactly that section, and collects one row from it.
    void SampleFrom(ExpressionScope& section);
    void ExecuteExpressions() override;

    // Rows

    /// Adds a row from the present values of the expressions.
    void Fetch();
    /// Drops all rows.
    void Zap();
    int LastRec() const { return nLastRec; }
    /// The current row, counted from 1. Without rows it is 0 or 1.
    int RecNo() const { return nRecord; }
    void GoTop();
    void GoBottom();
    /// Stops at the first and last row, and answers how far it has moved.
    int Skip(int rows);

    // Output

    /// Draws the rows into the box and leaves the context's state as it was. False without the component.
    bool Display(DeviceContext& context, const Edges& box) const;
    /// Draws as `Display` does, but leaves the chart with the settings that the report stores, not with the
    /// box and the scale that the drawing chose: what a run or the design view shows is never saved.
    bool DisplayAsStored(DeviceContext& context, const Edges& box) const;

    /// What a drawing writes into the chart besides the picture: the device context, the box, the counts,
    /// and the scale that it chose for an automatic axis. None of it is the user's.
    class DrawnSettings {
    public:
        explicit DrawnSettings(const tsGraph& graph);
        /// Puts back what the chart held when this was taken. The scale goes back only on an axis that is
        /// the same and still automatic: one that the user has fixed keeps the values on view.
        void Restore() const;

    private:
        struct Kept {
            ChartPropertyId side; ///< the graph's own property, or the axis that holds it
            ChartPropertyId property;
            ChartValue value;
            ChartHandle object;
            std::optional<ChartPropertyId> automaticWhen;
        };
        const tsGraph& graph_;
        ChartHandle handle_;
        std::vector<Kept> kept_;
    };
    void PrintEnd() override;

    // The designer

    /// A graph can be deleted, but cannot go through the clipboard.
    bool CanPerformEditAction(std::optional<EditActionCode> action = {}) const override;
    std::vector<ObjectProperty> Properties() const override;

    // The report file

    /// False when the stored settings are damaged; the whole record has been read all the same.
    bool ImportCfg(const ReadContext& context) override;
    void ExportCfg(RecordWriter& file) const override;

protected:
    /// Collects the rows and prints the frame and the chart.
    void Draw(const PrintContext& context) override;
    void PaintBody(DeviceContext& context, const PaintOptions& options) const override;

private:
    void InitLLGraph(ChartHandle graph);
    void DestroyLLGraph();
    ChartHandle GetLLColumn(int position) const;
    void ImportColumns(RecordReader& file);
    void PrepareOwnSection();
    void CollectRows();

    std::vector<std::unique_ptr<tsGraphColumn>> aCols;
    int nRecord = 1;
    int nLastRec = 0;
    std::unique_ptr<tsBaseSection> oSection;
    bool sectionConnected_ = false;
};

/// Makes graphs known to the factory of draw objects.
void RegisterGraphs();

} // namespace tessaly
