#pragma once

#include <utility>

class QObject;
class QWidget;

namespace tessaly {

/// Marks, for its lifetime, an event loop that a handler runs before it returns: a context menu, a drag, a
/// dialog, a message box, or events processed while a page is made. Whatever window or widget is to be
/// destroyed meanwhile waits, with `DeleteWhenUnwound`, until the outermost of them has ended, so that no
/// handler returns into an object that the loop it started has destroyed.
class NestedLoop {
public:
    NestedLoop();
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;
    ~NestedLoop();

    /// Whether any such loop runs now.
    static bool Running();
};

/// Runs `loop`, which starts an event loop, as a `NestedLoop`, and answers what it answers.
template <class Loop>
decltype(auto) InNestedLoop(Loop&& loop)
{
    const NestedLoop marked;
    return std::forward<Loop>(loop)();
}

/// Destroys the object, with its children, once no nested loop runs and control is back in the event loop
/// below the handler that asked for it, or that started the outermost loop. Qt's own `deleteLater` is not
/// enough: asked for within a menu's or a dialog's loop, it destroys the object in that loop, while the
/// handler that opened the menu or the dialog is still on the stack.
void DeleteWhenUnwound(QObject& object);

/// Closes the popup menus that the widget or its children have open, which ends the loops that run them, so
/// that none stays on the screen, and offers its commands, once the widget has gone away.
void ClosePopupsOf(const QWidget& widget);

} // namespace tessaly
