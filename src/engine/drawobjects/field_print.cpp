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
#include "platform/runtime/text_rules.h"

#include <utility>

namespace tessaly {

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

int tsField::Print(const PrintContext& context)
{
    return PrintValue(context, std::nullopt);
}

int tsField::PrintValue(const PrintContext& context, const std::optional<QString>& value)
{
    if (context.reprint && !HasPendingText())
        return 0;
    if (!context.draw)
        return AbsTop();
    if (context.reprint)
        return PrintPendingText(context);

    // Some bands are never reprinted. What they left pending is dropped here, and as it has let this value
    // past `Ok2Print` untested, the test for a duplicate is made up for.
    if (HasPendingText() && RepeatsLastValue()) {
        EndValue();
        return 0;
    }
    StartValue(value);
    return PrintPendingText(context);
}

int tsField::ForeseenBottom(const PrintContext& context) const
{
    if (!VertShrink || RTFStream || !ExpBlk)
        return AbsTop();
    const QString text = ExecuteTransformCodeBlock(ExpBlk, Picture).value_or(QString());
    const PlainTextFormat format = PrintFormat();
    DrawTextRecord request = TextRequest(context);
    request.pszText = TrimTrailingBlanks(text);
    format.Attach(request);
    request.nPosition = 1;
    return FitToText(context, request).AbsTop();
}

void tsField::StartValue(const std::optional<QString>& value)
{
    resumePos_ = 0;
    richText_.reset();
    if (!ExpBlk) {
        printText_ = tsLangString(Text::InvalidValue);
        return;
    }

    if (value)
        printText_ = *value;
    else if (RTFStream)
        printText_ = ExecuteCodeBlock(ExpBlk).ToText();
    else
        printText_ = ExecuteTransformCodeBlock(ExpBlk, Picture).value_or(QString());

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

int tsField::PrintPendingText(const PrintContext& context)
{
    const PlainTextFormat plainFormat = PrintFormat();
    DrawTextRecord request = TextRequest(context);
    if (richText_) {
        // Text in a font that the rich text does not name is set in the field's own, upright; otherwise it
        // would take the font of whatever was printed before.
        context.cache.Select(context.device.DeviceContext(), ToFont());
        richText_->Attach(request);
    } else {
        request.pszText = TrimTrailingBlanks(printText_);
        plainFormat.Attach(request);
    }
    request.nPosition = resumePos_ + 1;

    const BoundingBox box = VertShrink ? FitToText(context, request) : oBoundingBox;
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

BoundingBox tsField::FitToText(const PrintContext& context, DrawTextRecord& request) const
{
    DrawTextRecord trial = request;
    trial.lDrawText = false;
    trial.nBoxBottom = context.pageLimit - Inset(BottomThickness);
    tsDrawText(trial);
    request.nBoxBottom = trial.nLineY;

    // It is the right border that counts here; the page breaks of stored reports depend on it.
    const int height = trial.nLineY - trial.nBoxTop + Inset(RightThickness) + Padding;
    return {WinLeft(), WinTop(), AbsWidth(), height};
}

} // namespace tessaly
