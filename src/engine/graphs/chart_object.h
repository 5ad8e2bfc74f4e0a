#pragma once

#include "engine/graphs/chart_binding.h"

namespace tessaly {

/// Reads and writes the properties of one object of the charting component. Without an object, reading gives
/// empty values and writing does nothing.
class ChartObject {
public:
    explicit ChartObject(ChartHandle handle = ChartHandle::None) : handle_(handle) {}
    ChartObject(const ChartObject&) = delete;
    ChartObject& operator=(const ChartObject&) = delete;

    ChartHandle ComponentHandle() const { return handle_; }

protected:
    using enum ChartPropertyId;

    ~ChartObject() = default;

    template <class Type>
    Type Get(ChartPropertyId property) const
    {
        return ChartProperty<Type>(handle_, property);
    }

    void Set(ChartPropertyId property, const ChartValue& value) { oAssign(handle_, property, value); }

    /// Becomes the object's owner and takes its errors.
    void Own(ChartOwner& owner);

    ChartHandle handle_;
};

} // namespace tessaly
