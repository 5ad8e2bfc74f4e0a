#include "ui/forms/text_editor.h"

#include "ui/forms/line_breaks.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextDocument>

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

void TextEditor::MakeOneLine()
{
    oneLine_ = true;
    setLineWrapMode(NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TextEditor::keyPressEvent(QKeyEvent* event)
{
    if (oneLine_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        event->ignore();
    else
        QPlainTextEdit::keyPressEvent(event);
}

} // namespace tessaly
