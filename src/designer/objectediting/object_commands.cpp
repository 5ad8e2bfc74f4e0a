/*
 * Runs one editing command on a set of objects in a section. A command typically fills a dialog
 * from the last object, and AskAndChangeEach passes the accepted values through ChangeEach to
 * ChangeAll, which alone repaints, marks the report changed and refreshes the window. The objects
 * are held by guarded pointers and looked up anew at each stage, because a dialog may be open in
 * between. ChangeAll changes nothing unless the section is still the one in the current editor.
 */
#include "designer/objectediting/object_commands.h"

#include "designer/context/designer_context.h"
#include "designer/context/section_editor.h"
#include "designer/graphwizard/graph_wizard.h"
#include "designer/objectdialogs/align_dlg.h"
#include "designer/objectdialogs/background_dlg.h"
#include "designer/objectdialogs/border_dlg.h"
#include "designer/objectdialogs/edit_expression.h"
#include "designer/objectdialogs/field_specs_dlg.h"
#include "designer/objectdialogs/line_style_dlg.h"
#include "designer/objectdialogs/picture_dlg.h"
#include "designer/objectdialogs/position_dlg.h"
#include "designer/objectdialogs/shadow_dlg.h"
#include "designer/objectdialogs/text_dialogs.h"
#include "designer/objectediting/arranging.h"
#include "designer/objectediting/placement.h"
#include "engine/drawobjects/field.h"
#include "engine/drawobjects/line.h"
#include "engine/drawobjects/picture.h"
#include "engine/graphs/graph.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/runtime/error.h"
#include "ui/controls/font_dlg.h"

