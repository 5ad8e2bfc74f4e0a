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

    /// Stops wrapping, and leaves Enter to the dialog.
    void MakeOneLine();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString given_;
    QString givenAsShown_;
    bool oneLine_ = false;
};

} // namespace tessaly
