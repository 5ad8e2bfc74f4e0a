/*
 * Connects the handlers of a form to the signals and focus events of its named controls. Handlers
 * run inside Contained, apart from paint functions, which are handed over as they are. Connections
 * and focus watchers belong to the form's connections_ object and end with it. Repeated calls add
 * handlers, while WhenPainted replaces the function set before.
 */
#include "engine/support/errors.h"
#include "ui/forms/form.h"
#include "ui/forms/painted_controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <utility>

namespace tessaly {
namespace {

auto Containing(const Form::Handler& handler)
{
    return [handler] { Contained(handler); };
}

/// Calls a handler when the focus comes from, or goes to, another control. Menus and other windows don't
/// count.
class FocusWatcher : public QObject {
public:
    // The owner destroys the watcher, and Qt then drops it from the widget it was filtering.
    FocusWatcher(QObject* owner, QEvent::Type type, Form::Handler handler)
        : QObject(owner), type_(type), handler_(std::move(handler))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type must be FocusIn or FocusOut, as only then is the cast to a focus event valid.
        if (event->type() == type_) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                Contained(handler_);
        }
        // The event is only observed; answering true would keep the widget from noticing its own
        // change of focus.
        return false;
    }

private:
    QEvent::Type type_;
    Form::Handler handler_;
};

} // namespace

void Form::WhenClicked(const Names& names, const Handler& handler)
{
    for (const char* name : names)
        QObject::connect(&Get<QAbstractButton>(name), &QAbstractButton::clicked, &connections_,
                         Containing(handler));
}

void Form::WhenChanged(const Names& names, const Handler& handler)
{
    const auto changed = Containing(handler);
    for (const char* name : names) {
        QWidget* widget = &Get(name);
        // Qt sends textEdited and activated only for what the user does. The signals used for text
        // editors, lists, sliders and spinners also follow changes made by code, so code that sets
        // those must hold the signals back if the handler is to stay silent.
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QObject::connect(edit, &QLineEdit::textEdited, &connections_, changed);
        } else if (auto* editor = qobject_cast<QPlainTextEdit*>(widget)) {
            QObject::connect(editor, &QPlainTextEdit::textChanged, &connections_, changed);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            QObject::connect(combo, &QComboBox::activated, &connections_, changed);
            // Choosing an entry and typing are separate signals, so an editable box needs both.
            if (combo->isEditable())
                QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, &connections_, changed);
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            QObject::connect(list, &QListWidget::itemSelectionChanged, &connections_, changed);
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
            QObject::connect(slider, &QAbstractSlider::valueChanged, &connections_, changed);
        } else if (auto* spinner = qobject_cast<QSpinBox*>(widget)) {
            QObject::connect(spinner, &QSpinBox::valueChanged, &connections_, changed);
        } else {
            // Whatever is left has to be a button, or WhenClicked raises the error for a wrong
            // kind.
            WhenClicked(name, handler);
        }
    }
}

void Form::WhenPicked(const char* name, const Handler& handler)
{
    auto& list = Get<QListWidget>(name);
    // A change that leaves nothing selected, as when the list is cleared, is not passed on.
    const Handler picked = [&list, handler] {
        if (!list.selectedItems().isEmpty())
            handler();
    };
    WhenChanged(name, picked);
    // Clicking the entry that is selected already changes no selection, so the click is watched as
    // well. Clicking another entry can therefore call the handler twice.
    QObject::connect(&list, &QListWidget::itemClicked, &connections_, Containing(picked));
}

void Form::WhenDoubleClicked(const Names& names, const Handler& handler)
{
    for (const char* name : names) {
        // A combo box is not an item view, so naming one here raises an error.
        QObject::connect(&Get<QAbstractItemView>(name), &QAbstractItemView::doubleClicked, &connections_,
                         Containing(handler));
    }
}

void Form::WhenEntered(const Names& names, const Handler& handler)
{
    for (const char* name : names)
        Get(name).installEventFilter(new FocusWatcher(&connections_, QEvent::FocusIn, handler));
}

void Form::WhenLeft(const Names& names, const Handler& handler)
{
    for (const char* name : names)
        Get(name).installEventFilter(new FocusWatcher(&connections_, QEvent::FocusOut, handler));
}

void Form::WhenPainted(const char* name, std::function<void(QPainter&, const QRect&)> paint)
{
    Get<PaintedArea>(name).paint = std::move(paint);
}

} // namespace tessaly
