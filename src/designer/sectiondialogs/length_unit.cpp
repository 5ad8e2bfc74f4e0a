/*
 * Converts lengths between the inches that a section keeps and the unit that a dialog shows,
 * multiplying on the way out and dividing on the way in.
 */
#include "designer/sectiondialogs/length_unit.h"

#include "engine/support/language.h"
#include "engine/support/texts/common.h"
#include "platform/runtime/number.h"
#include "ui/forms/form.h"

#include <algorithm>

namespace tessaly {
namespace {

constexpr int decimals = 3;
/// The longest length in inches, either way, that a section's record holds.
constexpr double longestStored = 99'999.999;

} // namespace

QString LengthUnit::Suffix() const
{
    return " (" + tsLangString(metric_ ? Text::Centimetres : Text::Inches) + ")";
}

void LengthUnit::Show(Form& form, const char* edit, double inches) const
{
    form.SetNumberValue(edit, inches * PerInch(), decimals);
}

QString LengthUnit::Describe(double inches) const
{
    return QString::number(inches * PerInch(), 'f', decimals) + u' ' +
           tsLangString(metric_ ? Text::Centimetres : Text::Inches);
}

double LengthUnit::Read(const Form& form, const char* edit) const
{
    // Rounding comes after the division, so the three decimals are decimals of an inch: 1 cm reads
    // as 0.394 and 2.54 cm as 1.
    return std::clamp(Round(form.NumberValue(edit) / PerInch(), decimals), -longestStored, longestStored);
}

} // namespace tessaly
