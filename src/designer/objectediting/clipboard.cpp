/*
 * Keeps one list of object clones for the whole process. SetClipBoard completes a new list before
 * it replaces the old one, so an exception while cloning leaves the old contents in place. A span
 * from GetClipBoard must not be used after the next SetClipBoard, which destroys what it points
 * to.
 */
#include "designer/objectediting/clipboard.h"

#include "engine/drawobjects/rectangle.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace tessaly {

namespace {

using Objects = std::vector<std::unique_ptr<tsRectangle>>;

Objects& Contents()
{
    // Created at the first call.
    static Objects contents;
    return contents;
}

void Empty()
{
    Contents().clear();
}

} // namespace

std::span<const std::unique_ptr<tsRectangle>> GetClipBoard()
{
    return Contents();
}

void SetClipBoard(std::span<tsRectangle* const> objects, EditActionCode action)
{
    Objects copies;
    for (const tsRectangle* object : objects) {
        if (!object->CanPerformEditAction(action))
            continue;
        tsRectangle& copy = *copies.emplace_back(object->Clone());
        copy.Selected = false;
        copy.BindExpressions(nullptr);
    }
    Contents() = std::move(copies);

    // Pictures hold images, which must not outlive the application. The routine is listed only once.
    qRemovePostRoutine(Empty);
    qAddPostRoutine(Empty);
}

} // namespace tessaly
