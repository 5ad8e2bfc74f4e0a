/*
 * Turns a help context into the file name of a page, and the name of a form into the id of an
 * element on it. Both lookups scan a small table from the top and take the first match, comparing
 * letter case too. A context outside its table still gets a page name, built from its words,
 * whereas a form outside its table gets an empty part.
 */
#include "ui/help/help_pages.h"

#include "platform/os/paths.h"

#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace tessaly {
namespace {

/// The designer's menu entries name contexts of their own, which share the pages of their topics.
constexpr std::pair<const char*, const char*> sharedPages[] = {
    {"File", "designer-menus"},
    {"File_Open", "designer-menus"},
    {"File_Close", "designer-menus"},
    {"File_Exit", "designer-menus"},
    {"WindowCascade", "designer-menus"},
    {"WindowTile", "designer-menus"},
    {"HelpAbout", "designer-menus"},
    {"ReportWizard_000", "report-wizards"},
    {"ReportWizard_001", "report-wizards"},
    {"ReportWizard_002", "report-wizards"},
    {"Database_000", "configuring-sections"},
    {"File_Printer_Setup", "printing"},
    {"Help_Index", "index"},
    {"Help_UsingHelp", "helponhelp"},
};

/// Where a page is about several dialogs or menus, each opens it at its own part, the element of that id. A
/// dialog with no part here opens its page at the top.
constexpr std::pair<const char*, const char*> formParts[] = {
    {"tsBandMenu", "band-menu"},
    {"tsSectionTypeDialog", "adding"},
    {"tsPageSetupDialog", "page"},
    {"tsColSetupDialog", "columns"},
    {"tsSortOrderDialog", "sort-order"},
    {"tsSectionCfgDialog", "sections-and-tables"},
    {"tsGroupDialog", "groups"},
    {"tsDefineGroupDialog", "groups"},
    {"tsExpBuilderDialog", "writing"},
    {"tsFldBrowseDialog", "field-values"},
    {"tsGoPageDialog", "turning-pages"},
    {"tsIndexChangeDialog", "order"},
    {"tsRDDTagDialog", "order"},
    {"tsRDDRelationshipDialog", "relating"},
    {"tsSQLRelationshipDialog", "joining"},
    {"tsSQLSelectDialog", "statement"},
    {"tsShowSQLDialog", "statement"},
    {"tsLoginDialog", "logging-in"},
    {"tsReportLogDialog", "password"},
    {"tsRWTitleDialog", "title"},
    {"tsRWDataSourceDialog", "data"},
    {"tsRWFieldsDialog", "fields"},
    {"tsRWFilterDialog", "filter"},
    {"tsRWStyleDialog", "style"},
    {"TSDriversCfgDialog", "drivers"},
    {"tsGWDialog", "graphs"},
    {"tsGWDatasourceDlg", "graph-data-source"},
    {"tsGWColsDlg", "graph-columns"},
    {"tsGWGraphStyleDlg", "graph-style"},
    {"tsGWXAxisDlg", "graph-axes"},
    {"tsGWYAxisDlg", "graph-axes"},
    {"tsGWLegendDlg", "graph-legend"},
    {"tsGWFrameDlg", "graph-frame"},
};

} // namespace

QString HelpPart(const QString& formName)
{
    // Names match only as spelled, including the prefix, which is "ts" in most rows but "TS" in
    // "TSDriversCfgDialog".
    for (const auto& [form, part] : formParts) {
        if (formName == form)
            return part;
    }
    return {};
}

QString HelpDirectory()
{
    return WithSeparator(BundledPath(ProgramDirectory(), "help"));
}

QString HelpPageName(const QString& context)
{
    // Has to come before the name is built from words, which would turn "File_Open" into
    // "file-open.html" instead of "designer-menus.html".
    for (const auto& [shared, page] : sharedPages) {
        if (context == shared)
            return QString(page) + ".html";
    }
    // Lower case comes first, since the pattern treats capitals as separators. Apostrophes are
    // removed rather than split at, so that a possessive stays one word: "Report's Sort_Order"
    // gives "reports" , "sort" and "order", hence "reports-sort-order.html". Runs of separators
    // leave no empty words.
    const QStringList words =
        context.toLower().remove(u'\'').split(QRegularExpression("[^a-z0-9]"), Qt::SkipEmptyParts);
    // A context without a single letter a to z or digit, the empty one included, leads to the
    // index page, as `helpIndexContext` does.
    return (words.isEmpty() || context == helpIndexContext ? "index" : words.join(u'-')) + ".html";
}

} // namespace tessaly
