#pragma once

#include "engine/graphs/chart_object.h"
#include "engine/graphs/graph_expression.h"
#include "engine/graphs/graph_font.h"

#include <QString>
#include <QStringList>

namespace tessaly {

class RecordReader;
class RecordWriter;
class tsGraph;

/// The axis of the categories, and the labels of the rows, wherever the arrangement puts those.
class tsGraphAxisX : public ChartObject, public ChartOwner {
public:
    explicit tsGraphAxisX(const tsGraph& graph);
    ~tsGraphAxisX() override;

    tsGraphFont oTitleFont;
    tsGraphFont oHeaderFont;
    tsGraphFont oLabelFont;

    QString cGetLabel;
    Block bGetLabel;
    void SetAxisInfo(const GraphExpression& label);

    tessaly::Color Color() const { return Get<tessaly::Color>(AxisXColor); }
    void SetColor(tessaly::Color color) { Set(AxisXColor, color); }
    /// The header stands at the end of the axis, the title along its middle.
    QString Header() const { return Get<QString>(AxisXHeader); }
    void SetHeader(const QString& text) { Set(AxisXHeader, text); }
    QString Title() const { return Get<QString>(AxisXTitle); }
    void SetTitle(const QString& text) { Set(AxisXTitle, text); }
    /// Every nth category is labelled, or fewer where the labels would collide.
    int LabelEvery() const { return Get<int>(AxisXLabelEvery); }
    void SetLabelEvery(int value) { Set(AxisXLabelEvery, value); }

    /// An expression that does not compile is reported, and the rows then have no labels.
    void InitExpressions(ExpressionScope& section);
    void ExecuteExpressions();
    void Fetch();
    void Zap();
    /// That of the graph's current row; empty when there is no such row.
    QString Label() const;

    void ImportCfg(RecordReader& file);
    void ExportCfg(RecordWriter& file) const;

private:
    const tsGraph& oGraph;
    QStringList aLabels;
};

} // namespace tessaly
