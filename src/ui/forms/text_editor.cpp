/*
 * Edits text of several lines, keeping the caller's own line ends and a limit on length.
 * SetTextValue stores the text given and what the document made of it; TextValue compares with the
 * latter to detect a change. Typed, composed and pasted text passes PartThatFits first, while
 * SetTextValue applies no limit.
 */
#include "ui/forms/text_editor.h"

#include "ui/forms/line_breaks.h"
#include "ui/forms/nested_loop.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextDocument>

#include <algorithm>

namespace tessaly {

TextEditor::TextEditor(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
}

QString TextEditor::TextValue() const
{
    // toPlainText would turn non-breaking spaces into plain ones.
    QString shown = document()->toRawText();
    // An untouched "a\nb" comes back with its lone line feed; once edited, its breaks become CR
    // LF.
    if (shown == givenAsShown_)
        return given_;
    return shown.replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n");
}

void TextEditor::SetTextValue(const QString& text)
{
    const QSignalBlocker silence(this);
    setPlainText(WithLineFeeds(text));
    given_ = text;
    givenAsShown_ = document()->toRawText();
}

void TextEditor::Insert(const QString& text)
{
    insertPlainText(PartThatFits(WithLineFeeds(text)));
    ensureCursorVisible();
}

void TextEditor::MakeOneLine()
{
    oneLine_ = true;
    setLineWrapMode(NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TextEditor::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = enter ? "\n" : event->text();
    // Arrows, Backspace and shortcuts carry no printable text and go through even when the text is
    // full.
    const bool adds = enter || (!typed.isEmpty() && typed.front().isPrint());
    if (oneLine_ && enter)
        event->ignore();
    else if (!adds || PartThatFits(typed) == typed)
        QPlainTextEdit::keyPressEvent(event);
}

void TextEditor::mouseMoveEvent(QMouseEvent* event)
{
    InNestedLoop([&] { QPlainTextEdit::mouseMoveEvent(event); });
}

void TextEditor::inputMethodEvent(QInputMethodEvent* event)
{
    // The commit string is cut before the base class reads it, and the range it replaces is kept.
    event->setCommitString(PartThatFits(event->commitString()), event->replacementStart(),
                           event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void TextEditor::insertFromMimeData(const QMimeData* source)
{
    if (!isReadOnly())
        Insert(source->text());
}

QString TextEditor::PartThatFits(const QString& text) const
{
    if (limit_ == 0)
        return text;
    const auto stored = [](const QString& part) {
        return part.size() + part.count(u'\n') + part.count(QChar::ParagraphSeparator);
    };
    // The selection is about to be replaced, so its size counts as room: with limit 10, "ab\ncd"
    // takes 6, and selecting "cd" leaves 10 - 6 + 2 = 6. Selected text has paragraph separators
    // for its breaks, hence both are counted.
    const qsizetype room = limit_ - stored(toPlainText()) + stored(textCursor().selectedText());
    QString part = text.left(std::max<qsizetype>(room, 0));
    // The first cut counts a break as one: with room 3, "a\nbc" is cut to "a\nb", which takes 4,
    // and then to "a\n".
    while (!part.isEmpty() && stored(part) > room)
        part.chop(1);
    return part;
}

} // namespace tessaly
