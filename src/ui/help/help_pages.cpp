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

} // namespace

QString HelpDirectory()
{
    return WithSeparator(BundledPath(ProgramDirectory(), "help"));
}

QString HelpPageName(const QString& context)
{
    for (const auto& [shared, page] : sharedPages) {
        if (context == shared)
            return QString(page) + ".html";
    }
    const QStringList words =
        context.toLower().remove(u'\'').split(QRegularExpression("[^a-z0-9]"), Qt::SkipEmptyParts);
    return (words.isEmpty() || context == helpIndexContext ? "index" : words.join(u'-')) + ".html";
}

} // namespace tessaly
