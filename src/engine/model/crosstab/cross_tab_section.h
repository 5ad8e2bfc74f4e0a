#pragma once

#include "engine/datasources/crosstab/tally.h"
#include "engine/datasources/refusal.h"
#include "engine/model/section.h"

#include <QString>

#include <optional>

namespace tessaly {

class tsDataSourceCT;

/// Changes to the definition of a cross-tab. What is left out, or an empty block, keeps the present value.
struct CrossTabValues {
    std::optional<QString> cRowExp = {};
    Block bRowBlk = {};
    std::optional<QString> cRowPict = {};
    std::optional<QString> cColExp = {};
    Block bColBlk = {};
    std::optional<QString> cColPict = {};
    std::optional<QString> cSumExp = {};
    Block bSumBlk = {};
    std::optional<SumFunction> nSumFunction = {};
    std::optional<QString> cSumPict = {};
};

/// A section that prints its data as a matrix: a line for each value of one expression, a column for each
/// value of another, and in each cell a summary of a third. Its data source is a `tsDataSourceCT`.
///
/// Its first band, the page header or a group header, holds the headings; the second, the body, a line; and
/// the fourth, the post-body band, the totals.
class tsCrossTabSection : public tsSection {
public:
    static constexpr QLatin1String className{"tsCrossTabSection"};

    /// At the top level, and with `sizeBands` anywhere, body and post-body band are one line high.
    explicit tsCrossTabSection(ReportDocument& report, SectionBandFlags bands = SectionBandFlags::None,
                               tsSection* parent = nullptr, bool sizeBands = false);

    bool IsCrossTab() const override { return true; }

    // The definition. Its three pictures are kept by the data source.

    QString cRowExp;
    Block bRowBlk;
    QString cColExp;
    Block bColBlk;
    QString cSumExp;
    Block bSumBlk;
    SumFunction nSumFunction = SumFunction::Count;

    /// Null while it has none.
    tsDataSourceCT* CrossTabSource() const;
    /// Raises an error when there is no data source.
    void _SetValues(const CrossTabValues& values);

    // The layout of a new cross-tab. Both raise an error unless there are four bands.

    /// The height of a band for one line in the default font.
    static int tsGetSizeNeededForDefaultFont();
    /// Sizes the bands of a triggered cross-tab, once it has those of its group.
    void _InitTriggeredSizes();
    /// Stacks the bands and puts the five fields into them, sized for the definition and its pictures.
    void _InitFixedObjects();

    // Expressions

    /// Only what this section compiles itself may name "Row.Row", "Col.Col", "Sum.Sum", "Sum.Total" and
    /// "Sum.Tag"; they are not listed otherwise.
    FieldList Fields() override;
    Block ExpBlk(const QString& text) override;
    /// An expression of the definition that is blank, or does not compile and is reported, gives NIL. A line
    /// or column expression that does not compile keeps runs from starting.
    void InitExpressions() override;
    void ExecuteExpressions() override;
    bool PrepareData(bool quick) override;
    void NewRun() override;
    bool CheckForRun() override;

    // Printing

    /// Measuring leaves the totals alone.
    bool BandWillFit(const tsBand& band) final;

    // The report file

    QString ClassName() const override { return className; }
    void ExportCfg(RecordWriter& file) const override;
    void ImportCfg(const ReadContext& context) override;

protected:
    TextId KindName() const override;
    /// The test itself, which `BandWillFit` runs with the summing switched off.
    virtual bool HasRoomFor(const tsBand& band) { return tsSection::BandWillFit(band); }

private:
    tsDataSourceCT& RequiredSource() const;
    void RequireFourBands() const;
    void HandDefinitionToSource();
    Block CompileDefinition(const QString& text, const Block& current, TextId complaint,
                            Refusal* refusal = nullptr);

    bool lPseudoFields = false;
    Refusal rowRefusal_;
    Refusal columnRefusal_;
};

/// Registers the cross-tab sections, their data source and their fields.
void RegisterCrossTabs();

} // namespace tessaly
