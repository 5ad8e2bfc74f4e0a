#include "ui/forms/nested_loop.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tessaly {
namespace {

int depth = 0;

/// What waits for the outermost loop to end; an object destroyed meanwhile by other means drops out.
std::vector<QPointer<QObject>>& Waiting()
{
    static std::vector<QPointer<QObject>> waiting;
    return waiting;
}

} // namespace

NestedLoop::NestedLoop()
{
    ++depth;
}

NestedLoop::~NestedLoop()
{
    if (--depth > 0)
        return;
    // Posted from the handler that started the loop, Qt carries it out once that handler has returned.
    for (const QPointer<QObject>& object : std::exchange(Waiting(), {})) {
        if (object)
            object->deleteLater();
    }
}

bool NestedLoop::Running()
{
    return depth > 0;
}

void DeleteWhenUnwound(QObject& object)
{
    if (depth > 0)
        Waiting().emplace_back(&object);
    else
        object.deleteLater();
}

void ClosePopupsOf(const QWidget& widget)
{
    // A submenu's parent is the menu it opens from, and a menu's is its owner, but a popup is a window of its
    // own: `isAncestorOf` stops at the window.
    const auto belongs = [&](const QWidget* popup) {
        for (; popup; popup = popup->parentWidget()) {
            if (popup == &widget)
                return true;
        }
        return false;
    };
    for (QWidget* popup = QApplication::activePopupWidget(); popup && belongs(popup);
         popup = QApplication::activePopupWidget()) {
        popup->close();
        if (QApplication::activePopupWidget() == popup)
            break;
    }
}

} // namespace tessaly
