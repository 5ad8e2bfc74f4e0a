#pragma once

#include "ui/forms/form.h"

namespace tessaly {

/// The names of a scroll bar and of the edit beside it, which show one whole number.
struct SliderEdit {
    const char* slider;
    const char* edit;

    int Number(const Form& form) const { return form.WholeValue(slider); }
    void SetNumber(Form& form, int number) const;

    /// Makes each follow the other. A typed number outside the scroll bar's range is corrected at once.
    void Link(Form& form, const Form::Handler& changed) const;
};

} // namespace tessaly
