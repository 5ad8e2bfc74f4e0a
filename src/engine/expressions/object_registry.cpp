/*
 * Keeps one process-wide list in which an object's number is its position plus one. A freed place
 * becomes null, and only a run of nulls at the end is cut off, so the numbers still in use never
 * shift.
 */
#include "engine/expressions/object_registry.h"

#include "platform/runtime/error.h"

#include <algorithm>
#include <vector>

namespace tessaly {

namespace {

std::vector<Registrable*>& aRegisteredObjs()
{
    // Never destroyed: a host's static report may outlive every static of the library.
    static auto* const objects = new std::vector<Registrable*>;
    return *objects;
}

// With 1 to 3 in use, freeing 2 leaves a null; freeing 3 then removes both places, and the next
// object gets 2.
void DropTrailingFreeNumbers()
{
    auto& objects = aRegisteredObjs();
    while (!objects.empty() && !objects.back())
        objects.pop_back();
}

} // namespace

Registrable::~Registrable()
{
    // A number may have been freed and handed to another object since, whose place must stay.
    for (const int number : numbers_)
        if (FindRegisteredObject(number) == this)
            aRegisteredObjs()[number - 1] = nullptr;
    DropTrailingFreeNumbers();
}

int RegisterObject(Registrable& object)
{
    // Forgets such outdated numbers, so that repeated registering does not lengthen the list.
    std::erase_if(object.numbers_, [&](int number) { return FindRegisteredObject(number) != &object; });
    aRegisteredObjs().push_back(&object);
    const int number = static_cast<int>(aRegisteredObjs().size());
    object.numbers_.push_back(number);
    return number;
}

void UnRegisterObject(int number)
{
    if (!FindRegisteredObject(number))
        return;
    aRegisteredObjs()[number - 1] = nullptr;
    DropTrailingFreeNumbers();
}

Registrable* FindRegisteredObject(int number)
{
    const auto& objects = aRegisteredObjs();
    return number >= 1 && number <= std::ssize(objects) ? objects[number - 1] : nullptr;
}

void RaiseNoSuchObject(int number)
{
    throw Error(QStringLiteral("No object of the expected kind has the number %1.").arg(number));
}

} // namespace tessaly
