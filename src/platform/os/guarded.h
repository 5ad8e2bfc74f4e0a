#pragma once

#include <memory>

namespace tessaly {

/// Base of objects that may be destroyed while others still point at them through a `GuardedPtr`.
/// A copy is another object: pointers stay with the original.
class Guarded {
protected:
    Guarded() = default;
    Guarded(const Guarded&) {}
    // Assigning copies nothing, which is also right for assigning an object to itself.
    Guarded& operator=(const Guarded&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    ~Guarded() = default;

private:
    template <class>
    friend class GuardedPtr;

    std::weak_ptr<void> Life() const
    {
        if (!life_)
            life_ = std::make_shared<bool>();
        return life_;
    }

    mutable std::shared_ptr<void> life_;
};

/// Points at a `Guarded` object without owning it, and is null once that is destroyed.
template <class T>
class GuardedPtr {
public:
    GuardedPtr() = default;
    GuardedPtr(T* object) : object_(object)
    {
        if (object)
            life_ = static_cast<const Guarded*>(object)->Life();
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

} // namespace tessaly
