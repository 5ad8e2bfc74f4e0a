/*
 * Keeps a band's objects, gives the band its rows on the section's canvas and takes it through
 * compiling, evaluating and printing, passing each of these steps on to the objects in list order.
 * `PlaceAt` derives the rows from the height, and `PrintInit` derives the white space from those
 * rows, so a band has to be placed before its printing begins.
 */
#include "engine/model/band.h"

#include "engine/drawobjects/object_records.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/expressions/evaluation.h"
#include "engine/model/conditions.h"
#include "engine/model/section.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/model.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

// A rejected condition ends up like a blank one, as an empty block, and `OK2Print` then lets the
// band print.
Block CompileCondition(ExpressionScope& section, const QString& condition, TextId complaint)
{
    if (IsBlankText(condition))
        return {};
    if (Block block = section.ExpBlk(condition); IsCondition(block))
        return block;
    ShowExpressionError(complaint, condition);
    return {};
}

} // namespace

std::optional<QString> StandardCaption(BandType type)
{
    switch (type) {
    case BandType::Background: return tsLangString(Text::BackgroundBandCaption);
    case BandType::PageHeader: return tsLangString(Text::PageHeaderCaption);
    case BandType::Body: return tsLangString(Text::BodyCaption);
    case BandType::PageFooter: return tsLangString(Text::PageFooterCaption);
    case BandType::PostBody: return tsLangString(Text::PostBodyCaption);
    }
    return std::nullopt;
}

tsBand::tsBand(tsSection& owner, BandType type, QString caption, int height)
    : oOwner(owner), nBandType(type), cCaption(std::move(caption)), nCanvasHeight(height)
{
}

// Defined here, where `tsRectangle` is complete; the header only declares it, and the list could
// not delete its objects there.
tsBand::~tsBand() = default;

tsRectangle& tsBand::AddDrawObject(std::unique_ptr<tsRectangle> object, std::optional<std::size_t> index)
{
    // An index past the end is cut to the end: with three objects, 9 becomes 3.
    const std::size_t place = std::min(index.value_or(aObjList.size()), aObjList.size());
    return **aObjList.insert(aObjList.begin() + static_cast<std::ptrdiff_t>(place), std::move(object));
}

std::unique_ptr<tsRectangle> tsBand::TakeDrawObject(const tsRectangle& object)
{
    const auto found = std::ranges::find(aObjList, &object, &std::unique_ptr<tsRectangle>::get);
    if (found == aObjList.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the object along with its place in
    // the list.
    std::unique_ptr<tsRectangle> taken = std::move(*found);
    aObjList.erase(found);
    return taken;
}

void tsBand::AdjustObjectPos(int dx, int dy)
{
    for (const auto& object : aObjList)
        object->SetOrigin(object->Origin() + QPoint(dx, dy));
}

int tsBand::MaxObjectPos() const
{
    int lowest = nCanvasTop;
    for (const auto& object : aObjList)
        lowest = std::max(lowest, object->AbsTop());
    return lowest;
}

void tsBand::PlaceAt(int top)
{
    nCanvasTop = top;
    // Both ends count: top 5 and height 20 give rows 5 to 24. A height of 0 puts the bottom one
    // row above the top.
    nCanvasBottom = top + nCanvasHeight - 1;
    nPosition = nCanvasBottom + captionStripHeight;
}

void tsBand::SpanPrintArea(int extent)
{
    // A band's height is stored in the width of an object's position.
    nCanvasHeight = std::clamp(extent, ObjectRecord::lowestWide, ObjectRecord::highestWide);
    // Comes after the clamping, because it reads `nCanvasHeight`.
    PlaceAt(0);
}

void tsBand::InitExpressions()
{
    SetTessalyState(Text::CompilingBand);
    bEjectWhenBlk = CompileCondition(oOwner, cEjectWhen, Text::BadEjectWhen);
    bPrintWhenBlk = CompileCondition(oOwner, cPrintWhen, Text::BadPrintWhen);
    for (const auto& object : aObjList)
        object->InitExpressions(oOwner);
}

void tsBand::ExecuteExpressions()
{
    ExecuteCodeBlock(bEjectWhenBlk);
    ExecuteCodeBlock(bPrintWhenBlk);
    for (const auto& object : aObjList)
        object->ExecuteExpressions();
}

void tsBand::PrintInit()
{
    lPrintPending = false;
    lBackedUp = false;
    lReprint = false;
    nPrintedOnRec = 0;
    // Never negative: with the bottom at 19, a lowest position of 12 leaves 7 rows, and one of 25
    // leaves 0.
    nWhiteSpace = std::max(0, nCanvasBottom - MaxObjectPos());
    for (const auto& object : aObjList)
        object->PrintInit();
}

bool tsBand::OK2Print() const
{
    // Evaluated anew at each call, so the answer can differ from row to row.
    return !bPrintWhenBlk || ExecuteCodeBlock(bPrintWhenBlk).IsTrue();
}

void tsBand::PrintEnd()
{
    for (const auto& object : aObjList)
        object->PrintEnd();
}

} // namespace tessaly
