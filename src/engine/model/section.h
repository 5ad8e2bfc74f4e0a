#pragma once

#include "engine/expressions/row_failures.h"
#include "engine/model/band.h"
#include "engine/model/band_type.h"
#include "engine/model/base_section.h"
#include "engine/model/group.h"
#include "engine/printing/report_owner_protocol.h"
#include "engine/printing/report_state.h"
#include "engine/support/text_id.h"
#include "platform/runtime/value.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <utility>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace tessaly {

class PrinterSettings;
class Record;
class tsEmbeddedSectionObj;
struct ForcedBand;
struct PrintContext;
struct PrintPosition;

/// The bands that a new section starts with, besides its background. The bits combine.
enum class SectionBandFlags {
    None = 0,      ///< Not even the background: all bands are about to be read from a file.
    PageBands = 1, ///< Page header and page footer.
    Body = 2,
    PostBody = 4,
    Triggered = Body | PostBody,
    All = PageBands | Body | PostBody,
};

/// What the expression builder accepts and offers.
struct ExpressionBuilderOptions {
    bool allowEmpty = true;
    bool logicalOnly = false;
    bool showFunctions = true;
    bool showVariables = true;
    bool validate = true;
};

/// A stack of bands that is printed over the rows of a data source.
///
/// The report owns its top-level sections, a section those that it triggers, and a frame the one inside it.
/// Whoever the owner is, a section leaves the report's list when it is destroyed.
class tsSection : public tsBaseSection {
public:
    static constexpr QLatin1String className{"tsSection"};

    /// Takes the page setup of the parent, else of the report's last top-level section, else of the printer.
    /// It is no part of the report until that has inserted it.
    explicit tsSection(ReportDocument& report, SectionBandFlags bands = SectionBandFlags::None,
                       tsSection* parent = nullptr);
    ~tsSection() override;

    std::vector<std::unique_ptr<tsSection>> aSections; ///< Those that it triggers.
    std::vector<tsGroup> aGroups;                      ///< The outermost first.

    QString cPrintWhen;  ///< Blank means always.
    Block bPrintWhen;    ///< After a failure to compile, it may be empty or give no logical.
    QString cTriggerExp; ///< The section prints whenever its value changes in the parent's rows.
    Block bTriggerBlk;

    // Its place in the report

    bool IsTopLevel() const { return !oParSection; }
    bool IsEmbedded() const { return oOwnerObj != nullptr; }
    bool IsTriggered() const { return oParSection && !IsEmbedded(); }
    /// Whether it places fixed fields of its own, and orders and groups its rows itself.
    virtual bool IsCrossTab() const { return false; }
    bool IsDescendantOf(const tsSection& ancestor) const;
    /// The frame that it prints in; null unless it is embedded.
    tsEmbeddedSectionObj* Frame() const { return oOwnerObj; }
    /// Gives an embedded section's page the present size of its frame.
    void FitPageToFrame();

    /// Its place in the report's list, counted from 1; 0 when it is not in it.
    int SectionNo() const;
    /// The number that follows those of the section and of all that it triggers.
    int SectionNoBehind() const;
    /// Such as "§ 2: Label Section".
    QString AbstractName() const override;

    // The page, in inches

    std::array<double, 4> aMargins{}; ///< Top, left, bottom, right, as on the printer device.
    int nPaperSize = 0;
    int nPaperBin = 0;
    double nPaperLength = 0;
    double nPaperWidth = 0;
    bool lLandscape = false;

    double TopMargin() const { return aMargins[0]; }
    double LeftMargin() const { return aMargins[1]; }
    double BottomMargin() const { return aMargins[2]; }
    double RightMargin() const { return aMargins[3]; }

    /// Copies margins, paper, bin and orientation into this section and all that it triggers.
    void InheritPageSetUp(const tsSection& source);
    /// After its own margins, paper, bin or orientation changed: the background band covers the new printable
    /// page, and the sections that it triggers and that print on its page take the new set-up. Those that
    /// bring a page of their own keep theirs.
    void PageSetUpChanged();
    /// The background band covers the printable page, which may have changed.
    void FitBackgroundToPage();
    /// Copies the printer's paper, bin and orientation.
    void TakePaperFrom(const PrinterSettings& printer);

    // Columns and labels, in inches

    QString cColLabelName; ///< `STANDARD_REPORT`, `USERDEFINED_REPORT` or the name of a label format.
    int nColCount = 0;
    double nColHeight = 0;
    double nColWidth = 0;
    double nColHGap = 0;
    double nColVGap = 0;
    bool lColPrintAcross = false;
    int nColsPerRec = 1; ///< How often the body is printed for each row.

