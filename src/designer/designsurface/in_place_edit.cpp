#include "designer/designsurface/in_place_edit.h"

#include "engine/drawobjects/text.h"
#include "engine/support/errors.h"

#include <QFocusEvent>

#include <algorithm>
#include <utility>

namespace tessaly {

namespace {

/// The editor starts this far above the object and to its left.
constexpr int overlap = 1;

/// The room for the object's content, or for a character a quarter larger than its own, and for the far
/// border.
int Needed(int extent, int cell, int nearBorder, int farBorder)
{
    constexpr int padding = 2 * TextBox::Padding;
    return std::max(extent - nearBorder - padding, cell + cell / 4) + farBorder + padding;
}

} // namespace

InPlaceEdit::InPlaceEdit(QWidget& canvas, std::function<void()> focusLost)
    : TextEditor(&canvas), focusLost_(std::move(focusLost))
{
    setObjectName("InPlaceEdit");
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_NoMousePropagation);
    setAcceptDrops(false);
    document()->setDocumentMargin(TextBox::Padding + overlap);
    hide();
}

tsText* InPlaceEdit::EditedText() const
{
    return oEditText;
}

void InPlaceEdit::EditStart(tsText& text, const QRect& box)
{
    oEditText = &text;
    TakeLookOf(text);
    PlaceOver(box);
    SetTextValue(text.TextValue);
    moveCursor(QTextCursor::End);
    show();

    // A click on the canvas must not take the keyboard away before the canvas has decided what it means.
    parentWidget()->setFocusProxy(this);
    setFocus();
}

void InPlaceEdit::TakeLookOf(const tsText& text)
{
    setFont(text.ToFont().ToQFont());
    QPalette colors = parentWidget()->palette();
    colors.setColor(QPalette::Text, text.FontColor.ToQColor());
    colors.setColor(QPalette::Base,
                    (text.BackStyle == BrushStyle::Solid ? text.BackColor : Colors::White).ToQColor());
    setPalette(colors);
}

void InPlaceEdit::PlaceOver(const QRect& box)
{
    const tsText* text = oEditText;
    if (!text)
        return;
    const QSize cell = text->CharacterCell();
    const QSize needed(Needed(box.width(), cell.width(), text->LeftThickness, text->RightThickness),
                       Needed(box.height(), cell.height(), text->TopThickness, text->BottomThickness) + 2);
    setGeometry(QRect(box.topLeft(), box.size().expandedTo(needed)).adjusted(-overlap, -overlap, overlap, 0));
}

tsText* InPlaceEdit::EditEnd()
{
    tsText* text = std::exchange(oEditText, nullptr);
    if (text)
        text->TextValue = TextValue();

    parentWidget()->setFocusProxy(nullptr);
    if (window()->focusWidget() == this)
        parentWidget()->setFocus();
    hide();
    return text;
}

void InPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    TextEditor::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason)
        Contained(focusLost_);
}

} // namespace tessaly
