#include "engine/drawobjects/field.h"
#include "engine/drawobjects/print_context.h"
#include "engine/drawobjects/rtf/rtf.h"
#include "engine/drawobjects/text/draw_text.h"
#include "engine/expressions/evaluation.h"
#include "engine/printing/gdi_object_cache.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

/// More than any box shows, and few enough to lay out at once.
constexpr int mostAsterisks = 1000;

/// How many characters of `text` go on the first line of the request's box.
int FirstLineLength(const DrawTextRecord& request, QStringView text)
{
    DrawTextRecord trial = request;
    trial.pszText = text;
    trial.nPosition = 1;
    trial.lDrawText = false;
    trial.lClipText = false;
    // The first line is laid out whatever the bottom; none after it.
    trial.nBoxBottom = trial.nBoxTop;
    tsDrawText(trial);
    return trial.nPosition - 1;
}

/// Whether the figure goes into the box whole: none of its words broken, and all of its lines above `bottom`.
/// Some pictures put blanks into a figure, and a box of several lines may then hold it, as it always did.
bool HoldsWhole(const DrawTextRecord& request, QStringView figure, int bottom)
{
    for (const QStringView word : figure.split(u' ', Qt::SkipEmptyParts)) {
        if (FirstLineLength(request, word) < word.size())
            return false;
    }
    DrawTextRecord trial = request;
    trial.pszText = figure;
    trial.nPosition = 1;
    trial.lDrawText = false;
    trial.lClipText = false;
    trial.nBoxBottom = bottom;
    tsDrawText(trial);
    return trial.IsFinished();
}

/// A figure that its box cannot hold would be broken into parts of itself, or pushed below the box by the
/// blanks that its picture pads it with, and lost. It shows as asterisks across the box instead, as a figure
/// too wide for its picture does, so that no one takes a part of it, or nothing, for the value.
QString FittedNumber(const DrawTextRecord& request, const QString& text, int bottom)
{
    if (HoldsWhole(request, QStringView(text).trimmed(), bottom))
        return text;
    const QString asterisks(std::clamp(request.nBoxRight - request.nBoxLeft + 1, 1, mostAsterisks), u'*');
    return QString(FirstLineLength(request, asterisks), u'*');
}

} // namespace

bool tsField::InitExpressions(ExpressionScope& section)
{
    tsRectangle::InitExpressions(section);
    if (!IsBlankText(Expression))
        ExpBlk = CompileOrComplain(section, Expression, Text::BadFieldExpression);
    return true;
}

void tsField::ExecuteExpressions()
{
    tsRectangle::ExecuteExpressions();
    ExecuteCodeBlock(ExpBlk);
}

void tsField::PrintInit()
{
    tsRectangle::PrintInit();
    printText_.clear();
    EndValue();
    warnedOf_.clear();
}

bool tsField::Ok2Print()
{
    return tsRectangle::Ok2Print() && (HasPendingText() || !RepeatsLastValue());
}

bool tsField::RepeatsLastValue() const
{
    return !PrintDups && ExecuteTransformCodeBlock(ExpBlk, Picture) == printText_;
}

std::optional<tsField::Formatted> tsField::FormatValue(const PrintContext& context) const
{
    const std::optional<Value> value = context.Evaluate(ExpBlk, Expression);
    if (!value)
        return std::nullopt;
    return Protected([&] { return Formatted{Transform(*value, Picture), value->IsNumber()}; });
}

int tsField::Print(const PrintContext& context)
{
    return PrintValue(context, std::nullopt);
}

int tsField::PrintValue(const PrintContext& context, const std::optional<QString>& value)
{
    if (context.reprint && !HasPendingText())
        return 0;
    if (!context.draw)
        return context.reprint ? NextLineBottom(context) : AbsTop();
    if (context.reprint)
        return PrintPendingText(context);

    // Some bands are never reprinted. What they left pending is dropped here, and as it has let this value
    // past `Ok2Print` untested, the test for a duplicate is made up for.
    if (HasPendingText() && RepeatsLastValue()) {
        EndValue();
        return 0;
    }
    StartValue(context, value);
    return PrintPendingText(context);
}

int tsField::ForeseenBottom(const PrintContext& context) const
{
    if (!VertShrink || RTFStream || !ExpBlk)
        return AbsTop();
    const Formatted value = FormatValue(context).value_or(Formatted());
    const PlainTextFormat format = PrintFormat();
    DrawTextRecord request = TextRequest(context);
    format.Attach(request);
    const QString text = value.isNumber ? FittedNumber(request, value.text, LowestLine(context)) : value.text;
    request.pszText = TrimTrailingBlanks(text);
    request.nPosition = 1;
    return FitToText(context, request).AbsTop();
}