    /// Whether the layout comes from the table of label formats.
    bool FixedLabelSection() const;
    /// From the top of one label to the top of the next, in pixels.
    int TotalLabelHeight() const;

    // Bands

    std::unique_ptr<tsBand> oBkgndBand;
    std::vector<std::unique_ptr<tsBand>> aBands; ///< All others, in the order of their types.
    bool lHdrFtrBands = false;                   ///< It has its own page header and footer.

    /// The bands that are being edited: in the report's background mode the background, else `aBands`.
    std::span<const std::unique_ptr<tsBand>> Bands() const;
    tsBand* GetForegroundBandFromType(BandType type) const;
    bool HasForegroundBand(BandType type) const { return GetForegroundBandFromType(type) != nullptr; }

    /// Makes a band at the place of its type. Only a group's band needs to be given a caption.
    tsBand& AddBand(BandType type, int height, const QString& caption = {});
    /// Makes the background band, in place of any that it had.
    void AddBackgroundBand();
    /// Half an inch.
    int DefaultBandHeight() const;

    // The canvas, in pixels. x is 0 on the left margin, and y on the first row of the first band.

    /// Stacks the bands, each above its caption strip, and moves their objects with them.
    void CalcBandPosition();
    /// How tall one of `aBands` may be while the rows of the whole stack, and so those of its objects, stay
    /// within what a report file holds.
    int TallestBand(const tsBand& band) const;
    virtual bool CanSizeBand(const tsBand& band) const;

    int LogLeftMargin() const;
    int LogPaperWidth() const;
    /// The room between the margins.
    int HPrintAreaExtent() const;
    int VPrintAreaExtent() const;
    /// The limits for objects: the paper's edges, and the first and last row of `Bands`.
    int MaxObjLeft() const { return -LogLeftMargin(); }
    int MaxObjRight() const { return LogPaperWidth() - LogLeftMargin(); }
    int MaxObjBottom() const { return 0; }
    int MaxObjTop() const;

    /// How far the designer has scrolled. The model only stores them.
    int nPixels2Top = 0;
    int nPixels2Left = 0;

    // Expressions

    /// The section's own, followed by those of all that it triggers.
    std::vector<ExpressionVariable*> Variables() override;
    /// Compiles the sections that it triggers too.
    void InitExpressions() override;
    void ExecuteExpressions() override;

    /// Each run tells again of what keeps runs from starting.
    virtual void NewRun();
    /// Answers whether the section's data, a graph's data of its own or a group key keeps the run from
    /// starting, and tells the user why.
    virtual bool CheckForRun();
    /// Adds the files that a run of the section would read, for its own data and its graphs', and has not
    /// opened yet.
    void AddFilesToRead(const ConnectRequest& request, QStringList& files);

    /// Connects the report and lets the user edit an expression. Answers it unchanged after a cancel.
    QString ExpressionBuilder(QWidget* owner, const QString& caption, const QString& expression,
                              const ExpressionBuilderOptions& options = {});

    // Its own variables, by a name in any case. An unknown one reads as empty and answers false when written.

    int VariableCount() const { return static_cast<int>(aVars.size()); }
    /// The position counts from 1.
    QString GetVariableName(int position) const;
    Value GetVariableValue(const QString& name) const;
    QString GetVarInitExpression(const QString& name) const;
    QString GetVarUpdateExpression(const QString& name) const;
    /// The value also takes the place of the initial expression.
    bool SetVariableValue(const QString& name, const Value& value);
    /// These take a text, which a connected report compiles at once, or a block. They ignore other values.
    bool SetVarInitExpression(const QString& name, const Value& expression);
    bool SetVarUpdateExpression(const QString& name, const Value& expression);

    // The data source's settings. Without one they read as empty and answer false when written.

    QString FilterExpression() const;
    bool SetFilterExpression(const QString& text);
    QString SeekExpression() const;
    bool SetSeekExpression(const QString& text);
    QString WhileExpression() const;
    bool SetWhileExpression(const QString& text);
    int StartRecord() const;
    bool SetStartRecord(int record);
    QString SortOrderText() const;
    bool SortOrderUnique() const;
    bool SetSortOrder(const QString& text, bool unique);
    bool SetIndex(const QString& indexFile, const QString& tag);

    // Printing. The fields have a meaning only between `PrintStart` and `PrintEnd`.

    /// Prepares the rows, once for each run.
    void PrintStart();
    /// Goes back to the start, once for each pass through the report.
    void PrintRestart();
    virtual void PrintEnd();