namespace tessaly {

// The window is kept by reference and must outlive the commands; the section and the objects need
// not.
ObjectCommands::ObjectCommands(tsSection& section, std::span<tsRectangle* const> objects,
                               CommandWindow& window)
    : section_(&section), objects_(objects.begin(), objects.end()), window_(window)
{
}

// Keeps the given order, so the last element is the last survivor. If A, B and C were given and C
// is destroyed, B supplies the values for the dialogs.
std::vector<tsRectangle*> ObjectCommands::Objects() const
{
    std::vector<tsRectangle*> alive;
    for (const GuardedPtr<tsRectangle>& object : objects_) {
        if (object)
            alive.push_back(object);
    }
    return alive;
}

SectionEditor* ObjectCommands::Editor() const
{
    const DesignerContext* designer = section_ ? DesignerOf(section_->oTsReport) : nullptr;
    SectionEditor* editor = designer ? designer->CurrentEditor() : nullptr;
    // The designer may have moved on to another section, whose editor must not repaint objects
    // that it does not show.
    return editor && &editor->Section() == section_ ? editor : nullptr;
}

// Looks only at the final survivor. With a text followed by a line, Last<TextBox>() throws,
// although LastTextBox() would find the text.
template <class Kind>
Kind& ObjectCommands::Last() const
{
    const std::vector<tsRectangle*> objects = Objects();
    auto* last = objects.empty() ? nullptr : dynamic_cast<Kind*>(objects.back());
    if (!last)
        throw Error(internalErrorText);
    return *last;
}

const TextBox* ObjectCommands::LastTextBox() const
{
    const TextBox* last = nullptr;
    for (const tsRectangle* object : Objects()) {
        if (const auto* box = dynamic_cast<const TextBox*>(object))
            last = box;
    }
    return last;
}

bool ObjectCommands::AreSeveral() const
{
    return Objects().size() > 1;
}

QWidget* ObjectCommands::Owner() const
{
    return window_.Widget();
}

// The area is worked out twice because the change may move or resize the objects: the first
// repaint covers where they were, the second where they are now. The same raw pointers serve both
// times, so `change` must not destroy an object.
void ObjectCommands::ChangeAll(const std::function<void()>& change) const
{
    SectionEditor* editor = Editor();
    const std::vector<tsRectangle*> objects = Objects();
    if (!editor || objects.empty())
        return;

    editor->RepaintObjectBB(FigureRepaintArea(objects));
    change();
    editor->RepaintObjectBB(FigureRepaintArea(objects));
    editor->ShowObjectPosition();
    section_->oTsReport.SetRptUpdated(true);
    window_.Refresh();
}

// The loop runs inside a single ChangeAll, so the report is marked changed once, however many
// objects there are.
void ObjectCommands::ChangeEach(const ObjectChange& change) const
{
    ChangeAll([&] {
        for (tsRectangle* object : Objects())
            change(*object);
    });
}

// `change` runs only after OK, while the caller's dialog still exists. That is why the callers'
// lambdas can capture the dialog by reference and read its final values.
void ObjectCommands::AskAndChangeEach(DialogWindow& dialog, const ObjectChange& change) const
{
    if (dialog.Show() == QDialog::Accepted)
        ChangeEach(change);
}

void ObjectCommands::PrintWhen() const
{
    // A copy of the text, which stays valid even if the object goes while the condition is being
    // edited.
    const QString present = Last().PrintWhenExp;
    if (const auto condition = EditCondition(Owner(), *section_, Text::PrintWhen, present)) {
        // The expression's text and its block are replaced together, so that the two stay in step.
        ChangeEach([&](tsRectangle& object) {
            object.PrintWhenExp = condition->text;
            object.PrintWhenBlk = condition->block;
        });
    }
}

void ObjectCommands::BorderStyle() const
{
    tsDOBorderDlg dialog(Owner(), Last(), AreSeveral());
    AskAndChangeEach(dialog, [&](tsRectangle& object) { object._SetBorder(dialog.Values()); });
}

void ObjectCommands::ShadowStyle() const
{
    tsDOShadowDlg dialog(Owner(), Last(), AreSeveral());
    AskAndChangeEach(dialog, [&](tsRectangle& object) {
        // The new shadow is set first, since the test below reads it from the object. Offsets of 0
        // and 0 leave the object as it is, while 2 and 0 make it opaque.
        object._SetShadow(dialog.Values());
        if (object.HasShadow() && (object.ShadowX != 0 || object.ShadowY != 0))
            object.MakeOpaque();
    });
}

void ObjectCommands::Background() const
{
    tsDOBackgroundDlg dialog(Owner(), Last(), AreSeveral());
    AskAndChangeEach(dialog, [&](tsRectangle& object) {
        object._SetBackground(dialog.Values());
        if (object.HasShadow())
            object.MakeOpaque();
    });
}

void ObjectCommands::LineStyle() const
{
    // Only the last object has to be a line. The others get the same call through tsRectangle,
    // whatever their kind.
    tsDOLineStyleDlg dialog(Owner(), Last<tsLine>(), AreSeveral());
    AskAndChangeEach(dialog, [&](tsRectangle& object) { object._SetLineStyle(dialog.Values()); });
}

void ObjectCommands::TextAlign() const
{
    tsDOTextAlignDlg dialog(Owner(), Last<TextBox>().Alignment);
    AskAndChangeEach(dialog, [&](tsRectangle& object) { object._SetTextAlign(dialog.Alignment); });
}

void ObjectCommands::FieldSpecs() const
{
    tsDOFieldSpecsDlg dialog(Owner(), Last<tsField>(), AreSeveral(), *section_);
    AskAndChangeEach(dialog, [&](tsRectangle& object) { object._SetFieldSpecs(dialog.Values(), *section_); });
}

void ObjectCommands::PictureSpec() const
{
    tsDOPictureDlg dialog(Owner(), Last<tsPicture>(), AreSeveral(), *section_);
    AskAndChangeEach(dialog, [&](tsRectangle& object) { object._SetPictureSpec(dialog.Values()); });
}

// The empty change makes ChangeAll do its repainting, marking and refreshing for edits that the
// wizard has already made. With any other outcome the graph is repainted, but the report is not
// marked changed.
void ObjectCommands::GraphWizard() const
{
    // The wizard edits the graph itself, so even after Cancel it may look different.
    if (tessaly::GraphWizard(Owner(), *section_, Last<tsGraph>()) == GraphWizardOutcome::Changed)
        ChangeAll([] {});
    else if (SectionEditor* editor = Editor())
        editor->RepaintObjectBB(FigureRepaintArea(Objects()));
}

void ObjectCommands::PositionEdit() const
{
    tsDOPositionDlg dialog(Owner(), Last(), *section_);
    // The object has to be at its new place before RehomeStray can tell whether it has left its
    // band.
    AskAndChangeEach(dialog, [&](tsRectangle& object) {
        object._SetPosition(dialog.Values());
        RehomeStray(object, *section_);
    });
}

void ObjectCommands::Alignment() const
{
    tsDOAlignDlg dialog(Owner(), AreSeveral());
    if (dialog.Show() != QDialog::Accepted)
        return;
    // Arrange needs the whole set at once, so ChangeEach would not do. The bands are settled in a
    // second pass, when all positions are final. Changing bands hands over ownership but keeps the
    // object, so the pointers stay valid.
    ChangeAll([&] {
        const std::vector<tsRectangle*> objects = Objects();
        Arrange(*section_, objects, dialog.Values());
        for (tsRectangle* object : objects)
            RehomeStray(*object, *section_);
    });
}

void ObjectCommands::Font() const
{
    // Without a text box no dialog opens, and the empty optional skips the change.
    const TextBox* last = LastTextBox();
    if (const auto font = last ? ChooseFont(Owner(), *last) : std::nullopt)
        ChangeEach([&](tsRectangle& object) { object.SetFont(*font); });
}

void ObjectCommands::FontRotation() const
{
    if (const TextBox* last = LastTextBox()) {
        TsDoFontRotationDlg dialog(Owner(), last->FontRotation);
        AskAndChangeEach(dialog, [&](tsRectangle& object) { object.SetFontRotation(dialog.Rotation); });
    }
}

void ObjectCommands::AutoSize() const
{
    // The section can be used here without a test: once it is gone, Editor() is null and ChangeAll
    // returns before this runs.
    ChangeEach([this](tsRectangle& object) { object.AutoSize(section_->HPrintAreaExtent()); });
}

// Sets the values directly instead of through ChangeAll, because there is nothing to repaint or
// mark for a picture outside the report. After a cancel the values are not applied.
bool GetPictureSource(QWidget* owner, tsSection& section, tsPicture& picture)
{
    tsDOPictureDlg dialog(owner, picture, false, section);
    if (dialog.Show() != QDialog::Accepted)
        return false;
    picture._SetPictureSpec(dialog.Values());
    return true;
}

} // namespace tessaly
