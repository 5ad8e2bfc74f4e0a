#pragma once

#include "engine/support/messages.h"
#include "ui/forms/control_factory.h"
#include "ui/forms/form.h"

namespace tessaly {

/// Says what is wrong with an entry, under the caption of the form's table, and moves the focus to it.
/// Always answers false, for a check to pass on.
inline bool RefuseEntry(Form& form, const char* control, const Phrase& complaint)
{
    ErrorMsg(form.Body().window(), CaptionText(form.Table().caption), complaint);
    form.Focus(control);
    return false;
}

} // namespace tessaly