    /// Goes to the first row or, when the sections that it triggered are through, to the next one.
    /// Answers whether there is anything to print.
    bool Ok2Print();
    /// Gets ready to print on the report's pages or, when it is embedded, in that box of the page.
    virtual void PrintInit(const QRect& box = {});

    void PrintPageHeader();
    /// `PrintGoOn` when the page is full; `PrintEnded` when the section is done, or makes way for those that
    /// it has triggered.
    virtual PrintAnswer PrintPageBody();
    void PrintPageFooter();

    /// Moves on to the next column if that makes room for the band.
    virtual bool BandWillFit(const tsBand& band);
    /// Prints a band and moves on below it or, `inColumns`, to where the next label goes.
    virtual void PrintBand(tsBand& band, bool inColumns);

    /// Whether its paper, margins and page bands come into force when it prints.
    bool BringsOwnPage() const;
    /// The last row that a band may use above the page footer.
    int PageLimit() const;

    int nPaperHPixels = 0; ///< The length of the print area; in a frame, the last row of the box.
    int nCol = 1;
    int nColumnTop = 0;
    bool lSectionEOF = false;
    bool lTriggeredSection = false; ///< It waits for the sections that it has triggered.

    // The report file

    /// The name under which the class is registered and stored.
    virtual QString ClassName() const { return className; }
    /// Writes the class name, the section and all that it holds.
    void ExportCfg(RecordWriter& file) const override;
    /// Reads what follows the class name, and lists the sections inside it in the report.
    void ImportCfg(const ReadContext& context) override;

protected:
    /// For a section that is printed once: a body in place of whatever bands are asked for.
    static constexpr SectionBandFlags OnlyBody(SectionBandFlags bands)
    {
        return bands == SectionBandFlags::None ? bands : SectionBandFlags::Body;
    }

    /// The variables that the report's other sections have of their own.
    std::vector<ExpressionVariable*> VariablesOfOthers() const;

    void AddInitialBands(SectionBandFlags bands);
    /// Makes this an embedded section, whose page is the frame's box.
    void EmbedIn(tsEmbeddedSectionObj& frame);

    /// What `AbstractName` calls this kind of section.
    virtual TextId KindName() const;
    /// The part of `CalcBandPosition` that concerns `aBands`.
    virtual void StackForegroundBands();

    // The steps that all kinds of section print with

    /// Tells expressions about the page and this section.
    void SetReportVariables() const;
    void VariablesSectionReset();
    /// Goes to the first row, with the variables reset before and after.
    void RewindRows();
    void InitBandsAndGroups();
    /// Prints a band that comes once, and is continued on the next page if it has to be.
    PrintAnswer PrintClosingBand(tsBand* band);

    tsBand* oBodyBand = nullptr;

private:
    friend class FrameLayout;

    /// The section's groups as expressions see them.
    class GroupCounts final : public PrintedGroups {
    public:
        explicit GroupCounts(const std::vector<tsGroup>& groups) : groups_(groups) {}
        int GroupMembers(int group) const override;

    private:
        const std::vector<tsGroup>& groups_;
    };

    /// Margins, paper, bin and orientation, and nothing else.
    void CopyPageSetUp(const tsSection& source);
    void VariablesReportReset();
    void VariablesPageReset();
    void VariablesUpdate();

    void PrintPageBand(tsBand* band, int top);

