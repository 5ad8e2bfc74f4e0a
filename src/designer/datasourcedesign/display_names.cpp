/*
 * Makes display names out of free text and keeps them distinct within a report. `ClaimDisplayName`
 * records what it hands out in upper case in `aNames`, so each call changes the report and should
 * be made only for a name that will be used.
 */
#include "designer/datasourcedesign/display_names.h"

#include "engine/datasources/report_context.h"
#include "engine/expressions/report_functions.h"

#include <algorithm>

namespace tessaly {

QString TsCreateValidAbsName(const QString& text)
{
    QString kept = text;
    kept.removeIf([](QChar each) { return !each.isLetterOrNumber() && each != u'_' && each != u'.'; });
    return kept.isEmpty() ? QString("T") : Properize(kept);
}

QString ClaimDisplayName(ReportContext& report, const QString& base)
{
    const auto isTaken = [&](const QString& name) {
        // Being the beginning of a listed name is enough: with "CUSTOMER" listed, "Cust" is taken
        // and becomes "Cust1".
        return std::ranges::any_of(report.aNames,
                                   [&](const QString& listed) { return listed.startsWith(name.toUpper()); });
    };
    QString name = base;
    for (int number = 1; isTaken(name); ++number)
        name = base.trimmed() + QString::number(number);
    report.aNames.append(name.toUpper());
    return name;
}

} // namespace tessaly
