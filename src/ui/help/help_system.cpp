#include "ui/help/help_system.h"

#include "ui/forms/form_registry.h"
#include "ui/forms/help_request.h"
#include "ui/help/help_window.h"

#include <QCoreApplication>
#include <QPointer>

namespace tessaly {

void tsHelpSystem::Show(const QString& context)
{
    static QPointer<HelpWindow> window;
    if (!window || window->IsClosed()) {
        // The request may come from inside the old one, by F1.
        if (window) {
            window->hide();
            window->deleteLater();
        }
        window = new HelpWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    window->ShowTopic(context);
}

void RegisterHelp()
{
    RegisterForms({&tsHelpDialog});
    SetHelpViewer([](QWidget*, const QString& context) { tsHelpSystem::Show(context); });
}

} // namespace tessaly
