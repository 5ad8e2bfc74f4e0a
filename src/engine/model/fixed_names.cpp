/*
 * Translates between the fixed words of a report file and the wording of the current language.
 * Each FixedName pairs the two, and the wording is fetched at each call, so a result fits the
 * language in force at that moment.
 */
#include "engine/model/fixed_names.h"

#include "engine/support/language.h"

#include <span>

namespace tessaly {
namespace {

struct FixedName {
    TextId text;
    const char* stored;

    QString Shown() const
    {
        const QString wording = tsLangString(text);
        return wording.isEmpty() ? QString(stored) : wording;
    }
};

constexpr FixedName pageReset{Text::ResetAtPage, "Page"};
constexpr FixedName sectionReset{Text::ResetAtSection, "Section"};
constexpr FixedName reportReset{Text::ResetAtReport, "Report"};
constexpr FixedName resets[] = {pageReset, sectionReset, reportReset};

constexpr FixedName standardLayout{Text::StandardReportFormat, "Standard Report (No Columns)"};
constexpr FixedName userDefinedLayout{Text::UserDefinedFormat, "User Defined Format"};
constexpr FixedName layouts[] = {standardLayout, userDefinedLayout};

// The match is exact, including case, and a text that is not in the list comes back unchanged.
QString FromStored(std::span<const FixedName> names, const QString& stored)
{
    for (const FixedName& name : names)
        if (stored == name.stored)
            return name.Shown();
    return stored;
}

} // namespace

QString RESET_AT_REPORT()
{
    return reportReset.Shown();
}

QString RESET_AT_SECTION()
{
    return sectionReset.Shown();
}

QString RESET_AT_PAGE()
{
    return pageReset.Shown();
}

QString STANDARD_REPORT()
{
    return standardLayout.Shown();
}

QString USERDEFINED_REPORT()
{
    return userDefinedLayout.Shown();
}

QString StoredResetWord(const QString& reset)
{
    // Compares with the shown wording, not the stored word: if a page reset is shown as "Seite",
    // then "Seite" gives "Page".
    for (const FixedName& name : resets)
        if (reset == name.Shown())
            return name.stored;
    return reset;
}

QString ResetFromStored(const QString& word)
{
    return FromStored(resets, word);
}

QString LayoutFromStored(const QString& name)
{
    return FromStored(layouts, name);
}

} // namespace tessaly
