#include "designer/reportwindow/walk_helpers.h"

#include "designer/datasourcedesign/database_dlg.h"
#include "ui/help/help_window.h"
#include "ui/prompts/dialog_prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace tessaly::test {

HelpWindow* ShownHelp()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* viewer = dynamic_cast<HelpWindow*>(window); viewer && viewer->isVisible())
            return viewer;
    }
    return nullptr;
}

void CloseFromOutside(QWidget& window)
{
    QCloseEvent close;
    QApplication::sendEvent(window.windowHandle(), &close);
}

Sweeper::Sweeper(QStringList& trace, std::function<bool()> closesHelpFirst)
    : trace_(trace), closesHelpFirst_(std::move(closesHelpFirst))
{
    qApp->installEventFilter(this);
}

bool Sweeper::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog =
        event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QDialog*>(watched) : nullptr;
    if (!dialog || !dialog->isWindow() || dialog->property("driven").toBool() ||
        dynamic_cast<HelpWindow*>(dialog))
        return false;
    QTimer::singleShot(0, this, [this, alive = QPointer(dialog)] {
        if (alive && alive->isVisible() && !alive->property("driven").toBool())
            Answer(*alive);
    });
    return false;
}

void Sweeper::Answer(QDialog& dialog)
{
    const QPointer alive(&dialog);
    trace_.append("swept:" + (dialog.objectName().isEmpty() ? QString(dialog.metaObject()->className())
                                                            : dialog.objectName()));
    if (HelpWindow* viewer = ShownHelp(); viewer && closesHelpFirst_()) {
        trace_.append("help-wm-close");
        CloseFromOutside(*viewer);
        QApplication::processEvents();
        if (!alive)
            return;
    }
    auto* form = dynamic_cast<DialogWindow*>(&dialog);
    if (form && form->HasControl("CancelBtn") && form->Get("CancelBtn").isEnabled())
        Click(*form, "CancelBtn");
    else
        dialog.reject();
}

bool ShowingErrors::ShowError(const QString& message, bool offerSuppress)
{
    RecordingPrompts::ShowError(message, offerSuppress);
    return DialogPrompts().ShowError(message, offerSuppress);
}

Answer ShowingErrors::ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                                  const QString& text)
{
    // The box of the next report's question runs its own event loop, where timers of the last one's close
    // fire.
    QApplication::processEvents();
    return RecordingPrompts::ShowMessage(owner, kind, caption, text);
}

std::unique_ptr<DialogDriver> PickingLater(const QString& caption)
{
    auto driver = std::make_unique<DialogDriver>(
        [](QDialog& dialog) { return dynamic_cast<tsDatabaseDlg*>(&dialog) != nullptr; },
        [caption](QDialog& dialog) {
            auto& chooser = dynamic_cast<tsDatabaseDlg&>(dialog);
            Choose(chooser, "DBaseBox", caption);
            Click(chooser, "OkBtn");
        });
    driver->MayNotCome();
    return driver;
}

} // namespace tessaly::test
