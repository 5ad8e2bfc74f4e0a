#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace tessaly {

/// A multi-line edit for texts whose lines end in CR LF.
class TextEditor : public QPlainTextEdit {
public:
    explicit TextEditor(QWidget* parent);

    /// The very text that was set as long as it is unchanged; otherwise the text shown, with CR LF.
    QString TextValue() const;

    /// Signals no change.
    void SetTextValue(const QString& text);

    /// Puts text in place of the selection or at the cursor, as much of it as the limit allows.
    void Insert(const QString& text);

    /// The most characters that typing and inserting can bring the text to; a line break counts as two.
    void SetLimit(int characters) { limit_ = characters; }

    /// Stops wrapping, and leaves Enter to the dialog.
    void MakeOneLine();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// A drag of the selected text runs its event loop in here.
    void mouseMoveEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString PartThatFits(const QString& text) const;

    int limit_ = 0;
    QString given_;
    QString givenAsShown_;
    bool oneLine_ = false;
};

} // namespace tessaly
