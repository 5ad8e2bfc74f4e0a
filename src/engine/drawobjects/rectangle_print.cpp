#include "engine/drawobjects/print_context.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/drawobjects/shapes.h"
#include "engine/expressions/evaluation.h"
#include "engine/expressions/expression_scope.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/runtime/text_rules.h"

namespace tessaly {

Block tsRectangle::CompileOrComplain(ExpressionScope& section, const QString& text, TextId complaint)
{
    Block block = section.ExpBlk(text);
    if (!block)
        ShowError(Error(tsLangString(complaint) + text));
    return block;
}

bool tsRectangle::InitExpressions(ExpressionScope& section)
{
    SetTessalyState(States().compiling);
    if (IsBlankText(PrintWhenExp)) {
        PrintWhenBlk = {};
        return true;
    }
    PrintWhenBlk = CompileOrComplain(section, PrintWhenExp, Text::BadPrintWhen);
    return static_cast<bool>(PrintWhenBlk);
}

void tsRectangle::ExecuteExpressions()
{
    ExecuteCodeBlock(PrintWhenBlk);
}

void tsRectangle::PrintInit()
{
    // Normalising moves a box without extent by one unit, and would do so again with every run.
    if (oBoundingBox.Width() < 0 || oBoundingBox.Height() < 0)
        oBoundingBox.Normalize();
}

bool tsRectangle::Ok2Print()
{
    return !PrintWhenBlk || ExecuteCodeBlock(PrintWhenBlk).IsTrue();
}

int tsRectangle::Print(const PrintContext& context)
{
    if (context.reprint)
        return 0;
    if (context.draw)
        Draw(context);
    return AbsTop();
}

void tsRectangle::PrintEnd() {}

void tsRectangle::Draw(const PrintContext& context)
{
    PrintFrame(context, oBoundingBox);
}

void tsRectangle::PrintFrame(const PrintContext& context, const BoundingBox& box) const
{
    if (!HasBorder() && !HasBackground() && !HasShadow())
        return;

    // On paper a frame reaches one unit further than in the design view; stored layouts are drawn to that.
    const ShapeTarget target = ShapeTarget::ForPrinting(context);
    Edges edges = target.Place(box);
    ++edges.right;
    ++edges.bottom;
    DrawFrame(target, *this, edges);
}

} // namespace tessaly
