#include "ui/help/help_system.h"

#include "ui/forms/form_registry.h"
#include "ui/forms/help_request.h"
#include "ui/forms/nested_loop.h"
#include "ui/help/help_pages.h"
#include "ui/help/help_window.h"

#include <QCoreApplication>
#include <QPointer>

namespace tessaly {

void tsHelpSystem::Show(const QString& context, const QString& part)
{
    static QPointer<HelpWindow> window;
    if (!window || window->IsClosed()) {
        // The request may come from inside the old one, by F1.
        if (window) {
            window->hide();
            DeleteWhenUnwound(*window);
        }
        window = new HelpWindow;
        window->DeleteWhenClosed();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    window->ShowTopic(context, part);
}

void RegisterHelp()
{
    RegisterForms({&tsHelpDialog});
    SetHelpViewer([](QWidget* window, const QString& context) {
        tsHelpSystem::Show(context, window ? HelpPart(window->objectName()) : QString());
    });
}

} // namespace tessaly
