#pragma once

#include <QString>

namespace tessaly {

class Form;

/// The unit in which a dialog shows the lengths that a section keeps in inches.
class LengthUnit {
public:
    explicit LengthUnit(bool metric = false) : metric_(metric) {}

    /// Such as " (inches)", to follow a caption.
    QString Suffix() const;

    void Show(Form& form, const char* edit, double inches) const;
    /// The number that the edit's text begins with, in inches and to three decimals, and no longer either way
    /// than a report file holds.
    double Read(const Form& form, const char* edit) const;
    /// A length as the edits show it, with the unit's name.
    QString Describe(double inches) const;

private:
    double PerInch() const { return metric_ ? 2.54 : 1; }

    bool metric_;
};

} // namespace tessaly
