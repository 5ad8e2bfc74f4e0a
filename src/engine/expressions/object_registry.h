#pragma once

#include <vector>

namespace tessaly {

/// Base of the objects that compiled expressions reach by number: sections, data sources and queries.
/// The registry (`aRegisteredObjs`) does not own them; an object that dies gives up all its numbers.
class Registrable {
public:
    Registrable() = default;
    Registrable(const Registrable&) = delete;
    Registrable& operator=(const Registrable&) = delete;
    virtual ~Registrable();

private:
    friend int RegisterObject(Registrable& object);

    /// Where it may still be registered, so that it leaves the registry without a search through all of it.
    std::vector<int> numbers_;
};

/// Appends the object to the registry and answers its number, counted from 1. An object that is registered
/// twice has two numbers.
int RegisterObject(Registrable& object);

/// Frees a number; one that is not in use is ignored. Only the numbers at the end are handed out again.
void UnRegisterObject(int number);

/// Null when the number is not in use.
Registrable* FindRegisteredObject(int number);

[[noreturn]] void RaiseNoSuchObject(int number);

/// The object with that number. Users can type any number into an expression, so this raises an error unless
/// there is one and it is a `Kind`.
template <class Kind>
Kind& RegisteredObject(int number)
{
    if (auto* object = dynamic_cast<Kind*>(FindRegisteredObject(number)))
        return *object;
    RaiseNoSuchObject(number);
}

} // namespace tessaly
