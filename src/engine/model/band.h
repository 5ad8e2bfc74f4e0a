#pragma once

#include "engine/model/band_type.h"
#include "platform/os/guarded.h"
#include "platform/runtime/value.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

class RecordWriter;
class tsRectangle;
class tsSection;
struct PrintContext;
struct ReadContext;

/// What came of printing a band's objects once.
struct BandOutput {
    int lastRow = 0;         ///< The lowest row of the canvas that any of them used.
    bool overflowed = false; ///< A text is to be continued.

    bool IsEmpty() const { return lastRow == 0; }
};

/// The caption of a kind of band, in the current language; nothing for the bands of groups.
std::optional<QString> StandardCaption(BandType type);

/// A horizontal strip of a section, with the objects that are placed in it.
///
/// Rows are those of the section's canvas, on which the bands lie one below the other and the objects have
/// their coordinates. The section's `CalcBandPosition` derives them from the heights.
class tsBand : public Guarded {
public:
    explicit tsBand(tsSection& owner, BandType type = {}, QString caption = {}, int height = 0);
    tsBand(const tsBand&) = delete;
    tsBand& operator=(const tsBand&) = delete;
    ~tsBand();

    tsSection& oOwner;
    BandType nBandType;
    QString cCaption;
    std::vector<std::unique_ptr<tsRectangle>> aObjList; ///< From back to front.

    int nCanvasHeight;
    int nCanvasTop = 0;    ///< The first row.
    int nCanvasBottom = 0; ///< The last row.
    int nPosition = 0;     ///< The last row of the caption strip.

    bool lFixedSize = false;      ///< Prints at its designed height, whatever its objects need.
    bool lForceEject = false;     ///< Ends the page.
    bool lSkipIfEmpty = false;    ///< Takes no room when nothing in it prints.
    bool lPrintEveryPage = false; ///< A group header that repeats at the top of each page.
    QString cEjectWhen;
    Block bEjectWhenBlk;
    QString cPrintWhen;
    Block bPrintWhenBlk;

    bool IsGroupHeaderType() const { return BandType::PageHeader < nBandType && nBandType < BandType::Body; }

    // Objects

    /// Puts the object at that index of `aObjList`, or in front of all others.
    tsRectangle& AddDrawObject(std::unique_ptr<tsRectangle> object, std::optional<std::size_t> index = {});
    /// Takes the object out of the band; null when it is not in it.
    std::unique_ptr<tsRectangle> TakeDrawObject(const tsRectangle& object);

    void AdjustObjectPos(int dx, int dy);
    /// The lowest row that an object covers, and at least the band's first.
    int MaxObjectPos() const;

    /// Gives the band its rows from `top` on, without moving its objects.
    void PlaceAt(int top);
    /// Makes the band stand for a print area of that height, from the first row on, within the heights that
    /// a band's record holds: margins wider than the paper make the area negative, and a custom paper of
    /// thousands of inches makes it taller than any band, and neither may leave the report unsaveable.
    void SpanPrintArea(int extent);

    // Expressions

    /// Compiles the conditions and the objects. A condition that gives no logical is reported and left out.
    void InitExpressions();
    /// Evaluates each expression once and drops the value.
    void ExecuteExpressions();

    // Printing. The fields have a meaning only between `PrintInit` and `PrintEnd`.

    void PrintInit();
    /// False when there is a print-when condition and it fails or does not hold.
    bool OK2Print() const;
    /// The same, but a band that has been begun is finished whatever its condition says by then.
    bool IsDue() const { return lReprint || OK2Print(); }
    void PrintEnd();

    /// The room that it needs to be begun. Texts that grow count with their designed height; where the band
    /// goes on, with their next line.
    int MeasuredHeight(PrintContext context) const;
    BandOutput PrintObjects(const PrintContext& context) const;
    /// Where the next band goes when this one has been printed at `top`. The gap follows one that grows.
    int RowAfter(int top, const BandOutput& output, int gap) const;
    /// Whether it ends its page when printed for the current row.
    bool Ejects() const;

    bool lPrintPending = false; ///< A group's band that waits to be printed.
    bool lBackedUp = false;     ///< The data source has stepped back a row for this group footer.
    bool lReprint = false;      ///< Some object did not fit, and goes on where the band is printed next.
    int nPrintedOnRec = 0;      ///< How often it has been printed for the current row.
    int nWhiteSpace = 0;        ///< The rows below its lowest object.

    // The report file

    void ExportCfg(RecordWriter& file) const;
    /// Reads the band and its objects, at the rows that they had when they were written.
    void ImportCfg(const ReadContext& context);

private:
    void ImportObjects(const ReadContext& context);
};

} // namespace tessaly