    /// Where the headers that begin groups go with the first print of the body below them.
    enum class Opening {
        Together, ///< Here, or at the top of the next column, whether or not the body fits.
        Later,    ///< On a later page.
        Apart,    ///< Each band as it comes.
        Leading,  ///< The outermost header as it comes, and the others placed again with the body.
    };
    /// The run is the headers followed by the body.
    Opening PlaceOpening(std::span<const tsBand* const> run);
    /// Whether bands that have no room where the position is wait for a later page.
    /// Where it does not, the band is `printsHere`, where it stands, unless the caller places it otherwise.
    bool Waits(std::span<const tsBand* const> run, int limit, bool printsHere = true);
    /// The page leaves the band out, as its condition does not hold there: what it was told of its wait was
    /// for the print that does not come.
    void LeftOut(const tsBand& band);
    /// For a band that goes on below a head that would leave the next line of one of its texts no place to
    /// begin above the footer, the page that it waits for instead; 0 where the line begins above it, or where
    /// no page ahead lets it.
    int PageToBeginOn(const tsBand& band, int limit, int lastPage);
    /// Remember that the band had room on none of the pages foreseen, and the first page after those that
    /// has, for the prints of it that follow, until that page.
    void PrintedWhereItStands(const tsBand& band, int limit);
    void FoundRoom(const tsBand& band);
    /// What was remembered for the band, while it holds.
    const ForcedBand* Decision(const tsBand& band);
    /// The last page on which a run that ends with the band may find room while a decision for it holds, as
    /// `NextPageWithRoom` takes it: 0, the next few, where none does.
    int DecidedLastPage(const tsBand& band, int limit);
    /// The number of the first of the next pages up to `lastPage`, or of the next few, that has room for the
    /// bands one after the other; 0 when none has. The headers that wait to begin their groups may be
    /// foreseen to repeat there, as they will once they have been printed. A `firstPage` foresees from that
    /// page on instead of the next.
    int NextPageWithRoom(std::span<const tsBand* const> run, int limit, bool pendingRepeat = false,
                         int lastPage = 0, int firstPage = 0);
    /// The number of the first of the next pages up to `lastPage`, or of the next few, for which `found`
    /// answers true, with the page number set to it; 0 when there is none.
    int FirstPageAhead(int lastPage, const std::function<bool()>& found, int firstPage = 0);
    /// The room that the bands take, one after the other from `top` in the first column, with the page number
    /// as it is set. A text that grows is cut at the limit, so headers are measured where they would begin.
    int RunHeight(std::span<const tsBand* const> run, int limit, int top) const;
    /// The lowest row that the bands take, one after the other from where the next one goes.
    int OpeningBottom(std::span<const tsBand* const> run, int limit) const;
    /// The same from a given place, telling where the last band begins.
    int RunBottom(std::span<const tsBand* const> run, int limit, int column, int top, int rowBottom,
                  int* lastTop = nullptr) const;
    /// The room that the head of a page takes, for the current row and the page number as it is set.
    int ForeseenTop(int limit, bool pendingRepeat);
    /// How far down a band of the head of the page would move the position from `top`.
    int RoomTaken(const tsBand& band, int top, int limit) const;
    /// The room that a band which goes on from the last page needs below the head of the page for its next
    /// line.
    int ContinuedRoom() const;
    bool PrintRow();
    void SkipNext();
    void NoteReportEnd();
    PrintAnswer PrintPostBody();

    PrintContext ContextFor(const tsBand& band, int left, int top, int limit) const;
    bool HasFixedPitch() const;
    /// Whether each band printed in a column down moves on by the label's pitch, whatever its own height.
    bool KeepsPitchDown() const { return PrintsColumnsDown() && HasFixedPitch(); }
    /// How far down a band moves the position in a column of labels down where it takes `room` from its top.
    int LabelsTaken(const tsBand& band, int room) const;
    bool SetNextPrintColumn(PrintPosition& position);
    bool PrintsColumnsDown() const { return nColCount != 0 && !lColPrintAcross; }
    void MoveOnInColumns(const tsBand& band, int bandTop, bool empty);
    /// Whether a band that ends a row of labels across begins the next one no less than a label further down.
    static bool KeepsLabelPitch(const tsBand& band);

    void ValidateGrouping();
    /// The key of the group on the current row; a failure is counted against the row.
    Value GroupKey(const tsGroup& group) const;
    /// An expression's value on the current row, where a failure is counted; nothing when it fails.
    std::optional<Value> EvaluateOnRow(const Block& block, const QString& expression) const;
    RowEvaluator RowEvaluation() const;
    void ReopenGroup(tsGroup& group);
    /// A band that has been `placed` is printed without a fit test.
    bool PrintGroupBand(tsBand& band, bool placed = false);
    bool PrintPendingGroupHeaders();
    bool PrintPendingGroupFooters();
    void PrintPageGroupHeaders();
    void StoreTriggerValues();
    bool ProcessTriggers();

    void TakeInitialPageSetUp();
    void CompilePrintWhen();
    void CompileTrigger();
    void SetVariableExpression(const Value& expression, QString& text, Block& block);

    void ExportSettings(RecordWriter& file) const;
    void ImportSettings(Record record);
    void ImportBands(const ReadContext& context);
    void ImportVariables(RecordReader& file);

    tsEmbeddedSectionObj* oOwnerObj = nullptr;

    Value uTriggerValue;
    bool backedUpForTrigger_ = false;
    int labelRowBottom_ = 0; ///< The lowest row that a label of the row across takes so far.
    GroupCounts groupCounts_{aGroups};
};

/// The section whose band is being read, for an object that owns a section itself.
tsSection& SectionBeingRead(const ReadContext& context);

} // namespace tessaly
