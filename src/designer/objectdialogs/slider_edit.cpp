/*
 * Keeps a scroll bar and an edit on one number, with the scroll bar as the one that Number reads.
 */
#include "designer/objectdialogs/slider_edit.h"

namespace tessaly {

void SliderEdit::SetNumber(Form& form, int number) const
{
    form.SetNumberValue(slider, number);
    form.SetNumberValue(edit, number);
}

void SliderEdit::Link(Form& form, const Form::Handler& changed) const
{
    // The handler copies the two names but refers to the form, which must outlive it.
    form.WhenChanged(slider, [*this, &form, changed] {
        form.SetNumberValue(edit, Number(form));
        changed();
    });
    form.WhenChanged(edit, [*this, &form, changed] {
        const int typed = form.WholeValue(edit);
        form.SetNumberValue(slider, typed);
        // With a range of 0 to 100, a typed 150 leaves the scroll bar at 100, so the edit is
        // rewritten to 100 before changed runs.
        if (Number(form) != typed)
            form.SetNumberValue(edit, Number(form));
        changed();
    });
}

} // namespace tessaly
