/*
 * Builds a report section and keeps its place in the report, its page set-up, its bands and its
 * compiled expressions in step. Construction settles the page first and then makes the bands,
 * whose background is sized from the paper. Later page changes pass down through `aSections`, and
 * so does compiling, while executing expressions and the checks before a run stay with the
 * section's own bands, groups and data sources. The section's number is looked up in the report's
 * list on each call, so it follows any reordering there.
 */
#include "engine/model/section.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/rdd_table.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/model/band.h"
#include "engine/model/conditions.h"
#include "engine/model/embedded_section_obj.h"
#include "engine/model/fixed_names.h"
#include "engine/model/report_document.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/model.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>
#include <iterator>

namespace tessaly {
namespace {

// True when the two share a bit. `Triggered` is 2 | 4 = 6, so it includes `Body` (6 & 2 = 2) but
// not `PageBands` (6 & 1 = 0).
constexpr bool Includes(SectionBandFlags flags, SectionBandFlags flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

} // namespace

// The page set-up has to come before the bands, because `AddBackgroundBand` reads `nPaperLength`.
tsSection::tsSection(ReportDocument& report, SectionBandFlags bands, tsSection* parent)
    : tsBaseSection(report, parent), bPrintWhen(AlwaysTrue()), cColLabelName(STANDARD_REPORT())
{
    TakeInitialPageSetUp();
    AddInitialBands(bands);
}

tsSection::~tsSection()
{
    oTsReport.Unlist(*this);
    // The sections inside this one must go while their parent is still whole.
    oBkgndBand.reset();
    aBands.clear();
    aSections.clear();
}

// Climbs the chain of parents, so a section does not count as its own descendant.
bool tsSection::IsDescendantOf(const tsSection& ancestor) const
{
    return oParSection && (oParSection == &ancestor || oParSection->IsDescendantOf(ancestor));
}

int tsSection::SectionNo() const
{
    const auto& sections = oTsReport.Sections();
    const auto found = std::ranges::find(sections, this);
    return found == sections.end() ? 0 : static_cast<int>(found - sections.begin()) + 1;
}

// Asking the last triggered section is enough, given that the list holds them in order behind
// their parent. If section 2 triggers 3 and 4, then 4 triggers nothing and answers 5.
int tsSection::SectionNoBehind() const
{
    return aSections.empty() ? SectionNo() + 1 : aSections.back()->SectionNoBehind();
}

QString tsSection::AbstractName() const
{
    return QString("§ %1: %2").arg(SectionNo()).arg(tsLangString(KindName()));
}

TextId tsSection::KindName() const
{
    if (IsTopLevel())
        return nColCount > 0 ? Text::LabelSectionKind : Text::PlainSectionKind;
    return nColCount > 0 ? Text::TriggeredLabelKind : Text::TriggeredSectionKind;
}

void tsSection::TakeInitialPageSetUp()
{
    if (oParSection) {
        // The section under construction is not in the list yet, so the last top-level section
        // found here is another one.
        InheritPageSetUp(*oParSection);
    } else if (const tsSection* last = oTsReport.LastTopLevelSection()) {
        InheritPageSetUp(*last);
    } else {
        aMargins.fill(1);
        TakePaperFrom(*oTsReport.oPrinter);
    }
}

// Overwrites the set-up at every depth, even where a triggered section has page bands of its own;
// `PageSetUpChanged` spares those.
void tsSection::InheritPageSetUp(const tsSection& source)
{
    CopyPageSetUp(source);
    FitBackgroundToPage();
    for (const auto& child : aSections)
        child->InheritPageSetUp(source);
}

void tsSection::FitBackgroundToPage()
{
    // There is no background band yet while the constructor inherits a set-up, nor in a section
    // made with `SectionBandFlags::None`.
    if (oBkgndBand)
        CalcBandPosition();
}

void tsSection::PageSetUpChanged()
{
    FitBackgroundToPage();
    for (const auto& child : aSections) {
        // A section that is passed over here also shields all that it triggers, since the
        // recursion goes no further down that branch.
        if (!child->lHdrFtrBands) {
            child->CopyPageSetUp(*this);
            child->PageSetUpChanged();
        }
    }
}

void tsSection::CopyPageSetUp(const tsSection& source)
{
    aMargins = source.aMargins;
    nPaperSize = source.nPaperSize;
    nPaperBin = source.nPaperBin;
    nPaperLength = source.nPaperLength;
    nPaperWidth = source.nPaperWidth;
    lLandscape = source.lLandscape;
}

void tsSection::TakePaperFrom(const PrinterSettings& printer)
{
    nPaperSize = printer.PaperSize();
    nPaperBin = printer.DefaultPaperSource();
    nPaperLength = printer.PaperLengthInches();
    nPaperWidth = printer.PaperWidthInches();
    lLandscape = printer.LandScape();
}

void tsSection::EmbedIn(tsEmbeddedSectionObj& frame)
{
    oOwnerObj = &frame;
    aMargins.fill(0);
    FitPageToFrame();
}

void tsSection::FitPageToFrame()
{
    if (!oOwnerObj)
        return;
    // The division is done in `double` to keep fractions of an inch: 144 pixels at 96 to the inch
    // give 1.5.
    nPaperLength = static_cast<double>(oOwnerObj->AbsHeight()) / oTsReport.nVPixelsPerInch;
    nPaperWidth = static_cast<double>(oOwnerObj->AbsWidth()) / oTsReport.nHPixelsPerInch;
}

bool tsSection::FixedLabelSection() const
{
    return cColLabelName != STANDARD_REPORT() && cColLabelName != USERDEFINED_REPORT();
}

void tsSection::AddInitialBands(SectionBandFlags bands)
{
    if (bands == SectionBandFlags::None)
        return;
    AddBackgroundBand();
    // Set from the flags before the bands exist; `PageSetUpChanged` later relies on it to tell
    // which sections keep their own page.
    lHdrFtrBands = Includes(bands, SectionBandFlags::PageBands);
    if (lHdrFtrBands) {
        AddBand(BandType::PageHeader, DefaultBandHeight());
        AddBand(BandType::PageFooter, DefaultBandHeight());
    }
    if (Includes(bands, SectionBandFlags::Body))
        AddBand(BandType::Body, DefaultBandHeight());
    // The band after the body starts with no height, so it takes no room until it is given some.
    if (Includes(bands, SectionBandFlags::PostBody))
        AddBand(BandType::PostBody, 0);
}

tsBand& tsSection::AddBand(BandType type, int height, const QString& caption)
{
    // Looks for the first band of a greater type, so a new band goes behind those of its own type
    // and `aBands` stays sorted. With types 1, 3, 3, 5, another 3 lands just before the 5.
    const auto next =
        std::ranges::find_if(aBands, [type](const auto& band) { return band->nBandType > type; });
    // A standard caption wins over the one passed in, which counts only for types that have none.
    auto band = std::make_unique<tsBand>(*this, type, StandardCaption(type).value_or(caption), height);
    return **aBands.insert(next, std::move(band));
}

void tsSection::AddBackgroundBand()
{
    oBkgndBand =
        std::make_unique<tsBand>(*this, BandType::Background, tsLangString(Text::BackgroundBandCaption),
                                 oTsReport.VPixels(nPaperLength));
}

std::span<const std::unique_ptr<tsBand>> tsSection::Bands() const
{
    // The single pointer is presented as an array of one, or of none without a background. Either
    // result is a view into the section: adding or removing bands makes it invalid.
    if (oTsReport.lBkgndMode)
        return {&oBkgndBand, oBkgndBand ? 1u : 0u};
    return aBands;
}

tsBand* tsSection::GetForegroundBandFromType(BandType type) const
{
    // Where several bands share the type, this finds the first of them.
    const auto found = std::ranges::find(aBands, type, &tsBand::nBandType);
    return found == aBands.end() ? nullptr : found->get();
}

std::vector<ExpressionVariable*> tsSection::Variables()
{
    std::vector<ExpressionVariable*> variables = tsBaseSection::Variables();
    for (const auto& child : aSections)
        std::ranges::copy(child->Variables(), std::back_inserter(variables));
    return variables;
}

std::vector<ExpressionVariable*> tsSection::VariablesOfOthers() const
{
    std::vector<ExpressionVariable*> variables;
    for (tsSection* section : oTsReport.Sections())
        if (section != this)
            AddOwnVariables(*section, variables);
    return variables;
}

void tsSection::InitExpressions()
{
    // The report compiles the data and variables of a triggered section ahead of its ancestors.
    if (!IsTriggered() || !oTsReport.validating_)
        tsBaseSection::InitExpressions();
    // Both the background and `aBands` are compiled whatever the editing mode, so `Bands()` would
    // not do here.
    if (oBkgndBand)
        oBkgndBand->InitExpressions();
    for (const auto& band : aBands)
        band->InitExpressions();
    for (tsGroup& group : aGroups)
        group.InitExpressions(*this);
    for (const auto& child : aSections)
        child->InitExpressions();

    SetTessalyState(Text::CompilingSection);
    CompilePrintWhen();
    if (oParSection)
        CompileTrigger();
}

void tsSection::CompilePrintWhen()
{
    bPrintWhen = IsBlankText(cPrintWhen) ? AlwaysTrue() : ExpBlk(cPrintWhen);
    // A failure is reported, but the block is left as it came out, so callers cannot count on a
    // logical result.
    if (!IsCondition(bPrintWhen))
        ShowExpressionError(Text::BadPrintWhen, cPrintWhen);
}

void tsSection::CompileTrigger()
{
    // Compiled by the parent, since the trigger is watched over the parent's rows. Unlike the
    // print condition it may give any type of value; only a missing block is an error.
    bTriggerBlk = IsBlankText(cTriggerExp) ? AlwaysTrue() : oParSection->ExpBlk(cTriggerExp);
    if (!bTriggerBlk)
        ShowExpressionError(Text::BadTrigger, cTriggerExp);
}

// Does not go on into `aSections`, unlike `InitExpressions`.
void tsSection::ExecuteExpressions()
{
    tsBaseSection::ExecuteExpressions();
    if (oBkgndBand)
        oBkgndBand->ExecuteExpressions();
    for (const auto& band : aBands)
        band->ExecuteExpressions();
    for (const tsGroup& group : aGroups)
        group.ExecuteExpressions();
}

namespace {

/// Each data source that a run of the section reads: its own and those of its graphs.
template <class Visit>
void ForEachSource(tsSection& section, const Visit& visit)
{
    if (tsDataSource* own = section.DataSource())
        visit(*own);
    const auto visitBand = [&](const tsBand& band) {
        for (const auto& object : band.aObjList) {
            if (tsDataSource* graphs = object->OwnDataSource())
                visit(*graphs);
        }
    };
    if (section.oBkgndBand)
        visitBand(*section.oBkgndBand);
    for (const auto& band : section.aBands)
        visitBand(*band);
}

} // namespace

void tsSection::NewRun()
{
    ForEachSource(*this, [](tsDataSource& source) { source.NewRun(); });
    for (tsGroup& group : aGroups)
        group.NewRun();
}

void tsSection::AddFilesToRead(const ConnectRequest& request, QStringList& files)
{
    ForEachSource(*this, [&](const tsDataSource& source) {
        if (source.oPrimary)
            source.oPrimary->AddFilesToRead(request, files);
    });
}

bool tsSection::CheckForRun()
{
    bool refused = false;
    // The call stands to the left of `||` so that it is made even after an earlier refusal.
    // Swapped, the first refusal would keep the remaining sources from being checked and from
    // telling the user their reasons.
    ForEachSource(*this, [&refused](tsDataSource& source) { refused = source.CheckForRun() || refused; });
    for (tsGroup& group : aGroups)
        refused = group.Refuses() || refused;
    return refused;
}

} // namespace tessaly
