#pragma once

#include "engine/graphs/chart_object.h"
#include "engine/graphs/graph_font.h"

#include <QString>

namespace tessaly {

class RecordReader;
class RecordWriter;

/// An axis of values. All columns are drawn to the left one. The right one is a second ruler beside them,
/// which shows once it has a title, a header or a scale of its own.
class tsGraphAxisY : public ChartObject, public ChartOwner {
public:
    /// `side` is `GraphAxisYLeft` or `GraphAxisYRight`.
    tsGraphAxisY(ChartHandle graph, ChartPropertyId side);
    ~tsGraphAxisY() override;

    tsGraphFont oTitleFont;
    tsGraphFont oHeaderFont;
    tsGraphFont oLabelFont;

    QString cPicture; ///< Of the labels; only the left axis's is stored.
    /// The value in that picture, or plain with the decimals that it has; without outer blanks.
    QString Format(double value) const;

    tessaly::Color Color() const { return Get<tessaly::Color>(AxisYColor); }
    void SetColor(tessaly::Color color) { Set(AxisYColor, color); }
    QString Header() const { return Get<QString>(AxisYHeader); }
    void SetHeader(const QString& text) { Set(AxisYHeader, text); }
    QString Title() const { return Get<QString>(AxisYTitle); }
    void SetTitle(const QString& text) { Set(AxisYTitle, text); }

    // While scale or steps are automatic, they read as they were last drawn. Settings that make no sense are
    // kept, but drawn as if automatic.

    bool AutoSize() const { return Get<bool>(AxisYAutoSize); }
    void SetAutoSize(bool on) { Set(AxisYAutoSize, on); }
    double Min() const { return Get<double>(AxisYMin); }
    void SetMin(double value) { Set(AxisYMin, value); }
    double Max() const { return Get<double>(AxisYMax); }
    void SetMax(double value) { Set(AxisYMax, value); }
    /// Where the bars of a fixed scale start.
    double Base() const { return Get<double>(AxisYBase); }
    void SetBase(double value) { Set(AxisYBase, value); }

    bool AutoStep() const { return Get<bool>(AxisYAutoStep); }
    void SetAutoStep(bool on) { Set(AxisYAutoStep, on); }
    double StepMajor() const { return Get<double>(AxisYStepMajor); }
    void SetStepMajor(double value) { Set(AxisYStepMajor, value); }
    tessaly::Color StepMajorColor() const { return Get<tessaly::Color>(AxisYStepMajorColor); }
    void SetStepMajorColor(tessaly::Color color) { Set(AxisYStepMajorColor, color); }
    double StepMinor() const { return Get<double>(AxisYStepMinor); }
    void SetStepMinor(double value) { Set(AxisYStepMinor, value); }
    tessaly::Color StepMinorColor() const { return Get<tessaly::Color>(AxisYStepMinorColor); }
    void SetStepMinorColor(tessaly::Color color) { Set(AxisYStepMinorColor, color); }

    void ImportCfg(RecordReader& file);
    void ExportCfg(RecordWriter& file) const;
};

} // namespace tessaly
