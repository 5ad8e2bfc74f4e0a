#include "ui/help/help_pages.h"

#include "platform/os/paths.h"

#include <QRegularExpression>
#include <QStringList>

namespace tessaly {

QString HelpDirectory()
{
    return WithSeparator(BundledPath(ProgramDirectory(), "help"));
}

QString HelpPageName(const QString& context)
{
    const QStringList words =
        context.toLower().remove(u'\'').split(QRegularExpression("[^a-z0-9]"), Qt::SkipEmptyParts);
    return (words.isEmpty() || context == helpIndexContext ? "index" : words.join(u'-')) + ".html";
}

} // namespace tessaly
