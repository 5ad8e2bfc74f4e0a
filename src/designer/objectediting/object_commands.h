#pragma once

#include "platform/os/guarded.h"

#include <functional>
#include <span>
#include <vector>

class QWidget;

namespace tessaly {

class CommandWindow;
class DialogWindow;
class SectionEditor;
class TextBox;
class tsPicture;
class tsRectangle;
class tsSection;

/// The commands that change the settings of some objects of the designer's current section.
///
/// Each shows the last object's settings in a dialog. After OK it applies the user's changes to all the
/// objects, repaints them, marks the report changed, which is one step for Undo, and refreshes the window.
/// Objects may be destroyed at any time; they simply drop out.
class ObjectCommands {
public:
    /// The window owns the dialogs.
    ObjectCommands(tsSection& section, std::span<tsRectangle* const> objects, CommandWindow& window);

    std::vector<tsRectangle*> Objects() const;
    /// Null once the section is gone or is no longer the designer's current one.
    SectionEditor* Editor() const;

    // These raise an error when there is no object, or the last is not of the kind that they are for.

    void PrintWhen() const;
    void BorderStyle() const;
    /// Both fill with white an object through which its own shadow would show.
    void ShadowStyle() const;
    void Background() const;
    void LineStyle() const;
    void TextAlign() const;
    void FieldSpecs() const;
    void PictureSpec() const;
    /// Edits only the last graph.
    void GraphWizard() const;
    /// Both hand an object whose upper edge leaves its band to the band where it now lies.
    void PositionEdit() const;
    void Alignment() const;

    // These go by the last text or field, and do nothing without one.

    void Font() const;
    void FontRotation() const;

    /// Fits texts and fields to their contents, without a question.
    void AutoSize() const;

private:
    using ObjectChange = std::function<void(tsRectangle& object)>;

    template <class Kind = tsRectangle>
    Kind& Last() const;
    const TextBox* LastTextBox() const;
    bool AreSeveral() const;
    QWidget* Owner() const;

    void ChangeAll(const std::function<void()>& change) const;
    void ChangeEach(const ObjectChange& change) const;
    void AskAndChangeEach(DialogWindow& dialog, const ObjectChange& change) const;

    GuardedPtr<tsSection> section_;
    std::vector<GuardedPtr<tsRectangle>> objects_;
    CommandWindow& window_;
};

/// Asks for the source of a picture that is not part of the report yet. False after a cancel.
bool GetPictureSource(QWidget* owner, tsSection& section, tsPicture& picture);

} // namespace tessaly
