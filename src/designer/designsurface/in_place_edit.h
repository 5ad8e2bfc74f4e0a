#pragma once

#include "platform/os/guarded.h"
#include "ui/forms/text_editor.h"

#include <functional>

namespace tessaly {

class tsText;

/// The editor that is laid over a text object. The object keeps its old text until the edit ends.
class InPlaceEdit : public TextEditor {
public:
    /// `focusLost` is called when the keyboard goes to anything but a menu.
    InPlaceEdit(QWidget& canvas, std::function<void()> focusLost);

    /// `oEditText`: null while nothing is edited, and once the object has been destroyed.
    tsText* EditedText() const;

    /// `box` is the object's place on the canvas.
    void EditStart(tsText& text, const QRect& box);
    /// Covers the object's box, and as much more as one character needs.
    void PlaceOver(const QRect& box);
    /// Hides the editor and gives the object its new text. Answers the object, if there is one.
    tsText* EditEnd();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TakeLookOf(const tsText& text);

    std::function<void()> focusLost_;
    GuardedPtr<tsText> oEditText;
};

} // namespace tessaly