void tsField::StartValue(const PrintContext& context, const std::optional<QString>& value)
{
    resumePos_ = 0;
    richText_.reset();
    printsNumber_ = false;
    if (!ExpBlk) {
        printText_ = tsLangString(Text::InvalidValue);
        return;
    }

    if (value)
        printText_ = *value;
    else if (RTFStream)
        printText_ = context.Evaluate(ExpBlk, Expression).value_or(Value{}).ToText();
    else {
        const Formatted formatted = FormatValue(context).value_or(Formatted());
        printText_ = formatted.text;
        printsNumber_ = formatted.isNumber;
    }

    if (RTFStream && !IsBlankText(printText_))
        ParseRichText();
}

void tsField::ParseRichText()
{
    auto reader = std::make_shared<RTF>();
    if (reader->LoadRTFFromDynaString(printText_)) {
        richText_ = std::move(reader);
        return;
    }
    // A value that is no rich text at all is refused before it is read, and has no error to tell of.
    if (reader->Error() != RtfError::None)
        WarnOfRefused(reader->Error());
    printText_ = tsLangString(Text::InvalidValue);
}

void tsField::WarnOfRefused(RtfError error)
{
    if (!warnedOf_.insert(error).second)
        return;
    const QString shown = tsLangString(Text::InvalidValue);
    const QString expression = Expression.trimmed();
    ShowError(
        Error(error == RtfError::NestedTooDeeply
                  ? tsLangString(Text::RichTextNestedTooDeeply).arg(deepestRtfNesting).arg(shown, expression)
                  : tsLangString(Text::RichTextDamaged).arg(static_cast<int>(error)).arg(shown, expression)));
}

void tsField::EndValue()
{
    resumePos_ = NothingPending;
    richText_.reset();
}

DrawTextRecord tsField::PendingRequest(const PrintContext& context, const PlainTextFormat& plainFormat) const
{
    DrawTextRecord request = TextRequest(context);
    if (richText_) {
        // Text in a font that the rich text does not name is set in the field's own, upright; otherwise it
        // would take the font of whatever was printed before.
        context.cache.Select(context.device.DeviceContext(), ToFont());
        richText_->Attach(request);
    } else {
        plainFormat.Attach(request);
        request.pszText = TrimTrailingBlanks(shownText_);
    }
    request.nPosition = resumePos_ + 1;
    return request;
}

int tsField::NextLineBottom(const PrintContext& context) const
{
    if (!VertShrink)
        return AbsTop();
    const PlainTextFormat plainFormat = PrintFormat();
    DrawTextRecord trial = PendingRequest(context, plainFormat);
    trial.lDrawText = false;
    trial.nBoxBottom = trial.nBoxTop;
    tsDrawText(trial);
    // As `PrintPendingText` tests the line against the lowest that its box may reach.
    return trial.nLineY + Inset(BottomThickness) - context.yOffset;
}

std::optional<int> tsField::NextLineTop() const
{
    if (!VertShrink || !HasPendingText())
        return std::nullopt;
    return WinTop() + Inset(TopThickness) + Padding;
}

int tsField::PrintPendingText(const PrintContext& context)
{
    const PlainTextFormat plainFormat = PrintFormat();
    if (!richText_) {
        // A number is laid out whole or not at all, so nothing of it is ever pending.
        DrawTextRecord request = TextRequest(context);
        plainFormat.Attach(request);
        shownText_ = printsNumber_ ? FittedNumber(request, printText_,
                                                  VertShrink ? LowestLine(context) : request.nBoxBottom)
                                   : printText_;
    }
    DrawTextRecord request = PendingRequest(context, plainFormat);

    const BoundingBox box = VertShrink ? FitToText(context, request) : oBoundingBox;
    // A text whose first line would end below the foot of the page begins where the band goes on, and takes
    // the rest of this page.
    if (VertShrink && context.draw && context.mayWait && request.nBoxBottom > LowestLine(context))
        return -(context.pageLimit - context.yOffset);
    PrintFrame(context, box);
    PrintMarkedText(context, box, request);

    // A box too narrow for the next character would never get any further, however many pages it had.
    const int printed = request.nPosition - 1;
    if (VertShrink && !request.IsFinished() && printed > resumePos_) {
        resumePos_ = printed;
        return -box.AbsTop();
    }
    EndValue();
    return box.AbsTop();
}

int tsField::LowestLine(const PrintContext& context) const
{
    return context.pageLimit - Inset(BottomThickness);
}

BoundingBox tsField::FitToText(const PrintContext& context, DrawTextRecord& request) const
{
    DrawTextRecord trial = request;
    trial.lDrawText = false;
    trial.nBoxBottom = LowestLine(context);
    tsDrawText(trial);
    request.nBoxBottom = trial.nLineY;

    // It is the right border that counts here; the page breaks of stored reports depend on it.
    const int height = trial.nLineY - trial.nBoxTop + Inset(RightThickness) + Padding;
    return {WinLeft(), WinTop(), AbsWidth(), height};
}

} // namespace tessaly
